/*
 * Checks how a room's light is chosen, queued, blended and pulsed, and how the ship's alarm
 * follows the state of its rooms. Most tests build a bare room in a Runtime, set its state
 * directly and step frames of a fixed length, so that each expected colour can be worked out by
 * hand. The choice and queue tests call the component without stepping a frame. The last test
 * loads the real ship from content and checks that its rooms are wired to their own lights.
 */
#include "game/ship/rooms/ShipRoomLighting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/FlashManager.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/rooms/ShipAlarm.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using Health = ShipSystemHealthReactor::CurrentState;

// One key per ramp gives the same colour at every pulse position, and pulseRate keeps its default
// of 0. All four ramps share the colour, so a test can read any one of them.
std::unique_ptr<ShipRoomLightingConfiguration> Steady(engine::Color c) {
    auto config = std::make_unique<ShipRoomLightingConfiguration>();
    for (ColorGradient* g : {&config->emissive, &config->characterRim, &config->highlights, &config->shadow})
        *g = ColorGradient({{c, 0.0f}}, {});
    return config;
}

// A room on its own: its air, its alert count, the reactor's health and the flight state are set
// by each test; every configuration is a steady colour of its own.
class ShipRoomLightingRoom : public ::testing::Test {
protected:
    // Puts the room, its air, the flight state and the lighting on one object, and the reactor and
    // its health on two others, then links them by hand as content would. No collider is added, so
    // EnsureVolume has nothing to add to the 10 units set here.
    ShipRoomLightingRoom() {
        engine::GameObject* object = runtime.CreateGameObject("Room");
        room = object->AddComponent<ShipRoomArea>();
        air = object->AddComponent<ShipRoomAtmosphere>();
        air->m_roomVolume = 10.0f;
        air->m_roomVolumeRemaining = 10.0f;
        flight = object->AddComponent<station_test::FakeFlight>();
        health = runtime.CreateGameObject("ReactorHealth")->AddComponent<ShipSystemHealthReactor>();
        reactor = runtime.CreateGameObject("Reactor")->AddComponent<ShipReactor>();
        // The lighting reaches the health only through the reactor, so without this link the
        // reactor cases would be judged on air and alerts alone.
        reactor->m_shipReactorHealth = health;
        lighting = object->AddComponent<ShipRoomLighting>();
        lighting->m_shipRoomAtmosphere = air;
        lighting->m_reactor = reactor;
        lighting->m_relatedRoom = room;
        lighting->m_motionController = flight;
        lighting->m_defaultLighting = normal.get();
        lighting->m_standardAlert = alert.get();
        lighting->m_lowOxygenAlert = low.get();
        lighting->m_lowOxygenFatalAlert = fatal.get();
        lighting->m_subCriticalWithLowOxygenAlert = subLow.get();
        lighting->m_subCriticalAlert = sub.get();
        lighting->m_criticalAlert = critical.get();
        lighting->m_stealthLighting = stealth.get();
        room->m_lighting = lighting;
        room->m_atmosphere = air;
    }
    // Only the presence of a breach matters to the lighting, since IsBreached asks no more than
    // whether the list is empty.
    void Breach() { air->RegisterBreach(std::make_shared<BreachPoint>(room, nullptr, 1.0f)); }

    // Declared ahead of the runtime and so destroyed after it: the lighting component holds plain
    // pointers to these configurations.
    std::unique_ptr<ShipRoomLightingConfiguration> normal = Steady({1, 1, 1, 1}), alert = Steady({1, 0, 0, 1}),
                                                   low = Steady({1, 1, 0, 1}), fatal = Steady({1, 0.5f, 0, 1}),
                                                   subLow = Steady({0.5f, 0, 0.5f, 1}), sub = Steady({0, 0, 1, 1}),
                                                   critical = Steady({0.2f, 0, 0, 1}),
                                                   stealth = Steady({0, 0.2f, 0, 1});
    engine::Runtime runtime;
    ShipRoomArea* room = nullptr;
    ShipRoomAtmosphere* air = nullptr;
    station_test::FakeFlight* flight = nullptr;
    ShipSystemHealthReactor* health = nullptr;
    ShipReactor* reactor = nullptr;
    ShipRoomLighting* lighting = nullptr;
};

