// The docking panel: one place per team member, the empty look for a free place, and the go
// button live only while the team is full and the ship is landed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/StationPanelAwayTeamDocking.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/interface/interaction/UISelectable.h"

namespace {

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = std::vector<engine::Handle<CharacterAvatar>>;

class DockingPanel : public ::testing::Test {
protected:
    DockingPanel() {
        manager = world.runtime.CreateGameObject("AwayTeam", world.scene)->AddComponent<AwayTeamManager>();
        engine::GameObject* root = world.runtime.CreateGameObject("Panel", world.scene);
        root->SetActive(false);
        go = world.runtime.CreateGameObject("Go", world.scene, root)->AddComponent<UISelectable>();
        panel = root->AddComponent<StationPanelAwayTeamDocking>();
        panel->m_goToAwayTeamButton = go;
        for (int i = 0; i < 3; ++i) {
            panel->m_crewMemberActiveHierarchy.emplace_back(Child(root, "Active"));
            panel->m_crewMemberMissingHierarchy.emplace_back(Child(root, "Missing"));
            panel->m_rareHierarchy.emplace_back(Child(root, "Rare"));
            panel->m_ultraRareHierarchy.emplace_back(Child(root, "UltraRare"));
            panel->m_legendaryHierarchy.emplace_back(Child(root, "Legendary"));
        }
        root->SetActive(true);
        for (int i = 0; i < 3; ++i)
            members.push_back(world.Make("Crew" + std::to_string(i), {}, OnBoardTarget::TargetTeam::PlayerTeam).avatar);
    }
    engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
        return world.runtime.CreateGameObject(name, world.scene, root);
    }
    bool Shown(const std::vector<engine::Handle<engine::GameObject>>& objects, int place) const {
        return objects[place]->GetActiveSelf();
    }

    OnBoardCombatTestWorld world;
    AwayTeamManager* manager = nullptr;
    StationPanelAwayTeamDocking* panel = nullptr;
    UISelectable* go = nullptr;
    std::vector<CharacterAvatar*> members;
};

TEST_F(DockingPanel, TwoInTheBayLeaveTheThirdPlaceEmptyAndGoDisabled) {
    panel->Refresh(Team{members[0], members[1]}, 3);
    EXPECT_EQ(panel->GetShown(0), members[0]);
    EXPECT_EQ(panel->GetShown(1), members[1]);
    EXPECT_EQ(panel->GetShown(2), nullptr);
    EXPECT_TRUE(Shown(panel->m_crewMemberActiveHierarchy, 1));
    EXPECT_FALSE(Shown(panel->m_crewMemberMissingHierarchy, 1));
    EXPECT_FALSE(Shown(panel->m_legendaryHierarchy, 1)) << "a normal member has no rarity frame";
    EXPECT_FALSE(Shown(panel->m_crewMemberActiveHierarchy, 2));
    EXPECT_TRUE(Shown(panel->m_crewMemberMissingHierarchy, 2));
    EXPECT_FALSE(go->IsInteractionEnabled());

    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    EXPECT_EQ(panel->GetShown(2), members[2]);
    EXPECT_TRUE(go->IsInteractionEnabled());
}

TEST_F(DockingPanel, AMemberLeavingEmptiesItsPlaceAtOnceAndTheOthersMoveUp) {
    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    panel->Refresh(Team{members[0], members[2]}, 3);
    EXPECT_EQ(panel->GetShown(1), members[2]);
    EXPECT_EQ(panel->GetShown(2), nullptr);
    EXPECT_TRUE(Shown(panel->m_crewMemberMissingHierarchy, 2));
    EXPECT_FALSE(go->IsInteractionEnabled());
}

TEST_F(DockingPanel, EachPlacesCrewCardShowsItsMemberAndFollowsAMoveUp) {
    std::vector<BattleStationCrewPanel*> cards;
    for (int i = 0; i < 3; ++i) {
        cards.push_back(Child(&panel->GetGameObject(), "Card")->AddComponent<BattleStationCrewPanel>());
        panel->m_roleDisplays.emplace_back(cards.back());
    }
    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[i]->GetCrewMember(), members[i]->GetCrewMemberData());
    panel->Refresh(Team{members[0], members[2]}, 3);
    EXPECT_EQ(cards[1]->GetCrewMember(), members[2]->GetCrewMemberData()) << "the card follows the member who moved up";
}

TEST_F(DockingPanel, GoWhileNotLandedDoesNothing) {
    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    go->DoOnClick();
    EXPECT_FALSE(manager->IsDeparting());
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
}

}  // namespace
