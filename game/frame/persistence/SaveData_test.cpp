/*
 * Checks the campaign record's JSON form and what survives a trip through it. Some tests build a
 * record by calls, others read fixture files, and most then write the record and parse the result
 * to inspect keys that may be absent, null or empty. Those three states are kept apart on purpose,
 * since an absent key and a null one load differently. The last test looks at the deep copy taken
 * when a mission is completed. Tests that create a CampaignWorld do so before the record, so it
 * outlives the record.
 */
#include "game/frame/persistence/SaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "game/frame/testing/SaveDataTestWorld.h"

namespace {

using save_test::Member;
using save_test::Read;
using save_test::Write;

// Binary mode keeps the bytes as stored, without newline translation. The path starts at the
// source directory, so the working directory does not matter. A file that cannot be opened yields
// an empty string.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/frame/persistence/testdata" / name,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SaveDataTest, ANewRecordHoldsEveryKeyInOrderWithEmptyStatistics) {
    save_test::CampaignWorld world;
    SaveData save;
    save.SetUpNew();
    // ordered_json keeps keys in file order; plain nlohmann::json would sort them and hide a
    // change of order.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(Write(save));
    std::vector<std::string> keys;
    for (auto& [key, value] : json.items()) keys.push_back(key);
    // The list is compared whole, so a key added, removed or moved in the record fails the test
    // until this list follows.
    const std::vector<std::string> expected{"m_allCrewMembers",
                                            "m_creditsCurrency",
                                            "m_researchCurrency",
                                            "m_crewGearStockStorage",
                                            "m_completedMissions",
                                            "m_missionCompletedCount",
                                            "m_completedMissionTime",
                                            "m_missionCompletionCounter",
                                            "m_encounteredChampions",
                                            "m_encounteredChampionsCount",
                                            "m_defeatedChampions",
                                            "m_hintsShownForTime",
                                            "m_shipUpgradeData",
                                            "m_missingCrewMembersRescuable",
                                            "m_rescuedCrew",
                                            "m_previouslyImportedCrewNames",
                                            "m_stats",
                                            "m_newCrewGearToDisplay",
                                            "m_newShipUpgradesToDisplay",
                                            "m_recentlyUnlockedCrewGearCategories",
                                            "m_recentlyUnlockedShipUpgradeCategories",
                                            "m_currentTVItems",
                                            "m_debriefingHistory",
                                            "m_previousInitialShipNames",
                                            "m_allFirstCompletions",
                                            "m_completedExtraTutorials",
                                            "m_hasShownDifficultyPopup",
                                            "m_hazardousAreaWarningPopupsShow",
                                            "m_currentCheatMode",
                                            "m_numTimesRandomChanceFired",
                                            "m_numTimesHacked",
                                            "m_timesSinceEventSelected",
                                            "m_savedStationLayout",
                                            "m_recruitCounter",
                                            "m_seedLookup",
                                            "m_lastRescuedOrRescuableResearch",
                                            "m_newRescuedToView",
                                            "m_currentRecruits",
                                            "m_hasDoneMultiSelect",
                                            "m_hasDoneMultiSelectCommand",
                                            "m_slowTimeMode",
                                            "m_crewSizeOption",
                                            "m_difficultyOption",
                                            "m_taggingModeOption",
                                            "m_versionNumberSaveGame",
                                            "m_dlcsInstalled",
                                            "m_saveTime"};
    EXPECT_EQ(keys, expected);
    for (const char* reserved : {"m_newCrewGearToDisplay", "m_newShipUpgradesToDisplay", "m_hasShownDifficultyPopup"})
        EXPECT_EQ(json[reserved], false) << reserved;
    ASSERT_TRUE(json["m_stats"].is_object());
    // The statistics object exists from the start, but each entry is null in a record where
    // nothing has been counted.
    for (auto& [key, value] : json["m_stats"].items()) EXPECT_TRUE(value.is_null()) << key;
    EXPECT_TRUE(json["m_shipUpgradeData"].is_object());
    // A new record writes an empty object here, which is not the same as the null that a loaded
    // file may carry.
    EXPECT_EQ(json["m_seedLookup"], nlohmann::ordered_json::object());
}