// One row of the choice table. The expected configuration is given by name because the rows are
// built before any fixture, and so before the configurations they refer to.
struct ChoiceCase {
    const char* name;
    Health reactor;
    float oxygen;
    bool breached;
    bool alert;
    bool stealthed;
    const char* expected;
};

class ShipRoomLightingChoice : public ShipRoomLightingRoom, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    const ShipRoomLightingConfiguration* Named(const std::string& n) const {
        if (n == "normal") return normal.get();
        if (n == "alert") return alert.get();
        if (n == "low") return low.get();
        if (n == "fatal") return fatal.get();
        if (n == "subLow") return subLow.get();
        if (n == "sub") return sub.get();
        if (n == "critical") return critical.get();
        // Any name not matched above means stealth, so a further configuration needs a line of its
        // own.
        return stealth.get();
    }
};

TEST_P(ShipRoomLightingChoice, PicksTheConfigurationTheRoomCallsFor) {
    const ChoiceCase& c = GetParam();
    health->m_currentState = c.reactor;
    // The table gives air as a fraction: 0.6 of the 10 units leaves 6, which
    // GetRoomOxygenNormalised turns back into 0.6.
    air->m_roomVolumeRemaining = c.oxygen * air->m_roomVolume;
    if (c.breached) Breach();
    if (c.alert) room->SetAlert();
    if (c.stealthed) flight->m_state = CurrentShipState::Stealth;
    // Asks for the choice directly, without a frame, so neither the queue nor a blend can affect
    // the answer.
    EXPECT_EQ(lighting->ChooseLightingConfig(), Named(c.expected));
}

