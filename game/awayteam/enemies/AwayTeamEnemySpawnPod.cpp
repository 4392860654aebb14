/*
 * Raises a batch of enemies through a lift and keeps the pod busy until the lift's timer runs out.
 * Spawn fills in the pod's own template and patrol and hands over to SpawnCustom, which creates
 * the enemies, sends them walking and then calls StartLift. From there Tick counts m_liftTimer
 * down, closes the lift and clears m_isSpawning, the flag that refuses another batch in the
 * meantime. SetSpawnT drives a separate countdown animator but reads the same flag, so what it
 * shows depends on whether it is called before or after a spawn.
 */
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"

VX_REGISTER_COMPONENT(AwayTeamEnemySpawnPod);

void AwayTeamEnemySpawnPod::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_templateToSpawn", m_templateToSpawn);
    engine::Field(v, "m_defaultPatrol", m_defaultPatrol);
    engine::Field(v, "m_startPosition", m_startPosition);
    engine::Field(v, "m_walkPosition", m_walkPosition);
    engine::Field(v, "m_parentingTransform", m_parentingTransform);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_liftDelayTime", m_liftDelayTime);
    engine::Field(v, "m_countdownAnimator", m_countdownAnimator);
    engine::Field(v, "m_lightFlashSpeed", m_lightFlashSpeed);
}

// With 4 start points and 3 walk points this gives 3, so an index below the result is valid in
// both lists.
int AwayTeamEnemySpawnPod::GetMaxSpawns() const {
    return static_cast<int>(std::min(m_startPosition.size(), m_walkPosition.size()));
}

void AwayTeamEnemySpawnPod::OnEnable() {
    // Switched off mid-lift: the lift runs again from the start.
    if (m_isSpawning) StartLift();
}

void AwayTeamEnemySpawnPod::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AwayTeamEnemySpawnPod::Tick(float deltaTime) {
    if (!m_isSpawning) return;
    m_liftTimer -= deltaTime;
    if (m_liftTimer > 0.0f) return;
    SetOpen(false);
    m_isSpawning = false;
}

void AwayTeamEnemySpawnPod::StartLift() {
    m_isSpawning = true;
    // With the default delay of 1 the pod is busy for 4 seconds, while the walkers are given only
    // the 1 second as their delay.
    m_liftTimer = m_liftDelayTime + c_liftOpenExtra;
    SetOpen(true);
}

void AwayTeamEnemySpawnPod::SetOpen(bool open) const {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsOpen", open);
}

std::vector<engine::GameObject*> AwayTeamEnemySpawnPod::SpawnCustom(const engine::Template* enemy,
                                                                    AwayTeamPatrolPath* patrol, int count) {
    std::vector<engine::GameObject*> spawned;
    if (m_isSpawning || !enemy) return spawned;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content) return spawned;
    // A pod with fewer places than asked for raises only what it holds.
    count = std::min(count, GetMaxSpawns());
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    engine::Transform* root = manager ? manager->GetLevelTransform() : nullptr;
    for (int i = 0; i < count; ++i) {
        const engine::Transform* start = m_startPosition[static_cast<size_t>(i)].Get();
        const engine::Transform* end = m_walkPosition[static_cast<size_t>(i)].Get();
        // A seat without both points is skipped, not replaced: asking for 3 with seat 1 incomplete
        // raises two enemies, from seats 0 and 2.
        if (!start || !end) continue;
        engine::GameObject* object =
            content->Instantiate(*enemy, root ? &root->GetGameObject() : nullptr, GetGameObject().GetScene());
        if (!object) continue;
        // Parenting comes before placement, so the start point's pose is the last one written,
        // whatever the new parent did to it.
        if (engine::Transform* parent = m_parentingTransform.Get()) object->GetTransform().SetParent(parent, true);
        object->GetTransform().SetPositionAndRotation(start->GetPosition(), start->GetRotation());
        // Activation waits until parent and pose are set, so the enemy does not come alive at the
        // template's own position.
        object->SetActive(true);
        if (auto* controller = object->GetComponent<EnemyAwayTeamController>()) {
            controller->SetPatrolPath(patrol);
            controller->DoSpawnedWalk(*start, *end, m_liftDelayTime);
        }
        spawned.push_back(object);
    }
    // The lift runs even if no seat produced an enemy; only the early returns above leave the pod
    // free.
    StartLift();
    return spawned;
}

std::vector<engine::GameObject*> AwayTeamEnemySpawnPod::Spawn(int count) {
    return SpawnCustom(m_templateToSpawn, m_defaultPatrol.Get(), count);
}

void AwayTeamEnemySpawnPod::SetSpawnT(float t) {
    engine::Animator* animator = m_countdownAnimator.Get();
    if (!animator) return;
    // A lifting pod ignores t and shows the spawning state, so callers may keep passing 0 without
    // cutting it short.
    if (m_isSpawning) {
        animator->SetBool("IsSpawning", true);
        animator->SetBool("IsCountingDown", false);
        animator->SetFloat("CountdownSpeed", 0.0f);
        return;
    }
    animator->SetBool("IsSpawning", false);
    const float speed = m_lightFlashSpeed.Evaluate(t);
    // Zero is tested apart from the curve, which may give a positive speed at 0. If the curve
    // gives 2 at t = 0.5 the light counts down at speed 2; at t = 0 it is off.
    const bool counting = t != 0.0f && speed > 0.0f;
    animator->SetBool("IsCountingDown", counting);
    animator->SetFloat("CountdownSpeed", counting ? speed : 0.0f);
}

void AwayTeamEnemySpawnPod::ShutdownAnimator() {
    if (engine::Animator* animator = m_countdownAnimator.Get()) {
        animator->SetBool("IsSpawning", false);
        animator->SetBool("IsCountingDown", false);
    }
}

std::string AwayTeamEnemySpawnPod::CheckContent() const {
    if (!m_templateToSpawn) return "has no enemy to raise";
    // Equal sizes are settled first, so the loop below can index both lists with one counter.
    if (m_startPosition.size() != m_walkPosition.size())
        return "has " + std::to_string(m_startPosition.size()) + " start points for " +
               std::to_string(m_walkPosition.size()) + " entry points";
    for (size_t i = 0; i < m_startPosition.size(); ++i)
        if (!m_startPosition[i].Get() || !m_walkPosition[i].Get())
            return "seat " + std::to_string(i) + " is missing a point";
    return {};
}
