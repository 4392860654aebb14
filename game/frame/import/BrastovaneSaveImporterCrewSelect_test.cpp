/*
 * Checks the crew import from the outside: fixture files are copied into the earlier game's
 * folder, Load reads the slots, and the saves and crew it lists are compared with what those files
 * should give. Everything lives under one temporary root where the data folder and the earlier
 * game's folder are siblings, so names starting with ../Brastovane/ resolve from the data folder.
 * A log capture runs alongside, since the reason for a skipped slot or crewman is told there.
 * Files and the slot limit must be in place before Load, which the tests call themselves, except
 * the start-up tests, which leave it to the runtime.
 */
#include "game/frame/import/BrastovaneSaveImporterCrewSelect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Log.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/testing/CrewMemberTestServices.h"
#include "game/frame/import/BrastovaneCrewmemberData.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace {

namespace fs = std::filesystem;

// Looks that note the earlier-game values they were imported from.
class ImportedAppearance : public CharacterAppearanceSetUpBase {
public:
    // The copy takes m_modelTypeItem along, so a cloned look still tells which import values it
    // came from.
    std::unique_ptr<CharacterAppearanceSetUpBase> Clone() const override {
        return std::make_unique<ImportedAppearance>(*this);
    }
    void SetFromImport(const BrastovaneCrewmemberData& crewman) override {
        // One string holds all three values, so a single comparison checks them: model type 1,
        // hair 2 and facial hair 3 give "Imported:1:2:3".
        m_modelTypeItem = "Imported:" + std::to_string(static_cast<int32_t>(crewman.GetModelType())) + ":" +
                          std::to_string(crewman.GetHairVariation()) + ":" +
                          std::to_string(crewman.GetFacialHairVariation());
    }
};

// Crew services that know the import's five roles.
class ImportServices : public crew_test::TestCrewServices {
public:
    ImportServices() {
        // Each role is filed under its own identifier, the key that GetCrewRole looks up.
        for (const char* id :
             {"CrewRole_Captain", "CrewRole_Combat", "CrewRole_Comms", "CrewRole_Engineer", "CrewRole_SecurityOfficer"})
            roles.emplace(id, std::make_unique<crew_test::TestRole>(id));
    }
    // Public so that a test can erase a role, after which GetCrewRole answers null for it.
    std::map<std::string, std::unique_ptr<crew_test::TestRole>> roles;
    CrewRoleTypeDataBase* GetCrewRole(const std::string& identifier) override {
        auto it = roles.find(identifier);
        return it == roles.end() ? nullptr : it->second.get();
    }
    std::unique_ptr<CharacterAppearanceSetUpBase> CreateAppearanceSetUp() override {
        return std::make_unique<ImportedAppearance>();
    }
};

// Keeps the order and any repeated names, so comparing the result also checks sorting and
// duplicates.
std::vector<std::string> Names(const std::vector<std::unique_ptr<CrewMemberData>>& crew) {
    std::vector<std::string> names;
    for (const auto& member : crew) names.push_back(member->GetFullName());
    return names;
}

std::vector<std::string> Files(const std::vector<BrastovaneSaveImporter*>& saves) {
    std::vector<std::string> files;
    for (const BrastovaneSaveImporter* save : saves) files.push_back(save->GetFilename());
    return files;
}

