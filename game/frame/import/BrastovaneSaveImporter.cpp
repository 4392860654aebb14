#include "game/frame/import/BrastovaneSaveImporter.h"

#include "game/frame/persistence/SaveDataContainer.h"

namespace {
// The earlier game's folder is a sibling of this game's data folder.
constexpr const char* c_familyFormats[BrastovaneSaveImporter::c_families] = {
    "../Brastovane/KX_SaveSlotV2_{0}.dat",
    "../Brastovane/KX_SaveSlotN44_{0}.dat",
};
}  // namespace

BrastovaneSaveImporter::BrastovaneSaveImporter(int32_t slotIndex)
    : m_slotIndex(slotIndex % c_slotsPerFamily), m_type(slotIndex > c_slotsPerFamily - 1 ? 1 : 0) {
    // A negative slot would name a file of no family; the first file stands in.
    if (m_slotIndex < 0) m_slotIndex = 0;
}

std::string BrastovaneSaveImporter::GetFilename() const {
    return SaveDataContainer::FormatSlotFilename(c_familyFormats[m_type], m_slotIndex);
}

BrastovaneSaveImporter::LoadError BrastovaneSaveImporter::Load() {
    return GenericSaveDataContainerBase::Load(GetFilename());
}
