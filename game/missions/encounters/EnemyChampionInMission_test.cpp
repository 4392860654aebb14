/*
 * Checks when an enemy champion gives up a mission, what changes once it leaves, and what its
 * defeat reports and awards. Two table tests call the static rules WantsToLeave and AchievementFor
 * with plain values, while the fixture tests drive a champion component on a bare runtime. The
 * fixture swaps in a champion details query that knows a single test asset, builds ships through
 * Make and passes time by ticking the champion directly. The last test builds its own world, since
 * there the earlier defeats come from a campaign save. The query is shared state, so the fixture
 * and the last test both put the previous one back.
 */
#include "game/missions/encounters/EnemyChampionInMission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/model/AnimationClip.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/HullArmourPlatingNonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/flight/npc/ChampionPlayTrickAnimation.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/testing/AchievementTestWorld.h"
#include "game/missions/encounters/MissionObjectiveDefeatChampion.h"
#include "game/missions/encounters/TopBarSpeakerChampion.h"
#include "game/missions/manager/MissionGenerationCampaign.h"
#include "engine/render/Texture.h"

namespace {

// One row for WantsToLeave: its first four arguments and the expected answer. The fifth argument,
// the time limit, is fixed at 300 s by the test below.
struct LeaveCase {
    int timesEncountered;
    float hull;
    float time;
    float runawayChance;
    bool leaves;
};

TEST(ChampionLeaving, FirstEncountersLeaveHurtOrBoredLaterOnesByChance) {
    // With one encounter, a hull of 0.26 stays and 0.24 leaves. With three, a hull of 0.2 is not
    // enough by itself: a chance of 0.7 stays and 0.8 leaves. The chance doesn't matter while the
    // hull is at 0.9, where even 2.9 stays, but 301 s makes both kinds leave.
    const std::vector<LeaveCase> cases{
        {1, 0.26f, 299.0f, 0.0f, false}, {1, 0.24f, 10.0f, 0.0f, true},  {1, 1.0f, 301.0f, 0.0f, true},
        {0, 0.2f, 0.0f, 0.0f, true},     {3, 0.2f, 10.0f, 0.7f, false},  {3, 0.2f, 10.0f, 0.8f, true},
        {3, 0.9f, 301.0f, 0.0f, true},   {3, 0.9f, 299.0f, 2.9f, false},
    };
    for (const LeaveCase& c : cases)
        EXPECT_EQ(EnemyChampionInMission::WantsToLeave(c.timesEncountered, c.hull, c.time, c.runawayChance, 300.0f),
                  c.leaves)
            << c.timesEncountered << " encounters, hull " << c.hull << ", " << c.time << " s";
}

TEST(ChampionDefeat, TheFirstFourthAndEighthDistinctDefeatsAward) {
    // The number counts the distinct champions down before this defeat, so the first, fourth and
    // eighth defeats are the rows 0, 3 and 7. The row after each of them checks that the award
    // isn't given again for the next champion.
    const std::vector<std::pair<int, const char*>> cases{{0, "Champions1"}, {1, nullptr},      {3, "Champions4"},
                                                         {4, nullptr},      {7, "Champions8"}, {8, nullptr}};
    for (const auto& [before, award] : cases) {
        const char* got = EnemyChampionInMission::AchievementFor(before, false);
        // AchievementFor returns null for no award, and a std::string can't be built from null, so
        // both sides map it to an empty string first.
        EXPECT_EQ(got ? std::string(got) : "", award ? std::string(award) : "") << before << " defeated before";
    }
    EXPECT_EQ(EnemyChampionInMission::AchievementFor(0, true), nullptr) << "a repeat defeat awards nothing";
}

// Adds nothing to Asset. The tests tell champions apart by the address of such an object, so it
// has to live as long as the query that compares against it.
class ChampionData : public engine::Asset {};

class Champion : public ::testing::Test {
protected:
    Champion() {
        // The query lambda captures nothing and finds the current fixture's asset through this
        // static, so it is set before the query is installed.
        s_data = &data;
        previous = MissionGenerationCampaign::SetChampionDetailsQuery(
            [](const engine::Asset* asset) -> std::optional<MissionGenerationCampaign::ChampionDetails> {
                if (asset != s_data) return std::nullopt;
                MissionGenerationCampaign::ChampionDetails d;
                d.m_champion.m_asset = asset;
                d.m_champion.m_identifier = "Champion_Test";
                d.m_appearSpeechInitial = "greeting";
                d.m_retreatSpeech = "runaway";
                d.m_deathSpeech = "defeat";
                // With a single taunt line, Count(c, "taunt") covers whatever taunt the champion
                // picks.
                d.m_tauntSpeech = {"taunt"};
                d.m_characterIcon = &s_icon;
                return d;
            });
    }
    // Runs before the members are destroyed, so the query that compares against `data` is gone
    // before `data` is.
    ~Champion() override { MissionGenerationCampaign::SetChampionDetailsQuery(previous); }

