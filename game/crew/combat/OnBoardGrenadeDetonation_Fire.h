// A fire grenade: sets its own grid square alight and sends embers along arcs to a few of the
// accessible squares in sight within its radius, each starting a fire where it lands. Off the grid
// it starts nothing (there is no square to spread from).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/crew/combat/IOnBoardGrenadeDetonation.h"
#include "game/frame/pools/PoolTemplate.h"

class OnBoardFireManager;

class OnBoardGrenadeDetonation_Fire : public IOnBoardGrenadeDetonation {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Detonate(DamageTeam team) override;

    int32_t m_minFiresToSpawn = 2;
    int32_t m_maxFiresToSpawn = 4;
    int32_t m_radius = 3;
    PoolTemplate m_emberPrefab;
    float m_emberFlyTime = 0.5f;
    float m_maxEmberHeight = 1.0f;
};

// One ember's flight on a half-ellipse from the origin square's centre to the target square's
// (ship-local), peaking at the given height; on landing it starts a level-0 fire there and goes.
class OnBoardFireEmberFlight : public engine::Component {
public:
    void Update() override;
    void SetUp(OnBoardFireManager* fires, const engine::Vector3& originCentre, const engine::Vector3& targetCentre,
               int32_t targetX, int32_t targetZ, float flyTime, float maxHeight);
    // One frame of dt; true once landed.
    bool Step(float dt);

private:
    void Land();

    engine::Handle<OnBoardFireManager> m_fires;
    engine::Vector3 m_origin;
    engine::Vector3 m_target;
    int32_t m_targetX = 0;
    int32_t m_targetZ = 0;
    float m_flyTime = 0.0f;
    float m_maxHeight = 0.0f;
    float m_t = 0.0f;
    bool m_landed = false;
};
