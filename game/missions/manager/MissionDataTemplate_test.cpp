/*
 * Tests mission generation on a small sector, on the campaign's champion and rescue kinds, and on
 * one shipped template. The fixtures build a valid template for each test, which then changes what
 * it examines. Many checks compare two missions from one seed, or repeat the draws with a second
 * generator of the same seed, so they hold the order of draws fixed as well as the results. The
 * campaign tests replace the campaign's global queries with answers read from the fixture and
 * restore them afterwards.
 */
#include "game/missions/manager/MissionDataTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/missions/areas/AreaData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionDataTemplateChampion.h"
#include "game/missions/manager/MissionDataTemplateRescue.h"
#include "game/missions/manager/MissionGenerationCampaign.h"

namespace {

// A null area reads "-", so a failed comparison prints a list instead of crashing.
std::vector<std::string> Names(const std::vector<AreaData*>& areas) {
    std::vector<std::string> out;
    for (const AreaData* a : areas) out.push_back(a ? a->GetName() : "-");
    return out;
}

// Joins area and prefab in set-up order, so comparing two lists checks where, what and in which
// order at once.
std::vector<std::string> Contents(const MissionDataDynamic& md) {
    std::vector<std::string> out;
    for (const auto& spawn : md.GetSpawnSetUps())
        out.push_back(spawn.m_forArea->GetName() + ":" + spawn.m_prefabSoftReference);
    return out;
}

// The small sector: S links P and Q (in that order), both link M, M links T; U is disconnected.
class Generation : public testing::Test {
protected:
    // The runtime is given the content before the template loads its areas and objective from it.
    Generation() : content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/SmallSector") {
        runtime.SetContent(&content);
        SetUpTemplate(generator);
    }
    // Also used for the champion and rescue templates, so the three kinds start from the same
    // data. The prefixes "general/" and "target/" let a test tell from a drawn name which array it
    // came from.
    void SetUpTemplate(MissionDataTemplate& t) {
        t.m_startArea = Area("S");
        t.m_potentialTargetAreas = {Area("T")};
        t.m_generalAreaPrefabsRandomSoftReference = {"general/A", "general/B", "general/C"};
        t.m_targetAreaPrefabsRandomSoftReference = {"target/X", "target/Y"};
        t.m_objectivePrefab = content.Load<engine::Template>("templates/Gate.json");
    }
    // The tests count on one path giving one object: they compare these pointers with the
    // mission's areas, and a flag set through this call must reach the generator.
    AreaData* Area(const std::string& name) { return content.Load<AreaData>("areas/" + name + ".json"); }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::ContentLibrary content;
    MissionDataTemplate generator;
};

TEST_F(Generation, TheRouteIsEveryShortestWayToTheTargetMinusBlockedAreas) {
    // With a single target the draw modulo 1 is 0, so the seed has no influence on the route.
    auto md = generator.GenerateDynamic(3);
    ASSERT_NE(md, nullptr);
    EXPECT_EQ(Names(md->GetAreas()), (std::vector<std::string>{"S", "T", "P", "M", "Q"}))
        << "P's branch first, M listed once";
    // With P blocked the way over Q remains. The target still stands second, before areas found
    // earlier on the route.
    generator.m_blockedAreas = {{Area("T"), {Area("P")}}};
    md = generator.GenerateDynamic(3);
    EXPECT_EQ(Names(md->GetAreas()), (std::vector<std::string>{"S", "T", "Q", "M"}));
    EXPECT_EQ(md->GetStartArea(), Area("S"));
    EXPECT_EQ(md->GetTargetArea(), Area("T"));
    // Every area but the start gets a set-up, in route order.
    ASSERT_EQ(md->GetSpawnSetUps().size(), 3u);
    // The start gets no set-up, so the target, second in the area list, is first here. Other tests
    // rely on index 0 being the target.
    EXPECT_EQ(md->GetSpawnSetUps()[0].m_forArea, Area("T"));
}

