/*
 * Every frame the station measures how long its area has been quiet, tells its LandableStation
 * whether landing is allowed, and checks whether the player's ship has landed here. The first such
 * landing starts PlayScene, which the subclass supplies. That routine brackets its steps with
 * SetCinematic(true) and SetCinematic(false), and OnDisable makes the closing call when the scene
 * was cut short.
 */
#include "game/missions/setpieces/AidStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/stations/LandableStation.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipSystems.h"

void AidStation::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_landable", m_landable); }

void AidStation::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AidStation::OnDisable() {
    if (m_inCinematic) SetCinematic(false);
}

void AidStation::Tick(float deltaTime) {
    LandableStation* station = m_landable.Get();
    if (!station) return;
    const TargetManager* targets = TargetManager::Instance();
    const bool busy = targets && (targets->GetActiveSpawnersRunning() || targets->GetNumActiveEnemies() > 0);
    if (busy) {
        // Quiet time has to be unbroken: one enemy after 4.9 quiet seconds starts the count again
        // from zero. Without a TargetManager the area counts as quiet.
        m_noEnemiesForTime = 0.0f;
        station->SetLandable(false);
        if (m_hasDoneSequence) return;
    } else {
        m_noEnemiesForTime += deltaTime;
        if (m_noEnemiesForTime > c_quietSecondsBeforeLandable && !m_hasDoneSequence) {
            station->SetLandable(true);
        } else {
            // Reached while the quiet time is still too short, and on every quiet frame after the
            // scene, so a used station stays closed.
            station->SetLandable(false);
            if (m_hasDoneSequence) return;
        }
    }
    // A ship that came down while enemies were about still gets the scene.
    if (IsLandedHere()) {
        // Set before the routine starts, because the ship is still landed on the next frame and
        // would otherwise start the scene again.
        m_hasDoneSequence = true;
        StartRoutine(PlayScene());
    }
}

bool AidStation::IsLandedHere() const {
    const engine::Component* landedAt = ObjectiveQueries::LandedAt();
    return landedAt && landedAt == m_landable.Get();
}

ShipSystems* AidStation::PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

void AidStation::SetCinematic(bool on) {
    // Repeated calls change nothing, so OnDisable and the end of a scene cannot both give the
    // controls back.
    if (on == m_inCinematic) return;
    m_inCinematic = on;
    if (ContextControl* hub = ContextControl::Instance()) {
        hub->SetHideUI(on);
        hub->SetCinematicMode(on);
        hub->SetBlockControls(on);
    }
    const ShipSystems* ship = PlayerShip();
    ShipCCTVCameras* cameras = ship ? ship->GetCCTV() : nullptr;
    if (!cameras) return;
    if (on) {
        cameras->SetManuallyEnabled(true, SceneCamera());
        cameras->SetLocked(true);
    } else {
        // A locked camera set ignores the request to switch off: the lock goes first, so the
        // forced view really ends with the scene.
        cameras->SetLocked(false);
        cameras->SetManuallyEnabled(false, SceneCamera());
    }
}
