/*
 * The scene reads the bay's current fill, raises it evenly to full over one second, then has the
 * computer speak and heals the crew, with a second's pause before and after. The bay is looked up
 * anew on each frame, so no pointer to it is used across a wait. A missing ship, bay, computer or
 * crew spawner skips its own step and the scene still runs to its end.
 */
#include "game/missions/setpieces/AidStationRefillMedBayHeal.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(AidStationRefillMedBayHeal);

namespace {

MedicalBayStation* MedicalBay() {
    const ShipSystems* ship = AidStationRefillMedBayHeal::PlayerShip();
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    return stations ? dynamic_cast<MedicalBayStation*>(stations->GetMedicalBayStation()) : nullptr;
}

void HealCrew() {
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (!spawner) return;
    for (const auto& handle : spawner->GetSpawnedCrew())
        if (const CharacterAvatar* member = handle.Get())
            if (CharacterHealthState* health = member->GetHealthState())
                health->Heal(AidStationRefillMedBayHeal::c_healAmount);
}

}  // namespace

engine::Routine AidStationRefillMedBayHeal::PlayScene() {
    SetCinematic(true);
    co_await engine::WaitSeconds(1.0);
    const MedicalBayStation* bay = MedicalBay();
    // With no bay the start counts as full, which leaves nothing to add should one turn up during
    // the loop.
    const float start = bay ? bay->GetCapacityNormalised() : 1.0f;
    for (float t = 0.0f; t < 1.0f; t += static_cast<float>(engine::Time::DeltaTime())) {
        // Blends from the starting fill to full: from 0.4, halfway through, the bay is at 0.4 +
        // 0.6 * 0.5 = 0.7.
        if (MedicalBayStation* refilled = MedicalBay()) refilled->Refill(start + (1.0f - start) * t);
        co_await engine::NextFrame();
    }
    // The loop ends once t reaches 1 without writing that value, so the exact full mark is set
    // here.
    if (MedicalBayStation* refilled = MedicalBay()) refilled->Refill(1.0f);
    if (ShipComputerSpeechHooks* computer = ShipComputerSpeechHooks::Instance())
        computer->DoCustomRequest(ObjectiveQueries::Text(c_healSpeech), 0.5f);
    HealCrew();
    co_await engine::WaitSeconds(1.0);
    SetCinematic(false);
}
