// The armour plates on one hull section: as the section's damage buffer falls, the share of plates
// it has lost follows (rounded half to even), plates break off at random as drifting debris and
// each kicks the ship. Plates never come back, even when the section heals. The module is spawned
// by the hull section's upgrade slot and finds its section through the slot's mark.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/systems/CachedInterface.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
class ShipUpgradeSpawnedBySystem;

// The hull section as the plates follow it; the combat side's hull section answers it.
class IHullSectionDamageBuffer {
public:
    virtual ~IHullSectionDamageBuffer() = default;
    virtual float GetHealthNormalisedDamageBuffer() const = 0;
};

// A breakaway debris piece as the plates use it; combat's detachable debris answers it. It takes
// the part under itself, placed at the part's centre, and sends it off away from the push point.
class IDetachableDebris {
public:
    virtual ~IDetachableDebris() = default;
    virtual void DoDetach(engine::Transform& part, const engine::Vector3& centreLocal,
                          const engine::Transform* fromPoint, const engine::Vector3& inheritVelocity,
                          float detachVelocityMultiplier) = 0;
};

class HullArmourPlatingDestroyable : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Unused debris pieces go with the plating.
    void OnDestroy() override;
    void Tick() override;

    // Plates lost between two damage-buffer fractions of a section with `plates` plates.
    static int PlatesLost(float fromHealth, float toHealth, int plates);
    const std::vector<engine::Handle<engine::GameObject>>& GetRemainingParts() const { return m_remainingParts; }

    std::vector<engine::Handle<engine::GameObject>> m_destroyableParts;
    engine::Handle<engine::GameObject> m_detachFromPoint;
    // Found on this object when not set.
    engine::Handle<ShipUpgradeSpawnedBySystem> m_systemSpawnedFrom;
    // A debris piece answering IDetachableDebris; without one a lost plate is only switched off.
    engine::Template* m_reparentDetachPrefab = nullptr;
    float m_kickSizeMult = 2.0f;
    std::vector<engine::Handle<engine::GameObject>> m_remainingParts;
    // Any component answering IHullSectionDamageBuffer: the one on the slot's object unless set.
    engine::Handle<engine::Component> m_shipHull;
    CachedInterface<const IHullSectionDamageBuffer> m_hullCast;  // read every tick
    // The prepared debris pieces still unused, one per attached plate.
    std::vector<engine::Handle<engine::GameObject>> m_reparentCache;
    float m_lastHealth = 1.0f;
    bool m_isInMission = false;

private:
    // The section is looked for until the slot's mark names it (the slot marks its parts just
    // after creating them).
    bool FindHullSection();
    void PrepareDebris();
    void Detach(engine::GameObject& plate);
    bool m_prepared = false;
};
