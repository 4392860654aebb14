#include "game/control/tips/TopBarMissionTip.h"

#include <utility>

#include "engine/core/GameObject.h"

TopBarMissionTip::TopBarMissionTip(Condition condition, ObjectGetter getter, std::string identifier,
                                   TopBarRequestPtr request, bool dontTimeOut)
    : m_shouldShowEvalFunc(std::move(condition)),
      m_getAdditionalPointerObject(std::move(getter)),
      m_identifier(std::move(identifier)),
      m_request(std::move(request)),
      m_dontTimeOut(dontTimeOut) {
    m_request->AddPointerHint(TopBarPointerHint());
    m_pointerHint = m_request->GetPointerHints().size() - 1;
}

void TopBarMissionTip::LiteUpdate(bool shown, float deltaTime) {
    if (shown) m_secondsShownForThisMission += deltaTime;
}

void TopBarMissionTip::Update(bool shown, float deltaTime, TopBarRequestQueue* queue) {
    LiteUpdate(shown, deltaTime);
    const float t = m_secondsShownForThisMission;
    // The campaign's show time counts this mission's too: a tip queued with seconds left of its
    // campaign budget goes once they are spent, not only at the mission's budget.
    const bool campaignBudgetSpent = m_secondsShownForEver + t >= c_lifetimeBudget;
    if (m_isCurrentlyQueued) {
        if (((t > c_missionBudget || campaignBudgetSpent) && !m_dontTimeOut) || !EvaluateCondition()) {
            Remove();
            return;
        }
    } else {
        const bool withinBudget = (t < c_missionBudget && !campaignBudgetSpent) || m_dontTimeOut;
        if (!withinBudget) return;
        if (!queue || !EvaluateCondition()) return;
        queue->RegisterRequest(m_request);
        m_isCurrentlyQueued = true;
    }
    if (m_getAdditionalPointerObject) AimPointer(m_getAdditionalPointerObject());
}

void TopBarMissionTip::Remove() {
    if (!m_isCurrentlyQueued) return;
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find()) queue->RemoveRequest(m_request);
    m_isCurrentlyQueued = false;
}

engine::GameObject* TopBarMissionTip::GetPointedObject() const {
    return m_request->GetPointerHints()[m_pointerHint].m_pointerPointAt.Get();
}

void TopBarMissionTip::AimPointer(engine::GameObject* target) {
    if (GetPointedObject() == target) return;
    TopBarPointerHint& hint = m_request->m_pointerHints[m_pointerHint];
    hint.m_pointerPointAt = target;
    // An arrow copies its hint when raised: one on display is told of the new target.
    if (TopBarHintArrows* arrows = TopBarHintArrows::Find()) arrows->RetargetPointer(hint);
}
