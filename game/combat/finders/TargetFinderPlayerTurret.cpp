/*
 * Scores the manager's enemy list to pick the record a turret should aim at, and hands the pick to
 * the station as position, heading and velocity. A choosing pass first fixes its inputs in a View,
 * then gathers candidates in runs, turns their offsets into yaw and pitch in the turret's frame,
 * and scores them. The same inlined helpers serve the public one-record methods, so both ways
 * judge alike. Setup supplies the limits those helpers read, and the last pick feeds back as a
 * bonus in the next pass.
 */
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
// With min above max the range runs through +-180: 170 to -170 accepts 175 and -175 and rejects 0.
// Both ends are included.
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
    // m_calc runs from 0 to 3, so an m_index outside that range never matches and Tick would make
    // no choice.
    if (m_calc == m_index) DoTargetUpdate();
    m_calc = (m_calc + 1) % 4;
}

// Leaves out untouched when nothing is chosen, so the result must be tested before out is read.
bool TargetFinderPlayerTurret::GetBestTarget(TurretTarget& out) const {
    const TargetIdentifier* best = GetBestTarget();
    if (!best) return false;
    out.m_position = best->GetPosition();
    out.m_forward = best->GetMainTransform().GetForward();
    out.m_velocity = best->GetVelocity();
    out.m_predictVelocity = best->GetPredictVelocity();
    return true;
}

// X bounds apply to yaw and Y bounds to pitch, in degrees. The limits arrive maximum first but the
// zone minimum first; a swapped zone pair raises no error and is read as a range that wraps.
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

namespace {
// The angle tests, inlined into the choosing loop: an out-of-line call per candidate costs as
// much as the tests themselves.
[[gnu::always_inline]] inline bool InNoFireZone(const TargetFinderPlayerTurret& f, float angX, float angY) {
    return InRange(angX, f.m_noFireMinX, f.m_noFireMaxX) && InRange(angY, f.m_noFireMinY, f.m_noFireMaxY);
}
// The turret-local yaw and pitch of a world offset, in degrees.
[[gnu::always_inline]] inline void LocalAngles(const engine::Matrix4x4& worldToLocal, const engine::Vector3& delta,
                                               float& yaw, float& pitch) {
    // The matrix's direction product, written out so it inlines (the same sums in the same order).
    const float* m = worldToLocal.m;
    // Only the rotation part is applied, since delta is already an offset; adding the translation
    // column would shift the angles.
    const engine::Vector3 v{m[0] * delta.x + m[4] * delta.y + m[8] * delta.z,
                            m[1] * delta.x + m[5] * delta.y + m[9] * delta.z,
                            m[2] * delta.x + m[6] * delta.y + m[10] * delta.z};
    // No wrap needed: atan2 in degrees stays within +-180 (float pi times the factor rounds to 180).
    yaw = std::atan2(v.x, v.z) * c_radToDeg;
    // The sign is flipped, so a target above has a negative pitch: 100 up at a horizontal distance
    // of 100 gives -45. The root is not negative, which keeps pitch within +-90.
    pitch = std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)) * c_radToDeg;
}
// The limits include their bounds and, unlike the zone, do not wrap. The two results are
// independent: a record can be within the limits and in the zone at once.
[[gnu::always_inline]] inline void ClassifyAngles(const TargetFinderPlayerTurret& f, float yaw, float pitch,
                                                  bool& inNoFireZone, bool& outOfValidAngles) {
    inNoFireZone = InNoFireZone(f, yaw, pitch);
    outOfValidAngles =
        yaw > f.m_maxRotationX || yaw < f.m_minRotationX || pitch > f.m_maxRotationY || pitch < f.m_minRotationY;
}
[[gnu::always_inline]] inline void FiringAngles(const TargetFinderPlayerTurret& f,
                                                const engine::Matrix4x4& worldToLocal, const engine::Vector3& delta,
                                                bool& inNoFireZone, bool& outOfValidAngles) {
    float yaw = 0.0f;
    float pitch = 0.0f;
    LocalAngles(worldToLocal, delta, yaw, pitch);
    ClassifyAngles(f, yaw, pitch, inNoFireZone, outOfValidAngles);
}
}  // namespace

bool TargetFinderPlayerTurret::CheckNoFireZone(float angX, float angY) const {
    return !InNoFireZone(*this, angX, angY);
}

void TargetFinderPlayerTurret::IsWithinFiringAngles(const engine::Matrix4x4& worldToLocal, const engine::Vector3& delta,
                                                    bool& inNoFireZone, bool& outOfValidAngles) const {
    FiringAngles(*this, worldToLocal, delta, inNoFireZone, outOfValidAngles);
}

