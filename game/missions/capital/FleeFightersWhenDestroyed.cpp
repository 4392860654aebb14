/*
 * One handler listens to the mothership and to each listed frigate, and on any of their events it
 * checks them all again. The order in which they fall therefore does not matter: the last one
 * finds nobody standing and sends the enemies off. OnDestroy takes back the subscriptions made in
 * Start.
 */
#include "game/missions/capital/FleeFightersWhenDestroyed.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/missions/capital/EnemyMothership.h"

VX_REGISTER_COMPONENT(FleeFightersWhenDestroyed);

void FleeFightersWhenDestroyed::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mothership", m_mothership);
    engine::Field(v, "m_frigates", m_frigates);
}

void FleeFightersWhenDestroyed::Start() {
    if (EnemyMothership* mothership = m_mothership.Get())
        mothership->OnMothershipDestroyed.Subscribe(this, &FleeFightersWhenDestroyed::OnCapitalShipDestroyed);
    for (const auto& handle : m_frigates)
        if (ReravidFrigate* frigate = handle.Get())
            frigate->OnFrigateDestroyed.Subscribe(this, &FleeFightersWhenDestroyed::OnCapitalShipDestroyed);
}

void FleeFightersWhenDestroyed::OnDestroy() {
    if (EnemyMothership* mothership = m_mothership.Get())
        mothership->OnMothershipDestroyed.Unsubscribe(this, &FleeFightersWhenDestroyed::OnCapitalShipDestroyed);
    for (const auto& handle : m_frigates)
        if (ReravidFrigate* frigate = handle.Get())
            frigate->OnFrigateDestroyed.Unsubscribe(this, &FleeFightersWhenDestroyed::OnCapitalShipDestroyed);
}

// A watched ship whose object is gone counts as destroyed.
void FleeFightersWhenDestroyed::OnCapitalShipDestroyed() {
    if (const EnemyMothership* mothership = m_mothership.Get(); mothership && !mothership->IsDestroyed()) return;
    // With the mothership and one of two frigates down, the other frigate ends the call here; its
    // own event brings the next check.
    for (const auto& handle : m_frigates)
        if (const ReravidFrigate* frigate = handle.Get(); frigate && !frigate->IsDestroyed()) return;
    const TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    // The targets are copied into handles first, so the loop below stays valid if a fleeing enemy
    // leaves the registry or is destroyed meanwhile.
    std::vector<engine::Handle<TargetIdentifier>> enemies;
    for (TargetIdentifier* t : targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam)) enemies.emplace_back(t);
    // Targets without this playlist are on the enemy list too and are passed over.
    for (const auto& handle : enemies)
        if (TargetIdentifier* enemy = handle.Get())
            if (auto* playlist = enemy->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>())
                playlist->Flee();
}
