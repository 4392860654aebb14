/*
 * Chooses a target on each tick in one of two ways: the player ship if it is visible, or the
 * outcome of a single pass over the enemy list. In that pass each eligible record is compared with
 * the running choice on distance and facing, so the result can depend on list order. The previous
 * choice is weighed as nearer, and when ahead as more ahead, which steadies the aim between near
 * equals.
 */
#include "game/combat/finders/TargetFinderTurret.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"

VX_REGISTER_COMPONENT(TargetFinderTurret);

void TargetFinderTurret::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetTypeToLookFor", m_targetTypeToLookFor);
    engine::Field(v, "m_onlyLookForPlayerShip", m_onlyLookForPlayerShip);
    engine::Field(v, "m_maxVisibilityRange", m_maxVisibilityRange);
    engine::Field(v, "m_basicAimForwardNode", m_basicAimForwardNode);
    engine::Field(v, "m_minDistance", m_minDistance);
}

bool TargetFinderTurret::DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& here) const {
    return (tid.GetPosition() - here).Magnitude() < m_maxVisibilityRange && !tid.IsStealthed() && !tid.ShouldIgnore();
}

void TargetFinderTurret::DoTargetUpdate() {
    const TargetManager* manager = TargetManager::Instance();
    const engine::Transform& aim = AimNode(m_basicAimForwardNode);
    const engine::Vector3 origin = aim.GetPosition();
    if (!manager) {
        m_bestTarget.Reset();
        return;
    }
    // This path tests visibility only: neither the tag, the targeting position nor the minimum
    // distance counts.
    if (m_onlyLookForPlayerShip) {
        TargetIdentifier* player = manager->GetPlayerShip();
        m_bestTarget = player && DoVisibilityCheck(*player, origin) ? player : nullptr;
        return;
    }
    const engine::Vector3 forward = UnitOrZero(aim.GetForward());
    const TargetIdentifier* previous = m_bestTarget.Get();
    TargetIdentifier* choice = nullptr;
    float bestD = 0.0f;
    float bestF = 0.0f;
    for (TargetIdentifier* record : manager->GetTargetList(TargetIdentifier::TargetType::EnemyTeam)) {
        if (!record->IsTagged() || !DoVisibilityCheck(*record, origin) || !record->CanTargetFromPosition(origin))
            continue;
        const engine::Vector3 delta = record->GetPosition() - origin;
        const float d = delta.Magnitude();
        const float f = engine::Vector3::Dot(forward, UnitOrZero(delta));
        const bool wasChosen = record == previous;
        // A previous choice 400 dead ahead counts as 260 with a facing of 1.3, so a record 150
        // dead ahead, with a facing of 1, is nearer but not more ahead and does not displace it.
        const float D = wasChosen ? 0.65f * d : d;
        const float F = wasChosen ? 1.3f * f : f;
        bool replace = false;
        if (!choice) {
            replace = d > m_minDistance;
        } else if (!choice->IsHighPriority() &&
                   ((D < bestD && F > bestF) || (D < bestD && f > bestF) || (d < bestD && F > bestF))) {
            replace = true;
        } else {
            // Distance does not displace a high-priority choice. It yields to another
            // high-priority record ahead or, when it lies behind itself, to any eligible record
            // ahead. An ordinary choice that held its own above faces the same test.
            replace = (record->IsHighPriority() || bestF < 0.0f) && f > 0.0f;
        }
        if (!replace) continue;
        choice = record;
        bestD = D;
        bestF = F;
    }
    m_bestTarget = choice;
}
