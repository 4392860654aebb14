// The weapon panel's attack order: aboard it seeks out the nearest boarder; with the team out on
// an away level it is the away attack on any enemy, engaged or not.
#include <gtest/gtest.h>

#include <memory>

#include "game/control/panels/AttackEnemiesButton.h"
#include "game/crew/combat/CharacterInstructionAwayTeamAttackEnemy.h"
#include "game/crew/combat/CharacterInstructionSeekNearestEnemy.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/interface/mission/AwayTeamModeState.h"

namespace {

bool s_away = false;

TEST(AttackEnemiesOrder, AboardItSeeksTheNearestBoarderAndAwayItAttacksAnyEnemy) {
    onboard_test::OnBoardCombatTestWorld w;
    onboard_test::Fighter& member = w.Make("Member", {0, 0, 0}, OnBoardTarget::TargetTeam::PlayerTeam);
    auto* button = w.runtime.CreateGameObject("Attack", w.scene)->AddComponent<AttackEnemiesButton>();
    const AwayTeamModeState::Query previous = AwayTeamModeState::SetQuery([] { return s_away; });

    s_away = false;
    EXPECT_NE(std::dynamic_pointer_cast<CharacterInstructionSeekNearestEnemy>(button->MakeOrder(*member.avatar)),
              nullptr);
    s_away = true;
    auto away = std::dynamic_pointer_cast<CharacterInstructionAwayTeamAttackEnemy>(button->MakeOrder(*member.avatar));
    ASSERT_NE(away, nullptr);
    EXPECT_FALSE(away->m_onlyHostiles);

    AwayTeamModeState::SetQuery(previous);
}

}  // namespace
