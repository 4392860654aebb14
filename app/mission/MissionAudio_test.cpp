// The shipped mission heard: its mix written to a WAV file while the crew take their stations
// (consoles), the cargo bay is opened onto space (doors, the breach alarm) and a crew member walks
// to a fire in another room and puts it out (footsteps, doors, the fire, the extinguisher); each
// kind of sound is in the mix where the game posted it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/RecordedMix.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionAudio : public HeadlessMissionFixture {
protected:
    MissionAudio() : HeadlessMissionFixture("veltranix-mission-audio") {
        mixFile = dataDir.parent_path() / ("veltranix-mission-audio-" + std::to_string(::getpid()) + ".wav");
        audio.SetOutput(engine::AudioOutput::CreateWavFile(mixFile));
    }
    ~MissionAudio() override {
        std::error_code ec;
        std::filesystem::remove(mixFile, ec);
    }

    std::filesystem::path mixFile;
    RecordedMix mix;
};

TEST_F(MissionAudio, FootstepsDoorsConsolesAndAlarmsAreHeardWhereTheyHappen) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    Seconds(2.0f);

    // The cargo bay opened onto space with the doors behind it held open: doors and the alarm.
    ShipExternalDoor* cargo = ship->GetCargoBayDoor();
    ASSERT_NE(cargo, nullptr);
    std::vector<ShipOpenableDoor*> held;
    for (const auto& connection : cargo->GetRoom()->GetConnectedRooms())
        for (const auto& d : connection.GetAllDoors()) {
            d->RequestOpen();
            held.push_back(d.Get());
        }
    Seconds(1.0f);
    cargo->RequestOpen();
    Seconds(2.0f);
    cargo->EndOpenRequest();
    for (ShipOpenableDoor* d : held) d->RequestOpenFinished();
    Seconds(4.0f);

    // A fire in another room: the crew member in the medical bay, handed an extinguisher, walks there.
    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    ASSERT_NE(fires, nullptr);
    engine::GameObject* gear =
        content.Instantiate(*content.Load<engine::Template>("templates/gear/FireExtinguisher.json"),
                            &ship->GetLooseItemsTransform()->GetGameObject());
    gear->SetActive(true);
    gear->GetComponent<FireExtinguisher>()->m_carryable->PickUp(*free->GetItemCarrier());
    runtime.Step(kFrame);
    OnBoardCombatShipTacticalGrid* grid = fires->m_onBoardGrid.Get();
    const engine::Vector3 local = free->GetMovementController()->GetShipLocalPosition();
    const ShipGridSquare* here = grid->GetGridSquare(local);
    ASSERT_NE(here, nullptr);
    const ShipGridSquare* square = nullptr;
    for (const ShipGridSquare& s : grid->m_grid) {
        const float d = engine::Vector3::Distance(s.m_shipLocalCentrePosition, local);
        if (!square && s.m_accessible && s.IsFireAccessible() && !s.m_relatedDoor && s.m_relatedRoom.Get() &&
            s.m_relatedRoom.Get() != here->m_relatedRoom.Get() && d >= 6.0f && d <= 12.0f)
            square = &s;
    }
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(fires->SpawnFire(square->m_gridX, square->m_gridZ, 0));
    Seconds(1.0f);
    OnBoardFirePiece* piece = fires->GetFireAt(square->m_gridX, square->m_gridZ);
    ASSERT_NE(piece, nullptr);
    Tap(free->GetGameObject().GetTransform().GetPosition());
    Tap(piece->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 0.5f, 0});
    for (int frame = 0; frame < 30 * 25 && fires->GetNumFiresCurrently() > 0; ++frame) runtime.Step(kFrame);
    Seconds(1.0f);

    ASSERT_TRUE(mix.Finish(audio, mixFile));
    EXPECT_NEAR(mix.GetEndTime(), audio.GetMixTime(), 1e-3);
    for (const char* event : {"CONSOLE_KEYS", "INTERNAL_DOOR_OPEN", "INTERNAL_DOOR_CLOSE", "ALARM_BREACH_START",
                              "FOOTSTEP_CREW", "FIRE_START", "EXTINGUISHER_START"}) {
        int posts = 0;
        EXPECT_TRUE(mix.Heard(audio, event, posts)) << event << ": " << posts << " post(s), none heard";
    }
    // Every sound the mission posted is in the sound design.
    for (const engine::PostedAudioEvent& e : audio.GetPostedEvents()) EXPECT_TRUE(e.mapped) << e.eventName;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
