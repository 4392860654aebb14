/*
 * Checks the system record by itself, without its container: which setters mark it changed, how
 * sensitivities are clamped and mapped, what upgrades alter, and what CopyBase and the statue crew
 * keep. Records are filled through setters or from JSON fixtures, then read back through getters
 * or as written JSON. The JSON matters where a getter shows only the value of the active control
 * method.
 */
#include "game/frame/persistence/SystemData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Runtime.h"
#include "game/frame/testing/SaveDataTestWorld.h"
#include "game/interface/interaction/UIInteractionStack.h"

namespace {

using save_test::Member;

// Read as binary so the text arrives byte for byte. A missing file gives an empty string here, so
// the failure shows up only in the test that uses it.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/frame/persistence/testdata" / name,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SystemDataTest, VolumesAndSensitivitiesMarkOnlyChangesOtherSettersAlways) {
    engine::Runtime runtime;
    SystemData data;
    // These three are the defaults a new record already holds, so SetIfChanged finds no difference
    // and leaves the mark alone.
    data.SetMusicVolume(0.9f);
    data.SetSFXVolume(1.0f);
    data.SetSensitivityCamera(0.5f);
    EXPECT_FALSE(data.IsDirty());
    data.SetMusicVolume(0.2f);
    EXPECT_TRUE(data.IsDirty());
    data.ClearDirtyFlag();
    data.SetInvert(data.GetInvert());
    EXPECT_TRUE(data.IsDirty());
    data.ClearDirtyFlag();
    // Clamped to 0, which still differs from the default 0.5 and so marks the record. The limits
    // then map 0 to 0.05 and 1 to 1.625.
    data.SetSensitivityTargeting(-0.3f);
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(data.GetSensitivityTargetingNormalised(), 0.0f);
    EXPECT_FLOAT_EQ(data.GetSensitivityTargetingActual(), 0.05f);
    data.SetSensitivityTargeting(1.0f);
    EXPECT_FLOAT_EQ(data.GetSensitivityTargetingActual(), 1.625f);
    data.ClearDirtyFlag();
    data.SetUseAltMouseClicks(true);
    EXPECT_TRUE(data.IsDirty());
    EXPECT_TRUE(data.UseAltMouseClicks());
    EXPECT_EQ(data.GetStatFor("Never"), 0);
    EXPECT_FLOAT_EQ(data.GetInsideBomberHorizontalMultiplier(), -1.0f);
}

TEST(SystemDataTest, TheControllerStackUsesTheControllerSensitivities) {
    engine::Runtime runtime;
    auto* stack = runtime.CreateGameObject("Stack")->AddComponent<UIInteractionStack>();
    stack->ChangeStack(false);
    ASSERT_TRUE(stack->IsControllerStack());
    SystemData data;
    // Clamped to 1 and stored in the controller's field only. The actual value is then the
    // controller's maximum, 2.0, where the other method would give 1.5.
    data.SetSensitivityCamera(1.7f);
    nlohmann::json json = nlohmann::json::parse(save_test::Write(data));
    EXPECT_EQ(json["m_sensitivityCameraController"], 1.0);
    EXPECT_EQ(json["m_sensitivityCamera"], 0.5);
    EXPECT_FLOAT_EQ(data.GetSensitivityCameraActual(), 2.0f);
    EXPECT_EQ(data.GetSensitivityCameraNormalised(), 1.0f);
}

TEST(SystemDataTest, OlderFilesAreUpgradedByVersion) {
    struct Case {
        int32_t version;
        float targeting;
        float crewVolume;
        bool dirty;
    };
    // The oldest file ends with sensitivities of 0.5 and is marked changed. 12669 and 12670 stand
    // on either side of a version step: both keep 0.9, but the crew volume comes out as 1 for the
    // first and 0.3 for the second.
    for (Case c : {Case{10127, 0.5f, 1.0f, true}, Case{12669, 0.9f, 1.0f, false}, Case{12670, 0.9f, 0.3f, false}}) {
        engine::Runtime runtime;
        SystemData data;
        save_test::Read(data, Fixture("SystemData_" + std::to_string(c.version) + ".json"));
        data.Upgrade(data.GetVersionNumber(), 13100);
        EXPECT_FLOAT_EQ(data.GetSensitivityTargetingNormalised(), c.targeting) << c.version;
        // The table holds only the targeting value; the camera follows it, 0.5 in the oldest case
        // and 0.8 in the others.
        EXPECT_FLOAT_EQ(data.GetSensitivityCameraNormalised(), c.targeting == 0.5f ? 0.5f : 0.8f) << c.version;
        EXPECT_FLOAT_EQ(data.GetCrewSFXVolume(), c.crewVolume) << c.version;
        EXPECT_EQ(data.IsDirty(), c.dirty) << c.version;
        EXPECT_FLOAT_EQ(data.GetMusicVolume(), 0.4f) << c.version;
        EXPECT_EQ(data.GetStatFor("FightersDestroyed"), 12) << c.version;
    }
}