// A data folder with the earlier game's folder beside it, crew services and the import.
class BrastovaneImportTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the folders already exist and the log
    // is already capturing.
    BrastovaneImportTest() {
        world.MakeFolderFileSystem();
        world.runtime.CreateGameObject("Services")->AddComponent<ImportServices>();
        object = world.runtime.CreateGameObject("Import");
        select = object->AddComponent<BrastovaneSaveImporterCrewSelect>();
    }
    ~BrastovaneImportTest() override {
        std::error_code ec;
        // The error_code form reports a failed delete through ec instead of throwing out of the
        // destructor. The members, world included, are still alive at this point.
        fs::remove_all(root, ec);
    }

    // Runs inside the initialiser of world: it makes both folders, but hands back only the data
    // folder for world to use.
    static fs::path MakeFolders(const fs::path& root) {
        fs::create_directories(root / "data");
        fs::create_directories(root / "Brastovane");
        return root / "data";
    }

    // Copies a fixture in as one of the earlier game's files.
    void Put(const std::string& fixture, const std::string& file) const {
        // Overwriting lets a test put a second fixture into a slot that is already filled.
        fs::copy_file(fs::path(VELTRANIX_SOURCE_DIR) / "game/frame/import/testdata" / fixture, Earlier(file),
                      fs::copy_options::overwrite_existing);
    }
    fs::path Earlier(const std::string& file) const { return root / "Brastovane" / file; }
    // Binary mode keeps the bytes exactly as stored, so the contents before and after a load can
    // be compared. A file that cannot be opened reads as an empty string.
    std::string ReadEarlier(const std::string& file) const {
        std::ifstream in(Earlier(file), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    ImportServices& Services() { return *world.runtime.FindObjectOfType<ImportServices>(); }

    // Must stay declared before world: members are built in declaration order, and the initialiser
    // of world reads root.
    fs::path root = PersistenceTestWorld::MakeEmptyFolder();
    PersistenceTestWorld world{MakeFolders(root), false};
    // Being declared after world, it is destroyed first and also catches what is logged while the
    // constructor body adds the components.
    engine::LogCapture log;
    engine::GameObject* object = nullptr;
    BrastovaneSaveImporterCrewSelect* select = nullptr;
};

// Missing slots are normal, not a problem to report: neither a warning nor an error may be logged
// for them.
TEST_F(BrastovaneImportTest, WithoutTheEarlierGamesFilesTheListIsEmpty) {
    select->Load();
    EXPECT_TRUE(select->GetValidSaves().empty());
    EXPECT_TRUE(select->GetImportCrew().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The longer played save sits in slot 1 on purpose, so that plain slot order would give the wrong
// result. Ada and Bram come from it, Cole and Dov from slot 0.
TEST_F(BrastovaneImportTest, TheLongerPlayedSlotListsItsCrewFirst) {
    Put("short_played.dat", "KX_SaveSlotV2_0.dat");
    Put("long_played.dat", "KX_SaveSlotV2_1.dat");
    select->Load();
    EXPECT_EQ(Files(select->GetValidSaves()),
              (std::vector<std::string>{"../Brastovane/KX_SaveSlotV2_1.dat", "../Brastovane/KX_SaveSlotV2_0.dat"}));
    EXPECT_EQ(Names(select->GetImportCrew()),
              (std::vector<std::string>{"Ada Kole", "Bram Voss", "Cole Marsh", "Dov Rennick"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(BrastovaneImportTest, ARadioOperatorBecomesACommsMemberWithNoAgeAndDefaultGear) {
    Put("long_played.dat", "KX_SaveSlotV2_0.dat");
    select->Load();
    auto crew = select->GetImportCrew();
    // An assertion that stops the test, because the lines below index into crew.
    ASSERT_EQ(crew.size(), 2u);
    CrewMemberData& ada = *crew[0];
    EXPECT_EQ(ada.GetFirstNameText(), "Ada") << "line breaks are gone";
    EXPECT_EQ(ada.GetSecondNameText(), "Kole");
    // First name, surname and role identifier are joined without separators. This is the key by
    // which imported crew is recognised later.
    EXPECT_EQ(ada.GetHashName(), "AdaKoleCrewRole_Comms");
    ASSERT_NE(ada.GetRolePrimary(), nullptr);
    EXPECT_EQ(ada.GetRolePrimary()->GetRoleType(), "CrewRole_Comms");
    EXPECT_EQ(ada.GetRolePrimary()->GetXP(), 0);
    EXPECT_EQ(ada.GetRoleSecondary(), nullptr);
    EXPECT_EQ(ada.GetAge(), 0);
    EXPECT_FALSE(ada.GetTraitGroupA());
    // Asking for the counter creates it at 0 if it is absent, so this holds for a record that
    // never counted a mission.
    EXPECT_EQ(ada.GetStats().GetMissionsSuccessful().Get(), 0);
    ASSERT_EQ(ada.GetEquipment().GetAllPairs().size(), 1u);
    EXPECT_EQ(ada.GetEquipment().GetAllPairs()[0].m_identifier, "Default");
    EXPECT_TRUE(ada.HasBaseStats());
    // Female, hair style 6 % 4, facial hair style 7 % 4.
    EXPECT_EQ(ada.GetAppearance().GetModelTypeItem(), "Imported:1:2:3");
    EXPECT_EQ(crew[1]->GetRolePrimary()->GetRoleType(), "CrewRole_Engineer");

    // The first list is still held here, so its records are alive and the two addresses cannot
    // match by reuse of memory.
    auto again = select->GetImportCrew();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NE(again[0].get(), crew[0].get()) << "every call makes new records";
}

TEST_F(BrastovaneImportTest, ImportedCrewIsLeftOutAndTwoCopiesGoTogether) {
    // Needed before Load, because the file of the second family belongs to slot 6, beyond the
    // default six slots.
    select->SetMaxSlots(12);
    Put("short_played.dat", "KX_SaveSlotV2_0.dat");
    Put("second_family.dat", "KX_SaveSlotN44_0.dat");
    select->Load();
    // Dov Rennick is in both saves and is listed twice when nothing is excluded, since the import
    // does not merge equal names.
    EXPECT_EQ(Names(select->GetImportCrew()),
              (std::vector<std::string>{"Cole Marsh", "Dov Rennick", "Eli Sorn", "Dov Rennick"}));
    // The exclusion works on hash names, so the single entry for Dov removes both copies. With Eli
    // gone as well, only Cole is left of the four.
    EXPECT_EQ(Names(select->GetImportCrew({"DovRennickCrewRole_Combat", "EliSornCrewRole_SecurityOfficer"})),
              (std::vector<std::string>{"Cole Marsh"}));
    // Dov is a combat member in these saves, so a Captain entry with the same name matches nobody
    // and all four stay.
    EXPECT_EQ(Names(select->GetImportCrew({"DovRennickCrewRole_Captain"})).size(), 4u)
        << "the role is part of the name";
}

// Here GetImportCrew gets no names to exclude; the campaign's own list has to supply them through
// SaveTypeAccess.
TEST_F(BrastovaneImportTest, TheCampaignsImportedNamesAreLeftOut) {
    // The listed entry is Bram's hash name, with the role at its end, not his full name.
    world.WriteFile("Veltranix_Main_0.dat", R"({"m_previouslyImportedCrewNames":["BramVossCrewRole_Engineer"],)"
                                            R"("m_versionNumberSaveGame":13100})");
    world.runtime.BeginCreationBatch();
    engine::GameObject* saves = world.runtime.CreateGameObject("SaveTypeAccess");
    auto* campaign = saves->AddComponent<SaveDataContainer>();
    saves->AddComponent<SaveTypeAccess>()->SetContainers(saves->AddComponent<SystemDataContainer>(), campaign);
    world.runtime.EndCreationBatch();
    // Without a loaded campaign the exclusion list would be empty and the check below would fail
    // for a misleading reason.
    ASSERT_EQ(campaign->Load(), SaveDataContainer::LoadError::NoError);

    Put("long_played.dat", "KX_SaveSlotV2_0.dat");
    select->Load();
    EXPECT_EQ(Names(select->GetImportCrew()), (std::vector<std::string>{"Ada Kole"}));
}

TEST_F(BrastovaneImportTest, TwelveSlotsReadTheSecondFamilyWithItsOwnFileNumbers) {
    Put("short_played.dat", "KX_SaveSlotV2_0.dat");
    // File 2 of the second family is slot 8, because the first family takes slots 0 to 5 and the
    // second starts at 6.
    Put("second_family.dat", "KX_SaveSlotN44_2.dat");
    select->Load();
    EXPECT_EQ(select->GetValidSaves().size(), 1u) << "six slots read the first family only";

    // A new limit takes effect with the next Load, so the slots are read again.
    select->SetMaxSlots(12);
    select->Load();
    auto saves = select->GetValidSaves();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1]->GetFilename(), "../Brastovane/KX_SaveSlotN44_2.dat");
    // Slot 8 shows up as family 1 with file index 2, since both numbers count from 0 and the index
    // starts over in each family.
    EXPECT_EQ(saves[1]->GetFamily(), 1);
    EXPECT_EQ(saves[1]->GetFileIndex(), 2);
}

// The limit of 18 exceeds the two families of six. The extra slots must bring a warning, not a
// second entry for a file already read.
TEST_F(BrastovaneImportTest, SlotsPastBothFamiliesAreNotReadTwice) {
    select->SetMaxSlots(18);
    Put("second_family.dat", "KX_SaveSlotN44_0.dat");
    select->Load();
    EXPECT_EQ(select->GetValidSaves().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[IMPORT] m_maxSlots 18 is more than the earlier game's 12"));
}

// One file mixes usable and unusable crewmen, to show that a bad record costs only itself and not
// the whole slot.
TEST_F(BrastovaneImportTest, CrewmenWithoutANameOrARoleAreSkippedAndOthersMended) {
    Put("bad_records.dat", "KX_SaveSlotV2_0.dat");
    select->Load();
    auto crew = select->GetImportCrew();
    // The names are compared byte by byte. The last one keeps the visible text [31m, with no
    // escape character in front of it.
    EXPECT_EQ(Names(crew), (std::vector<std::string>{"Jun Nobody", "Fen Oda", "Jonas Maximiliana-Theo",
                                                     "Kai[31m \xc3\x85strand--\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80"
                                                     "\xf0\x9f\x9a\x80"}));
    ASSERT_EQ(crew.size(), 4u);
    EXPECT_EQ(crew[0]->GetRolePrimary()->GetRoleType(), "CrewRole_Captain") << "no skill is piloting";
    EXPECT_EQ(crew[1]->GetRolePrimary()->GetRoleType(), "CrewRole_Comms");
    EXPECT_EQ(crew[1]->GetAppearance().GetModelTypeItem(), "Imported:0:0:0");
    // The space between the names is gone in the hash name. The literal is split before CrewRole
    // because a hex escape takes every hex digit that follows, and the C would otherwise become
    // part of \x80.
    EXPECT_EQ(crew[3]->GetHashName(),
              "Kai[31m\xc3\x85strand--\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80"
              "CrewRole_Combat");

    // The quoted name is first name, space, surname, so a space at the start means an empty first
    // name and one at the end an empty surname.
    for (const char* line :
         {"\" Nameless\" of ../Brastovane/KX_SaveSlotV2_0.dat cannot be imported: it has no full name",
          "\"Blank \" of ../Brastovane/KX_SaveSlotV2_0.dat cannot be imported: it has no full name",
          "\" Null\" of ../Brastovane/KX_SaveSlotV2_0.dat cannot be imported: it has no full name",
          "\"Gil Medic\" of ../Brastovane/KX_SaveSlotV2_0.dat cannot be imported: its primary skill 6 has no crew role",
          "\"Hal Hose\" of ../Brastovane/KX_SaveSlotV2_0.dat cannot be imported: its primary skill 7 has no crew role",
          "\"Ivo Strange\" of ../Brastovane/KX_SaveSlotV2_0.dat cannot be imported: its primary skill 42 has no crew "
          "role"})
        EXPECT_TRUE(log.Contains(std::string("[IMPORT] Earlier-game crewman ") + line)) << line;
    // Drops the lines written by Load and the first listing, so that anything found below comes
    // from the second listing alone.
    log.Clear();
    select->GetImportCrew();
    EXPECT_TRUE(log.GetLines().empty()) << "skipped crewmen are told of once, when the slot is read";
}

// All six slots of the first family are filled, five of them with files that cannot be used. Only
// slot 4 may be listed, and the bad ones must not stop the loop before it.
TEST_F(BrastovaneImportTest, UnreadableFilesAreSkippedAndLeftAsTheyWere) {
    Put("corrupt.dat", "KX_SaveSlotV2_0.dat");
    Put("wrong_kind.dat", "KX_SaveSlotV2_1.dat");
    Put("bad_time.dat", "KX_SaveSlotV2_2.dat");
    Put("null.dat", "KX_SaveSlotV2_3.dat");
    Put("long_played.dat", "KX_SaveSlotV2_4.dat");
    std::ofstream(Earlier("KX_SaveSlotV2_5.dat")).close();  // empty
    // Taken before Load, to be compared with the same file afterwards.
    const std::string corrupt = ReadEarlier("KX_SaveSlotV2_0.dat");

    select->Load();
    EXPECT_EQ(Files(select->GetValidSaves()), (std::vector<std::string>{"../Brastovane/KX_SaveSlotV2_4.dat"}));
    EXPECT_EQ(select->GetImportCrew().size(), 2u);
    // Slot 4 is left out of this list because it is the one good file.
    for (int slot : {0, 1, 2, 3, 5})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[IMPORT] Skipping ../Brastovane/KX_SaveSlotV2_" +
                                                                std::to_string(slot) + ".dat: FileCorrupt"))
            << slot;
    // Each says why, as the system file does: the field and the reason.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "KX_SaveSlotV2_1.dat: FileCorrupt (m_firstName: expected a string"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "KX_SaveSlotV2_2.dat: FileCorrupt (m_saveTimeSpan"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "KX_SaveSlotV2_3.dat: FileCorrupt (it holds no data)"));
    EXPECT_EQ(ReadEarlier("KX_SaveSlotV2_0.dat"), corrupt);
    // A backup or a file moved aside would show here by its ending: KX_SaveSlotV2_0.dat.backup has
    // the extension .backup, not .dat.
    for (const auto& entry : fs::directory_iterator(root / "Brastovane"))
        EXPECT_EQ(entry.path().extension(), ".dat") << entry.path() << ": the earlier game's folder is only read";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(BrastovaneImportTest, LoadingAgainReadsAfreshWithoutDuplicates) {
    Put("short_played.dat", "KX_SaveSlotV2_0.dat");
    Put("long_played.dat", "KX_SaveSlotV2_1.dat");
    select->Load();
    // The second Load has to replace the first result. If it appended, there would be four saves
    // and eight crew members.
    select->Load();
    EXPECT_EQ(select->GetValidSaves().size(), 2u);
    EXPECT_EQ(select->GetImportCrew().size(), 4u);

    // A slot whose file has vanished must drop out as well, not keep its earlier contents.
    fs::remove(Earlier("KX_SaveSlotV2_1.dat"));
    select->Load();
    EXPECT_EQ(Names(select->GetImportCrew()), (std::vector<std::string>{"Cole Marsh", "Dov Rennick"}));
    // A frame runs before the count, so that importers given up by Load can leave the object. The
    // one that remains belongs to slot 0.
    world.runtime.Step(1.0 / 30);
    std::vector<BrastovaneSaveImporter*> importers;
    object->GetComponents(importers);
    EXPECT_EQ(importers.size(), 1u) << "the importers of dropped and missing slots are gone";
}

TEST_F(BrastovaneImportTest, ACrewmanWhoseRoleIsMissingIsLeftOutAlone) {
    // From here GetCrewRole answers null for this role, which Ada needs. Bram, an engineer from
    // the same file, must still be listed.
    Services().roles.erase("CrewRole_Comms");
    Put("long_played.dat", "KX_SaveSlotV2_0.dat");
    select->Load();
    EXPECT_EQ(Names(select->GetImportCrew()), (std::vector<std::string>{"Bram Voss"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[IMPORT] No crew role CrewRole_Comms for earlier-game crewman"));
}

// Start-up: the import is read once the system data has loaded without error.
class BrastovaneImportStartUpTest : public BrastovaneImportTest {
protected:
    // Call it after the files are written. The containers are handed over inside the creation
    // batch, and the steps then let start-up run without a direct call to Load.
    void StartUp() {
        world.runtime.BeginCreationBatch();
        engine::GameObject* saves = world.runtime.CreateGameObject("SaveTypeAccess");
        auto* system = saves->AddComponent<SystemDataContainer>();
        auto* campaign = saves->AddComponent<SaveDataContainer>();
        saves->AddComponent<SaveTypeAccess>()->SetContainers(system, campaign);
        world.runtime.EndCreationBatch();
        for (int i = 0; i < 3; ++i) world.runtime.Step(1.0 / 30);
    }
};

TEST_F(BrastovaneImportStartUpTest, AStartThatLoadsTheSystemDataReadsTheEarlierGame) {
    // This file is what separates the two start-up tests: with it the system data loads, without
    // it new data is made.
    world.WriteFile("Veltranix_System.dat", R"({"m_versionNumberSaveGame":13100})");
    Put("long_played.dat", "KX_SaveSlotV2_0.dat");
    StartUp();
    EXPECT_TRUE(log.Contains("[SAVE] System data loaded from Veltranix_System.dat"));
    EXPECT_EQ(select->GetValidSaves().size(), 1u);
}

// The earlier game's save is there, so the empty list comes from the missing system file and not
// from a lack of slots.
TEST_F(BrastovaneImportStartUpTest, AStartThatMakesNewSystemDataDoesNotRead) {
    Put("long_played.dat", "KX_SaveSlotV2_0.dat");
    StartUp();
    EXPECT_TRUE(log.Contains("[SAVE] New system data (FileNotFound)"));
    EXPECT_TRUE(select->GetValidSaves().empty());
}

}  // namespace
