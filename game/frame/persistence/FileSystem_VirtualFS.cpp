/*
 * Serves file reads and writes from one OfflineDataBlock in memory: byte calls pass straight to
 * the block, and text calls convert to and from a length-prefixed form on top of them. A derived
 * back-end has to install a block first; until then, and again after invalidation, reads give
 * nothing and writes are dropped. The serialised buffer is what such a back-end takes out to
 * store.
 */
#include "game/frame/persistence/FileSystem_VirtualFS.h"

#include "engine/platform/FileIO.h"

namespace OstervaineCommon {

bool FileSystem_VirtualFS::Exists(const std::string& filename) {
    return m_dataBlock && m_dataBlock->GetFile(filename).has_value();
}

std::optional<std::vector<uint8_t>> FileSystem_VirtualFS::ReadAllBytes(const std::string& filename) {
    if (!m_dataBlock) return std::nullopt;
    return m_dataBlock->GetFile(filename);
}

void FileSystem_VirtualFS::WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes) {
    if (m_dataBlock) m_dataBlock->SetFile(filename, bytes);
}

std::optional<std::string> FileSystem_VirtualFS::ReadAllText(const std::string& filename) {
    if (!m_dataBlock) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = ReadAllBytes(filename);
    if (!bytes) return std::nullopt;
    // Decoding starts at the first byte and ignores what follows the string; a length running past
    // the end throws.
    size_t offset = 0;
    return engine::FileIO::ToValidUtf8(OfflineDataBlock::ReadString(*bytes, offset));
}

void FileSystem_VirtualFS::WriteAllText(const std::string& filename, const std::string& contents) {
    if (!m_dataBlock) return;
    std::vector<uint8_t> bytes;
    bytes.reserve(contents.size() + 5);
    OfflineDataBlock::AppendString(bytes, engine::FileIO::ToValidUtf8(contents));
    WriteAllBytes(filename, bytes);
}

void FileSystem_VirtualFS::SetDataBlock(const std::vector<uint8_t>& fromData) {
    auto block = std::make_unique<OfflineDataBlock>(m_padToSize);
    // Parsing fills a local block first, so a throw here leaves m_dataBlock untouched.
    block->DeserialiseFrom(fromData);
    m_dataBlock = std::move(block);
}

void FileSystem_VirtualFS::SetNewDataBlock() { m_dataBlock = std::make_unique<OfflineDataBlock>(m_padToSize); }

void FileSystem_VirtualFS::InvalidateDataBlock() { m_dataBlock.reset(); }

std::optional<std::vector<uint8_t>> FileSystem_VirtualFS::GetDataBlockBuffer() const {
    if (!m_dataBlock) return std::nullopt;
    return m_dataBlock->GetSerialised();
}

}  // namespace OstervaineCommon