TEST(SystemDataTest, ANewRecordAndItsRoundTrip) {
    engine::Runtime runtime;
    SystemData data;
    data.SetUpNew();
    EXPECT_TRUE(data.IsDirty());
    data.SetLastPlayedCrew({}, ShipUpgradeData());
    const std::string first = save_test::Write(data);
    nlohmann::json json = nlohmann::json::parse(first);
    // 31 saved fields of SystemData, without m_isDirty, and 3 of the base record. The count has to
    // come before the lookups below, since operator[] adds a null entry for a missing key and the
    // null checks would then pass.
    EXPECT_EQ(json.size(), 31u + 3u);
    EXPECT_TRUE(json["m_completionShip"].is_null());
    EXPECT_TRUE(json["m_getLastPlayedDLC"].is_null());
    EXPECT_EQ(json["m_cameraShake"], true);
    SystemData loaded;
    save_test::Read(loaded, first);
    EXPECT_EQ(save_test::Write(loaded), first);
}

TEST(SystemDataTest, OnlyTheMainCampaignSetsTheStatueCrew) {
    save_test::CampaignWorld world("GameMode_DLC1");
    CrewList crew;
    crew.push_back(Member("Ada", "CrewRole_Captain"));
    SystemData data;
    data.SetLastPlayedCrew(crew, ShipUpgradeData());
    // Renamed after it was handed over: the statue must still show "Ada", so the record holds
    // copies and not the caller's members.
    crew[0]->SetName("Later", "Change");
    data.SetCompletionCrew(crew, ShipUpgradeData());
    EXPECT_TRUE(data.HasCompletedDLC1());
    EXPECT_FALSE(data.HasCompletedGame());
    ASSERT_EQ(data.GetStatueCrew().size(), 1u);
    EXPECT_EQ(*data.GetStatueCrew()[0]->GetFirstNameText(), "Ada");

    world.state->AddGameMode(world.mode.get());  // no effect: the current mode stays DLC1
    auto main = std::make_unique<GameMode>();
    main->SetName("GameMode_MainCampaign");
    world.state->AddGameMode(main.get());
    world.state->SetGameMode("GameMode_MainCampaign");
    // The same call as under DLC1, but now the crew is kept. GetStatueCrew switches from the last
    // played crew to the completion crew, hence "Later" instead of "Ada".
    data.SetCompletionCrew(crew, ShipUpgradeData());
    EXPECT_TRUE(data.HasCompletedGame());
    EXPECT_EQ(*data.GetStatueCrew()[0]->GetFirstNameText(), "Later");
    EXPECT_NE(data.GetStatueShip(), nullptr);
}

TEST(SystemDataTest, CopyBaseKeepsTheNewRecordsControllerAndVolumeSettings) {
    engine::Runtime runtime;
    SystemData old;
    save_test::Read(old, Fixture("SystemData_12670.json"));
    old.SetUseAltMouseClicks(true);
    old.SetLastPlayedDLC("GameMode_DLC2");
    SystemData fresh;
    // Music volume, statistics and the mouse option come across. The old crew volume of 0.3 and
    // the last played DLC stay behind, so the new record shows its own 1.0 and no DLC.
    fresh.CopyBase(old);
    EXPECT_TRUE(fresh.IsDirty());
    EXPECT_FLOAT_EQ(fresh.GetMusicVolume(), 0.4f);
    EXPECT_EQ(fresh.GetStatFor("FightersDestroyed"), 12);
    EXPECT_TRUE(fresh.UseAltMouseClicks());
    EXPECT_FLOAT_EQ(fresh.GetCrewSFXVolume(), 1.0f);
    EXPECT_FALSE(fresh.GetLastPlayedDLC());
}

}  // namespace
