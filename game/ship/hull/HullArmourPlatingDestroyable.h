// The armour plates on one hull section: as the section's damage buffer falls, the share of plates
// it has lost follows (rounded half to even), plates break off at random and each kicks the ship.
// Plates never come back, even when the section heals.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class GameObject;
}

// The hull section as the plates follow it; the combat side's hull section answers it.
class IHullSectionDamageBuffer {
public:
    virtual ~IHullSectionDamageBuffer() = default;
    virtual float GetHealthNormalisedDamageBuffer() const = 0;
};

class HullArmourPlatingDestroyable : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    // Plates lost between two damage-buffer fractions of a section with `plates` plates.
    static int PlatesLost(float fromHealth, float toHealth, int plates);
    const std::vector<engine::Handle<engine::GameObject>>& GetRemainingParts() const { return m_remainingParts; }

    std::vector<engine::Handle<engine::GameObject>> m_destroyableParts;
    engine::Handle<engine::GameObject> m_detachFromPoint;
    // Any component answering IHullSectionDamageBuffer.
    engine::Handle<engine::Component> m_shipHull;
    float m_kickSizeMult = 2.0f;
    std::vector<engine::Handle<engine::GameObject>> m_remainingParts;
    float m_lastHealth = 1.0f;
    bool m_isInMission = false;
};
