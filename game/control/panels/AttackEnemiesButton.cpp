#include "game/control/panels/AttackEnemiesButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/combat/CharacterInstructionAwayTeamAttackEnemy.h"
#include "game/crew/combat/CharacterInstructionSeekNearestEnemy.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/interface/mission/AwayTeamModeState.h"

VX_REGISTER_COMPONENT(AttackEnemiesButton);

bool AttackEnemiesButton::IsAvailable(const CharacterAvatar&) const {
    const OnBoardTargetManager* targets = OnBoardTargetManager::Instance();
    return targets && !targets->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam).empty();
}

std::shared_ptr<InstructionBase> AttackEnemiesButton::MakeOrder(CharacterAvatar& character) const {
    // Out on a level the member fights whatever enemy it finds, engaged or not; aboard it seeks
    // out the nearest boarder.
    if (AwayTeamModeState::IsAwayTeamMode())
        return std::make_shared<CharacterInstructionAwayTeamAttackEnemy>(&character, false);
    return std::make_shared<CharacterInstructionSeekNearestEnemy>(&character);
}
