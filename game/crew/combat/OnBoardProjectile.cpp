/*
 * Flies one pooled shot and settles what it hits. SetUp fixes the team, damage, speed and
 * direction for a flight; after that each early fixed step runs Tick, which casts a ray and either
 * moves the shot on or deals the damage, places an impact effect and gives the object back. The
 * direction is kept in the ship's frame and converted to the world's on each step, so it must not
 * be stored as a world direction.
 */
#include "game/crew/combat/OnBoardProjectile.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/combat/OnBoardProjectileType.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(OnBoardProjectile);

// One buffer serves every shot, so steps must not run in parallel, and a hit is valid only until
// the next ray. Step copies the point, normal and texture coordinate out of it before it hands
// control to a receiver.
std::array<engine::RaycastHit, 255> OnBoardProjectile::s_tmpBuffer;

namespace {
// Any team other than the enemy's counts as the player's.
DamageTeam SourceTeam(OnBoardTarget::TargetTeam team) {
    return team == OnBoardTarget::TargetTeam::EnemyTeam ? DamageTeam::EnemySource : DamageTeam::PlayerSource;
}
}  // namespace

void OnBoardProjectile::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_playerSourceTeamLayerMask", m_playerSourceTeamLayerMask);
    engine::Field(v, "m_enemySourceTeamLayerMask", m_enemySourceTeamLayerMask);
}

// Has to run before each flight, since a pooled object still holds the values of its last one.
// Without a type the shot has neither damage nor speed. The position is left to the caller.
void OnBoardProjectile::SetUp(OnBoardTarget::TargetTeam forTeam, const OnBoardProjectileType* type,
                              const engine::Vector3& localDirection, CharacterAvatar* fromCharacter, float multiplier) {
    m_team = forTeam;
    m_projectileType = type;
    m_directionLocal = localDirection;
    m_fromCharacter = fromCharacter;
    float damage = type ? static_cast<float>(type->GetDamge()) : 0.0f;
    if (fromCharacter)
        if (const CharacterHealthState* health = fromCharacter->GetHealthState())
            damage *= 1.0f + health->GetOnBoardDefenseBoost();
    // Fixed at launch, so the impact no longer depends on the state of a shooter who may be gone
    // by then.
    m_damage = damage * multiplier;
    m_speed = type ? type->GetSpeed() : 0.0f;

    const ShipSystems* ship = PositionConverter::GetShipSystems();
    const engine::Vector3 up = ship ? ship->GetBaseTransform().GetUp() : engine::Vector3::Up;
    const engine::Vector3 world = PositionConverter::NavMeshDirectionToWorldDirection(localDirection);
    // A zero direction gives nothing to look along, so the object then keeps the rotation it has.
    if (world.SqrMagnitude() > 0.0f)
        GetGameObject().GetTransform().SetRotation(engine::Quaternion::LookRotation(world, up));
    // A pooled shot may come back with the flag of its last flight.
    m_isFirstFrame = !AwayTeamModeState::IsAwayTeamMode();
}

void OnBoardProjectile::Tick() { Step(static_cast<float>(engine::Time::DeltaTime())); }

