/*
 * Sends an enemy along a sounding alarm's route and keeps the alarm informed of who is coming.
 * DoBegin takes an offset and registers the avatar with its walking distance, Run walks the route,
 * and Release gives both back. Until the first arrival each Run asks the alarm again whether this
 * enemy may come; after SetDidRespond that question is no longer put.
 */
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamRespondToAlarm.h"

#include "engine/core/Time.h"
#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/ship/navigation/PositionConverter.h"

using engine::Vector3;

namespace {

// An index outside the table, such as the -1 held before an offset is taken, gives no offset at
// all.
Vector3 RouteOffset(int index) {
    const auto& offsets = AwayTeamPatrolPath::DefaultOffsets();
    return index >= 0 && index < static_cast<int>(offsets.size()) ? offsets[static_cast<size_t>(index)] : Vector3{};
}

// Returns the index of the closest live point, or -1 if there is none. Squared distances are
// enough for comparing, and on a tie the earlier point stays. Points are converted first, so that
// from must be a nav mesh position too.
int NearestPoint(const std::vector<engine::Handle<engine::Transform>>& route, const Vector3& from) {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(route.size()); ++i) {
        const engine::Transform* t = route[static_cast<size_t>(i)].Get();
        if (!t) continue;
        const float d = (PositionConverter::WorldToNavMeshPoint(t->GetPosition()) - from).SqrMagnitude();
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

CharacterInstructionEnemyAwayTeamRespondToAlarm::CharacterInstructionEnemyAwayTeamRespondToAlarm(
    CharacterAvatar* character, EnemyAwayTeamController* controller, AwayTeamAlarm* alarm)
    : CharacterInstructionBase(character), m_controller(controller), m_awayTeamAlarm(alarm) {}

void CharacterInstructionEnemyAwayTeamRespondToAlarm::DoBegin() {
    AwayTeamAlarm* alarm = m_awayTeamAlarm.Get();
    const EnemyAwayTeamController* controller = m_controller.Get();
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!alarm || !controller || !movement) return;
    // The walk starts at the route point nearest to the enemy, which need not be the first. The -1
    // of an empty route becomes 0.
    m_currentPatrolIndex = std::max(0, NearestPoint(alarm->GetPatrolPath(), controller->GetLocalPosition()));
    m_offsetIndex = alarm->TakePatrolOffset();
    // Measured to the point of interest rather than to the first route point, as in Run and in the
    // controller's own check, so the alarm compares like with like. It stays 0 if there is no such
    // point.
    float length = 0.0f;
    if (const engine::Transform* poi = alarm->GetPointOfInterest()) {
        CharacterMovementController::WalkPath path;
        movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(poi->GetPosition()), path);
        length = path.GetPathLength();
    }
    alarm->RegisterResponder(avatar, length);
    m_registered = true;
}

// Gives back only what DoBegin really took: the index and the flag tell, and clearing them makes a
// second call harmless. If the alarm is gone there is nobody to give anything back to.
void CharacterInstructionEnemyAwayTeamRespondToAlarm::Release() {
    AwayTeamAlarm* alarm = m_awayTeamAlarm.Get();
    if (!alarm) return;
    if (m_offsetIndex >= 0) alarm->ReturnPatrolOffset(m_offsetIndex);
    m_offsetIndex = -1;
    if (m_registered) alarm->RemoveResponder(GetAvatar());
    m_registered = false;
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamRespondToAlarm::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamRespondToAlarm::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    const EnemyAwayTeamController* controller = m_controller.Get();
    AwayTeamAlarm* alarm = m_awayTeamAlarm.Get();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!controller || !alarm || !movement) return InstructionBaseRunResult::IsFinished;
    OnBoardTargetFinderFieldOfView* finder = controller->GetTargetFinder();
    if (finder) finder->UpdateTarget(deltaTime);
    if (!alarm->IsAlarmOn()) return InstructionBaseRunResult::IsFinished;
    // Path and distance are worked out afresh on each Run until arrival, because the answer can
    // change as the enemy walks.
    if (!m_didRespond) {
        const engine::Transform* poi = alarm->GetPointOfInterest();
        if (!poi) return InstructionBaseRunResult::IsFinished;
        CharacterMovementController::WalkPath path;
        movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(poi->GetPosition()), path);
        if (!path.m_isValid || !alarm->CanRespondToAlarm(avatar, path.GetPathLength()))
            return InstructionBaseRunResult::IsFinished;
    }
    if (finder && finder->GetCurrentTarget()) return InstructionBaseRunResult::IsFinished;
    const auto& route = alarm->GetPatrolPath();
    const int count = static_cast<int>(route.size());
    // The node is also null when the point in this slot no longer exists, and the point of
    // interest then stands in for it.
    const engine::Transform* node =
        count > 0 ? route[static_cast<size_t>(m_currentPatrolIndex % count)].Get() : nullptr;
    // A route without points: the point of interest is the one place to go.
    if (!node) node = alarm->GetPointOfInterest();
    if (!node) return InstructionBaseRunResult::IsFinished;
    const Vector3 goal = PositionConverter::WorldToNavMeshPoint(node->GetPosition()) + RouteOffset(m_offsetIndex);
    if (!movement->WalkTowardsWithThresholdIsFinished(&movement->GetWalkPath(goal, m_cachedPath), 0.25f, this, true))
        return InstructionBaseRunResult::IsStillRunning;
    // Reaching the first goal counts as having responded, even if that is a route point and not
    // the point of interest itself.
    if (!m_didRespond) {
        alarm->SetDidRespond(avatar);
        m_didRespond = true;
    }
    // The route is a loop: with 3 points, index 2 is followed by 0.
    if (count > 0) m_currentPatrolIndex = (m_currentPatrolIndex + 1) % count;
    return InstructionBaseRunResult::IsStillRunning;
}
