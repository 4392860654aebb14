/*
 * Checks which targets the registry lists and in what order as characters fall, revive, enter an
 * escape pod or are destroyed, and how bomb sites and ship systems join and leave. It also covers
 * the EMP timer, the tactical grid's use of the registry and the queries answered from it. The
 * tests drive registration themselves through UpdateRegistration or Tick, so a changed state is
 * generally followed by such a call before the list is read.
 */
#include "game/crew/targeting/OnBoardTargetManager.h"

#include <gtest/gtest.h>

#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/crew/targeting/OnBoardTargetQueries.h"
#include "game/ship/systems/IShipSystemHealth.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

// An empty handle becomes a null entry and is not skipped, so a stale record left in a list makes
// the comparison fail.
std::vector<OnBoardTarget*> Listed(const OnBoardTargetManager::TargetList& list) {
    std::vector<OnBoardTarget*> out;
    for (const auto& h : list) out.push_back(h.Get());
    return out;
}

// Stands in for a ship system whose targetability a test switches directly through the field.
class FakeSystemHealth : public IShipSystemHealth {
public:
    bool IsTargetable() const override { return m_targetable; }
    void ForceDestroy() override {}
    bool m_targetable = true;
};

}  // namespace

TEST(OnBoardTargetManager, ARevivedTargetMovesToTheEndOfItsList) {
    OnBoardCombatTestWorld w;
    Fighter& a = w.Make("A", {0, 0, 0}, Team::PlayerTeam);
    Fighter& b = w.Make("B", {1, 0, 0}, Team::PlayerTeam);
    Fighter& boarder = w.Make("Boarder", {5, 0, 0}, Team::EnemyTeam);
    EXPECT_EQ(Listed(w.manager->GetTargetsFor(Team::PlayerTeam)), (std::vector{a.target, b.target}));

    a.health->InstantIncapacitate(false);
    // The registration pass notices the incapacitated state and takes the target off the list.
    a.target->UpdateRegistration(0.1f);
    EXPECT_FALSE(a.target->IsRegistered());
    EXPECT_EQ(Listed(w.manager->GetTargetsFor(Team::PlayerTeam)), (std::vector{b.target}));

    a.health->Revive(false);
    a.target->UpdateRegistration(0.1f);
    // Reviving appends afresh, so the list goes from A, B through B alone to B, A; the old place
    // is not restored.
    EXPECT_EQ(Listed(w.manager->GetTargetsFor(Team::PlayerTeam)), (std::vector{b.target, a.target}));
    // Enemies come first in the list of all.
    EXPECT_EQ(Listed(w.manager->GetAllTargets()), (std::vector{boarder.target, b.target, a.target}));

    // An escape pod takes it out too; disabling clears the flag.
    b.target->SetInEscapePod(true);
    b.target->UpdateRegistration(0.1f);
    EXPECT_EQ(Listed(w.manager->GetTargetsFor(Team::PlayerTeam)), (std::vector{a.target}));
    // No registration pass follows: disabling takes the target off the list at once.
    a.target->SetEnabled(false);
    EXPECT_FALSE(a.target->IsRegistered());
    EXPECT_TRUE(w.manager->GetTargetsFor(Team::PlayerTeam).empty());
}

TEST(OnBoardTargetManager, AnUnlistedTeamJoinsAndLeavesThePlayerList) {
    OnBoardCombatTestWorld w;
    // A team value of 5 is neither of the two named teams. Adding, removing and looking up each
    // test for the enemy team and send everything else to the player list, so they agree on where
    // this fighter belongs.
    Fighter& odd = w.Make("Odd", {0, 0, 0}, static_cast<Team>(5));
    EXPECT_EQ(Listed(w.manager->GetTargetsFor(Team::PlayerTeam)), (std::vector{odd.target}));
    // Compares addresses, to show that the lookup returns the player list itself and not an equal
    // copy.
    EXPECT_EQ(&w.manager->GetTargetsFor(static_cast<Team>(5)), &w.manager->m_playerTargets);
    odd.health->InstantIncapacitate(false);
    odd.target->UpdateRegistration(0.1f);
    EXPECT_TRUE(w.manager->GetTargetsFor(Team::PlayerTeam).empty());
}

TEST(OnBoardTargetManager, ADestroyedCharacterIsNeverReachedThroughTheList) {
    OnBoardCombatTestWorld w;
    Fighter& a = w.Make("A", {0, 0, 0}, Team::PlayerTeam);
    // Taken before the destruction, to show that a handle held elsewhere reads empty afterwards.
    const engine::Handle<OnBoardTarget> handle = a.target;
    w.runtime.DestroyImmediate(a.object);
    EXPECT_FALSE(handle);
    // Demands an empty list, not just an empty handle in it: the target removed its own entry
    // while being destroyed.
    EXPECT_TRUE(w.manager->GetTargetsFor(Team::PlayerTeam).empty());
}

TEST(OnBoardTarget, AnEMPRunsOutAndASecondOneRestartsTheTimer) {
    OnBoardCombatTestWorld w;
    Fighter& a = w.Make("A", {0, 0, 0}, Team::PlayerTeam);
    a.target->NotifyEMP(1.0f);
    // 1.0 less 0.6 leaves 0.4 s, so the effect still holds; the next 0.6 uses that up.
    a.target->UpdateRegistration(0.6f);
    EXPECT_TRUE(a.target->IsHitByEMP());
    a.target->UpdateRegistration(0.6f);
    EXPECT_FALSE(a.target->IsHitByEMP());
    // A long step after the end must not bring the effect back.
    a.target->UpdateRegistration(5.0f);
    EXPECT_FALSE(a.target->IsHitByEMP());

    a.target->NotifyEMP(1.0f);
    a.target->UpdateRegistration(0.5f);
    a.target->NotifyEMP(0.4f);  // replaces the 0.5 s left, adds nothing
    // 0.45 s outlasts the new 0.4. Had the 0.5 left been kept, or the two been added to 0.9, the
    // target would still be affected.
    a.target->UpdateRegistration(0.45f);
    EXPECT_FALSE(a.target->IsHitByEMP());
}

