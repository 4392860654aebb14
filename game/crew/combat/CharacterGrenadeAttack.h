// Throws a grenade from the hand along the hand's forward.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/frame/pools/PoolTemplate.h"

class OnBoardGrenade;

class CharacterGrenadeAttack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // The grenade thrown, or none without a template.
    OnBoardGrenade* ThrowGrenade();

    bool m_isEnemyBoarder = false;
    PoolTemplate m_grenadePrefab;
    float m_throwForce = 10.0f;
    engine::Handle<engine::Transform> m_throwParent;
};
