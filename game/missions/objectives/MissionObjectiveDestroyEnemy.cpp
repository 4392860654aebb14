/*
 * Runs two objectives that complete when one particular ship's hull is destroyed. They differ in
 * how they find the ship: one hides an authored ship at Start and places it after a delay, the
 * other polls a spawner's latest fighters. Either way the ship goes to the shared Watch, which
 * subscribes to the hull's destroy event, and that event sets the flag read by the state and the
 * health bar. RunUpdateCheck drives the search and returns early once Watch has been called.
 */
#include "game/missions/objectives/MissionObjectiveDestroyEnemy.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(MissionObjectiveDestroyEnemy);
VX_REGISTER_COMPONENT(MissionObjectiveDestroyEnemyFromSpawner);

void MissionObjectiveDestroyTargetShip::Start() {
    const AreaManager* areas = AreaManager::Instance();
    m_cachedArea = areas ? areas->GetCurrentArea() : nullptr;
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    m_cachedText =
        (catalogue ? catalogue->GetNamedText(m_objectiveText) : PreProcessedString::Missing())->GetProcessed();
}

void MissionObjectiveDestroyTargetShip::OnDestroy() {
    // The handle yields nothing if no ship was watched or the ship is gone, and then there is no
    // event left to detach from.
    if (const NonPlayerShip* ship = m_watched.Get())
        if (INonPlayerShipHull* hull = ship->GetShipHull()) hull->GetDestroyEvent().Unsubscribe(m_subscription);
    MissionObjectiveBase::OnDestroy();
}

float MissionObjectiveDestroyTargetShip::GetHealthBar() const {
    if (!m_spawnedEnemy) return 0.0f;
    if (m_destroyedEnemy) return 0.0f;
    const NonPlayerShip* ship = m_watched.Get();
    const INonPlayerShipHull* hull = ship ? ship->GetShipHull() : nullptr;
    return hull ? hull->GetHealthNormalised() : 0.0f;
}

// Sets the flag even for a null ship, because IsWatching is what stops the update checks from
// searching or placing again.
void MissionObjectiveDestroyTargetShip::Watch(NonPlayerShip* ship) {
    m_spawnedEnemy = true;
    m_watched = ship;
    INonPlayerShipHull* hull = ship ? ship->GetShipHull() : nullptr;
    if (hull)
        m_subscription = hull->GetDestroyEvent().Subscribe(this, &MissionObjectiveDestroyTargetShip::OnEnemyDestroyed);
}

void MissionObjectiveDestroyTargetShip::OnEnemyDestroyed(const DamageInformation*) { m_destroyedEnemy = true; }

// The shared parent has no VisitFields of its own, so each derived class visits m_objectiveText
// itself.
void MissionObjectiveDestroyEnemy::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_enemyShip", m_enemyShip);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_spawnDelay", m_spawnDelay);
}

void MissionObjectiveDestroyEnemy::Start() {
    // Keeps the authored ship out of play until PlaceEnemy activates it.
    if (NonPlayerShip* enemy = m_enemyShip.Get()) enemy->GetGameObject().SetActive(false);
    MissionObjectiveDestroyTargetShip::Start();
}

void MissionObjectiveDestroyEnemy::RunUpdateCheck() { Check(static_cast<float>(engine::Time::FixedDeltaTime())); }

void MissionObjectiveDestroyEnemy::Check(float dt) {
    if (IsWatching()) return;
    m_timeToSpawn += dt;
    // With a delay of 3.0 and steps of 0.5, the sixth call reaches 3.0 and places the enemy in
    // that same call.
    if (m_spawnDelay <= m_timeToSpawn) PlaceEnemy();
}

// The player ship stays where it is: the enemy arrives ahead of it.
void MissionObjectiveDestroyEnemy::PlaceEnemy() {
    NonPlayerShip* enemy = m_enemyShip.Get();
    Watch(enemy);
    if (!enemy) return;
    const TargetManager* targets = TargetManager::Instance();
    const TargetIdentifier* player = targets ? targets->GetPlayerShip() : nullptr;
    const engine::Transform* playerTransform = player ? &player->GetTransform() : nullptr;
    // Without a player ship the enemy is placed relative to the world origin along the default
    // forward.
    const engine::Vector3 forward = playerTransform ? playerTransform->GetForward() : engine::Vector3::Forward;
    const engine::Vector3 origin = player ? player->GetPosition() : engine::Vector3{};
    engine::GameObject& ship = enemy->GetGameObject();
    // A player at (10, 0, 0) facing (0, 0, 1) puts the enemy at (10, 0, 300), looking along (0, 0,
    // -1). This precedes SetActive, so the ship does not become active at its old position.
    ship.GetTransform().SetPositionAndRotation(origin + forward * c_spawnAhead,
                                               engine::Quaternion::LookRotation(-forward));
    ship.SetActive(true);
    SpawnedFighters::DoIntroMovement(ship, c_introDistance);
}

void MissionObjectiveDestroyEnemyFromSpawner::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_spawner", m_spawner);
}

void MissionObjectiveDestroyEnemyFromSpawner::RunUpdateCheck() {
    if (IsWatching()) return;
    const FighterSpawner* spawner = m_spawner.Get();
    // An empty list or an unresolved first entry just means trying again on the next check.
    if (!spawner || spawner->GetLastActionSpawnedFighters().empty()) return;
    const TargetIdentifier* first = spawner->GetLastActionSpawnedFighters().front().Get();
    if (!first) return;
    if (auto* ship = first->GetGameObject().GetComponent<NonPlayerShip>()) Watch(ship);
}