// Rows that set several conditions at once pin the priority: the last has thin air, a breach, an
// alert and stealth, and the critical reactor still wins. The Stealth row's 0.95 shows that air
// need not be quite full to count as well. The name of each row becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ShipRoomLightingChoice,
    ::testing::Values(ChoiceCase{"Normal", Health::Normal, 1.0f, false, false, false, "normal"},
                      ChoiceCase{"Stealth", Health::Normal, 0.95f, false, false, true, "stealth"},
                      ChoiceCase{"AlertBeatsStealth", Health::Normal, 1.0f, false, true, true, "alert"},
                      ChoiceCase{"LowAir", Health::Normal, 0.6f, false, false, false, "low"},
                      ChoiceCase{"VeryLowAir", Health::Normal, 0.4f, false, false, false, "fatal"},
                      ChoiceCase{"BreachedFullAir", Health::Normal, 1.0f, true, false, false, "fatal"},
                      ChoiceCase{"SubCritical", Health::SubCritical, 1.0f, false, true, false, "sub"},
                      ChoiceCase{"SubCriticalBreach", Health::SubCritical, 1.0f, true, false, false, "subLow"},
                      ChoiceCase{"SubCriticalLowAir", Health::SubCritical, 0.3f, false, false, false, "subLow"},
                      ChoiceCase{"Critical", Health::Critical, 0.1f, true, true, true, "critical"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShipRoomLightingRoom, QueuesABAButNeitherARepeatNorTheOneShown) {
    // No frame is stepped in this test, so the queue holds just what the calls below put there.
    lighting->GetGameObject().SetActive(false);
    lighting->m_currentLighting = normal.get();
    lighting->SetLightingConfig(normal.get());
    EXPECT_TRUE(lighting->GetTransitions().empty());
    lighting->SetLightingConfig(alert.get());
    // The repeat is dropped because alert is already last in the queue; the later alert is kept
    // because low stands between the two.
    lighting->SetLightingConfig(alert.get());
    lighting->SetLightingConfig(low.get());
    lighting->SetLightingConfig(alert.get());
    const std::vector<const ShipRoomLightingConfiguration*> expected{alert.get(), low.get(), alert.get()};
    EXPECT_EQ(lighting->GetTransitions(), expected);
}

// An alert blends the room from white to red over 0.5 s: four frames of 0.125 s at d = 0, 1/4,
// 1/2, 3/4, and the steady red keeps the last blend frame's colours.
TEST_F(ShipRoomLightingRoom, AnAlertBlendsToItsLightOverHalfASecondIntoTheMeshes) {
    auto* mesh = runtime.CreateGameObject("Wall")->AddComponent<engine::Renderer>();
    lighting->m_meshes.push_back(mesh);
    lighting->m_currentLighting = normal.get();
    // 0.125 is exact in binary, so four steps make exactly 0.5 and the blend ends on the expected
    // frame. These two frames show that a room already in its chosen light does not change.
    runtime.StepFrames(2, 0.125);
    EXPECT_EQ(lighting->GetCurrentHighlight(), engine::Color(1, 1, 1, 1));

    room->SetAlert();
    // This frame queues the alert, takes it off the queue and draws d = 0. The configuration has
    // therefore changed while the colour is still white.
    runtime.StepFrames(1, 0.125);
    EXPECT_EQ(lighting->GetCurrentLightingConfig(), alert.get());
    EXPECT_EQ(lighting->GetCurrentHighlight(), engine::Color(1, 1, 1, 1)) << "d = 0";
    // Two more frames bring m_blendTime to 0.25, so d = 1/2 and green and blue fall from 1 to 0.5.
    runtime.StepFrames(2, 0.125);
    EXPECT_EQ(lighting->GetCurrentHighlight(), engine::Color(1, 0.5f, 0.5f, 1)) << "d = 1/2";
    EXPECT_EQ(mesh->GetPropertyBlock().GetColor("_HighlightColorPRD"), engine::Color(1, 0.5f, 0.5f, 1));
    runtime.StepFrames(1, 0.125);
    const engine::Color last(1, 0.25f, 0.25f, 1);
    EXPECT_EQ(lighting->GetCurrentHighlight(), last);
    // The first of these frames reaches 0.5 s and ends the blend. The alert has no pulse, so
    // nothing is written from then on.
    runtime.StepFrames(5, 0.125);
    EXPECT_EQ(lighting->GetCurrentHighlight(), last) << "a steady light keeps the last blend frame";
    // The shadow matches too, as its blend starts from the normal configuration's white ramp and
    // not from the black that m_currentShadow begins with.
    EXPECT_EQ(mesh->GetPropertyBlock().GetColor("_ShadowColorPRD"), last);
}

// A flashing object keeps its own block: the room's colours go into it beside its flash, and the
// room's shared block is not given to it.
TEST_F(ShipRoomLightingRoom, FlashingObjectsKeepTheirFlashAndTakeTheRoomsColours) {
    engine::GameObject* flashing = runtime.CreateGameObject("Panel");
    auto* flashed = flashing->AddComponent<engine::Renderer>();
    auto* flash = flashing->AddComponent<FlashManager>();
    flash->m_toFlash.emplace_back(flashed);
    auto* wall = runtime.CreateGameObject("Wall")->AddComponent<engine::Renderer>();
    // The flashing renderer is listed among the meshes on purpose: set-up has to take it out of
    // the shared list.
    lighting->m_meshes = {wall, flashed};
    lighting->m_flashableObjects.emplace_back(flash);
    runtime.StepFrames(1, 0.125);  // set-up
    engine::MaterialPropertyBlock own;
    own.SetColor("_FlashAddition", {0.5f, 0, 0, 1});
    // Done after set-up, which gives each listed mesh an empty block and would have wiped the
    // flash colour.
    flashed->SetPropertyBlock(own);
    room->SetAlert();
    // Ends in mid-blend at d = 1/2, so the colours compared below have been written on this very
    // frame.
    runtime.StepFrames(3, 0.125);
    EXPECT_EQ(lighting->m_meshesWithoutFlashableObjects.size(), 1u);
    EXPECT_EQ(flashed->GetPropertyBlock().GetColor("_FlashAddition"), engine::Color(0.5f, 0, 0, 1));
    EXPECT_EQ(flashed->GetPropertyBlock().GetColor("_HighlightColorPRD"), lighting->GetCurrentHighlight());
    EXPECT_EQ(wall->GetPropertyBlock().GetColor("_HighlightColorPRD"), lighting->GetCurrentHighlight());
    EXPECT_FALSE(wall->GetPropertyBlock().GetColor("_FlashAddition") == engine::Color(0.5f, 0, 0, 1));

    // A flashing object that goes is no longer written to, whatever the room wrote before.
    engine::GameObject* spare = runtime.CreateGameObject("SparePanel");
    auto* spareFlashed = spare->AddComponent<engine::Renderer>();
    auto* spareFlash = spare->AddComponent<FlashManager>();
    // Added after set-up and with an empty m_toFlash, so it is found only because the flashing
    // renderers are gathered anew on each write, from the manager's own object down.
    lighting->m_flashableObjects.emplace_back(spareFlash);
    room->RemoveAlert();
    // The alert's blend still has a frame to draw, so the normal light waits in the queue. It
    // starts on the second frame and stands at d = 3/4 on the fifth.
    runtime.StepFrames(5, 0.125);
    EXPECT_EQ(spareFlashed->GetPropertyBlock().GetColor("_HighlightColorPRD"), lighting->GetCurrentHighlight());
    // Takes the first panel away while its manager is still listed, so the next writes must skip
    // the dead handle and still reach the spare panel.
    runtime.DestroyImmediate(flashing);
    room->SetAlert();
    runtime.StepFrames(5, 0.125);
    EXPECT_EQ(spareFlashed->GetPropertyBlock().GetColor("_HighlightColorPRD"), lighting->GetCurrentHighlight());
}

// pulseRate p: a triangle wave 0 -> p -> 0 repeating every 2p; a linear curve leaves it as it is.
TEST_F(ShipRoomLightingRoom, APulseRepeatsEveryTwicePulseRate) {
    auto pulse = Steady({0, 0, 0, 1});
    // Black at 0 and white at 1 makes the highlight's red channel equal to the pulse position,
    // which the last check relies on.
    pulse->highlights = ColorGradient({{{0, 0, 0, 1}, 0.0f}, {{1, 1, 1, 1}, 1.0f}}, {});
    pulse->pulseRate = 1.0f;
    pulse->m_curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Keeps the component from updating while m_t is set by hand; it is switched on again for the
    // running part.
    lighting->GetGameObject().SetActive(false);
    lighting->m_currentLighting = pulse.get();
    // Covers the start, the way up, the peak and the way down. With a period of 2, t = 1.5 and t =
    // 3.5 both fold to u = 1.5 and give 0.5.
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f}) {
        lighting->m_t = t;
        const float first = lighting->GetLerpTime();
        lighting->m_t = t + 2.0f;
        EXPECT_NEAR(lighting->GetLerpTime(), first, 1e-5f) << t;
    }
    lighting->m_t = 0.5f;
    EXPECT_NEAR(lighting->GetLerpTime(), 0.5f, 1e-5f);
    lighting->m_t = 1.5f;
    EXPECT_NEAR(lighting->GetLerpTime(), 0.5f, 1e-5f) << "on its way back down";
    lighting->m_t = 1.0f;
    EXPECT_NEAR(lighting->GetLerpTime(), 1.0f, 1e-5f);

    // Running, the pulsing light follows the clock: 1.25 s in it stands at 0.75.
    lighting->m_defaultLighting = pulse.get();
    lighting->m_t = 0.0f;
    lighting->GetGameObject().SetActive(true);
    // Eleven frames, because the first does not advance the clock: ten steps of 0.125 s make 1.25
    // s, and 1 - |1.25 - 1| = 0.75.
    runtime.StepFrames(11, 0.125);
    EXPECT_NEAR(lighting->GetCurrentHighlight().r, 0.75f, 1e-5f);
}

