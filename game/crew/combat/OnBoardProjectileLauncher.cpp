/*
 * Turns a trigger pull into a shot in flight. Both forms of Fire end in the static Launch, the
 * shorter one after taking its direction from the fire origin; Launch also works without a
 * launcher, given a type and a place. It takes an object from the pool, parents it, places it and
 * only then sets up the projectile. Callers must expect null, which means that no projectile was
 * set up.
 */
#include "game/crew/combat/OnBoardProjectileLauncher.h"

#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/combat/OnBoardProjectile.h"
#include "game/crew/combat/OnBoardProjectileType.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(OnBoardProjectileLauncher);

void OnBoardProjectileLauncher::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_projectileType", m_projectileType);
    engine::Field(v, "m_fireOriginTransform", m_fireOriginTransform);
    engine::Field(v, "m_voice", m_voice);
    engine::Field(v, "m_fireDelay", m_fireDelay);
}

OnBoardProjectile* OnBoardProjectileLauncher::Fire(OnBoardTarget::TargetTeam forTeam, CharacterAvatar* fromCharacter,
                                                   float multiplier) {
    const engine::Transform* origin = m_fireOriginTransform.Get();
    // A gun without a fire origin fires from its own transform; the other form falls back in the
    // same way for the position.
    if (!origin) origin = &GetGameObject().GetTransform();
    return Fire(forTeam, fromCharacter, multiplier, origin->GetForward());
}

OnBoardProjectile* OnBoardProjectileLauncher::Fire(OnBoardTarget::TargetTeam forTeam, CharacterAvatar* fromCharacter,
                                                   float multiplier, const engine::Vector3& worldDirection) {
    const engine::Transform* origin = m_fireOriginTransform.Get();
    if (!origin) origin = &GetGameObject().GetTransform();
    OnBoardProjectile* shot =
        Launch(m_projectileType, origin->GetPosition(), worldDirection, forTeam, fromCharacter, multiplier);
    static const std::string kShotSound = "ONBOARD_PHASERIFLE_SMALL01";  // built once, not per shot
    engine::Audio::PostEvent(kShotSound, m_voice.Get());
    return shot;
}

OnBoardProjectile* OnBoardProjectileLauncher::Launch(const OnBoardProjectileType* type,
                                                     const engine::Vector3& worldPosition,
                                                     const engine::Vector3& worldDirection,
                                                     OnBoardTarget::TargetTeam forTeam, CharacterAvatar* fromCharacter,
                                                     float multiplier) {
    PoolManager* pools = PoolManager::Instance();
    // This and the template check come before the pool is asked, so a launch that cannot succeed
    // takes no object out.
    if (!type || !pools) return nullptr;
    // GetPrefab writes the pool identity into this while it returns the template, so it has to run
    // before the pool call that needs both.
    int32_t id = 0;
    const PoolTemplate& prefab = type->GetPrefab(id);
    if (!prefab.IsSet()) return nullptr;
    engine::GameObject* object = pools->GetFromPoolNoReparent(prefab, id);
    if (!object) return nullptr;
    engine::Transform* parent = nullptr;
    // The parent is what the shot is carried along by. With neither an away-team level nor a ship
    // it stays null, and the shot then flies without one.
    if (AwayTeamModeState::IsAwayTeamMode()) {
        parent = AwayTeamLevelLink::GetLevelTransform();
    } else if (ShipSystems* ship = PositionConverter::GetShipSystems()) {
        parent = ship->GetLooseItemsTransform();
    }
    if (parent) pools->MakeRoomUnder(parent->GetGameObject(), prefab);
    object->GetTransform().SetParent(parent, true);
    // Set after the parenting and in world space, so the parent's own offset does not shift the
    // muzzle point.
    object->GetTransform().SetPosition(worldPosition);
    OnBoardProjectile* shot = object->GetComponent<OnBoardProjectile>();
    // SetUp expects the direction in the nav mesh's frame, hence the conversion here. It does not
    // touch the position, which therefore has to be in place already.
    if (shot)
        shot->SetUp(forTeam, type, PositionConverter::WorldDirectionToNavMeshDirection(worldDirection), fromCharacter,
                    multiplier);
    return shot;
}