TEST_F(Generation, ATargetNextToTheStartGivesTwoAreasAndOneSetUp) {
    // P is a direct neighbour of S, so no area lies between them and the one set-up is the
    // target's.
    generator.m_potentialTargetAreas = {Area("P")};
    auto md = generator.GenerateDynamic(0);
    ASSERT_NE(md, nullptr);
    EXPECT_EQ(Names(md->GetAreas()), (std::vector<std::string>{"S", "P"}));
    ASSERT_EQ(md->GetSpawnSetUps().size(), 1u);
    EXPECT_EQ(md->GetSpawnSetUps()[0].m_forArea, Area("P"));
}

// The draws in order: target, then one per listed area but the start that allows enemies.
TEST_F(Generation, DrawsFollowAFixedOrderAndAnAreaWithoutEnemiesTakesNone) {
    generator.m_potentialTargetAreas = {Area("T"), Area("M")};
    // Has to be generated before the flag below is set, since both missions read the same area
    // object.
    const auto before = generator.GenerateDynamic(11);
    Area("P")->m_noEnemiesInDynamicMissions = true;
    const auto after = generator.GenerateDynamic(11);
    ASSERT_TRUE(before && after);
    // The target is drawn before any contents, so the flag on P cannot change it.
    ASSERT_EQ(before->GetTargetArea(), after->GetTargetArea());
    const auto& b = before->GetSpawnSetUps();
    const auto& a = after->GetSpawnSetUps();
    ASSERT_EQ(a.size(), b.size());
    // P is on the route to T and to M, so this search ends with either target. For T the contents
    // draws go to T, P, M, Q; with P skipped, M gets P's former draw and Q gets M's. The set-ups
    // keep their places, so entry i now equals the earlier entry i - 1.
    size_t p = 0;
    while (a[p].m_forArea != Area("P")) ++p;
    EXPECT_EQ(a[p].m_prefabSoftReference, "") << "an area without enemies still gets its (empty) set-up";
    // Every area after P takes the draw P would have taken.
    for (size_t i = p + 1; i < a.size(); ++i) EXPECT_EQ(a[i].m_prefabSoftReference, b[i - 1].m_prefabSoftReference);
}

TEST_F(Generation, AnEmptyTargetArrayLeavesTheTargetEmptyAndDrawsNothingForIt) {
    // The plain template accepts an empty target array; the champion kind refuses it, as its own
    // test shows.
    generator.m_targetAreaPrefabsRandomSoftReference.clear();
    const auto md = generator.GenerateDynamic(8);
    ASSERT_NE(md, nullptr);
    EXPECT_EQ(md->GetSpawnSetUps()[0].m_prefabSoftReference, "");
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // the name has this prefix.
    for (size_t i = 1; i < md->GetSpawnSetUps().size(); ++i)
        EXPECT_EQ(md->GetSpawnSetUps()[i].m_prefabSoftReference.rfind("general/", 0), 0u);
}

TEST_F(Generation, OneSeedGivesOneMissionAndItsSubstitutionIsTheTargetsName) {
    generator.m_potentialTargetAreas = {Area("T"), Area("M"), Area("Q")};
    bool differs = false;
    const auto first = generator.GenerateDynamic(5);
    for (int32_t seed : {5, 6, 7, 8}) {
        const auto a = generator.GenerateDynamic(seed);
        const auto b = generator.GenerateDynamic(seed);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->GetTargetArea(), b->GetTargetArea());
        EXPECT_EQ(Names(a->GetAreas()), Names(b->GetAreas()));
        EXPECT_EQ(Contents(*a), Contents(*b));
        ASSERT_EQ(a->GetDynamicStrings().size(), 1u);
        // Seed 5 is compared with itself here and cannot set the flag, so the difference has to
        // come from 6, 7 or 8.
        differs = differs || Contents(*a) != Contents(*first);
    }
    EXPECT_TRUE(differs) << "other seeds give other missions";
}