// The choosing loop makes these two tests itself so that it can keep the length; a change to the
// rule here has to be made there as well.
bool TargetFinderPlayerTurret::DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& here) const {
    return (tid.GetPosition() - here).Magnitude() < m_maxVisibilityRange && !tid.IsStealthed();
}

// The braces fill View in member order. Offsets start at the aim node, while angles are taken in
// the frame of the finder's own transform.
TargetFinderPlayerTurret::View TargetFinderPlayerTurret::MakeView(const TargetIdentifier* priorityTag) const {
    return {AimNode(m_basicAimForwardNode).GetPosition(),
            m_keptWorldToLocal.InverseOf(GetTransform().GetLocalToWorldMatrix()),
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
[[gnu::always_inline]] inline float ScoreFromAngles(const TargetFinderPlayerTurret& finder,
                                                    const TargetIdentifier& record,
                                                    const TargetFinderPlayerTurret::View& view,
                                                    const engine::Vector3& delta, float u, float yaw, float pitch) {
    bool inZone = false;
    bool outOfAngles = false;
    ClassifyAngles(finder, yaw, pitch, inZone, outOfAngles);
    const bool within = !outOfAngles;
    // A record practically at the origin has no direction; the zero vector makes both facing terms
    // 0 instead of dividing by nearly 0.
    const engine::Vector3 unit = u > 1e-5f ? delta / u : engine::Vector3{};

    // An ordinary record at 100, dead ahead of both directions, within the limits and outside the
    // zone, gets 1 + 2 + 1.5 + 2 + 3 = 9.5. Being the current choice adds 1.5 and the priority tag
    // 5.
    float score = inZone ? 0.0f : 1.0f;
    if (within) score += record.IsHighPriority() ? 4.0f : 2.0f;
    score += 1.5f * Clamp01(engine::Vector3::Dot(view.m_currentForward, unit));
    score += 2.0f * Clamp01(engine::Vector3::Dot(view.m_preferredForward, unit));
    if (&record == view.m_current && u < 750.0f) score += 1.5f;
    // At most one band applies. A record at 100 within the limits but in the zone fails this test
    // and falls to the 2 points of the next; outside the limits it gets 1.5.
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
    float yaw = 0.0f;
    float pitch = 0.0f;
    LocalAngles(view.m_worldToLocal, delta, yaw, pitch);
    return ScoreFromAngles(*this, record, view, delta, u, yaw, pitch);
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
    // A run of candidates is gathered, then their angles found, then scored, each step its own
    // loop over plain arrays on the stack: the angle loop keeps little alive across its calls, and
    // choosing allocates nothing.
    std::array<TargetIdentifier*, c_runLength> records;
    std::array<engine::Vector3, c_runLength> deltas;
    std::array<float, c_runLength> lengths;
    std::array<float, c_runLength> yaws;
    std::array<float, c_runLength> pitches;
    const TargetManager::TargetList& enemies = manager->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    // Only the gathering loop advances next, so each run resumes where the last stopped: 150
    // accepted records make runs of 64, 64 and 22. A run may come out empty, and the two loops
    // after it then do nothing.
    for (size_t next = 0; next < enemies.size();) {
        size_t count = 0;
        for (; next < enemies.size() && count < c_runLength; ++next) {
            TargetIdentifier* record = enemies[next];
            if (!record->IsTagged() || record->IsStealthed() || !record->CanTargetFromPosition(origin)) continue;
            const engine::Vector3 delta = RecordPosition(*record) - origin;
            // The visibility check's distance test, its length kept for the score.
            const float u = delta.Magnitude();
            // Negating the less-than also skips a NaN length.
            if (!(u < m_maxVisibilityRange)) continue;
            records[count] = record;
            deltas[count] = delta;
            lengths[count] = u;
            ++count;
        }
        for (size_t k = 0; k < count; ++k) LocalAngles(view.m_worldToLocal, deltas[k], yaws[k], pitches[k]);
        for (size_t k = 0; k < count; ++k) {
            const float score = ScoreFromAngles(*this, *records[k], view, deltas[k], lengths[k], yaws[k], pitches[k]);
            // The first candidate is taken whatever its score; after that a tie leaves the earlier
            // record in place.
            if (!best || score > bestScore) {
                best = records[k];
                bestScore = score;
            }
        }
    }
    m_bestTarget = best;
}
