// The drift patrol, a frigate hunt, as shipped: one jump out the enemy frigate holds station with its escort; its
// shield generators fall one by one, its engine core takes the rest of it, the escort flees, and
// the ship comes home to a won mission.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjectiveDestroyFrigate.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

namespace {

// Plays one frigate mission from take-off to landing in a single test, stepping the headless
// runtime by hand between actions. Helpers move the ship to an area, wear a part down with
// repeated hits, and list the escort from the enemy target list. The test leans on its order:
// generators first, then the engine core, then the wait until the enemy list is empty, then the
// way home. Each stage needs the state the one before left behind, which lives in the game's
// singleton managers and not in the test.
class ShippedFrigateHunt : public HeadlessMissionFixture {
protected:
    ShippedFrigateHunt() : HeadlessMissionFixture("veltranix-frigate-hunt") {}

    // The closing step gives the running objects one frame in the new area before the caller looks
    // at them. Callers that need more, such as arrivals, add their own seconds.
    void JumpTo(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        AreaManager::Instance()->SetPlaceInformation(area);
        runtime.Step(kFrame);
    }
    // A part brought down as the ship's guns would, in several hits.
    static void ShootDown(DamageableHierarchy& part) {
        // Each hit asks for 60, and the loop stops at the first one after which the part counts as
        // destroyed. The cap of 100 hits, 6000 in all, keeps a part that takes no damage from
        // hanging the test. The helper reports nothing when the cap is reached, so callers check
        // the outcome themselves.
        DamageInformation hit;
        hit.m_maxDamage = 60.0f;
        for (int i = 0; i < 100 && !part.IsDestroyed(); ++i) part.GetDamageable()->DoDirectDamage({}, hit);
    }
    // Enemy targets without the playlist component are passed over, so targets that are not ships
    // flying by it stay out. The result is a snapshot of raw pointers, good only while those ships
    // exist; ask again after stepping the game.
    std::vector<NonPlayerShipStandardAIPlaylist*> Escort() const {
        std::vector<NonPlayerShipStandardAIPlaylist*> out;
        for (TargetIdentifier* enemy :
             TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam))
            if (auto* playlist = enemy->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>())
                out.push_back(playlist);
        return out;
    }
};

TEST_F(ShippedFrigateHunt, TheFrigateLosesItsShieldThenItsCoreTheEscortFleesAndTheShipComesHomeWon) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M02"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    auto* destroy = runtime.FindObjectOfType<MissionObjectiveDestroyFrigate>();
    auto* generators = runtime.FindObjectOfType<MissionObjectiveDestroyFrigateGenerators>();
    ASSERT_NE(destroy, nullptr);
    ASSERT_NE(generators, nullptr);
    EXPECT_TRUE(destroy->IsCompletionRequired());
    EXPECT_TRUE(generators->CategoriseAsOptional());

    JumpTo(mission->GetTargetArea());
    Seconds(3.0f);
    auto* frigate = runtime.FindObjectOfType<ReravidFrigate>();
    ASSERT_NE(frigate, nullptr);
    // Three generators and the engine core make up the four damageable parts asserted next. The
    // count of three returns below as the progress expected of the generator objective.
    ASSERT_EQ(frigate->GetTotalShieldGenerators(), 3);
    ASSERT_EQ(frigate->m_allDamageables.size(), 4u);
    const std::vector<NonPlayerShipStandardAIPlaylist*> escort = Escort();
    ASSERT_FALSE(escort.empty()) << "the escort arrives with the ship";
    // Every part is a target of the ship's guns while it stands.
    const auto& enemies = TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    // The list is held by reference, so it shows the targets as they stand now. This has to run
    // before the first part is shot, while all four are still expected in it.
    for (const auto& part : frigate->m_allDamageables)
        EXPECT_NE(std::find(enemies.begin(), enemies.end(), part->m_targetIdentifier.Get()), enemies.end());
    EXPECT_FLOAT_EQ(destroy->GetHealthBar(), 1.0f);

    // The handle is read again after its part has been shot down, so a destroyed generator must
    // stay as an object and merely swap its intact model for the wreck. The second of play gives
    // that swap time to happen.
    for (const auto& handle : frigate->m_shields) {
        ShootDown(*handle.Get());
        Seconds(1.0f);
        EXPECT_TRUE(handle->m_destroyedHierarchy->IsActiveInHierarchy()) << "the wreck shows";
        EXPECT_FALSE(handle->m_activeHierarchy->IsActiveInHierarchy());
    }
    EXPECT_EQ(generators->GetProgressValue(), 3);
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_FALSE(frigate->m_manualShieldPower->IsPowered()) << "the shield loses its power";
    // With all three generators gone the main objective must still be open: the optional goal is
    // complete, but the engine core has not been touched.
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);

    ShootDown(*frigate->m_engineCore.Get());
    Seconds(1.0f);
    EXPECT_TRUE(frigate->IsDestroyed());
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    // The escort is listed afresh, because pointers taken before the fight may no longer be good.
    // Inside this loop the name ship means an escort and hides the fixture's own ship, which is
    // used again further down.
    for (NonPlayerShipStandardAIPlaylist* ship : Escort()) EXPECT_TRUE(ship->IsFleeing());
    // The list is fetched anew on each pass and the wait ends as soon as it is empty, at the
    // latest after 2700 frames. The expectation below tells a departure from a timeout.
    for (int f = 0;
         f < 30 * 90 && !TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).empty(); ++f)
        runtime.Step(kFrame);
    EXPECT_TRUE(TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).empty())
        << "the escort has gone";

    // The return objective is asserted only after the enemies have left and the ship is back in
    // the start area; the beacon tagged next is what brings it down.
    JumpTo(mission->GetStartArea());
    Seconds(5.0f);
    ASSERT_TRUE(ObjectiveManager::Instance()->HasReturnToBaseObjective());
    auto* beacon = runtime.FindObjectOfType<LandingNavigationObject>();
    ASSERT_NE(beacon, nullptr);
    ASSERT_TRUE(beacon->TryTag());
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    // Tagging only starts the approach, so the frames are stepped until the ship reports Landed,
    // 3600 at most. The assertion after the loop catches a landing that never came.
    for (int f = 0; f < 30 * 120 && flight->GetCurrentState() != CurrentShipState::Landed; ++f) runtime.Step(kFrame);
    ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::Landed);
    // The end of the mission is looked for one frame after touchdown, giving the end detection a
    // chance to see the landed state.
    runtime.Step(kFrame);
    EXPECT_TRUE(MissionEndDetection::Instance()->IsEnding());
    EXPECT_TRUE(ObjectiveManager::Instance()->IsComplete());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