    // Builds a ship with just a hull and a champion, filling in the champion's fields before the
    // batch ends and calling SetUp after it. SetUp's first argument is the opposite of canRunAway,
    // so Make(false, false) gives a hunted champion and Make(true, false) an optional one. `hull`
    // is overwritten on each call and refers to the latest ship.
    EnemyChampionInMission* Make(bool canRunAway, bool forced) {
        runtime.BeginCreationBatch();
        engine::GameObject* ship = runtime.CreateGameObject("Champion");
        hull = ship->AddComponent<DamageableFighterShipHull>();
        auto* champion = ship->AddComponent<EnemyChampionInMission>();
        champion->m_championData = &data;
        champion->m_mainHull = hull;
        runtime.EndCreationBatch();
        champion->SetUp(!canRunAway, canRunAway, forced);
        return champion;
    }
    // Ticks only the champion, in steps of 0.1 s, and doesn't step the runtime: Run(c, 1.0f) makes
    // ten ticks. Tests that need other components started call runtime.Step themselves.
    static void Run(EnemyChampionInMission* c, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) c->Tick(0.1f);
    }
    static int Count(const EnemyChampionInMission* c, const std::string& key) {
        int n = 0;
        for (const auto& line : c->m_linesSaid) n += line == key;
        return n;
    }

    static inline const engine::Asset* s_data = nullptr;
    static inline engine::Texture s_icon;
    MissionGenerationCampaign::ChampionDetailsQuery previous = nullptr;
    // Declared before the runtime, as is the audio layer, so both outlive it when the fixture is
    // torn down in reverse order.
    ChampionData data;
    engine::AudioLayer audio;
    engine::Runtime runtime;
    DamageableFighterShipHull* hull = nullptr;
};

TEST_F(Champion, AnOptionalChampionTauntsThenLeavesAfterItsTimeAndFallsSilent) {
    EnemyChampionInMission* c = Make(true, false);
    Run(c, 1.0f);
    ASSERT_FALSE(c->m_linesSaid.empty());
    EXPECT_EQ(c->m_linesSaid.front(), "greeting");
    // Brings the total to 291 s, still short of the 300 s limit, and at least ten taunts in that
    // time means one every 29 s or so. The next 10 s bring it to 301 s and make it leave.
    Run(c, 290.0f);
    EXPECT_FALSE(c->IsRunningAway());
    EXPECT_GE(Count(c, "taunt"), 10);
    Run(c, 10.0f);
    ASSERT_TRUE(c->IsRunningAway());
    EXPECT_TRUE(hull->IsInvincible());
    EXPECT_EQ(c->m_linesSaid.back(), "runaway");
    // Kept so that the minute after leaving can be checked for new taunts rather than for none at
    // all.
    const int taunts = Count(c, "taunt");
    Run(c, 60.0f);
    EXPECT_EQ(Count(c, "taunt"), taunts) << "no taunts once it leaves";
    EXPECT_EQ(c->GetObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Failed)
        << "outside any area (and gone) the objective is not met";
    EXPECT_TRUE(c->GetObjective()->CategoriseAsOptional());
    EXPECT_FALSE(c->GetObjective()->StopsReturnToBaseObjective());
}

