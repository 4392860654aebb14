// A gun's muzzle: fires pooled on-board projectiles of its type from its fire origin.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/crew/targeting/OnBoardTarget.h"

class CharacterAvatar;
class OnBoardProjectile;
class OnBoardProjectileType;

class OnBoardProjectileLauncher : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Along the fire origin's forward.
    OnBoardProjectile* Fire(OnBoardTarget::TargetTeam forTeam, CharacterAvatar* fromCharacter, float multiplier);
    OnBoardProjectile* Fire(OnBoardTarget::TargetTeam forTeam, CharacterAvatar* fromCharacter, float multiplier,
                            const engine::Vector3& worldDirection);

    // Takes a projectile of the type from the pool, under the away-team level or the ship's loose
    // items, at `worldPosition`, set up along the world direction. None without a pool or template.
    static OnBoardProjectile* Launch(const OnBoardProjectileType* type, const engine::Vector3& worldPosition,
                                     const engine::Vector3& worldDirection, OnBoardTarget::TargetTeam forTeam,
                                     CharacterAvatar* fromCharacter, float multiplier);

    const OnBoardProjectileType* m_projectileType = nullptr;
    engine::Handle<engine::Transform> m_fireOriginTransform;
    engine::Handle<engine::GameObject> m_voice;
    float m_fireDelay = 0.0f;
};
