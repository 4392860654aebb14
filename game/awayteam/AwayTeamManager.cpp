#include "game/awayteam/AwayTeamManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/doors/AwayTeamLevelLink.h"

VX_REGISTER_COMPONENT(AwayTeamManager);

bool AwayTeamManager::m_isAwayTeamMode = false;

void AwayTeamManager::Awake() { QuickFindSingleton(this); }

void AwayTeamManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_walkCollider", m_walkCollider);
    engine::Field(v, "m_levelTransform", m_levelTransform);
}

// Without an authored root the level is the manager's own object.
engine::Transform* AwayTeamManager::GetLevelTransform() const {
    engine::Transform* t = m_levelTransform.Get();
    return t ? t : &GetTransform();
}

namespace {
bool IsAwayTeamOut() { return AwayTeamManager::m_isAwayTeamMode; }
WalkCollider* LevelWalkCollider() {
    AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
    return manager ? manager->m_walkCollider.Get() : nullptr;
}
const bool s_queriesInstalled =
    (AwayTeamModeState::SetQuery(&IsAwayTeamOut), AwayTeamLevelLink::SetWalkColliderQuery(&LevelWalkCollider), true);
}  // namespace
