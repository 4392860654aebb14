// A ship system or station that enemy system-disable beams work on: disabled while any beam is on
// it, its timer counting how long it has been held since the last beam-free frame; held long
// enough, the beam finishes it off (the system destroyed, or the station disabled as by a hack).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/weapons/IBeamDisableableSystem.h"

namespace engine {
class Transform;
}
class ShipSystemHealth;
class Station;

class BeamDisableableSystem : public engine::Component, public IBeamDisableableSystem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Systems when it has a system health, else Stations.
    DisableType GetDisableType() const override;
    engine::Transform* GetBeamPositionTarget() const;
    engine::Vector3 GetBeamPosition() const override;
    bool GetIsDisabledByBeam() const { return m_disableBeamCount > 0; }
    // One call per beam arriving (true) and leaving (false).
    void SetDisableBeamActive(bool active) override;
    float GetCurrentT() const override;
    bool CanDisable() const override;
    bool CanFinaliseDestroy() const override { return CanDisable() && m_disabledForTime > m_timeToFullDestroy; }
    void FinaliseDestroy() override;
    float GetDisabledForTime() const { return m_disabledForTime; }

    engine::Handle<engine::Transform> m_beamPosition;
    float m_timeToFullDestroy = 10.0f;
    engine::Handle<ShipSystemHealth> m_health;
    engine::Handle<Station> m_station;

private:
    int32_t m_disableBeamCount = 0;
    float m_disabledForTime = 0.0f;
};
