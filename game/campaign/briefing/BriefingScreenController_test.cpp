/*
 * Tests the briefing screen in a small campaign world, from the order of its offers to the blend
 * of its hologram. The screen tests share a fixture that installs a save with a full crew,
 * registers missions, and then activates a screen wired with a play button and risk marks.
 * Missions must be registered before the screen is created, because activation draws the offers.
 * The credits shortcut has its own fixture, run once as a development build and once as a release
 * build. The fade tests need no world: they step the fade at 30 frames a second and read the blend
 * after each step.
 */
#include "game/campaign/briefing/BriefingScreenController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/SharedRandom.h"
#include "game/campaign/briefing/BriefingHologramFade.h"
#include "game/campaign/testing/CampaignTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/interface/buttons/TwoStateButton.h"

namespace {

using campaign_test::CampaignTestWorld;
using Setup = CampaignMissionData::Setup;

class Briefing : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so w has to stay declared above
    // save: the reference is bound to the save that w installs.
    Briefing() : save(w.InstallCampaignSave()) { FillCrew(); }

    // Clears first, so the crew is exactly one captain and one engineer however often this runs.
    // That pair is what the screen counts as a full crew in this world.
    void FillCrew() {
        save.ClearCrew();
        for (auto* role : {&w.world.captain, &w.world.engineer})
            save.AddCrewMember(CrewMemberData::NormalToUltraRare(*role, false));
    }
    // The screen with a play button and `risks` risk marks, created (and so initialised) now.
    BriefingScreenController& Screen(int risks = 4) {
        engine::GameObject* object = w.world.runtime.CreateGameObject("BriefingScreen");
        // Kept inactive while the component is added and its fields are filled in. On an active
        // object the screen would initialise before it had a play button or risk marks.
        object->SetActive(false);
        auto* screen = object->AddComponent<BriefingScreenController>();
        play = w.world.runtime.CreateGameObject("Play")->AddComponent<TwoStateButton>();
        screen->m_playMissionButton = play;
        // The marks are appended to the fixture's list, so create one screen per test. A second
        // call would leave the first screen's marks at the front of what RiskShown answers.
        for (int i = 0; i < risks; ++i) {
            riskMarks.push_back(w.world.runtime.CreateGameObject("Risk" + std::to_string(i)));
            screen->m_riskObjects.emplace_back(riskMarks.back());
        }
        // Has to come before activation, which draws the seeds. The fixed state makes every run
        // draw the same ones, so the comparison of seeds before and after a reset cannot depend on
        // luck.
        engine::SharedRandom::InitState(7);
        object->SetActive(true);
        return *screen;
    }
    // Keeps the screen's own order, which is what the sorting test compares.
    std::vector<std::string> Offered(const BriefingScreenController& screen) const {
        std::vector<std::string> out;
        for (const auto& p : screen.GetPairings()) out.push_back(p->m_campaignMission->GetUniqueReference());
        return out;
    }
    // Keyed by reference, so two results compare mission by mission whatever order the offers come
    // in. It is a copy and therefore outlives a Reset.
    std::map<std::string, int32_t> Seeds(const BriefingScreenController& screen) const {
        std::map<std::string, int32_t> out;
        for (const auto& p : screen.GetPairings()) out[p->m_campaignMission->GetUniqueReference()] = p->m_seed;
        return out;
    }
    // Answers null for a mission that is not offered. SelectMission takes null as no selection, so
    // a misspelt reference shows up as a deselected screen and not as a crash.
    const BriefingScreenController::CampaignMissionPairing* Offer(const BriefingScreenController& screen,
                                                                  const std::string& reference) const {
        for (const auto& p : screen.GetPairings())
            if (p->m_campaignMission->GetUniqueReference() == reference) return p.get();
        return nullptr;
    }
    std::vector<bool> RiskShown() const {
        std::vector<bool> shown;
        for (engine::GameObject* mark : riskMarks) shown.push_back(mark->GetActiveSelf());
        return shown;
    }

    CampaignTestWorld w;
    SaveData& save;
    TwoStateButton* play = nullptr;
    std::vector<engine::GameObject*> riskMarks;
};

// --- Offer order --------------------------------------------------------------------------------

struct SortCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    Setup a;
    Setup b;
    bool aCompleted;
    int expected;  // sign of SortMissions(a, b)
};

// Uses WithParamInterface because Briefing is already a ::testing::Test. TestWithParam would bring
// in a second Test base.
class BriefingSort : public Briefing, public ::testing::WithParamInterface<SortCase> {};

