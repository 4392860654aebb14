// Anything in space the player can send the ship to. Each kind queues its own flight behaviour
// when sent to (StartNavigateUsing), and remembers whether the ship orbits it right now: the orbit
// steering marks it each step, and it counts as orbited for a second of frame time after that.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "game/frame/core/UpdateList.h"

class ShipSystems;

class NavigationObject : public engine::Component, public UpdateList::ManualUpdateable {
public:
    static constexpr float c_orbitedFor = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    // A kind that overrides it ticks the base first.
    void Tick() override;
    virtual void StartNavigateUsing(ShipSystems& sns) = 0;

    void SetIsBeingOrbited() { m_timeSinceOrbited = 0.0f; }
    bool IsBeingOrbited() const { return m_timeSinceOrbited < c_orbitedFor; }

protected:
    float m_timeSinceOrbited = std::numeric_limits<float>::max();
};