// The away team's station and level, and the texts that name the level: the same two draws.
TEST_F(Generation, AwayTeamTextsNameTheLevelTheMissionLoads) {
    generator.m_isAwayTeamLevel = true;
    // Level names begin with their station's name and text keys end with the level's name. The
    // checks below can therefore work out the expected station and texts from the level alone.
    for (const char* station : {"stationA", "stationB"}) {
        MissionDataTemplate::AwayTeamDynamicLandableConfiguration configuration;
        configuration.m_awayTeamLandablePrefabSoftReference = station;
        for (int level = 0; level < 3; ++level) {
            const std::string name = std::string(station) + "_level" + std::to_string(level);
            // Filled by position: prefab, title, briefing, debriefing. Reordering the struct's
            // fields would swap the texts without a compile error, as all four are strings.
            configuration.m_awayTeamLevels.push_back({name, "title_" + name, "brief_" + name, "debrief_" + name});
        }
        generator.m_awayTeamConfiguration.push_back(configuration);
    }
    for (int32_t seed = 0; seed < 40; ++seed) {
        const auto md = generator.GenerateDynamic(seed);
        ASSERT_NE(md, nullptr);
        // Away-team missions have two bits fewer than the full set: 2147483647 - 2147483579 = 68,
        // which is 64 + 4.
        EXPECT_EQ(md->GetAllowedBreakEvents(false), MissionDataTemplate::c_awayTeamBreakEvents);
        const auto& target = md->GetSpawnSetUps()[0];
        ASSERT_EQ(target.m_forArea, md->GetTargetArea());
        const std::string& level = target.m_awayTeamLevelPrefabSoftReference;
        EXPECT_EQ(level.rfind(target.m_awayTeamLandablePrefabSoftReference, 0), 0u) << "a level of its own station";
        // The key getters receive the seed and not the mission, so they must repeat the station
        // and level draws. A draw placed before those two on one side only would make text and
        // level disagree.
        EXPECT_EQ(generator.GetBriefingTextKey(seed), "brief_" + level);
        EXPECT_EQ(generator.GetTitleTextKey(seed), "title_" + level);
        EXPECT_EQ(generator.GetDebriefingObjectiveTextKey(seed), "debrief_" + level);
    }
}

TEST_F(Generation, TextsArePickedByTheSeedAndRewardTextsMayBeAbsent) {
    generator.m_missionBriefingNamedText = {"b0", "b1", "b2"};
    generator.m_missionBriefingTitleText = {"t0", "t1", "t2"};
    generator.m_missionDebriefingObjectiveText = "debrief";
    // Asking for a key must leave no state behind that shifts the next answer.
    EXPECT_EQ(generator.GetBriefingTextKey(4), generator.GetBriefingTextKey(4));
    EXPECT_EQ(generator.GetDebriefingObjectiveTextKey(4), "debrief");
    EXPECT_EQ(generator.GetAdditionalRewardInfoKey(4), "");
    const auto md = generator.GenerateDynamic(4);
    EXPECT_EQ(generator.GetAdditionalRewardInfo(4, *md), ProcessedString::Empty());
}

// One way to make a valid template unusable, with the field that the error has to name.
struct Refusal {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing; the template and
    // the content reach them as arguments.
    void (*spoil)(MissionDataTemplate&, engine::ContentLibrary&);
    const char* field;
};

// Each row gets a newly built fixture, so the damage done by one row does not reach the next.
class GenerationRefusal : public Generation, public testing::WithParamInterface<Refusal> {};