TEST(OnBoardBombTarget, ASiteWithABombOrAPlanterIsNotTargetable) {
    OnBoardCombatTestWorld w;
    engine::GameObject* o = w.runtime.CreateGameObject("BombSite", w.scene);
    auto* health = o->AddComponent<FakeSystemHealth>();
    auto* site = o->AddComponent<OnBoardBombTarget>();
    site->m_systemHealthOptional = health;
    // The site joins the list during its own Tick, once its system reads as targetable.
    site->Tick();
    EXPECT_TRUE(site->IsTargetable());
    EXPECT_EQ(w.manager->GetPlayerShipBombTargets().size(), 1u);

    Fighter& android = w.Make("Android", {0, 0, 0}, Team::EnemyTeam);
    site->SetIsBeingPlantingBy(android.avatar);
    EXPECT_FALSE(site->IsTargetable());
    // Each blocking cause is cleared before the next is tried, so every check depends on one cause
    // alone.
    site->SetIsBeingPlantingBy(nullptr);
    site->SetBombAtSite(health);  // any live component stands for the bomb
    EXPECT_TRUE(site->IsActive());
    EXPECT_FALSE(site->IsTargetable());
    site->SetBombAtSite(nullptr);

    health->m_targetable = false;
    // Targetability follows the system at once, while the list entry stays until the next Tick
    // removes it.
    EXPECT_FALSE(site->IsTargetable());
    site->Tick();
    EXPECT_TRUE(w.manager->GetPlayerShipBombTargets().empty());
    // Registration survives a disable: only the check stops.
    health->m_targetable = true;
    // The site registers again now that its system is targetable, which sets up the disable below.
    site->Tick();
    site->SetEnabled(false);
    EXPECT_TRUE(site->IsRegistered());
    EXPECT_EQ(w.manager->GetPlayerShipBombTargets().size(), 1u);
}

TEST(OnBoardSystemTarget, RegistersWhileItsSystemIsTargetableAndTargetabilityAlsoNeedsItsFlag) {
    OnBoardCombatTestWorld w;
    engine::GameObject* o = w.runtime.CreateGameObject("Oxygen", w.scene);
    auto* health = o->AddComponent<FakeSystemHealth>();
    auto* target = o->AddComponent<OnBoardSystemTarget>();
    target->m_systemHealth = health;
    // The flag blocks targeting but not registration, so a listed system target may still refuse;
    // a reader of the list has to ask IsTargetable as well.
    target->m_canBeTargeted = false;
    target->Tick();
    EXPECT_TRUE(target->IsRegistered());
    EXPECT_FALSE(target->IsTargetable());
    // No beam transform was set here, so the target's own transform is returned.
    EXPECT_EQ(target->GetHackBeamTransform(), &o->GetTransform());
    health->m_targetable = false;
    target->Tick();
    EXPECT_TRUE(w.manager->GetPlayerShipSystemTarget().empty());
}

TEST(OnBoardTargetManager, TheGridPlacesTheRegisteredCharacters) {
    OnBoardCombatTestWorld w;
    w.MakeGrid(4, 4);
    // Expected in square (2, 2): 2.4 and 1.6 both round to 2, whereas cutting off the fraction
    // would give (2, 1).
    Fighter& crew = w.Make("Crew", {2.4f, 0, 1.6f}, Team::PlayerTeam);
    Fighter& down = w.Make("Down", {1, 0, 1}, Team::PlayerTeam);
    down.health->InstantIncapacitate(false);
    // Takes the fallen fighter off the list before the grid asks for its occupants, so it is given
    // no square.
    down.target->UpdateRegistration(0.1f);
    // Registering a character tries the same hook, and HookGrid ignores a grid it already holds,
    // so this call does not connect it twice.
    w.manager->Start();
    w.grid->UpdateOccupancy();
    EXPECT_EQ(crew.target->GetCurrentGridSquare(), w.grid->GetGridSquare(2, 2));
    EXPECT_EQ(down.target->GetCurrentGridSquare(), nullptr);
}

TEST(OnBoardTargetQueries, TheRegistryAnswersWhetherAnEnemyTargetsACharacterAndHidesIt) {
    OnBoardCombatTestWorld world;
    Fighter& crew = world.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    Fighter& mate = world.Make("Mate", {2, 0, 0}, Team::PlayerTeam);
    Fighter& boarder = world.Make("Boarder", {0, 0, 5}, Team::EnemyTeam);
    const OnBoardTargetQueries& queries = OnBoardTargetQueries::Get();
    EXPECT_FALSE(queries.IsTargetedByEnemy(*crew.avatar));
    // The aim is set directly, without an UpdateTarget, so the answers do not depend on range or
    // sight.
    boarder.finder->SetCurrentTarget(crew.target);
    mate.finder->SetCurrentTarget(boarder.target);
    EXPECT_TRUE(queries.IsTargetedByEnemy(*crew.avatar));
    EXPECT_FALSE(queries.IsTargetedByEnemy(*mate.avatar)) << "only an enemy's aim counts";
    EXPECT_TRUE(queries.IsTargetedByEnemy(*boarder.avatar)) << "the other team is the crew's";
    OnBoardTargetQueries::Get().SetStealthed(*crew.avatar, true);
    EXPECT_TRUE(crew.target->IsStealthed());
}