// Fills many fields with values of their own, since a field left at its default would look right
// even if loading skipped it. The record is written, read into a second one and written again; the
// two texts must be identical.
TEST(SaveDataTest, AFullRecordSurvivesLoadingAndSavingByteForByte) {
    save_test::CampaignWorld world;
    SaveData save;
    save.AddCrewMember(Member("Ada", "CrewRole_Engineer", 1, 340));
    save.AddCrewMember(Member("Bo", "CrewRole_Captain", 3, 120));
    save.ModifyCredits(1250);
    // A negative amount shows that the sign survives as well.
    save.ModifyResearch(-40);
    save.ModifyStock("Gear_Helmet", 2);
    save.AddMissionCompleted("C01_M01");
    save.AddChampionEncountered("Champ_A");
    save.AddChampionDefeated("Champ_A");
    save.AddTVItem("News_Intro", save.GetAllCrew()[0].get(), std::string("Champ_A"), 2, true);
    // 2.75 is exact in binary floating point, so no rounding enters the text.
    save.AddTimeHintShownFor("hint_move", 2.75f);
    save.AddInitialShipName("Zephyr");
    save.AddInitialShipName("Aurora");
    // The debriefing holds its crew in unique_ptrs and cannot be copied, so it is moved into the
    // history.
    DebriefingState lost;
    lost.m_deadCrew.push_back(Member("Cy", "CrewRole_Medical"));
    lost.m_shipDestroyed = true;
    save.AddDebriefingHistory(std::move(lost));
    save.SetSavedStations({{0, 3}, {1, 7}});
    // No random state is fixed here, so the seed may differ between runs; the test compares the
    // record only with its own output.
    save.GetAndUseRandomSeed(1024, 2);
    save.AddToRescuableList(Member("Di", "CrewRole_Captain", 2));
    save.SetCrewMemberImported(*save.GetAllCrew()[1]);
    save.SetDifficulty(SaveData::Difficulty::PanicStation);
    save.SetCrewSize(SaveData::CrewSize::Increased);
    save.UnlockCrewGear(4);
    save.UpdateTimesSinceSelected("Event_Storm", false);

    const std::string first = Write(save);
    SaveData loaded;
    Read(loaded, first);
    EXPECT_EQ(Write(loaded), first);
    // The getters are checked too, because a mistake made alike in reading and writing would still
    // give equal texts.
    EXPECT_EQ(loaded.GetAllCrew().size(), 2u);
    EXPECT_EQ(loaded.GetCredits(), 1250);
    EXPECT_EQ(loaded.GetResearch(), -40);
    EXPECT_EQ(loaded.GetNumberOfTimesInitialShipNameUsed("Aurora"), 1);
    EXPECT_EQ(loaded.GetSavedStationFor(1), 7);
    EXPECT_EQ(loaded.GetHistoryLength(), 1);
}

TEST(SaveDataTest, AnOlderFileWithoutSeedsOrRecruitsLoadsThemEmpty) {
    save_test::CampaignWorld world;
    SaveData save;
    Read(save, Fixture("Campaign_9000_NoSeeds.json"));
    save.Upgrade(9000, 13100);
    // After Upgrade the record still reports 9000, not the 13100 passed as the second argument.
    EXPECT_EQ(save.GetVersionNumber(), 9000);
    EXPECT_EQ(save.GetCredits(), -20);
    EXPECT_TRUE(save.GetCurrentRecruits().empty());
    nlohmann::json json = nlohmann::json::parse(Write(save));
    // Keys absent from the file end up as an empty object and an empty array; the next test covers
    // keys that are present but null.
    EXPECT_EQ(json["m_seedLookup"], nlohmann::json::object());
    EXPECT_EQ(json["m_currentRecruits"], nlohmann::json::array());
    // The ship-name history keeps the file's order, not an alphabetical one.
    EXPECT_LT(Write(save).find("\"Zephyr\""), Write(save).find("\"Aurora\""));
    // The member with base stats keeps them exactly; the other gets some.
    ASSERT_EQ(save.GetAllCrew().size(), 2u);
    CrewMemberData& ada = *save.GetAllCrew()[0];
    EXPECT_EQ(ada.GetBaseDefenseValue(), 3);
    EXPECT_EQ(ada.GetBaseOxygenValue(), 4);
    EXPECT_EQ(ada.GetBaseRadiationResist(), 5);
    EXPECT_FLOAT_EQ(ada.GetBaseMovementSpeed(), 1.25f);
    EXPECT_TRUE(save.GetAllCrew()[1]->HasBaseStats());
}