// Two rooms with air of their own under one alarm, so that an alert in one can meet a breach in
// the other. The event names are made up here and serve only to show the order of posting.
class ShipAlarmRooms : public ::testing::Test {
protected:
    ShipAlarmRooms() {
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* object = runtime.CreateGameObject("Room");
            rooms[i] = object->AddComponent<ShipRoomArea>();
            airs[i] = object->AddComponent<ShipRoomAtmosphere>();
            rooms[i]->m_atmosphere = airs[i];
        }
        alarm = runtime.CreateGameObject("Alarm")->AddComponent<ShipAlarm>();
        alarm->m_allRooms = {rooms[0], rooms[1]};
        alarm->m_warningAlarm = {"WARN_START", "WARN_STOP"};
        alarm->m_breachAlarm = {"BREACH_START", "BREACH_STOP"};
    }
    engine::Runtime runtime;
    engine::AudioLayer audio;
    ShipRoomArea* rooms[2] = {};
    ShipRoomAtmosphere* airs[2] = {};
    ShipAlarm* alarm = nullptr;
};

TEST_F(ShipAlarmRooms, WarningGivesWayToTheBreachAlarmInOneFrameAndStopsWhenAllIsWell) {
    runtime.StepFrames(1, 0.1);
    EXPECT_TRUE(audio.GetPostedEventNames().empty());
    // The alert stays on while the other room is breached, so the breach alarm has to outrank a
    // warning that still holds.
    rooms[0]->SetAlert();
    runtime.StepFrames(2, 0.1);
    airs[1]->RegisterBreach(std::make_shared<BreachPoint>(rooms[1], nullptr, 1.0f));
    runtime.StepFrames(2, 0.1);
    airs[1]->ClearBreaches();
    // Both causes go before the next frame; had the alert stayed, the warning would have had
    // reason to start again.
    rooms[0]->RemoveAlert();
    runtime.StepFrames(1, 0.1);
    // Each event appears once although the states last for several frames, so an alarm is posted
    // when it changes and not on each frame.
    const std::vector<std::string> expected{"WARN_START", "WARN_STOP", "BREACH_START", "BREACH_STOP"};
    EXPECT_EQ(audio.GetPostedEventNames(), expected);
    EXPECT_EQ(alarm->GetCurrentAlarm(), nullptr);
}

}  // namespace

