/*
 * Keeps the save hooks and raises them for derived back-ends; an unset hook is skipped, because
 * calling an empty std::function throws.
 */
#include "game/frame/persistence/FileSystemBase.h"

namespace OstervaineCommon {

void FileSystemBase::SetHooks(Hook saveStart, Hook saveFinish, Hook saveReset) {
    m_saveStart = std::move(saveStart);
    m_saveFinish = std::move(saveFinish);
    m_saveReset = std::move(saveReset);
}

// FileSystem_PC becomes OstervaineCommon::FileSystem_PC, while a name that already contains ::
// stays unchanged.
std::string FileSystemBase::GetFullClassName() const {
    std::string name = GetTypeName();  // registered names leave out the namespace
    return name.find("::") == std::string::npos ? "OstervaineCommon::" + name : name;
}

void FileSystemBase::SaveStart() {
    if (m_saveStart) m_saveStart();
}

void FileSystemBase::SaveFinish() {
    if (m_saveFinish) m_saveFinish();
}

void FileSystemBase::SaveReset() {
    if (m_saveReset) m_saveReset();
}

}  // namespace OstervaineCommon
