/*
 * Checks the campaign record's progress operations through its public methods. Tests whose results
 * depend on roles, stock rules or snapshots first build a world that supplies the game mode and
 * services; the others run on a bare SaveData. Two helpers flatten crew and news lists into
 * strings, so that one comparison covers both content and order. Several tests build up state step
 * by step, so their calls cannot be reordered without changing the expected values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/testing/SaveDataTestWorld.h"

namespace {

using save_test::Member;

// Dereferences each first name, so every member in the list must have one.
std::vector<std::string> FirstNames(CrewList& crew) {
    std::vector<std::string> names;
    for (auto& m : crew) names.push_back(*m->GetFirstNameText());
    return names;
}

// Joins identifier and remaining expiry, as in "N4:2", so the order and the countdown are checked
// together.
std::vector<std::string> NewsIdentifiers(SaveData& save) {
    std::vector<std::string> ids;
    for (auto& item : save.GetTVItems())
        ids.push_back(item.m_catalogueItemIdentifier + ":" + std::to_string(item.m_expiry));
    return ids;
}

TEST(SaveDataProgressTest, CrewIsSortedStablyByRequiredRole) {
    save_test::CampaignWorld world;
    SaveData save;
    save.AddCrewMember(Member("E1", "CrewRole_Engineer"));
    save.AddCrewMember(Member("C1", "CrewRole_Captain"));
    save.AddCrewMember(Member("M1", "CrewRole_Medical"));  // not in the classic list: sorts first
    save.AddCrewMember(Member("E2", "CrewRole_Engineer"));
    save.AddCrewMember(Member("C2", "CrewRole_Captain"));
    EXPECT_EQ(FirstNames(save.GetAllCrew()), (std::vector<std::string>{"M1", "C1", "C2", "E1", "E2"}));

    // The next addition sorts by the list for the larger crew, which does contain the medical
    // role, after the engineers. M1 therefore moves from the front to the back, and E3 lands
    // behind E1 and E2 because the sort is stable.
    save.SetCrewSize(SaveData::CrewSize::Increased);
    save.AddCrewMember(Member("E3", "CrewRole_Engineer"));
    EXPECT_EQ(FirstNames(save.GetAllCrew()), (std::vector<std::string>{"C1", "C2", "E1", "E2", "E3", "M1"}));

    CrewMemberData* c1 = save.GetAllCrew()[0].get();
    std::unique_ptr<CrewMemberData> removed = save.RemoveCrewMember(c1);
    EXPECT_EQ(removed.get(), c1);
    // A copy with equal contents is a different record.
    CrewMemberData copy(*save.GetAllCrew()[0]);
    EXPECT_EQ(save.RemoveCrewMember(&copy), nullptr);
    // Six members less one: the failed removal of the copy took nobody out.
    EXPECT_EQ(save.GetAllCrew().size(), 5u);
}

TEST(SaveDataProgressTest, CurrenciesGoBelowZeroAndOnlyGainsCountAsEarnt) {
    // No world is needed here, since changing the currencies consults neither the game mode nor
    // the crew services.
    SaveData save;
    save.ModifyCredits(30);
    save.ModifyCredits(-50);
    EXPECT_EQ(save.GetCredits(), -20);
    EXPECT_EQ(save.GetStats().GetTotalCreditsEarnt().Get(), 30);
    save.ModifyResearch(-10);
    EXPECT_EQ(save.GetResearch(), -10);
    EXPECT_EQ(save.GetStats().GetTotalResearchEarnt().Get(), 0);
}

TEST(SaveDataProgressTest, StockIsKeptOnlyForItemsThatStoreExtras) {
    save_test::CampaignWorld world;
    SaveData save;
    save.ModifyStock("Gear_Helmet", 2);
    save.ModifyStock("Gear_Helmet", -5);
    EXPECT_EQ(save.GetNumberInStock("Gear_Helmet"), -3);
}

// Builds its own runtime instead of a CampaignWorld, so the service that SaveData finds is the one
// refusing storage.
TEST(SaveDataProgressTest, StockIgnoresItemsThatCannotStoreExtras) {
    struct NoExtras : save_test::RoleServices {
        bool GetCanStoreExtras(const std::string&) override { return false; }
    };
    engine::Runtime runtime;
    runtime.CreateGameObject("Services")->AddComponent<NoExtras>();
    SaveData other;
    other.ModifyStock("Gear_Helmet", 2);
    EXPECT_EQ(other.GetNumberInStock("Gear_Helmet"), 0);
    // A stock of 0 could also come from a stored zero, so the written record is searched to show
    // that no entry was created.
    EXPECT_EQ(save_test::Write(other).find("Gear_Helmet"), std::string::npos);
}

TEST(SaveDataProgressTest, MissionCompletionsCountAndStampOnce) {
    // Must exist before the null lookup below for its message to be captured.
    engine::LogCapture log;
    save_test::CampaignWorld world;
    SaveData save;
    EXPECT_EQ(save.GetNumMissionsSince("C01_M01"), std::numeric_limits<int32_t>::max());
    save.AddMissionCompleted("C01_M01");
    save.AddMissionCompleted("C01_M01");
    EXPECT_EQ(save.GetTimesCompleted("C01_M01"), 2);
    // Two completions, but only the first one took a snapshot.
    EXPECT_EQ(save.GetAllFirstCompletions().size(), 1u);
    EXPECT_EQ(save.GetCompletedMissions(), (std::vector<std::string>{"C01_M01"}));
    // The second completion was stamped 1 and left the counter at 2, so 2 - 1 - 1 = 0. The other
    // mission below raises the counter to 3 and the result to 1.
    EXPECT_EQ(save.GetNumMissionsSince("C01_M01"), 0);
    save.AddMissionCompleted("C01_M02");
    EXPECT_EQ(save.GetNumMissionsSince("C01_M01"), 1);
    EXPECT_EQ(save.GetTimesCompleted(static_cast<const CampaignMissionDataBase*>(nullptr)), 0);
    EXPECT_TRUE(log.Contains("Trying to get times completed for null mission..."));
}

TEST(SaveDataProgressTest, ADefeatedChampionIsSnapshottedOnlyOnce) {
    save_test::CampaignWorld world;
    SaveData save;
    save.AddCrewMember(Member("Ada", "CrewRole_Captain"));
    save.AddChampionEncountered("Champ_A");
    save.AddChampionEncountered("Champ_A");
    EXPECT_EQ(save.GetTimesChampionEncountered("Champ_A"), 2);
    save.AddChampionDefeated("Champ_A");
    // Joins between the two defeats, so a second or replaced snapshot would hold two crew members.
    // The size of 1 checked below shows that the first one was kept.
    save.AddCrewMember(Member("Bo", "CrewRole_Engineer"));
    save.AddChampionDefeated("Champ_A");
    ASSERT_EQ(save.GetAllFirstCompletions().size(), 1u);
    EXPECT_TRUE(save.GetAllFirstCompletions()[0].m_isChampionDefeat);
    EXPECT_EQ(save.GetAllFirstCompletions()[0].m_championReference, "Champ_A");
    EXPECT_EQ(save.GetAllFirstCompletions()[0].m_crewUsedToComplete.size(), 1u);
    EXPECT_EQ(save.GetNumberOfDefeatedChampions(), 1);
}

TEST(SaveDataProgressTest, NewsItemsKeepTheNewestFiveAndNeverExpireTheLast) {
    SaveData save;
    // N1 to N3 expire after 1 and N4 to N6 after 3. The sixth addition pushes out N1, the oldest.
    for (int i = 1; i <= 6; ++i) save.AddTVItem("N" + std::to_string(i), nullptr, std::nullopt, i <= 3 ? 1 : 3, false);
    EXPECT_EQ(NewsIdentifiers(save), (std::vector<std::string>{"N2:1", "N3:1", "N4:3", "N5:3", "N6:3"}));
    // The countdown brings N2 and N3 to 0, and the separate removal then drops them.
    save.UpdateSerialisedTVItems();
    save.RemoveExpiredTVItems();
    EXPECT_EQ(NewsIdentifiers(save), (std::vector<std::string>{"N4:2", "N5:2", "N6:2"}));

    // All three are already expired, yet removal stops at one item and the newest survives.
    SaveData three;
    for (const char* id : {"A", "B", "C"}) three.AddTVItem(id, nullptr, std::nullopt, 0, false);
    three.RemoveExpiredTVItems();
    EXPECT_EQ(NewsIdentifiers(three), (std::vector<std::string>{"C:0"}));

    // Puts a second N5 behind N6, so the removal has to take out two entries that are not
    // neighbours.
    save.AddTVItem("N5", nullptr, std::nullopt, 9, false);
    save.RemoveTVItems("N5");
    EXPECT_EQ(NewsIdentifiers(save), (std::vector<std::string>{"N4:2", "N6:2"}));
}

TEST(SaveDataProgressTest, ANewsItemKeepsCopiesOfShipAndCrew) {
    save_test::CampaignWorld world;
    SaveData save;
    CrewMemberData* ada = save.AddCrewMember(Member("Ada", "CrewRole_Captain"));
    save.GetShipUpgradeData().SetShipName("Before");
    save.AddTVItem("News", ada, std::string("Champ"), 2, true);
    save.AddTVItem("NewsNoCrew", nullptr, std::nullopt, 2, false);
    // The originals change only after both items were added; a stored reference in place of a copy
    // would show "After" in the checks below.
    ada->SetName("After", "Change");
    save.GetShipUpgradeData().SetShipName("After");
    SerialisedTVItem& item = save.GetTVItems()[0];
    EXPECT_EQ(*item.m_crewMemberDataSubstitute->GetFirstNameText(), "Ada");
    ASSERT_TRUE(item.m_fullCrewDataSubstitute);
    EXPECT_EQ(*(*item.m_fullCrewDataSubstitute)[0]->GetFirstNameText(), "Ada");
    EXPECT_EQ(item.m_shipDataSubstitute.GetShipName(), "Before");
    EXPECT_EQ(item.m_championIdentifier, "Champ");
    // The second item asked for no crew, so the list is unset and the single member is null.
    EXPECT_FALSE(save.GetTVItems()[1].m_fullCrewDataSubstitute);
    EXPECT_EQ(save.GetTVItems()[1].m_crewMemberDataSubstitute, nullptr);
}

// One row of the table below, with its results listed oldest first, in the order they are added.
// The name is printed when the row fails.
struct HistoryCase {
    const char* name;
    std::vector<std::tuple<bool, bool, int>> results;  // complete, ship destroyed, dead crew
    int offset;
};

TEST(SaveDataProgressTest, HistoryOffsetWeighsRecentResults) {
    // Five clean wins average 4.1 and clamp to 1; five disasters score -5 - 3 - 2 = -10 each and
    // clamp to -2. One clean win gives 0.4 * 4.1 / 5 = 0.328, which the floor turns into 0.
    const std::vector<HistoryCase> cases{
        {"empty", {}, 0},
        {"five clean wins clamp to 1",
         {{true, false, 0}, {true, false, 0}, {true, false, 0}, {true, false, 0}, {true, false, 0}},
         1},
        {"one loss with ship and 4 dead", {{false, true, 4}}, -1},
        {"one clean win", {{true, false, 0}}, 0},
        {"five disasters clamp to -2",
         {{false, true, 6}, {false, true, 6}, {false, true, 6}, {false, true, 6}, {false, true, 6}},
         -2},
        {"oldest of six is dropped",
         {{false, true, 9}, {true, false, 0}, {true, false, 0}, {true, false, 0}, {true, false, 0}, {true, false, 0}},
         1},
    };
    for (const HistoryCase& c : cases) {
        // A new record for each row, so no history carries over.
        SaveData save;
        for (auto [complete, destroyed, dead] : c.results) {
            DebriefingState d;
            d.m_missionComplete = complete;
            d.m_shipDestroyed = destroyed;
            for (int i = 0; i < dead; ++i) d.m_deadCrew.push_back(std::make_unique<CrewMemberData>());
            save.AddDebriefingHistory(std::move(d));
        }
        EXPECT_EQ(save.GetHistoryOffset(), c.offset) << c.name;
        // In the row with six results the offset would be 1 even with the oldest kept, since (-4.6
        // + 26.65) / 5 is about 4.4. This length check is what shows that an entry was dropped.
        EXPECT_LE(save.GetHistoryLength(), 5) << c.name;
    }
}

TEST(SaveDataProgressTest, HistoryLossCountsLookAtTheLastEntries) {
    SaveData save;
    // The mission with 2 dead is the only win and the only one that keeps its ship, so each window
    // below gives a distinct sum.
    for (int dead : {1, 2, 3}) {
        DebriefingState d;
        d.m_shipDestroyed = dead != 2;
        d.m_missionComplete = dead == 2;
        for (int i = 0; i < dead; ++i) d.m_deadCrew.push_back(std::make_unique<CrewMemberData>());
        save.AddDebriefingHistory(std::move(d));
    }
    // Asks for more than the three stored missions and gets them all: 1 + 2 + 3.
    EXPECT_EQ(save.GetCrewLossesInLastMissions(10), 6);
    EXPECT_EQ(save.GetCrewLossesInLastMissions(2), 5);
    EXPECT_EQ(save.GetCrewLossesInLastMissions(0), 0);
    // The newest mission lost its ship; widening the window to three adds the oldest one, while
    // the middle one does not count.
    EXPECT_EQ(save.GetShipLossesInLastMissions(1), 1);
    EXPECT_EQ(save.GetShipLossesInLastMissions(3), 2);
    EXPECT_EQ(save.GetWinsInHistory(), 1);
}

// The history forgets the name used first and keeps counting the newer ones, even after several
// names have been forgotten (a name that took a forgotten one's place would be forgotten at once).
TEST(SaveDataProgressTest, ShipNameHistoryForgetsTheOldestName) {
    SaveData save;
    // Fifteen different names still fit without any being forgotten.
    for (int i = 0; i < 15; ++i) save.AddInitialShipName("Ship" + std::to_string(i));
    // Raises the count to 2 but leaves Ship0 at the front, so New1 pushes it out despite being
    // used more often than the rest.
    save.AddInitialShipName("Ship0");
    EXPECT_EQ(save.GetNumberOfTimesInitialShipNameUsed("Ship0"), 2);
    save.AddInitialShipName("New1");
    EXPECT_EQ(save.GetNumberOfTimesInitialShipNameUsed("Ship0"), 0);
    EXPECT_EQ(save.GetNumberOfTimesInitialShipNameUsed("New1"), 1);
    save.AddInitialShipName("New2");
    EXPECT_EQ(save.GetNumberOfTimesInitialShipNameUsed("New1"), 1);
    EXPECT_EQ(save.GetNumberOfTimesInitialShipNameUsed("New2"), 1);
    // Adding New2 removed Ship1, which had become the oldest, and not the recent New1.
    EXPECT_EQ(save.GetNumberOfTimesInitialShipNameUsed("Ship1"), 0);

    ShipUpgradeData ship;
    ship.SetShipNameNew("New2", save);
    // New2 was already counted once, hence the numeral I. The call counts the name again in the
    // record, so the same request next gives II, while an unused name gets no numeral.
    EXPECT_EQ(ship.GetShipName(), "New2 I");
    ship.SetShipNameNew("New2", save);
    EXPECT_EQ(ship.GetShipName(), "New2 II");
    ship.SetShipNameNew("Fresh", save);
    EXPECT_EQ(ship.GetShipName(), "Fresh");
}

TEST(SaveDataProgressTest, MarksHintsAndCounters) {
    SaveData save;
    save.UnlockCrewGear(3);
    // Marked twice but stored once, and a single clear removes it.
    save.UnlockCrewGear(3);
    EXPECT_TRUE(save.IsCrewGearCategoryUnlocked(3));
    save.ClearCrewGearCategory(3);
    EXPECT_FALSE(save.IsAnyCrewGearCategoryUnlocked());
    EXPECT_EQ(save.GetTimeHintShownFor("x"), 0.0f);
    save.AddTimeHintShownFor("x", 1.5f);
    save.AddTimeHintShownFor("x", 0.5f);
    // The second time replaces the first: the result is 0.5, not the sum 2.0.
    EXPECT_EQ(save.GetTimeHintShownFor("x"), 0.5f);
    save.SetMultiSelectActive();
    // One of the two flags is not enough; both must be set.
    EXPECT_FALSE(save.HasDoneMultiSelect());
    save.SetMultiSelectCommandActive();
    EXPECT_TRUE(save.HasDoneMultiSelect());
    save.UpdateTimesSinceSelected("E", false);
    save.UpdateTimesSinceSelected("E", false);
    EXPECT_EQ(save.GetTimesSinceSelected("E"), 2);
    save.UpdateTimesSinceSelected("E", true);
    EXPECT_EQ(save.GetTimesSinceSelected("E"), 0);
    EXPECT_EQ(save.GetSavedStationFor(4), -1);
    // Returns the value from before the increase, so the first recruit gets 0 and the next gets 1.
    EXPECT_EQ(save.GetAndIncreaseRecruitCounter(), 0);
    EXPECT_EQ(save.GetAndIncreaseRecruitCounter(), 1);
}

}  // namespace
