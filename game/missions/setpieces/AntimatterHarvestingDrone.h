// The antimatter harvesting drone: released outside the ship in its target area it sets off, for
// good, toward its area's environmental body, speeding up and turning as it goes. Released in any
// other area it shows its wrong-area look and can be grabbed again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class AreaData;
class TractorBeamGrabbableObject;

class AntimatterHarvestingDrone : public engine::Component {
public:
    // How far beyond the ship, toward the body, the drone aims.
    static constexpr float c_aimDistance = 100000.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Tick(float deltaTime);

    void OnReleased(bool onBoardShip);
    bool IsFlying() const { return m_flyTowardPulsar; }
    float GetCurrentSpeed() const { return m_currentSpeed; }

    engine::Handle<TractorBeamGrabbableObject> m_tractorGrabbable;
    engine::Handle<engine::GameObject> m_activeHierarchy;
    engine::Handle<engine::GameObject> m_wrongAreaHierarchy;
    AreaData* m_targetArea = nullptr;
    float m_maxSpeed = 60.0f;
    float m_acceleration = 10.0f;
    float m_rotateSpeedDegreesPerSecond = 30.0f;

private:
    float m_currentSpeed = 0.0f;
    bool m_flyTowardPulsar = false;
};
