/*
 * Keeps a bombable site listed with the target manager for as long as its system can be targeted,
 * and answers what a planter needs to know about it. Tick compares the wanted state with
 * m_isRegistered and calls the manager only on a change. A site without a system counts as
 * targetable throughout.
 */
#include "game/crew/boarders/OnBoardBombTarget.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/ship/systems/IShipSystemHealth.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(OnBoardBombTarget);

void OnBoardBombTarget::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_systemHealthOptional", m_systemHealthOptional);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
    engine::Field(v, "m_validBombPrefabs", m_validBombPrefabs);
    engine::Field(v, "m_systemName", m_systemName);
}

void OnBoardBombTarget::Tick() {
    const IShipSystemHealth* health = m_systemHealthOptional.Get();
    const bool shouldRegister = !health || health->IsTargetable();
    if (shouldRegister == m_isRegistered) return;
    OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    // Leaves before the flag changes, so registration is tried again on the next Tick.
    if (!manager) return;
    if (shouldRegister)
        manager->RegisterSystemBombableTarget(this);
    else
        manager->RemoveSystemBombableTarget(this);
    m_isRegistered = shouldRegister;
}

void OnBoardBombTarget::OnDestroy() {
    if (!m_isRegistered) return;
    if (OnBoardTargetManager* manager = OnBoardTargetManager::InstanceDontFetch())
        manager->RemoveSystemBombableTarget(this);
}

bool OnBoardBombTarget::IsTargetable() const {
    // Registration ignores these two, so a site with a bomb placed or being planted can still be
    // on the manager's list while this answers false.
    if (m_bombAtSite || m_bombBeingPlantedBy) return false;
    const IShipSystemHealth* health = m_systemHealthOptional.Get();
    return !health || health->IsTargetable();
}

engine::Vector3 OnBoardBombTarget::GetLocalPosition() const {
    return PositionConverter::WorldToNavMeshPoint(GetGameObject().GetTransform().GetPosition());
}

const PoolTemplate* OnBoardBombTarget::GetRandomValidBombPrefab() const {
    if (m_validBombPrefabs.empty()) return nullptr;
    // The upper bound is exclusive: three prefabs give index 0, 1 or 2. The pointer refers into
    // the vector and is good only while that stays unchanged.
    return &m_validBombPrefabs[engine::SharedRandom::Range(0, static_cast<int>(m_validBombPrefabs.size()))];
}

// While this handle points to a living avatar, IsTargetable turns other planters away.
void OnBoardBombTarget::SetIsBeingPlantingBy(CharacterAvatar* avatar) { m_bombBeingPlantedBy = avatar; }
CharacterAvatar* OnBoardBombTarget::GetIsBeingPlantedBy() const { return m_bombBeingPlantedBy.Get(); }

IShipSystemHealth* OnBoardBombTarget::GetSystemHealthAffected() const { return m_systemHealthOptional.Get(); }
NavMeshArea* OnBoardBombTarget::GetNavMeshArea() const { return m_navMeshArea.Get(); }
