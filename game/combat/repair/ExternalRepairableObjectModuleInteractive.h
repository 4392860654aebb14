// A repairable module of an object outside the ship (a gate's drive, a probe's antenna): the tractor
// beam carries it, and it counts as repaired once it needs no repair or its health is full. The
// crew's repair of it aboard raises its health through SetHealth.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TractorBeamGrabbableObject;

class ExternalRepairableObjectModuleInteractive : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsRepaired() const { return !m_requiresRepair || m_health >= m_maxHealth; }
    TractorBeamGrabbableObject* GetTractorGrabbable() const;
    float GetHealth() const { return m_health; }
    void SetHealth(float health) { m_health = health; }

    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamGrabbable;
    bool m_requiresRepair = true;
    float m_initialHealth = 0.0f;
    float m_maxHealth = 100.0f;

private:
    float m_health = 0.0f;
};