TEST_P(GenerationRefusal, ATemplateThatCannotGenerateIsRefusedNamingTheField) {
    GetParam().spoil(generator, content);
    const auto error = generator.Validate();
    ASSERT_TRUE(error.has_value());
    // A substring search: the wording of the error is free, but an index given in the row, such as
    // [1], has to appear.
    EXPECT_NE(error->find(GetParam().field), std::string::npos) << *error;
    // Seed 1 is within the range, so the refusal is due to the template.
    EXPECT_EQ(generator.GenerateDynamic(1), nullptr);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Templates, GenerationRefusal,
    testing::Values(
        Refusal{"NoTargets", [](MissionDataTemplate& t, engine::ContentLibrary&) { t.m_potentialTargetAreas.clear(); },
                "m_potentialTargetAreas"},
        Refusal{"UnreachableTarget",
                [](MissionDataTemplate& t, engine::ContentLibrary& c) {
                    // U exists but has no link to the sector. T stays valid at index 0, so the
                    // error has to point at index 1.
                    t.m_potentialTargetAreas.push_back(c.Load<AreaData>("areas/U.json"));
                },
                "m_potentialTargetAreas[1]"},
        Refusal{
            "NoGeneralContents",
            [](MissionDataTemplate& t, engine::ContentLibrary&) { t.m_generalAreaPrefabsRandomSoftReference.clear(); },
            "m_generalAreaPrefabsRandomSoftReference"},
        Refusal{"NoObjectives", [](MissionDataTemplate& t, engine::ContentLibrary&) { t.m_objectivePrefab = nullptr; },
                "m_objectivePrefab"},
        Refusal{"NoAwayTeamStations",
                [](MissionDataTemplate& t, engine::ContentLibrary&) { t.m_isAwayTeamLevel = true; },
                "m_awayTeamConfiguration"},
        Refusal{"NoAwayTeamLevels",
                [](MissionDataTemplate& t, engine::ContentLibrary&) {
                    // Without this flag the empty configuration is accepted, as the tests of
                    // ordinary missions show.
                    t.m_isAwayTeamLevel = true;
                    // Adds one station with an empty level list, which moves the error from the
                    // configuration to entry [0].
                    t.m_awayTeamConfiguration.resize(1);
                },
                "m_awayTeamConfiguration[0].m_awayTeamLevels"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(Generation, SeedsOutsideTheCampaignsRangeBuildNoMission) {
    // Takes the values just outside both ends and the largest int32_t; the two ends themselves
    // must still generate.
    for (int32_t seed : {-1, 100000, 2147483647}) EXPECT_EQ(generator.GenerateDynamic(seed), nullptr) << seed;
    EXPECT_NE(generator.GenerateDynamic(99999), nullptr);
    EXPECT_NE(generator.GenerateDynamic(0), nullptr);
}

// The campaign's answers for the champion and rescue kinds, put back after each test.
class CampaignGeneration : public Generation {
protected:
    CampaignGeneration() {
        SetUpTemplate(champion);
        SetUpTemplate(rescue);
        // The order matters: the rescue test computes the expected crew member as an index into
        // this list.
        for (const char* name : {"Anna", "Boris", "Chen"}) {
            missing.push_back(std::make_unique<CrewMemberData>());
            missing.back()->SetName(name, std::string(name) + "son");
        }
        // Set before the queries are installed, because they reach the fixture through this
        // pointer.
        s_world = this;
        // The answers are, in order, the discovered champions, the champion for an asset, the
        // missing crew and the rescued count. They read the fixture at each call, so a test can
        // change a member and see the effect at once.
        previous = MissionGenerationCampaign::SetQueries({
            [] { return s_world->champions; },
            [](const engine::Asset* asset) -> std::optional<MissionGenerationCampaign::Champion> {
                for (const auto& c : s_world->champions)
                    if (c.m_asset == asset) return c;
                return std::nullopt;
            },
            [] {
                std::vector<CrewMemberData*> out;
                // Hands out plain pointers while the fixture keeps ownership, so they are valid
                // only until the list is cleared or the fixture ends.
                for (const auto& crew : s_world->missing) out.push_back(crew.get());
                return out;
            },
            [] { return s_world->rescued; },
        });
    }
    ~CampaignGeneration() override {
        // The former queries go back before the pointer is cleared, so no installed query can meet
        // a null fixture.
        MissionGenerationCampaign::SetQueries(previous);
        s_world = nullptr;
    }

    static inline CampaignGeneration* s_world = nullptr;
    MissionGenerationCampaign::Queries previous;
    // Empty at first, so a champion test has to fill it before a hunt can be generated.
    std::vector<MissionGenerationCampaign::Champion> champions;
    std::vector<std::unique_ptr<CrewMemberData>> missing;
    size_t rescued = 0;
    MissionDataTemplateChampion champion;
    MissionDataTemplateRescue rescue;
};

// The champion is the first draw and the target the second; every break event; the target always
// draws its contents from the target array; its name follows the target's; the crew goes free.
TEST_F(CampaignGeneration, AChampionHuntDrawsTheChampionFirstThenTheTarget) {
    EXPECT_FALSE(champion.CanGenerate()) << "no champion discovered yet";
    // Generate is called although CanGenerate said no, to show that it refuses by itself and logs
    // the reason.
    EXPECT_EQ(champion.Generate(3), nullptr);
    EXPECT_TRUE(log.Contains("no discovered champion"));

    // Areas serve as the champions' assets because the queries only compare addresses.
    champions = {{Area("U"), "Vhorask", "champion_vhorask_name"}, {Area("M"), "Izelle", "champion_izelle_name"}};
    champion.m_potentialTargetAreas = {Area("T"), Area("M")};
    champion.m_isAwayTeamLevel = true;  // the hunt ignores it
    champion.m_restrictCrew = true;
    ASSERT_TRUE(champion.CanGenerate());
    for (int32_t seed : {0, 3, 17, 99999}) {
        // Repeats the draws of Generate with the same seed: the first picks the champion, the
        // second the target. Both lists hold two entries, hence modulo 2 each time. Swapping the
        // draws in the code would break this for seeds whose two draws differ in parity.
        engine::SeededRandom draws(seed);
        const size_t chosen = static_cast<size_t>(draws.NextInt()) % 2;
        AreaData* target = champion.m_potentialTargetAreas[static_cast<size_t>(draws.NextInt()) % 2];
        auto made = champion.Generate(seed);
        auto* md = dynamic_cast<MissionDataDynamic*>(made.get());
        ASSERT_NE(md, nullptr) << seed;
        EXPECT_EQ(md->GetReravidChampion(), champions[chosen].m_asset) << seed;
        EXPECT_EQ(champion.GetChampionIdentifier(md), champions[chosen].m_identifier);
        EXPECT_EQ(md->GetTargetArea(), target) << seed;
        EXPECT_EQ(md->GetAllowedBreakEvents(false), MissionDataTemplate::c_allBreakEvents);
        EXPECT_EQ(md->GetSpawnSetUps()[0].m_prefabSoftReference.rfind("target/", 0), 0u);
        // Empty although the away-team flag is set, since the hunt's rules switch the away team
        // off. The crew check below does the same for the restriction flag.
        EXPECT_EQ(md->GetSpawnSetUps()[0].m_awayTeamLevelPrefabSoftReference, "");
        EXPECT_EQ(md->GetDynamicStrings().size(), 2u);
        EXPECT_FALSE(md->ShouldRestrictCrew());
        EXPECT_TRUE(md->BlockCompletionAudio());
    }
    // Its target must have contents of its own to draw.
    champion.m_targetAreaPrefabsRandomSoftReference.clear();
    // The hunt requires target contents, so the array that a plain template may leave empty is an
    // error here.
    const auto error = champion.Validate();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("m_targetAreaPrefabsRandomSoftReference"), std::string::npos) << *error;
    EXPECT_EQ(champion.Generate(3), nullptr);
}

// The crew member is the first draw; every break event but the tractor beam's; four substitutions
// (target, role title, first and second name); offered only while fewer than eight were rescued.
TEST_F(CampaignGeneration, ARescueDrawsTheMissingCrewMemberFirstAndIsOfferedWhileFewWereRescued) {
    ASSERT_TRUE(rescue.CanGenerate());
    for (int32_t seed : {1, 8, 40}) {
        engine::SeededRandom draws(seed);
        // The first draw modulo three picks the crew member, following the order in which the
        // fixture added them.
        CrewMemberData* chosen = missing[static_cast<size_t>(draws.NextInt()) % missing.size()].get();
        auto made = rescue.Generate(seed);
        auto* md = dynamic_cast<MissionDataDynamic*>(made.get());
        ASSERT_NE(md, nullptr) << seed;
        EXPECT_EQ(md->GetRescueCrewMember(), chosen) << seed;
        // One bit fewer than the full set: 2147483647 - 4.
        EXPECT_EQ(md->GetAllowedBreakEvents(true), 2147483643);
        // The role title counts even when it is empty, so the number stays at four for crew
        // without a role.
        ASSERT_EQ(md->GetDynamicStrings().size(), 4u);
        EXPECT_EQ(md->GetSpawnSetUps()[0].m_prefabSoftReference.rfind("target/", 0), 0u);
    }
    rescued = 7;
    EXPECT_TRUE(rescue.CanGenerate());
    rescued = 8;
    EXPECT_FALSE(rescue.CanGenerate());
    // Back to zero, so that the refusal below comes from the empty list and not from the limit.
    rescued = 0;
    // Destroys the crew members. The missions that pointed to them ended with the loop above.
    missing.clear();
    EXPECT_FALSE(rescue.CanGenerate());
    EXPECT_EQ(rescue.Generate(1), nullptr);
    EXPECT_TRUE(log.Contains("no missing crew member"));
}

// The shipped first mission: seed 5 is pinned, so a change to the generator or its draw order
// (which would change every saved mission) fails here.
TEST(ShippedGeneration, SeedFiveOfTheFirstMissionIsPinned) {
    engine::Runtime runtime;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    runtime.SetContent(&content);
    // Loads the shipped template, so a change to its lists or to the links between its areas can
    // fail this test too.
    auto* generator = content.Load<MissionDataTemplate>("missions/MissionDataTemplate_C01_M01.json");
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->Validate(), std::nullopt);
    const auto first = generator->GenerateDynamic(5);
    const auto second = generator->GenerateDynamic(5);
    ASSERT_TRUE(first && second);
    // Two missions from one seed are compared first, which separates a generation that does not
    // repeat from one that repeats but has moved off the pinned values.
    EXPECT_EQ(Names(first->GetAreas()), Names(second->GetAreas()));
    EXPECT_EQ(Contents(*first), Contents(*second));
    EXPECT_EQ(first->GetTargetArea()->GetName(), "TarnCrossing");
    // The start, then the target, then the other areas in order of discovery.
    EXPECT_EQ(Names(first->GetAreas()), (std::vector<std::string>{"Haven", "TarnCrossing", "KesslerDrift", "HalcyonGap",
                                                                  "VesperShoals", "OrrinReach"}));
    // Five entries for six areas, as the start has none. The target's comes from its own array,
    // and SilentBeacon appears three times because a pick does not remove the entry from its list.
    EXPECT_EQ(Contents(*first),
              (std::vector<std::string>{"TarnCrossing:templates/missions/generated/C01_M01_Target.json",
                                        "KesslerDrift:templates/missions/generated/QuietSector.json",
                                        "HalcyonGap:templates/missions/generated/SilentBeacon.json",
                                        "VesperShoals:templates/missions/generated/SilentBeacon.json",
                                        "OrrinReach:templates/missions/generated/SilentBeacon.json"}));
    // The text keys are pinned as well, since they are drawn from the seed apart from the mission.
    EXPECT_EQ(generator->GetTitleTextKey(5), "mission_c01_m01_title_0");
    EXPECT_EQ(generator->GetBriefingTextKey(5), "mission_c01_m01_briefing_0");
}

}  // namespace
