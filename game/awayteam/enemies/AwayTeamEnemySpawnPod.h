// A lift shaft that raises a small group of enemies into an away level: each spawn is placed at
// its own start point inside the shaft and walks out to its own entry point. A pod is busy while
// its lift runs; a light counts down before the pod is used.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class GameObject;
class Template;
}  // namespace engine
class AwayTeamPatrolPath;

class AwayTeamEnemySpawnPod : public engine::Component {
public:
    static constexpr float c_liftOpenExtra = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void Tick(float deltaTime);

    // At most the pod's capacity; none while the pod is busy.
    virtual std::vector<engine::GameObject*> SpawnCustom(const engine::Template* enemy, AwayTeamPatrolPath* patrol,
                                                         int count);
    std::vector<engine::GameObject*> Spawn(int count);
    // The countdown light for progress t (0 is off).
    void SetSpawnT(float t);
    bool CanSpawn() const { return !m_isSpawning; }
    // Start points and entry points pair up; the shorter list bounds what the pod can hold.
    int GetMaxSpawns() const;
    void ShutdownAnimator();
    // Empty when the pod can raise what it promises: an enemy to raise and, per seat, a start
    // point paired with an entry point.
    std::string CheckContent() const;

    engine::Template* m_templateToSpawn = nullptr;
    engine::Handle<AwayTeamPatrolPath> m_defaultPatrol;
    std::vector<engine::Handle<engine::Transform>> m_startPosition;
    std::vector<engine::Handle<engine::Transform>> m_walkPosition;
    engine::Handle<engine::Transform> m_parentingTransform;
    engine::Handle<engine::Animator> m_animator;
    float m_liftDelayTime = 1.0f;
    engine::Handle<engine::Animator> m_countdownAnimator;
    engine::AnimationCurve m_lightFlashSpeed;
    bool m_isSpawning = false;

protected:
    void StartLift();

private:
    void SetOpen(bool open) const;
    float m_liftTimer = 0.0f;
};
