// The docking panel: one place per team member, the empty look for a free place, and the go
// button live only while the team is full and the ship is landed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/StationPanelAwayTeamDocking.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/interaction/UISelectable.h"

namespace {

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = std::vector<engine::Handle<CharacterAvatar>>;

// A panel with three places, wired with its go button and the objects it toggles but no cards or
// name texts; tests that need cards add them. Teams are handed straight to Refresh and the tests
// don't step the world, because Update would replace them with the manager's own selection.
class DockingPanel : public ::testing::Test {
protected:
    DockingPanel() {
        // Made before the panel, whose Awake asks the manager for the team size.
        manager = world.runtime.CreateGameObject("AwayTeam", world.scene)->AddComponent<AwayTeamManager>();
        engine::GameObject* root = world.runtime.CreateGameObject("Panel", world.scene);
        // Inactive until its fields are set, so that Awake already finds the go button to
        // subscribe to.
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
    // Reads the object's own flag, the one the panel sets, whatever its parents are doing.
    bool Shown(const std::vector<engine::Handle<engine::GameObject>>& objects, int place) const {
        return objects[place]->GetActiveSelf();
    }

    OnBoardCombatTestWorld world;
    AwayTeamManager* manager = nullptr;
    StationPanelAwayTeamDocking* panel = nullptr;
    UISelectable* go = nullptr;
    std::vector<CharacterAvatar*> members;
};

// Two members against a size of 3 leave the button off. The second refresh finds places 0 and 1
// unchanged, still counts them, fills place 2 and reaches 3.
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

// The team is a packed list: without members[1], members[2] moves from index 2 to index 1, and
// place 2 is the one that empties.
TEST_F(DockingPanel, AMemberLeavingEmptiesItsPlaceAtOnceAndTheOthersMoveUp) {
    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    panel->Refresh(Team{members[0], members[2]}, 3);
    EXPECT_EQ(panel->GetShown(1), members[2]);
    EXPECT_EQ(panel->GetShown(2), nullptr);
    EXPECT_TRUE(Shown(panel->m_crewMemberMissingHierarchy, 2));
    EXPECT_FALSE(go->IsInteractionEnabled());
}

// Cards can be added after Awake because the list is read during Refresh, but they must be there
// before the first one: a place whose member stays the same is not set up again.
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

// Both the place and its card hold the member's portrait while they show it; once the member has
// left the bay neither keeps a use of it, and the pool may let it go.
TEST_F(DockingPanel, AMemberLeavingEmptiesItsCardAndLetsGoOfItsPortrait) {
    using OstervaineCommon::TexturePool;
    // The pool has to exist before the first Refresh, since HoldPortrait does not try again while
    // the member stays the same.
    auto* pool = world.runtime.CreateGameObject("TexturePool", world.scene)->AddComponent<TexturePool>();
    // These pointers keep the textures alive for the checks without counting as users, so a count
    // can still fall to 0.
    std::vector<TexturePool::ActiveTexturePtr> portraits;
    std::vector<BattleStationCrewPanel*> cards;
    for (int i = 0; i < 3; ++i) {
        CrewMemberData* data = members[i]->GetCrewMemberData();
        // Stored under the portrait owner, the same key HoldPortrait asks with. A tiny texture is
        // enough, as only identity and user counts are checked.
        portraits.push_back(
            pool->AssociateRenderTexture(data->GetPortraitOwner(), std::make_unique<engine::RenderTexture>(8, 8, 16)));
        engine::GameObject* card = Child(&panel->GetGameObject(), "Card");
        cards.push_back(card->AddComponent<BattleStationCrewPanel>());
        // The card takes its own use of the portrait, which is the second one counted below.
        cards.back()->m_portraitRenderer = card->AddComponent<engine::Renderer>();
        panel->m_roleDisplays.emplace_back(cards.back());
    }
    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel->GetHeldPortrait(i), portraits[i]);
        EXPECT_EQ(portraits[i]->GetUsers(), 2) << "the place and its card";
    }
    // Each place stops at the comparison with its shown avatar, so neither HoldPortrait nor the
    // card's SetUp runs again.
    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    EXPECT_EQ(portraits[0]->GetUsers(), 2) << "the same member again takes nothing more";

    // The second leaves: the third moves up into its place, and the last place empties.
    panel->Refresh(Team{members[0], members[2]}, 3);
    // Place 1 is handled before place 2. The third portrait therefore gains the uses of place 1
    // and its card, going from 2 to 4, before place 2 and its card give theirs up and it returns
    // to 2.
    EXPECT_EQ(portraits[1]->GetUsers(), 0) << "the leaver's portrait is let go of at once";
    EXPECT_EQ(panel->GetHeldPortrait(1), portraits[2]);
    EXPECT_EQ(panel->GetHeldPortrait(2), nullptr);
    EXPECT_EQ(cards[2]->GetCrewMember(), nullptr) << "the empty place's card shows nobody";
    EXPECT_EQ(portraits[2]->GetUsers(), 2) << "moved up, held once by its new place and card";

    // Destroying the panel takes its child cards with it, so both kinds of use must be gone right
    // after this call.
    world.runtime.DestroyImmediate(&panel->GetGameObject());
    for (const auto& portrait : portraits) EXPECT_EQ(portrait->GetUsers(), 0);
}

// The full team has enabled the button, since landing plays no part in that. The click reaches
// GoToAwayTeam through the subscription made in Awake and stops there for want of a landed ship.
TEST_F(DockingPanel, GoWhileNotLandedDoesNothing) {
    panel->Refresh(Team{members[0], members[1], members[2]}, 3);
    go->DoOnClick();
    EXPECT_FALSE(manager->IsDeparting());
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
}

}  // namespace
