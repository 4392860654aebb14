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

#include "HeadlessMissionFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/CharacterItemCarrier.h"
#include "game/crew/CharacterMovementController.h"
#include "game/crew/FireExtinguisher.h"
#include "game/crew/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/OnBoardFireManager.h"
#include "game/crew/OnBoardFirePiece.h"
#include "game/ship/CarryableItem.h"
#include "game/ship/ShipExternalDoor.h"
#include "game/ship/ShipOpenableDoor.h"
#include "game/ship/ShipRoomArea.h"
#include "game/ship/ShipSystems.h"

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

    // Mix times, as the record gives them.
    float Rms(double from, double to) const {
        from -= start;
        to -= start;
        const size_t a = static_cast<size_t>(std::max(from, 0.0) * mix.sampleRate);
        const size_t b = std::min(mix.GetFrameCount(), static_cast<size_t>(to * mix.sampleRate));
        double sum = 0;
        for (size_t i = 2 * a; i < 2 * b; ++i) sum += (mix.samples[i] / 32767.0) * (mix.samples[i] / 32767.0);
        return b > a ? static_cast<float>(std::sqrt(sum / (2.0 * (b - a)))) : 0.0f;
    }
    // Whether some post of the event is heard: what the mix gains just after it over just before
    // (the sounds already playing go on under it, and uncorrelated sounds add as squares).
    bool Heard(const std::string& event, int& posts) const {
        posts = 0;
        for (const engine::PostedAudioEvent& e : audio.GetPostedEvents()) {
            if (e.eventName != event) continue;
            ++posts;
            const float before = Rms(e.time - 0.1, e.time), after = Rms(e.time, e.time + 0.1);
            if (std::sqrt(std::max(0.0f, after * after - before * before)) > 0.01f) return true;
        }
        return false;
    }

    std::filesystem::path mixFile;
    engine::WavData mix;
    double start = 0.0;  // mix time of the file's first sample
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

    start = audio.GetOutputStartTime();
    audio.SetOutput(nullptr);  // closes the file
    ASSERT_TRUE(engine::WavFile::Read(mixFile, mix));
    EXPECT_NEAR(start + static_cast<double>(mix.GetFrameCount()) / mix.sampleRate, audio.GetMixTime(), 1e-3);
    for (const char* event : {"CONSOLE_KEYS", "INTERNAL_DOOR_OPEN", "INTERNAL_DOOR_CLOSE", "ALARM_BREACH_START",
                              "FOOTSTEP_CREW", "FIRE_START", "EXTINGUISHER_START"}) {
        int posts = 0;
        EXPECT_TRUE(Heard(event, posts)) << event << ": " << posts << " post(s), none heard";
    }
    // Every sound the mission posted is in the sound design.
    for (const engine::PostedAudioEvent& e : audio.GetPostedEvents()) EXPECT_TRUE(e.mapped) << e.eventName;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
