// The default test mission in a window, heard: its mix goes into a WAV file (as with --audio-file)
// while the crew come aboard and take their stations (consoles), the cargo bay opens onto space
// (doors, the breach alarm) and a clicked crew member walks from the medical bay to the bridge
// (footsteps, doors). Each is in the recorded mix where the game posted it. The file stays in the
// temp folder ("vx-windowed-mission-audio") for a listen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MissionRequest.h"
#include "app/mission/RecordedMix.h"
#include "app/WindowedGame.h"
#include "app/windowed/WindowedMissionFixture.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class WindowedMissionAudio : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-mission-audio", "mission.wav");
    }
};

TEST_F(WindowedMissionAudio, FootstepsDoorsConsolesAndAlarmsAreInTheRecordedMix) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* combat = WaitForCrew(900);
    ASSERT_NE(combat, nullptr) << "the crew never came aboard";
    Frames(150);  // the others sit down at their stations

    ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    ASSERT_NE(ship, nullptr);
    ShipExternalDoor* cargo = ship->GetCargoBayDoor();
    ASSERT_NE(cargo, nullptr);
    std::vector<ShipOpenableDoor*> held;
    for (const auto& connection : cargo->GetRoom()->GetConnectedRooms())
        for (const auto& d : connection.GetAllDoors()) {
            d->RequestOpen();
            held.push_back(d.Get());
        }
    Frames(30);
    cargo->RequestOpen();
    Frames(60);
    cargo->EndOpenRequest();
    for (ShipOpenableDoor* d : held) d->RequestOpenFinished();
    Frames(120);

    ClickAt(ScreenOf(combat->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.8f, 0}));
    ClickAt(ShipScreenOf({-1.5f, 0, 10.5f}));  // the bridge
    Frames(300);

    engine::AudioLayer& audio = game->GetAudio();
    RecordedMix mix;
    ASSERT_TRUE(mix.Finish(audio, folder / "mission.wav"));
    EXPECT_NEAR(mix.GetEndTime(), audio.GetMixTime(), 1e-3);
    for (const char* event : {"CONSOLE_KEYS", "INTERNAL_DOOR_OPEN", "ALARM_BREACH_START", "FOOTSTEP_CREW"}) {
        int posts = 0;
        EXPECT_TRUE(mix.Heard(audio, event, posts)) << event << ": " << posts << " post(s), none heard";
    }
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