// After leaving: no taunts, no tricks, no music, and the fighters it called flee with it.
TEST_F(Champion, OnceItLeavesItFallsSilentStopsItsTricksAndMusicAndItsFightersFlee) {
    runtime.BeginCreationBatch();
    engine::GameObject* wingman = runtime.CreateGameObject("Wingman");
    auto* wingmanTarget = wingman->AddComponent<TargetIdentifier>();
    auto* wingmanPlaylist = wingman->AddComponent<NonPlayerShipStandardAIPlaylist>();
    runtime.EndCreationBatch();
    EnemyChampionInMission* c = Make(true, false);
    auto* runner = c->GetGameObject().AddComponent<InstructionRunner>();
    auto* player = c->GetGameObject().AddComponent<engine::ClipPlayer>();
    auto* tricks = c->GetGameObject().AddComponent<ChampionPlayTrickAnimation>();
    engine::AnimationClip roll;
    roll.SetName("Roll");
    // A trick lasts one second, so 30 s of ticking leaves room for one to play and end.
    roll.SetLength(1.0f);
    tricks->m_trickAnimations = {&roll};
    tricks->m_animation = player;
    c->m_instructionRunner = runner;
    c->m_trickAnimInstruction = tricks;
    // Added by hand in place of a fighter the champion called itself, so that the test can watch
    // the playlist on the same object.
    c->m_spawnedFighters.push_back(wingmanTarget);
    runtime.Step(0.02);  // started: the hull has its health
    Run(c, 30.0f);
    EXPECT_GE(c->m_tricksPlayed, 1) << "a trick within its first timer and the next";
    EXPECT_TRUE(c->m_musicOn);
    DamageInformation hit;
    // One point per hit walks the hull down to 0.2 or just below. A single large hit could destroy
    // it, and the champion would then be defeated instead of leaving.
    hit.m_maxDamage = 1.0f;
    while (hull->GetHealthNormalised() > 0.2f) hull->DoDirectDamage({}, hit);
    // Two ticks are enough for the champion to see its hull under the limit. Only about 30 s have
    // passed, so time can't be the cause.
    Run(c, 0.2f);
    ASSERT_TRUE(c->IsRunningAway()) << "a first encounter leaves below a quarter of its hull";
    EXPECT_FALSE(c->m_musicOn);
    EXPECT_TRUE(wingmanPlaylist->IsFleeing());
    const int taunts = Count(c, "taunt");
    const int played = c->m_tricksPlayed;
    Run(c, 60.0f);
    EXPECT_EQ(Count(c, "taunt"), taunts);
    EXPECT_EQ(c->m_tricksPlayed, played);
}

// With plating its health is the mean of the plating's and the hull's.
TEST_F(Champion, ArmourCountsHalfOfItsHealth) {
    EnemyChampionInMission* bare = Make(true, false);
    EXPECT_FALSE(bare->m_hasArmour);
    EXPECT_FLOAT_EQ(bare->GetHealthNormalised(), 1.0f);
    // Built by hand because Make adds no plating. The plating needs its hull, and the champion
    // needs both, before the batch ends.
    runtime.BeginCreationBatch();
    engine::GameObject* ship = runtime.CreateGameObject("Armoured");
    auto* armouredHull = ship->AddComponent<DamageableFighterShipHull>();
    auto* armour = ship->AddComponent<HullArmourPlatingNonPlayerShip>();
    armour->m_mainHullDamageable = armouredHull;
    auto* c = ship->AddComponent<EnemyChampionInMission>();
    c->m_championData = &data;
    c->m_mainHull = armouredHull;
    c->m_armour = armour;
    runtime.EndCreationBatch();
    runtime.Step(0.1);
    c->SetUp(false, true, false);
    EXPECT_TRUE(c->m_hasArmour);
    DamageInformation hit;
    // Half of the plating's starting health leaves it at 0.5 with the hull at 1.0, and (0.5 + 1.0)
    // / 2 gives the 0.75 expected below.
    hit.m_maxDamage = armour->m_startingHealth / 2.0f;
    armour->DoDirectDamage({}, hit);
    EXPECT_NEAR(armour->GetHealthNormalised(), 0.5f, 1e-4f);
    EXPECT_NEAR(c->GetHealthNormalised(), 0.75f, 1e-4f) << "half the plating gone, the hull whole";
}

TEST_F(Champion, ItsSpeakerShowsTheChampionsPortraitAsAnEnemyAndNothingOnceTheShipIsGone) {
    EnemyChampionInMission* c = Make(true, false);
    // The speaker sits on an object of its own, so it is still there to be asked after the
    // champion's ship is destroyed.
    auto* speaker = runtime.CreateGameObject("Radio")->AddComponent<TopBarSpeakerChampion>();
    speaker->m_champion = c;
    EXPECT_EQ(speaker->GetTexture(), &s_icon);
    EXPECT_FALSE(speaker->IsFriendly());
    runtime.Destroy(&c->GetGameObject());
    runtime.Step(0.1);
    EXPECT_EQ(speaker->GetTexture(), nullptr);
    EXPECT_NE(speaker->GetName(), nullptr) << "a missing name, not a crash";
}

