#include "game/combat/finders/TargetFinderPlayerTurret.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"

VX_REGISTER_COMPONENT(TargetFinderPlayerTurret);

namespace {
constexpr float c_radToDeg = 57.29577951308232f;
float Wrapped(float degrees) {
    if (degrees > 180.0f) return degrees - 360.0f;
    if (degrees < -180.0f) return degrees + 360.0f;
    return degrees;
}
bool InRange(float a, float min, float max) { return min > max ? (a >= min || a <= max) : (a >= min && a <= max); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void TargetFinderPlayerTurret::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetTypeToLookFor", m_targetTypeToLookFor);
    engine::Field(v, "m_maxVisibilityRange", m_maxVisibilityRange);
    engine::Field(v, "m_currentDirectionForward", m_currentDirectionForward);
    engine::Field(v, "m_alwaysPrioritiseDirection", m_alwaysPrioritiseDirection);
    engine::Field(v, "m_basicAimForwardNode", m_basicAimForwardNode);
    engine::Field(v, "m_index", m_index);
}

void TargetFinderPlayerTurret::Tick() {
    if (m_calc == m_index) DoTargetUpdate();
    m_calc = (m_calc + 1) % 4;
}

bool TargetFinderPlayerTurret::GetBestTarget(TurretTarget& out) const {
    const TargetIdentifier* best = GetBestTarget();
    if (!best) return false;
    out.m_position = best->GetPosition();
    out.m_forward = best->GetMainTransform().GetForward();
    out.m_velocity = best->GetVelocity();
    out.m_predictVelocity = best->GetPredictVelocity();
    return true;
}

void TargetFinderPlayerTurret::Setup(float maxRotationX, float minRotationX, float maxRotationY, float minRotationY,
                                     bool noFireZone, float noFireMinX, float noFireMaxX, float noFireMinY,
                                     float noFireMaxY) {
    m_maxRotationX = maxRotationX;
    m_minRotationX = minRotationX;
    m_maxRotationY = maxRotationY;
    m_minRotationY = minRotationY;
    m_noFireZone = noFireZone;
    m_noFireMinX = noFireMinX;
    m_noFireMaxX = noFireMaxX;
    m_noFireMinY = noFireMinY;
    m_noFireMaxY = noFireMaxY;
}

bool TargetFinderPlayerTurret::CheckNoFireZone(float angX, float angY) const {
    return !(InRange(angX, m_noFireMinX, m_noFireMaxX) && InRange(angY, m_noFireMinY, m_noFireMaxY));
}

void TargetFinderPlayerTurret::IsWithinFiringAngles(const engine::Matrix4x4& worldToLocal, const engine::Vector3& delta,
                                                    bool& inNoFireZone, bool& outOfValidAngles) const {
    const engine::Vector3 v = worldToLocal.MultiplyVector(delta);
    const float yaw = Wrapped(std::atan2(v.x, v.z) * c_radToDeg);
    const float pitch = Wrapped(std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)) * c_radToDeg);
    inNoFireZone = !CheckNoFireZone(yaw, pitch);
    outOfValidAngles = yaw > m_maxRotationX || yaw < m_minRotationX || pitch > m_maxRotationY || pitch < m_minRotationY;
}

bool TargetFinderPlayerTurret::DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& here) const {
    return (tid.GetPosition() - here).Magnitude() < m_maxVisibilityRange && !tid.IsStealthed();
}

TargetFinderPlayerTurret::View TargetFinderPlayerTurret::MakeView(const TargetIdentifier* priorityTag) const {
    return {AimNode(m_basicAimForwardNode).GetPosition(),
            GetTransform().GetWorldToLocalMatrix(),
            AimNode(m_currentDirectionForward).GetForward(),
            AimNode(m_alwaysPrioritiseDirection).GetForward(),
            priorityTag,
            m_bestTarget.Get()};
}

float TargetFinderPlayerTurret::Score(const TargetIdentifier& record, const View& view) const {
    const engine::Vector3 delta = record.GetPosition() - view.m_origin;
    return Score(record, view, delta, delta.Magnitude());
}

namespace {
// The score's arithmetic, inlined into the choosing loop.
[[gnu::always_inline]] inline float ScoreCandidate(const TargetFinderPlayerTurret& finder,
                                                   const TargetIdentifier& record,
                                                   const TargetFinderPlayerTurret::View& view,
                                                   const engine::Vector3& delta, float u) {
    bool inZone = false;
    bool outOfAngles = false;
    finder.IsWithinFiringAngles(view.m_worldToLocal, delta, inZone, outOfAngles);
    const bool within = !outOfAngles;
    const engine::Vector3 unit = u > 1e-5f ? delta / u : engine::Vector3{};

    float score = inZone ? 0.0f : 1.0f;
    if (within) score += record.IsHighPriority() ? 4.0f : 2.0f;
    score += 1.5f * Clamp01(engine::Vector3::Dot(view.m_currentForward, unit));
    score += 2.0f * Clamp01(engine::Vector3::Dot(view.m_preferredForward, unit));
    if (&record == view.m_current && u < 750.0f) score += 1.5f;
    if (u < 150.0f && within && !inZone)
        score += u < 50.0f ? 5.0f : 3.0f;
    else if (u < 500.0f && within)
        score += 2.0f;
    else if (u < 500.0f)
        score += 1.5f;
    else if (u < 750.0f)
        score += 1.0f;
    if (&record == view.m_priorityTag) score += within ? 5.0f : 1.0f;
    return score;
}
}  // namespace

float TargetFinderPlayerTurret::Score(const TargetIdentifier& record, const View& view, const engine::Vector3& delta,
                                      float u) const {
    return ScoreCandidate(*this, record, view, delta, u);
}

void TargetFinderPlayerTurret::DoTargetUpdate() {
    const TargetManager* manager = TargetManager::Instance();
    if (!manager) {
        m_bestTarget.Reset();
        return;
    }
    const View view = MakeView(manager->GetCurrentPriorityTag());
    const engine::Vector3& origin = view.m_origin;
    TargetIdentifier* best = nullptr;
    float bestScore = 0.0f;
    // A run of records is read first, then scored from the values read: the scoring loop works
    // on a plain array on the stack, so it pipelines, and choosing allocates nothing.
    struct Candidate {
        TargetIdentifier* record;
        engine::Vector3 delta;
    };
    std::array<Candidate, c_runLength> run;
    const TargetManager::TargetList& enemies = manager->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    for (size_t next = 0; next < enemies.size();) {
        size_t count = 0;
        for (; next < enemies.size() && count < run.size(); ++next) {
            TargetIdentifier* record = enemies[next];
            if (!record->IsTagged() || record->IsStealthed() || !record->CanTargetFromPosition(origin)) continue;
            run[count++] = {record, record->GetPosition() - origin};
        }
        for (size_t k = 0; k < count; ++k) {
            // The visibility check's distance test, its length kept for the score.
            const float u = run[k].delta.Magnitude();
            if (!(u < m_maxVisibilityRange)) continue;
            const float score = ScoreCandidate(*this, *run[k].record, view, run[k].delta, u);
            if (!best || score > bestScore) {
                best = run[k].record;
                bestScore = score;
            }
        }
    }
    m_bestTarget = best;
}
