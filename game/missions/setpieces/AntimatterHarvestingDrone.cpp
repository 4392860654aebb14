/*
 * A release by the tractor beam in the target area sets m_flyTowardPulsar, and from then on Tick
 * steers the drone every frame. Nothing here clears that flag, so the flight has no end of its
 * own. Each tick works out a far point beyond the ship in the body's direction, moves along the
 * current facing, turns toward that point and then speeds up.
 */
#include "game/missions/setpieces/AntimatterHarvestingDrone.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(AntimatterHarvestingDrone);

void AntimatterHarvestingDrone::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_tractorGrabbable", m_tractorGrabbable);
    engine::Field(v, "m_activeHierarchy", m_activeHierarchy);
    engine::Field(v, "m_wrongAreaHierarchy", m_wrongAreaHierarchy);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_maxSpeed", m_maxSpeed);
    engine::Field(v, "m_acceleration", m_acceleration);
    engine::Field(v, "m_rotateSpeedDegreesPerSecond", m_rotateSpeedDegreesPerSecond);
}

void AntimatterHarvestingDrone::Start() {
    if (TractorBeamGrabbableObject* grab = m_tractorGrabbable.Get())
        grab->OnTractorBeamRelease.Subscribe(this, &AntimatterHarvestingDrone::OnReleased);
}

void AntimatterHarvestingDrone::OnDestroy() {
    if (TractorBeamGrabbableObject* grab = m_tractorGrabbable.Get())
        grab->OnTractorBeamRelease.Unsubscribe(this, &AntimatterHarvestingDrone::OnReleased);
}

void AntimatterHarvestingDrone::OnReleased(bool onBoardShip) {
    if (onBoardShip || m_flyTowardPulsar) return;
    if (!ObjectiveQueries::ShipIsIn(m_targetArea)) {
        if (engine::GameObject* wrong = m_wrongAreaHierarchy.Get()) wrong->SetActive(true);
        return;
    }
    if (engine::GameObject* wrong = m_wrongAreaHierarchy.Get()) wrong->SetActive(false);
    // Grabbing ends with the launch, so the beam and Tick do not both move the drone.
    if (TractorBeamGrabbableObject* grab = m_tractorGrabbable.Get()) grab->SetGrabbable(false, false);
    m_flyTowardPulsar = true;
    if (engine::GameObject* active = m_activeHierarchy.Get()) active->SetActive(true);
}

void AntimatterHarvestingDrone::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AntimatterHarvestingDrone::Tick(float deltaTime) {
    if (!m_flyTowardPulsar) return;
    engine::Vector3 ship;
    ObjectiveQueries::PlayerShipPosition(ship);
    engine::Vector3 towardBody;
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* here = areas ? areas->GetCurrentAreaInformation() : nullptr;
    if (const engine::GameObject* body = here ? here->GetMainEnvironmentalObject() : nullptr) {
        const engine::Vector3 at = body->GetTransform().GetPosition();
        // The body's position is used as a direction from the world's origin. A body at the origin
        // has none, so normalising is skipped and towardBody keeps its default value.
        if (at.Magnitude() > 0.00001f) towardBody = at.Normalized();
    }
    engine::Transform& self = GetTransform();
    // The aim point lies so far out that the offset between ship and drone hardly changes the
    // heading.
    const engine::Vector3 aim = (ship + towardBody * c_aimDistance - self.GetPosition()).Normalized();
    // Moves with the facing and speed left by the previous tick, so the drone flies in a curve
    // while it turns, and the first tick covers no distance.
    self.SetPosition(self.GetPosition() + self.GetForward() * (m_currentSpeed * deltaTime));
    // The turn is capped per frame: at 30 degrees per second, a tick of 0.1 seconds turns it by 3
    // degrees at most, and a half turn takes six seconds.
    self.SetRotation(engine::Quaternion::RotateTowards(self.GetRotation(), engine::Quaternion::LookRotation(aim),
                                                       m_rotateSpeedDegreesPerSecond * deltaTime));
    // With the default values, speed grows by 10 each second and is held at 60 after six seconds.
    m_currentSpeed = std::min(m_currentSpeed + m_acceleration * deltaTime, m_maxSpeed);
}
