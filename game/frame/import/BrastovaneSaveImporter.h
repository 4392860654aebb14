// Reads one save slot of the earlier game for the crew import: slots 0 to 5 are the files of the
// first family, 6 to 11 those of the second, each family numbering its files 0 to 5. The files
// lie in the earlier game's folder beside this game's data folder. Never writes them, and never
// moves one aside when it is corrupt.
#pragma once

#include <cstdint>
#include <string>

#include "game/frame/import/BrastovaneSaveData.h"
#include "game/frame/persistence/GenericSaveDataContainer.h"

class BrastovaneSaveImporter : public GenericSaveDataContainer<BrastovaneSaveData> {
public:
    static constexpr int32_t c_slotsPerFamily = 6;
    static constexpr int32_t c_families = 2;

    explicit BrastovaneSaveImporter(int32_t slotIndex = 0);

    int32_t GetDevelopmentMinimumVersion() override { return 0; }
    SaveError Save() override { return SaveError::NothingToSave; }
    LoadError Load() override;
    SaveError New() override { return SaveError::NothingToSave; }

    // Not GetSlotIndex: that name is the engine object's own, which handles read.
    int32_t GetFileIndex() const { return m_slotIndex; }
    int32_t GetFamily() const { return m_type; }
    // The file this slot reads, relative to the data folder.
    std::string GetFilename() const;

private:
    int32_t m_slotIndex = 0;  // the file index, 0 to 5
    int32_t m_type = 0;       // the file family, 0 or 1
};