TEST(SaveDataTest, NullSubRecordsAreNothingUntilTheirOperationsMakeThem) {
    save_test::CampaignWorld world;
    SaveData save;
    Read(save, Fixture("Campaign_9000_NullLists.json"));
    // Written before Upgrade and before other calls on the record, so the nulls seen are those
    // that loading left.
    nlohmann::json json = nlohmann::json::parse(Write(save));
    EXPECT_TRUE(json["m_seedLookup"].is_null());
    EXPECT_TRUE(json["m_currentRecruits"].is_null());
    EXPECT_TRUE(json["m_stats"].is_null());
    EXPECT_TRUE(json["m_shipUpgradeData"].is_null());

    save.Upgrade(9000, 13100);
    // The draw creates the missing lookup itself, and a batch without words has every seed free.
    EXPECT_GE(save.GetAndUseRandomSeed(1024, 0), 0);
    EXPECT_TRUE(save.GetCurrentRecruits().empty());
    save.ModifyCredits(5);
    json = nlohmann::json::parse(Write(save));
    EXPECT_TRUE(json["m_shipUpgradeData"].is_object());
    // One draw with a maximum of 1024 sizes the batch to 1024 / 64 + 2 = 18 words, though it sets
    // a single bit.
    EXPECT_EQ(json["m_seedLookup"]["0"].size(), 18u);
    EXPECT_EQ(json["m_currentRecruits"], nlohmann::json::array());
    // Changing the credits counted the 5 in a statistic, although the statistics were null when
    // loaded.
    EXPECT_EQ(json["m_stats"]["m_TotalCreditsEarnt"]["m_stat"], 5);
}

TEST(SaveDataTest, TheLargestSeedWordOfA13100FileIsRead) {
    SaveData save;
    Read(save, Fixture("Campaign_13100.json"));
    nlohmann::json json = nlohmann::json::parse(Write(save));
    // This is the largest unsigned 64-bit value, all bits set. A signed type could not hold it and
    // a double would round it up to 2 to the power of 64, which would lose the used-seed bits.
    EXPECT_EQ(json["m_seedLookup"]["0"][0].get<uint64_t>(), 18446744073709551615ull);
    EXPECT_EQ(save.GetCurrentGameDifficulty(), SaveData::Difficulty::Casual);
}

// The fixture holds only keys the record has: every key of its crew member comes back written,
// so nothing in it (the surname once was "m_lastName") is silently dropped.
TEST(SaveDataTest, The13100FixtureKeepsEveryKeyOfItsCrewMember) {
    SaveData save;
    const std::string text = Fixture("Campaign_13100.json");
    Read(save, text);
    ASSERT_EQ(save.GetAllCrew().size(), 1u);
    EXPECT_EQ(*save.GetAllCrew()[0]->GetSecondNameText(), "Kole");
    const nlohmann::json fixture = nlohmann::json::parse(text)["m_allCrewMembers"][0];
    const nlohmann::json written = nlohmann::json::parse(Write(save))["m_allCrewMembers"][0];
    // The check runs one way and compares keys only: the record may write more keys than the
    // fixture has, and values may differ.
    for (const auto& [key, value] : fixture.items()) EXPECT_TRUE(written.contains(key)) << key;
}

TEST(SaveDataTest, SnapshotsDoNotFollowLaterCrewChanges) {
    save_test::CampaignWorld world;
    SaveData save;
    // The returned pointer is the campaign's live member, so the rename below changes the record
    // itself and not a copy.
    CrewMemberData* ada = save.AddCrewMember(Member("Ada", "CrewRole_Captain"));
    // The snapshot is taken at this call, while Ada is the only member; the rename and Bo's
    // arrival have to come after it for the test to mean anything.
    save.AddMissionCompleted("C01_M01");
    ada->SetName("Changed", "Later");
    save.AddCrewMember(Member("Bo", "CrewRole_Engineer"));
    ASSERT_EQ(save.GetAllFirstCompletions().size(), 1u);
    const FirstCompletionDetails& snapshot = save.GetAllFirstCompletions()[0];
    // One member, not two: the crew list was copied as well as the members in it.
    ASSERT_EQ(snapshot.m_crewUsedToComplete.size(), 1u);
    EXPECT_EQ(*snapshot.m_crewUsedToComplete[0]->GetFirstNameText(), "Ada");
    // The reference is optional, so this comparison also fails when it is not set.
    EXPECT_EQ(snapshot.m_missionReference, "C01_M01");
    EXPECT_FALSE(snapshot.m_isChampionDefeat);
}

}  // namespace