TEST_P(BriefingSort, OrdersAwayLastThenRiskThenCriticalThenReplaysLast) {
    const SortCase& c = GetParam();
    CampaignMissionData& a = w.Mission(c.a);
    CampaignMissionData& b = w.Mission(c.b);
    if (c.aCompleted) save.AddMissionCompleted(a.GetUniqueReference());
    const int result = BriefingScreenController::SortMissions(&a, &b);
    // Reduces the result to -1, 0 or 1, since only its sign matters: a result of -5 gives 0 - 1 =
    // -1.
    EXPECT_EQ((result > 0) - (result < 0), c.expected);
    // Swapping the arguments must flip the sign, as a sort needs a consistent order. It also
    // covers the replay as the second argument, since only a is ever marked completed.
    const int mirrored = BriefingScreenController::SortMissions(&b, &a);
    EXPECT_EQ((mirrored > 0) - (mirrored < 0), -c.expected) << "the order is the same read either way";
}

// Several cases set two rules against each other to show which wins. In RiskBeforeCritical, a is
// critical at risk 1 and b is ordinary at risk 2; risk is compared first, so b leads and the
// expected sign is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BriefingSort,
    ::testing::Values(
        SortCase{"AwayAfterOrdinaryEvenAtHigherRisk",
                 {.reference = "A", .risk = 3, .awayTeam = true},
                 {.reference = "B", .risk = 0},
                 false,
                 1},
        SortCase{"HigherRiskFirst", {.reference = "A", .risk = 2}, {.reference = "B", .risk = 1}, false, -1},
        SortCase{"RiskBeforeCritical",
                 {.reference = "A", .risk = 1, .critical = true},
                 {.reference = "B", .risk = 2},
                 false,
                 1},
        SortCase{"CriticalFirstAtEqualRisk", {.reference = "A", .critical = true}, {.reference = "B"}, false, -1},
        SortCase{"ReplayLast", {.reference = "A"}, {.reference = "B"}, true, 1},
        SortCase{"ReplayStillBeforeLowerRisk", {.reference = "A", .risk = 2}, {.reference = "B", .risk = 1}, true, -1},
        SortCase{"EqualMissionsAreEqual", {.reference = "A", .risk = 1}, {.reference = "B", .risk = 1}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Briefing, OffersComeSortedWithOneSeedEachKeptOnReentryAndRedrawnAfterReset) {
    w.Mission({.reference = "Low"});
    // Has the highest risk of the three and is registered second, yet must come last. An order by
    // risk alone or by registration would fail.
    w.Mission({.reference = "Away", .risk = 3, .awayTeam = true});
    w.Mission({.reference = "High", .risk = 2});
    BriefingScreenController& screen = Screen();
    EXPECT_EQ(Offered(screen), (std::vector<std::string>{"High", "Low", "Away"}));
    const auto first = Seeds(screen);
    for (const auto& [reference, seed] : first) {
        EXPECT_GE(seed, 0) << reference;
        EXPECT_LT(seed, BriefingScreenController::c_seedLimit) << reference;
    }

    // Leaving the room and coming back keeps offers and seeds.
    screen.GetGameObject().SetActive(false);
    screen.GetGameObject().SetActive(true);
    EXPECT_EQ(Seeds(screen), first);

    screen.Reset();
    EXPECT_NE(Seeds(screen), first) << "a reset draws every offer's seed again";
    EXPECT_EQ(screen.GetCurrentlySelected(), nullptr);
}

TEST_F(Briefing, OnlyTheRiskMarkOfTheMissionsRiskShowsAndNoneBeyondTheMarks) {
    w.Mission({.reference = "Two", .risk = 2});
    w.Mission({.reference = "Nine", .risk = 9});
    BriefingScreenController& screen = Screen(3);
    screen.SelectMission(Offer(screen, "Two"));
    EXPECT_EQ(RiskShown(), (std::vector<bool>{false, false, true}));
    // Selected while mark 2 is still lit, so this also shows that the earlier mission's mark is
    // switched off when the new risk has no mark.
    screen.SelectMission(Offer(screen, "Nine"));
    EXPECT_EQ(RiskShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(Briefing, PlayIsOnlyEnabledWithAFullCrewAndAShortCrewCannotStartBySkippingTheButton) {
    w.Mission({.reference = "M"});
    BriefingScreenController& screen = Screen();
    EXPECT_FALSE(play->IsInteractionEnabled()) << "nothing selected";
    screen.SelectMission(Offer(screen, "M"));
    EXPECT_TRUE(play->IsInteractionEnabled());

    save.ClearCrew();
    save.AddCrewMember(CrewMemberData::NormalToUltraRare(w.world.captain, false));
    // Selecting again makes the screen look at the crew, which has just shrunk to the captain
    // alone.
    screen.SelectMission(Offer(screen, "M"));
    EXPECT_FALSE(play->IsInteractionEnabled());
    // Called directly, past the disabled button. No current mission afterwards means that nothing
    // was started.
    screen.StartMission();
    EXPECT_EQ(w.world.state->GetCurrentMissionData(), nullptr);

    screen.SelectNoMission();
    EXPECT_FALSE(play->IsInteractionEnabled());
}

TEST_F(Briefing, AChampionHoldsTheModelAndSelectingAMissionAgainStartsOnTheMap) {
    w.Mission({.reference = "M"});
    ReravidChampionData& champion = w.Champion("Champ", 0);
    BriefingScreenController& screen = Screen();
    screen.SelectMission(Offer(screen, "M"));
    // The champion is selected without a list button, so the call has to accept null for it.
    screen.SelectChampion(&champion, nullptr);
    EXPECT_EQ(screen.GetCurrentlySelected(), nullptr) << "the mission is deselected";
    EXPECT_TRUE(screen.HasHologramModel());
    EXPECT_FALSE(screen.HasHologramMap());
    // Twelve seconds is longer than the 11 s after which a mission's hologram would start back to
    // the map (5 s map, 1 s blend, 5 s model). A cross-fade still running would show up as a blend
    // below 1.
    for (int frame = 0; frame < 30 * 12; ++frame) screen.StepHologram(1.0f / 30);
    EXPECT_FLOAT_EQ(screen.GetFadeT(), 1.0f) << "no cross-fade back to the map";

    screen.SelectMission(Offer(screen, "M"));
    EXPECT_TRUE(screen.HasHologramMap());
    EXPECT_FALSE(screen.HasHologramModel()) << "this mission has no preview model";
    // The blend stood at 1 for the champion. After the selection and one half-second step it must
    // be 0, the map alone.
    screen.StepHologram(0.5f);
    EXPECT_FLOAT_EQ(screen.GetFadeT(), 0.0f);
}

// --- The development shortcut to the credits -----------------------------------------------------

// A campaign whose build is a development build or a release build by its version flags.
class DebugCredits : public ::testing::TestWithParam<bool> {
protected:
    DebugCredits() {
        engine::GameObject* build = w.world.runtime.CreateGameObject("Build");
        auto* version = build->AddComponent<VersionInfo>();
        // An EXPECT because ASSERT macros expand to a return statement that a constructor cannot
        // contain.
        EXPECT_EQ(w.world.fields.Apply(*version, {{"m_doNotReleaseFlags", {"DEVELOPMENT"}}}), "");
        // The third line of the text lists the build's flags. DEVELOPMENT is also named in
        // m_doNotReleaseFlags, so its presence there makes this a development build; with DESKTOP
        // alone it is a release build.
        version->InitFromText(GetParam() ? "13100\n0.1.0\nDESKTOP;DEVELOPMENT" : "13100\n0.1.0\nDESKTOP");
        engine::GameObject* saves = w.world.runtime.CreateGameObject("SaveTypeAccess");
        auto* container = saves->AddComponent<SaveDataContainer>();
        saves->AddComponent<SaveTypeAccess>()->SetContainers(nullptr, container);
        // Creates the save data, so it has to run before GetData is asked for it.
        container->NewUnwritten();
        save = container->GetData();
        // A medic is not one of the roles this world requires, so finding one later tells the old
        // crew from the new recruits.
        save->AddCrewMember(CrewMemberData::NormalToUltraRare(w.world.medic, false));
    }
    CampaignTestWorld w;
    SaveData* save = nullptr;
};

TEST_P(DebugCredits, MarkEveryMissionAndChampionDoneWithAFreshCrewOnlyInADevelopmentBuild) {
    const bool development = GetParam();
    w.Mission({.reference = "M1"});
    w.Mission({.reference = "M2"});
    w.Champion("Champ", 0);
    engine::GameObject* object = w.world.runtime.CreateGameObject("Screen");
    // No buttons, texts or layouts are wired up, so the shortcut has to work with every handle on
    // the screen empty.
    object->AddComponent<BriefingScreenController>()->DoDebugCredits();
    EXPECT_EQ(save->GetTimesCompleted("M1"), development ? 1 : 0);
    EXPECT_EQ(save->GetTimesCompleted("M2"), development ? 1 : 0);
    EXPECT_EQ(save->HasChampionBeenDefeated("Champ"), development);
    // A development build swaps the medic for a captain and an engineer, which makes 2; a release
    // build keeps the medic, which makes 1. The check is fatal so that the loop below never runs
    // over a crew of the wrong size.
    ASSERT_EQ(save->GetAllCrew().size(), development ? 2u : 1u) << "one new recruit per required role";
    if (development) {
        for (const auto& member : save->GetAllCrew())
            EXPECT_NE(member->GetRolePrimary()->GetRoleType(), w.world.medic.GetName()) << "the old crew is gone";
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, DebugCredits, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Development" : "Release"; });

// --- The hologram's cross-fade -----------------------------------------------------------------

// Runs the fade for `seconds` at 30 frames a second; answers the blend of each frame.
std::vector<float> Fade(BriefingHologramFade& fade, float seconds, bool model, bool map, int touchEvery = 0) {
    // Entry n is the blend after n + 1 steps, that is at (n + 1) / 30 seconds. The caller's fade
    // is advanced in place, so a second call goes on from where the first stopped.
    std::vector<float> out;
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
        // Zero means no touches, and testing it first also avoids a modulo by zero. Otherwise
        // frame 0 is touched too: with 30, the touches fall on frames 0, 30, 60 and so on.
        const bool touch = touchEvery > 0 && frame % touchEvery == 0;
        fade.Step(1.0f / 30, model, map, touch);
        out.push_back(fade.GetT());
    }
    return out;
}

TEST(BriefingHologram, AMissionModelAndTheMapTakeFiveSecondTurnsStartingWithTheMap) {
    BriefingHologramFade fade;
    const auto blends = Fade(fade, 14.0f, true, true);
    // The map holds for its 5 s turn, blends to the model in 1 s, which holds 5 s.
    EXPECT_FLOAT_EQ(blends[30 * 4], 0.0f);
    // Entry 165 is 5.53 s in, about halfway through the one-second blend. The loose bound leaves
    // room for the shape of the curve and for rounding in the summed frame times.
    EXPECT_GT(blends[30 * 5 + 15], 0.3f);
    EXPECT_FLOAT_EQ(blends[30 * 7], 1.0f);
    EXPECT_FLOAT_EQ(blends[30 * 10], 1.0f);
    // The model's turn runs from about 6 s to 11 s and the blend back ends near 12 s, so at 13 s
    // the map is showing again.
    EXPECT_LT(blends[30 * 13], 0.1f) << "then back to the map";
}

TEST(BriefingHologram, TouchingTheMapSnapsToItAndHoldsFiveSecondsAfterTheLastTouch) {
    BriefingHologramFade fade;
    Fade(fade, 7.0f, true, true);
    // Makes sure the model is fully in view first; otherwise the zeros below would not prove that
    // a touch snaps to the map.
    ASSERT_FLOAT_EQ(fade.GetT(), 1.0f);
    // A touch every second for 6 s: the map stays throughout.
    for (float t : Fade(fade, 6.0f, true, true, 30)) EXPECT_FLOAT_EQ(t, 0.0f);
    // Left alone, the map still holds until 5 s after the last touch.
    const auto after = Fade(fade, 6.5f, true, true);
    // The last touch was on frame 150 of 180, which leaves 29 untouched steps. With the 120 steps
    // up to this entry that makes 149, or 4.97 s, just inside the hold.
    EXPECT_FLOAT_EQ(after[30 * 4 - 1], 0.0f);
    EXPECT_GT(after.back(), 0.0f);
}

TEST(BriefingHologram, AModelAloneRisesToFullAndNoModelFallsBackToTheMap) {
    BriefingHologramFade fade;
    // With nothing to take turns with, there is no 5 s wait: the model is fully in view within 0.6
    // s, sooner than a turn's one-second blend would allow.
    auto up = Fade(fade, 0.6f, true, false);
    EXPECT_FLOAT_EQ(up.back(), 1.0f);
    // Goes on with the same fade, so the fall starts from a fully shown model.
    auto down = Fade(fade, 0.6f, false, true);
    EXPECT_FLOAT_EQ(down.back(), 0.0f);
}

TEST(BriefingHologram, TheModelComingFullyIntoViewIsReportedOncePerTurn) {
    BriefingHologramFade fade;
    int ends = 0;
    // Step answers true on the frame that completes the model's rise. In 13 s that happens once,
    // near 6 s; the next rise would end only at about 18 s.
    for (int frame = 0; frame < 30 * 13; ++frame) ends += fade.Step(1.0f / 30, true, true, false) ? 1 : 0;
    EXPECT_EQ(ends, 1);
}

}  // namespace
