// A turret on a capital ship: a target while shown; at no health it goes off in a large explosion
// and hides, which takes its record out of the registry.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DamageableFighterShipHull;
class TargetIdentifier;

class MothershipTurretDestroyable : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The frame's health check.
    void Refresh();

    engine::Handle<DamageableFighterShipHull> m_hull;
    engine::Handle<TargetIdentifier> m_targetIdentifier;
};