bool OnBoardProjectile::Step(float dt) {
    // The extra reach is granted only outside away-team mode, where SetUp raises the flag, and for
    // one step only: the flag drops whether or not this step hits.
    const float extra = m_isFirstFrame ? c_firstStepBackLength : 0.0f;
    m_isFirstFrame = false;
    const engine::Vector3 d = PositionConverter::NavMeshDirectionToWorldDirection(m_directionLocal);
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 position = transform.GetPosition();
    const float stepLength = m_speed * dt;
    const int32_t mask =
        m_team == OnBoardTarget::TargetTeam::EnemyTeam ? m_enemySourceTeamLayerMask : m_playerSourceTeamLayerMask;
    // The ray starts one step behind the shot, plus the extra reach, and ends one step ahead. At
    // speed 20 and a dt of 0.02 a step is 0.4, so the first ray runs from 1.0 behind to 0.4 ahead,
    // 1.4 in all, and later ones from 0.4 behind to 0.4 ahead.
    const engine::Vector3 rayStart = position - d * (extra + stepLength);
    const int count =
        engine::Physics::RaycastNonAlloc(engine::Ray(rayStart, d), s_tmpBuffer, extra + 2.0f * stepLength, mask);

    const engine::RaycastHit* taken = nullptr;
    DamageReceiver* receiver = nullptr;
    for (int i = 0; i < count; ++i) {
        const engine::Collider* collider = s_tmpBuffer[i].GetCollider();
        if (!collider) continue;
        DamageReceiver* r = DamageReceiver::On(*collider);
        // Dropped before the distances are compared, so an outside collider cannot hide a hit
        // behind it. A collider without a receiver stays in and counts as a wall.
        if (r && r->IsExternalCollider()) continue;
        // Searches for the smallest distance, so the choice does not rest on the order of the
        // buffer. The receiver is stored together with the hit, null for a wall, and so cannot
        // belong to a collider farther off.
        if (!taken || s_tmpBuffer[i].distance < taken->distance) {
            taken = &s_tmpBuffer[i];
            receiver = r;
        }
    }
    if (!taken) {
        transform.SetPosition(position + d * stepLength);
        return false;
    }

    // The hit's distance runs from the ray's start, which lies behind the shot: the impact is there,
    // not that far beyond the shot (which would put it on the far side of a wall).
    transform.SetPosition(rayStart + d * taken->distance);
    CharacterAvatar* from = m_fromCharacter.Get();
    const DamageTeam team = SourceTeam(m_team);
    if (receiver) {
        DamageHitInfo hit;
        hit.m_hasUVs = true;
        hit.m_sourcePosition = transform.GetPosition();
        hit.m_surfaceNormal = taken->normal;
        hit.m_uv = taken->textureCoord;
        DamageInformation info;
        info.m_damageType = DamageType::DirectOnly;
        info.m_damageSource = DamageSource::InternalWeapon;
        info.m_splashSize = 0.0f;
        // Equal maximum and minimum: a direct hit deals the full damage without falloff. The wall
        // splash below ranges from the full damage down to zero.
        info.m_maxDamage = m_damage;
        info.m_minDamage = m_damage;
        info.m_damageTeam = team;
        info.m_effectHintType = EffectHintType::EnergyType;
        info.m_fromCharacter = from;
        receiver->DoDirectDamage(hit, info);
        PlaceEffect(false);
    } else {
        PlaceEffect(true);
        DamageInformation info;
        info.m_damageType = DamageType::DirectOnly;
        info.m_damageSource = DamageSource::InternalWeapon;
        info.m_splashSize = c_wallSplashSize;
        info.m_maxDamage = m_damage;
        info.m_minDamage = 0.0f;
        info.m_damageTeam = team;
        info.m_effectHintType = EffectHintType::NoEffect;
        info.m_fromCharacter = from;
        DamageSphere::DoSphereDamageSecondary(transform.GetPosition(), info, c_wallSplashSize, nullptr,
                                              DamageLayers::Get().ForTeam(team));
    }
    // Must come last: the effect and the splash read this object's transform, and once returned it
    // may be handed out for another shot.
    Finish();
    return true;
}

// Without a type, a pool or a template there is simply no effect; the damage does not depend on
// it.
void OnBoardProjectile::PlaceEffect(bool wall) const {
    if (!m_projectileType) return;
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return;
    int32_t id = 0;
    const PoolTemplate& prefab =
        wall ? m_projectileType->GetImpactWallPrefab(id) : m_projectileType->GetImpactOtherPrefab(id);
    if (!prefab.IsSet()) return;
    engine::GameObject* effect = pools->GetFromPoolNoReparent(prefab, id);
    if (!effect) return;
    const engine::Transform& own = GetGameObject().GetTransform();
    // Shares the shot's parent, so the effect moves along with the ship. Position and rotation
    // follow the parenting and overwrite whatever the pooled object had before.
    effect->GetTransform().SetParent(own.GetParent(), true);
    effect->GetTransform().SetPosition(own.GetPosition());
    effect->GetTransform().SetRotation(own.GetRotation());
}

// Without a pool manager, switching the object off ends the flight, as OnDisable takes it off the
// update list.
void OnBoardProjectile::Finish() {
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}
