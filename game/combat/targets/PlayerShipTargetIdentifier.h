// The player ship's target record: it becomes the registry's player ship each time it is enabled
// and joins no tick set. It hides from the enemy while the ship flies in stealth or sits landed.
#pragma once

#include "game/combat/targets/TargetIdentifier.h"

class PlayerShipMotionControl;
class ShipSystems;

class PlayerShipTargetIdentifier : public TargetIdentifier {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    // The registry may come later in the scene than the ship: the first frame catches up.
    void Start() override;
    void OnDisable() override {}
    void Tick() override {}

    float GetEvasiveness() const override;
    bool IsStealthed() const override;
    engine::Vector3 GetVelocity() const override;
    engine::Vector3 GetPosition() const override;

    // The developer option: -1 (no override), 0, 0.25, 0.5, 0.75, 1, and round again; answers its text.
    std::string CycleEvasivenessOverride();

    engine::Handle<ShipSystems> m_shipSystems;
    engine::Handle<PlayerShipMotionControl> m_shipMotionController;
    float m_debugOverrideEvasiveness = -1.0f;
};
