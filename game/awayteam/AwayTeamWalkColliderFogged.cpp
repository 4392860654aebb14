/*
 * Redirects touches on a fogged floor to a doorway: each touched point is replaced by the nearest
 * usable entry position before ContextControl previews or orders the walk. Doorways are added
 * first, then switched one by one, and SetAllConnectorsSet must follow to refresh the summary that
 * OnTouch checks. A second switch, SetCanAllowHoverOrClick, gates the handlers as well and ends a
 * running hover or press when it closes.
 */
#include "game/awayteam/AwayTeamWalkColliderFogged.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/awayteam/AwayFloorTouch.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(AwayTeamWalkColliderFogged);

void AwayTeamWalkColliderFogged::VisitFields(engine::FieldVisitor& v) { UISelectable::VisitFields(v); }

void AwayTeamWalkColliderFogged::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void AwayTeamWalkColliderFogged::OnDisable() {
    // Uses the lookup that does not create, so that disabling during shutdown does not bring a new
    // manager into being.
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    UISelectable::OnDisable();
}

// The three lists grow together and share one index, which is the order of the calls. That index
// is what SetConnectorActiveOnOneSide expects.
void AwayTeamWalkColliderFogged::AddConnector(engine::Component* connector, engine::Transform* entryPosition) {
    m_connectorList.emplace_back(connector);
    m_enabledList.push_back(false);
    m_entryPositions.emplace_back(entryPosition);
}

void AwayTeamWalkColliderFogged::SetConnectorActiveOnOneSide(int index, bool enabled) {
    // An index out of range is ignored. The change affects GetNearestPoint at once, but OnTouch
    // only after SetAllConnectorsSet.
    if (index >= 0 && index < static_cast<int>(m_enabledList.size())) m_enabledList[index] = enabled;
}

void AwayTeamWalkColliderFogged::SetAllConnectorsSet() {
    m_isAllowedInternally = std::find(m_enabledList.begin(), m_enabledList.end(), true) != m_enabledList.end();
}

void AwayTeamWalkColliderFogged::SetCanAllowHoverOrClick(bool allowed) {
    // Repeating the current value does nothing, so a caller may set it every frame without hiding
    // the preview each time.
    if (allowed == m_canAllowHoverOrClick) return;
    m_canAllowHoverOrClick = allowed;
    if (allowed) return;
    // With the handlers now closed, a preview or press left standing would go stale, so both are
    // ended here.
    HoverOff();
    m_isDown = false;
}

// Compares squared distances in x and z only, which keeps the order without a square root. From
// (1, 0, 1), an entry at (4, 0, 1) scores 9 and one at (1, 7, 3) scores 4, so the second wins
// despite its height.
engine::Vector3 AwayTeamWalkColliderFogged::GetNearestPoint(const engine::Vector3& point) const {
    const engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < m_entryPositions.size(); ++i) {
        const engine::Transform* entry = m_entryPositions[i].Get();
        // Entries whose transform is gone are skipped like unusable ones.
        if (!m_enabledList[i] || !entry) continue;
        const engine::Vector3 at = entry->GetPosition();
        const float dx = at.x - point.x, dz = at.z - point.z;
        const float d = dx * dx + dz * dz;
        // The strict comparison keeps the earlier entry when two are equally near.
        if (!best || d < bestDistance) best = entry, bestDistance = d;
    }
    return best ? best->GetPosition() : engine::Vector3{};
}

// This floor has no area of its own and borrows the one of the manager's level-wide walk collider.
// The result is null while the manager or that collider is absent.
NavMeshArea* AwayTeamWalkColliderFogged::GetNavMeshArea() const {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    const WalkCollider* walk = manager ? manager->GetWalkCollider() : nullptr;
    return walk ? walk->GetNavMeshArea() : nullptr;
}

bool AwayTeamWalkColliderFogged::OnTouch(const engine::Touch& touch) {
    // All three conditions must hold: interaction enabled, a usable doorway at the last
    // SetAllConnectorsSet, and hovering or clicking allowed.
    if (!IsInteractionEnabled() || !m_isAllowedInternally || !m_canAllowHoverOrClick) return false;
    return away_floor_touch::Route(*this, touch, "AwayTeamWalkColliderFogged");
}

void AwayTeamWalkColliderFogged::SetCursorPos(const engine::Vector3& point) {
    if (!m_canAllowHoverOrClick) return;
    const engine::Vector3 nearest = GetNearestPoint(point);
    if (ContextControl* control = ContextControl::Instance()) {
        control->DoShowPath(nearest, GetNavMeshArea(), nearest, false);
        control->HideSecondPathPreview();
    }
    m_isHover = true;
}

void AwayTeamWalkColliderFogged::PressDown(const InteractionData& data) {
    if (!m_canAllowHoverOrClick) return;
    m_isDown = true;
    SetCursorPos(data.m_worldRaycastHitPosition);
}

void AwayTeamWalkColliderFogged::Drag(const InteractionData& data) {
    if (!m_canAllowHoverOrClick) return;
    UISelectable::Drag(data);
    SetCursorPos(data.m_worldRaycastHitPosition);
}

// A release here walks even when the press began elsewhere.
void AwayTeamWalkColliderFogged::PressUp(const InteractionData& data) {
    if (!m_canAllowHoverOrClick) return;
    // Worked out again from the release point, so the order goes to the doorway nearest to where
    // the finger lifts, not where it went down.
    const engine::Vector3 nearest = GetNearestPoint(data.m_worldRaycastHitPosition);
    if (ContextControl* control = ContextControl::Instance()) {
        control->DoShowPath(nearest, GetNavMeshArea(), nearest, true);
        control->DoAwayTeamWalk(nearest, GetNavMeshArea());
    }
}

void AwayTeamWalkColliderFogged::Release() {
    m_isDown = false;
    UISelectable::Release();
}

void AwayTeamWalkColliderFogged::HoverOff() {
    if (!m_isHover) return;
    if (ContextControl* control = ContextControl::Instance()) control->HidePathPreview();
    m_isHover = false;
}
