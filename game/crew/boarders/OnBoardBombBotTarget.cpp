/*
 * Offers a spot in the scene to bomb bots by staying on the target manager's list from enable to
 * disable, and remembers which avatar has been assigned to it.
 */
#include "game/crew/boarders/OnBoardBombBotTarget.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(OnBoardBombBotTarget);

void OnBoardBombBotTarget::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_navMeshArea", m_navMeshArea); }

void OnBoardBombBotTarget::OnEnable() {
    if (OnBoardTargetManager* manager = OnBoardTargetManager::Instance()) manager->RegisterBombBotTarget(this);
}

void OnBoardBombBotTarget::OnDisable() {
    // Disabling can happen during teardown, so the manager is asked for without fetching it; if
    // there is none, there is no list to leave.
    if (OnBoardTargetManager* manager = OnBoardTargetManager::InstanceDontFetch()) manager->RemoveBombBotTarget(this);
}

engine::Vector3 OnBoardBombBotTarget::GetLocalPosition() const {
    return PositionConverter::WorldToNavMeshPoint(GetGameObject().GetTransform().GetPosition());
}

// An earlier assignment is not checked, so the last caller wins. Ask GetBombBotAssigned first.
void OnBoardBombBotTarget::SetBombBotAssigned(CharacterAvatar* avatar) { m_bombBotAssigned = avatar; }
CharacterAvatar* OnBoardBombBotTarget::GetBombBotAssigned() const { return m_bombBotAssigned.Get(); }
NavMeshArea* OnBoardBombBotTarget::GetNavMeshArea() const { return m_navMeshArea.Get(); }
