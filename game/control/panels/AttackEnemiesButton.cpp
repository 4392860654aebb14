#include "game/control/panels/AttackEnemiesButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/combat/CharacterInstructionSeekNearestEnemy.h"
#include "game/crew/targeting/OnBoardTargetManager.h"

VX_REGISTER_COMPONENT(AttackEnemiesButton);

bool AttackEnemiesButton::IsAvailable(const CharacterAvatar&) const {
    const OnBoardTargetManager* targets = OnBoardTargetManager::Instance();
    return targets && !targets->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam).empty();
}

std::shared_ptr<InstructionBase> AttackEnemiesButton::MakeOrder(CharacterAvatar& character) const {
    // The away team's own attack comes with the away-team missions; aboard this is the order.
    return std::make_shared<CharacterInstructionSeekNearestEnemy>(&character);
}
