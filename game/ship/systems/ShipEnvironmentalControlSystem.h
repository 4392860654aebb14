// The oxygen system: the breaches open now, and each frame the air update. Every breach drains its
// room and, through open internal doors, the rooms behind it (a depth-first leak walk); rooms no
// breach reaches refill, or lose their air while the oxygen system is down; unbreached rooms
// joined through open doors share their air in islands. Islands keep their rooms when a door
// closes and never merge: air keeps evening out through a closed door, and two rooms that started
// apart never even out.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BreachPoint;
class ShipRoomArea;
class ShipRoomAtmosphere;
class ShipRoomLookup;
class ShipSystemHealth;
class ShipSystems;

namespace engine {
class Transform;
}

class ShipEnvironmentalControlSystem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void RegisterBreach(std::shared_ptr<BreachPoint> breach);
    // Removes the first breach escaping at that transform; nothing when none does.
    void ClearBreach(const engine::Transform* breachTransform);
    bool IsBreached() const { return !m_breachPoints.empty(); }
    const std::vector<std::shared_ptr<BreachPoint>>& GetBreachPoints() const { return m_breachPoints; }

    // m_systemHealth, else the ship's oxygen system.
    ShipSystemHealth* GetOxygenSystemHealth() const;
    // The oxygen system's health (m_systemHealth, else the ship's oxygen system) at or below 0, or
    // the system disabled. Disabling comes with the enemies' disable beams; until then it is
    // answered by this hook (none: never disabled).
    bool IsOxygenSystemDown() const;
    void SetOxygenSystemDisabledSource(std::function<bool()> source) { m_oxygenSystemDisabled = std::move(source); }

    // One air update of dt seconds (Update runs it with the frame's scaled time).
    void UpdateAir(float dt);
    float GetReplenishRate() const { return m_replenishRate; }
    const std::vector<std::vector<ShipRoomAtmosphere*>>& GetIslands() const { return m_unbreachedAtmosphereIslands; }
    // The sum of the local sizes of the box colliders on the rooms' objects.
    static float SumOfRoomBoxSizes(const ShipRoomLookup& lookup);

    engine::Handle<ShipSystems> m_shipSystems;
    float m_totalShipReplenishAtmosphereTime = 5.0f;
    engine::Handle<ShipSystemHealth> m_systemHealth;
    float m_totalShipDrainOxygenSystemDestroyedTime = 120.0f;
    float m_replenishRate = 0.0f;
    std::vector<std::shared_ptr<BreachPoint>> m_breachPoints;
    std::set<const ShipRoomArea*> m_visitedRooms;
    std::vector<std::vector<ShipRoomAtmosphere*>> m_unbreachedAtmosphereIslands;

private:
    ShipRoomLookup* GetLookup() const;
    float LeakWalk(ShipRoomArea& room, const std::shared_ptr<BreachPoint>& breach, float dt);
    void Balance(float dt);
    int IslandOf(const ShipRoomAtmosphere* a) const;
    bool m_started = false;
    std::function<bool()> m_oxygenSystemDisabled;
};
