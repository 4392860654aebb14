/*
 * Checks the random event logic in four parts: the rotating schedule, the filters, the weights
 * with their records, and the list's content check. Random draws are avoided or made irrelevant,
 * either by giving the pattern and rotation outright, by leaving a single candidate, or by
 * asserting something that holds for whichever pattern comes up. Small builders supply entries and
 * requests that pass by default, so that each case changes just the field it is about.
 */
#include "game/missions/encounters/MissionRandomEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/frame/persistence/SaveData.h"

namespace {

using namespace BreakEventFlags;
using Event = MissionManagerEventList::MissionRandomEventSpawn;

// Flattens the queue to ones and zeros for comparison. GetSpawnInfo fills an empty queue, so
// calling this on a new object also draws its schedule.
std::vector<int> Schedule(MissionRandomEvents& events) {
    std::vector<int> out;
    for (const auto& e : events.GetSpawnInfo()) out.push_back(e.m_doBreakSpawn ? 1 : 0);
    return out;
}

Event Entry(const std::string& id, int32_t type = Battle) {
    Event e;
    e.m_identifier = id;
    e.m_breakEventType = type;
    return e;
}

// The default kinds leave out Environmental and Meteor; a test that wants those has to pass its
// own mask.
MissionRandomEvents::Request Outward(int32_t types = EmptySector | Battle | Scan | Tractor | Outpost | Hack) {
    MissionRandomEvents::Request r;
    r.m_allowedEventTypes = types;
    r.m_context = PlayerNeutral | IsOutwardJourney | CampaignIsEarly;
    return r;
}

TEST(BreakEventSchedule, PatternsRotateAndMoveOnOnlyWhenTheReportMatchesTheHead) {
    MissionRandomEvents events;
    events.GenerateEventSpawnList(1, 7);
    // Pattern 1 is 1 0 0 1 0 0 0 1; seven moves from front to back bring its last slot to the
    // head.
    EXPECT_EQ(Schedule(events), (std::vector<int>{1, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(events.ShouldDoEventThisTime());

    events.MoveEventCounterOn(false);  // a scheduled event that was blocked keeps its place
    EXPECT_EQ(Schedule(events), (std::vector<int>{1, 1, 0, 0, 1, 0, 0, 0}));
    events.MoveEventCounterOn(true);
    events.MoveEventCounterOn(true);
    // Two matching reports move the two leading ones to the back, which leaves a false head for
    // the next check.
    EXPECT_EQ(Schedule(events), (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 1}));
    EXPECT_FALSE(events.ShouldDoEventThisTime());

    events.MoveEventCounterOn(true);  // forced against a false head: the schedule stays, the event counts
    EXPECT_EQ(Schedule(events), (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 1}));
    // Two events matched the head and one was forced; the blocked report added nothing.
    EXPECT_EQ(events.GetNumEventsThisMission(), 3);

    MissionRandomEvents drawn;  // built on first ask from one of the three patterns
    const std::vector<int> s = Schedule(drawn);
    ASSERT_EQ(s.size(), 8u);
    int ones = 0;
    for (int b : s) ones += b;
    // The draw is random, but each pattern has three events and rotation keeps their number, so
    // the sum holds for any result.
    EXPECT_EQ(ones, 3);
}

struct FilterCase {
    const char* name;
    Event entry;
    MissionRandomEvents::Request request;
    MissionRandomEvents::Situation situation;
    // The marker is -1 because 0 is itself a group under test.
    int32_t spawnedGroupFirst;  // a group-only event spawned before (-1: none)
    bool passes;
};

Event WithGroup(int32_t group) {
    Event e = Entry("Grouped");
    e.m_repeatableGroup = group;
    return e;
}
Event OneJumpBlocked() {
    Event e = Entry("Outpost", Outpost);
    e.m_blockIfOneJumpFromHome = true;
    return e;
}
MissionRandomEvents::Request Returning() {
    MissionRandomEvents::Request r = Outward();
    r.m_context = PlayerNeutral | IsReturnJourney;
    return r;
}
// Keeps the two facts consistent: 0 jumps also sets the start area flag, as the filter reads them
// separately.
MissionRandomEvents::Situation JumpsFromHome(int jumps) {
    MissionRandomEvents::Situation s;
    s.m_inStartArea = jumps == 0;
    s.m_jumpsToStart = jumps;
    return s;
}
// Allows CampaignIsHard but not the CampaignIsEarly that Outward asks for. That one bit is enough
// to reject it, although the other two match.
Event NarrowContext() {
    Event e = Entry("LateOnly");
    e.m_allowedContexts = CampaignIsHard | PlayerNeutral | IsOutwardJourney;
    return e;
}
Event Enemies() {
    Event e = Entry("Ambush");
    e.m_alwaysHasEnemies = true;
    return e;
}
MissionRandomEvents::Request IgnoringEnemies() {
    MissionRandomEvents::Request r = Outward();
    r.m_ignoreAlwaysEnemies = true;
    return r;
}

class BreakEventFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(BreakEventFilter, DecidesWhetherTheEntryIsACandidate) {
    const FilterCase& c = GetParam();
    MissionRandomEvents events;
    MissionManagerEventList list;
    // Goes through the real choice to set the repeat mask, which has no setter. The list has one
    // entry, so the draw is certain, and its identifier differs from the tested one, so that only
    // the group can matter.
    if (c.spawnedGroupFirst >= 0) {
        Event first = Entry("Earlier");
        first.m_repeatableGroup = c.spawnedGroupFirst;
        list.m_randomEvents = {first};
        ASSERT_NE(events.ChooseRandomEvent(list, Outward(), {}, nullptr), nullptr);
    }
    EXPECT_EQ(events.Passes(c.entry, c.request, c.situation), c.passes);
}

// The group cases rest on bits: 4 against a spent 4 overlaps, 4 against 8 doesn't, and 0 overlaps
// nothing. The last two rows show the one-jump rule ending at two jumps and not applying outward.
// Case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakEventFilter,
    ::testing::Values(FilterCase{"GroupZeroNeverExcluded", WithGroup(0), Outward(), {}, 0, true},
                      FilterCase{"GroupFourAfterAGroupFourEvent", WithGroup(4), Outward(), {}, 4, false},
                      FilterCase{"GroupFourAfterAnotherGroup", WithGroup(4), Outward(), {}, 8, true},
                      FilterCase{"KindNotAllowed", Entry("Scan", Scan), Outward(Battle), {}, -1, false},
                      FilterCase{"ContextOutsideTheEntrys", NarrowContext(), Outward(), {}, -1, false},
                      FilterCase{"AlwaysEnemiesIgnored", Enemies(), IgnoringEnemies(), {}, -1, false},
                      FilterCase{"ReturnInTheStartArea", OneJumpBlocked(), Returning(), JumpsFromHome(0), -1, false},
                      FilterCase{"ReturnOneJumpFromHome", OneJumpBlocked(), Returning(), JumpsFromHome(1), -1, false},
                      FilterCase{"ReturnTwoJumpsFromHome", OneJumpBlocked(), Returning(), JumpsFromHome(2), -1, true},
                      FilterCase{"OutwardOneJumpFromHome", OneJumpBlocked(), Outward(), JumpsFromHome(1), -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BreakEventChoice, WeightsGrowForEventsPassedOverAndLeanTowardsHackCodes) {
    SaveData save;
    MissionRandomEvents events;
    Event uses = Entry("UsesCode", Hack), gives = Entry("GivesCode", Hack), both = Entry("Both", Hack);
    // A base weight other than 1 shows that it is multiplied in: 2 x 32 gives 64 for the use bias
    // and 2 x 4 gives 8 for the give bias.
    uses.m_chanceWeight = gives.m_chanceWeight = both.m_chanceWeight = 2.0f;
    uses.m_usesHackCode = true;
    gives.m_providesHackCode = true;
    both.m_usesHackCode = both.m_providesHackCode = true;
    MissionRandomEvents::Request r = Outward();
    r.m_prioritiseUseHackCode = true;
    EXPECT_FLOAT_EQ(events.WeightOf(uses, r, &save), 64.0f);
    // Providing a code earns nothing while the request asks only for events that use one.
    EXPECT_FLOAT_EQ(events.WeightOf(gives, r, &save), 2.0f);
    r.m_prioritiseGivesHackCode = true;
    EXPECT_FLOAT_EQ(events.WeightOf(gives, r, &save), 8.0f);
    EXPECT_FLOAT_EQ(events.WeightOf(both, r, &save), 8.0f) << "both flags, both requests: the give bias";

    for (int i = 0; i < 3; ++i) save.UpdateTimesSinceSelected("UsesCode", false);
    // Outward sets neither hack-code request, so the growth stands alone: 2 x 1.05^3 is about
    // 2.315.
    EXPECT_FLOAT_EQ(events.WeightOf(uses, Outward(), &save), 2.0f * std::pow(1.05f, 3.0f));
    save.UpdateTimesSinceSelected("UsesCode", true);
    EXPECT_FLOAT_EQ(events.WeightOf(uses, Outward(), &save), 2.0f) << "chosen last time: the bare weight";
}

TEST(BreakEventChoice, RecordsTheChoiceAndLeavesUnknownSaveCountsAlone) {
    SaveData save;
    // This identifier is not in the list below, so its count of 2 must come through the choice
    // unchanged.
    save.UpdateTimesSinceSelected("RetiredEvent", false);
    save.UpdateTimesSinceSelected("RetiredEvent", false);
    MissionManagerEventList list;
    Event only = Entry("Salvage", Tractor);
    only.m_repeatableGroup = MissionManagerEventList::UnrepeatableTractorType;
    list.m_randomEvents = {Entry("Empty", EmptySector), only};
    // Starts the count at 1, so that the zero expected later proves a reset and not merely an
    // absent entry.
    save.UpdateTimesSinceSelected("Salvage", false);
    MissionRandomEvents events;

    // Allowing just Tractor filters out the other entry, which makes the weighted draw certain.
    const Event* chosen = events.ChooseRandomEvent(list, Outward(Tractor), {}, &save);
    ASSERT_EQ(chosen, &list.m_randomEvents[1]);
    EXPECT_EQ(events.GetRepeatMask(), MissionManagerEventList::UnrepeatableTractorType);
    EXPECT_EQ(events.GetEventsSpawnedThisMission(), std::vector<std::string>{"Salvage"});
    EXPECT_EQ(save.GetTimesSinceSelected("Salvage"), 0);
    EXPECT_EQ(save.GetTimesSinceSelected("Empty"), 1) << "every other entry of the list counts one more";
    EXPECT_EQ(save.GetTimesSinceSelected("RetiredEvent"), 2) << "a count the content no longer names is kept";

    // The group is spent: nothing passes, nothing is spawned or recorded.
    EXPECT_EQ(events.ChooseRandomEvent(list, Outward(Tractor), {}, &save), nullptr);
    // Still 1: a choice that finds no candidate returns before it touches the save.
    EXPECT_EQ(save.GetTimesSinceSelected("Empty"), 1);
    MissionManagerEventList empty;
    EXPECT_EQ(events.ChooseRandomEvent(empty, Outward(), {}, &save), nullptr);
}

TEST(BreakEventChoice, EnvironmentalAddOnsFollowTheirKindAndContext) {
    SaveData save;
    MissionManagerEventList list;
    MissionManagerEventList::AdditionalEnvironmentalSpawn storm, shower;
    storm.m_environmentalOnlyIdentifier = "Storm";
    storm.m_breakEventType = Environmental;
    shower.m_environmentalOnlyIdentifier = "Shower";
    shower.m_breakEventType = Meteor;
    list.m_additionalEnvironmentalSpawns = {storm, shower};
    MissionRandomEvents events;
    // Neither add-on is of the Battle kind, so there is no candidate and the counts stay at zero
    // for the checks below.
    EXPECT_EQ(events.ChooseEnvironmental(list, Outward(Battle), &save), nullptr);
    // Adding Environmental admits Storm alone. Shower is rejected by its kind, yet its count still
    // goes up because the update covers the whole list.
    const auto* chosen = events.ChooseEnvironmental(list, Outward(Battle | Environmental), &save);
    ASSERT_EQ(chosen, &list.m_additionalEnvironmentalSpawns[0]);
    EXPECT_EQ(save.GetTimesSinceSelected("Storm"), 0) << "reset even though it spawns nothing";
    EXPECT_EQ(save.GetTimesSinceSelected("Shower"), 1);
}

TEST(BreakEventList, AListWithoutEventsIsAContentError) {
    MissionManagerEventList list;
    std::vector<std::string> problems;
    list.CheckContent(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"m_randomEvents: is empty"});
    Event spawning = Entry("Battle");
    // Asks for a prefab without naming one, which turns an otherwise acceptable entry into a
    // problem reported with its index.
    spawning.m_spawnPrefab = true;
    list.m_randomEvents = {spawning};
    problems.clear();
    list.CheckContent(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"m_randomEvents[0].m_prefabSoftReferenceToSpawn: names no template"});
}

}  // namespace