#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// The shipped ship: its rooms carry their configurations, and an alert on the bridge turns only
// the bridge's light to the alert light.
TEST(ShipRoomLightingAboard, AnAlertOnTheBridgeLightsOnlyTheBridge) {
    // Declared before the runtime, which is given a pointer to it, so the content is destroyed
    // last.
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    engine::GameObject* ship = content.Instantiate(*content.Load<engine::Template>("templates/ship/PlayerShip01.json"));
    ship->SetActive(true);
    auto room = [&](const char* name) {
        return ship->GetTransform().Find(std::string("Rooms/") + name)->GetGameObject().GetComponent<ShipRoomArea>();
    };
    ShipRoomArea* bridge = room("Bridge");
    ShipRoomArea* engineering = room("Engineering");
    runtime.StepFrames(2, 0.1);
    const ShipRoomLightingConfiguration* normal = bridge->GetLighting()->GetCurrentLightingConfig();
    // Stops the test here if the bridge has no light at all, as the comparisons below would then
    // prove little.
    ASSERT_NE(normal, nullptr);
    bridge->SetAlert();
    // One second covers the 0.5 s blend with time to spare.
    runtime.StepFrames(10, 0.1);
    // Fails as well if the bridge has no alert light authored: Update would then keep the normal
    // light, which is known not to be null.
    EXPECT_EQ(bridge->GetLighting()->GetCurrentLightingConfig(), bridge->GetLighting()->m_standardAlert);
    // Compares two channels instead of an exact colour, so the authored shade may change as long
    // as it stays more red than green.
    EXPECT_GT(bridge->GetHighlightLighting().r, bridge->GetHighlightLighting().g);
    // The alert is counted per room, so engineering has to stay on its default through the same
    // frames.
    EXPECT_EQ(engineering->GetLighting()->GetCurrentLightingConfig(), engineering->GetLighting()->m_defaultLighting);
}

}  // namespace
