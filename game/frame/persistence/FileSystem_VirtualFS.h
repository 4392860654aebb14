// Base of back-ends that keep every file in one memory block (an OfflineDataBlock) which the
// derived back-end loads from and writes back to its own storage. Texts are stored in the
// block's length-prefixed string form. Without a block it behaves as empty and ignores writes;
// it raises no save events and cannot rename.
#pragma once

#include <memory>

#include "game/frame/persistence/FileSystem_Null.h"
#include "game/frame/persistence/OfflineDataBlock.h"

namespace OstervaineCommon {

class FileSystem_VirtualFS : public FileSystem_Null {
public:
    bool Exists(const std::string& filename) override;
    std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& filename) override;
    void WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes) override;
    std::optional<std::string> ReadAllText(const std::string& filename) override;
    void WriteAllText(const std::string& filename, const std::string& contents) override;

    static constexpr int32_t kDefaultPadSize = 20971520;  // 20 MiB

protected:
    FileSystem_VirtualFS() = default;

    // A new block filled from serialised bytes; on a format error the current block stays.
    void SetDataBlock(const std::vector<uint8_t>& fromData);
    void SetNewDataBlock();
    void InvalidateDataBlock();
    std::optional<std::vector<uint8_t>> GetDataBlockBuffer() const;

    int32_t m_padToSize = kDefaultPadSize;
    std::unique_ptr<OfflineDataBlock> m_dataBlock;
};

}  // namespace OstervaineCommon
