/*
 * Checks one importer by itself, without a world or files: how a slot number becomes a family, a
 * file index and a file name, and that it refuses to write.
 */
#include "game/frame/import/BrastovaneSaveImporter.h"

#include <gtest/gtest.h>

namespace {

TEST(BrastovaneSaveImporterTest, SlotNumbersNameTheFilesOfTheirFamily) {
    struct Case {
        int32_t slot, family, file;
        const char* name;
    };
    // Six slots make a family: slot 11 is 11 / 6 = 1 and 11 % 6 = 5. For -1 the plain remainder
    // would be -1, hence the separate case.
    const Case table[] = {
        {0, 0, 0, "../Brastovane/KX_SaveSlotV2_0.dat"},  {5, 0, 5, "../Brastovane/KX_SaveSlotV2_5.dat"},
        {6, 1, 0, "../Brastovane/KX_SaveSlotN44_0.dat"}, {11, 1, 5, "../Brastovane/KX_SaveSlotN44_5.dat"},
        {-1, 0, 0, "../Brastovane/KX_SaveSlotV2_0.dat"},  // no such slot: the first file, never "_-1"
    };
    for (const Case& c : table) {
        BrastovaneSaveImporter importer(c.slot);
        EXPECT_EQ(importer.GetFamily(), c.family) << c.slot;
        EXPECT_EQ(importer.GetFileIndex(), c.file) << c.slot;
        EXPECT_EQ(importer.GetFilename(), c.name) << c.slot;
    }
}

TEST(BrastovaneSaveImporterTest, NothingIsEverWritten) {
    BrastovaneSaveImporter importer(0);
    EXPECT_EQ(importer.Save(), BrastovaneSaveImporter::SaveError::NothingToSave);
    EXPECT_EQ(importer.New(), BrastovaneSaveImporter::SaveError::NothingToSave);
    EXPECT_EQ(importer.GetDevelopmentMinimumVersion(), 0);
}

}  // namespace