TEST_F(Champion, AHuntedChampionStaysPastItsOptionalTimeAndAForcedOneNeverLeaves) {
    // Neither champion here may run away on the optional terms. They differ in the forced flag
    // alone: the hunted one still has a limit between 499 and 501 s, while the forced one is still
    // there after 900 s.
    EnemyChampionInMission* hunted = Make(false, false);
    Run(hunted, 499.0f);
    EXPECT_FALSE(hunted->IsRunningAway());
    Run(hunted, 2.0f);
    EXPECT_TRUE(hunted->IsRunningAway()) << "past 500 s it leaves at once";

    EnemyChampionInMission* forced = Make(false, true);
    Run(forced, 900.0f);
    EXPECT_FALSE(forced->IsRunningAway());
    EXPECT_EQ(forced->GetObjective()->GetChampion(), nullptr) << "a forced challenge is never reported";
    EXPECT_EQ(hunted->GetObjective()->GetChampion(), &data);
}

TEST_F(Champion, ItsDestructionCompletesTheObjectiveAndReportsTheDefeat) {
    EnemyChampionInMission* c = Make(true, false);
    runtime.Step(0.1);  // started: listening to its hull
    hull->ForceDestroy();
    EXPECT_FALSE(c->IsAlive());
    EXPECT_EQ(c->m_linesSaid.back(), "defeat");
    EXPECT_EQ(c->GetObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(c->GetObjective()->GetChampionWasDefeated());
    // The sting may be posted among other sounds, so the whole list is searched instead of its
    // last entry.
    bool sting = false;
    for (const auto& e : audio.GetPostedEvents()) sting = sting || e.eventName == EnemyChampionInMission::c_defeatSound;
    EXPECT_TRUE(sting);
}

}  // namespace

namespace {

// The awards as the campaign save counts them: the first distinct champion down awards
// "Champions1", the fourth "Champions4"; a champion beaten before awards nothing.
TEST(ChampionDefeatAwards, TheSaveDecidesWhichDefeatAwards) {
    achievement_test::AchievementTestWorld w;
    // A fatal failure inside StartUp doesn't stop the calling test by itself; this macro does,
    // before the world is used half built.
    ASSERT_NO_FATAL_FAILURE(w.StartUp());
    SaveData& save = w.NewCampaign();
    // Static, so that the query lambda below can name them without capturing anything.
    static ChampionData data, fourth;
    const auto previous = MissionGenerationCampaign::SetChampionDetailsQuery(
        [](const engine::Asset* asset) -> std::optional<MissionGenerationCampaign::ChampionDetails> {
            if (asset != &data && asset != &fourth) return std::nullopt;
            MissionGenerationCampaign::ChampionDetails d;
            d.m_champion.m_asset = asset;
            d.m_champion.m_identifier = asset == &data ? "Champion_Test" : "Champion_Fourth";
            return d;
        });
    // Builds a champion for the given asset, destroys its hull and returns the awards this caused.
    // The step before ForceDestroy lets the champion start, and clearing the list after that step
    // leaves only awards from the defeat itself.
    const auto defeat = [&](const engine::Asset* which) {
        w.world.runtime.BeginCreationBatch();
        engine::GameObject* ship = w.world.runtime.CreateGameObject("Champion");
        auto* hull = ship->AddComponent<DamageableFighterShipHull>();
        auto* champion = ship->AddComponent<EnemyChampionInMission>();
        champion->m_championData = which;
        champion->m_mainHull = hull;
        w.world.runtime.EndCreationBatch();
        champion->SetUp(false, true, false);
        w.world.runtime.Step(0.1);
        w.achievements->awards.clear();
        hull->ForceDestroy();
        return w.achievements->awards;
    };
    EXPECT_EQ(defeat(&data), std::vector<std::string>{"Champions1"});
    // The test writes defeats into the save itself. With Champion_Test, Champion_A and Champion_B
    // down, another Champion_Test is a repeat, while Champion_Fourth has three before it and earns
    // "Champions4".
    save.AddChampionDefeated("Champion_Test");
    EXPECT_TRUE(defeat(&data).empty()) << "a repeat defeat";
    save.AddChampionDefeated("Champion_A");
    save.AddChampionDefeated("Champion_B");
    EXPECT_TRUE(defeat(&data).empty()) << "three down before, but this one again";
    EXPECT_EQ(defeat(&fourth), std::vector<std::string>{"Champions4"}) << "the fourth distinct champion";
    // The EXPECT checks above don't end the test when they fail, so the previous query is put back
    // in that case too.
    MissionGenerationCampaign::SetChampionDetailsQuery(previous);
}

}  // namespace
