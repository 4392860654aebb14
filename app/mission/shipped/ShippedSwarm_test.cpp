// The drift patrol's swarm as shipped: the carrier comes in with six drones on its back, releases
// them, and they take their places in a turning diamond around the ship and shoot at it while the
// carrier circles; recalled, they fly back to the carrier's docking points, and the lost ones are
// rebuilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/mission/shipped/ShippedDriftArrivalFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/npc/NonPlayerShipOtherInstructions.h"
#include "game/combat/npc/NonPlayerShipSwarmInstructions.h"
#include "game/combat/npc/SwarmHostController.h"
#include "game/combat/npc/SwarmMember.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/events/MissionEventTimer.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/spawners/FighterSpawner.h"

namespace {

class ShippedSwarm : public ShippedDriftArrivalFixture {
protected:
    ShippedSwarm() : ShippedDriftArrivalFixture("veltranix-shipped-swarm") {}

    // Every gun of the ship holds its fire, so the drones all live to be recalled.
    void ShipHoldsFire() {
        std::vector<ShipTurretWeapon*> guns;
        runtime.FindObjectsOfType(guns);
        for (ShipTurretWeapon* gun : guns)
            if (gun->GetGameObject().GetTransform().IsChildOf(&ship->GetTransform())) gun->SetEnabled(false);
    }
    std::vector<SwarmMember*> Drones(SwarmHostController& host) const {
        std::vector<SwarmMember*> drones;
        for (const auto& d : host.GetAllSwarmMembers()) drones.push_back(d->GetComponent<SwarmMember>());
        return drones;
    }
    bool AllDocked(SwarmHostController& host) const {
        const auto& drones = host.GetAllSwarmMembers();
        for (size_t k = 0; k < drones.size(); ++k)
            if (drones[k]->GetComponent<SwarmMember>()->IsReleased() ||
                drones[k]->GetTransform().GetParent() != host.m_swarmLocators[k].Get())
                return false;
        return true;
    }
};

TEST_F(ShippedSwarm, TheDronesLeaveTheCarrierSurroundTheShipAndShootThenReturnAndTheLostAreRebuilt) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheDrift());
    // It is the drift's timed arrival; here it comes at once.
    MissionEventTimer* arrival = TimedArrival("SwarmArrival");
    ASSERT_NE(arrival, nullptr) << "the drift has the swarm's arrival";
    SpawnNow(*arrival);
    SwarmHostController* host = runtime.FindObjectOfType<SwarmHostController>();
    ASSERT_NE(host, nullptr) << "the carrier came in";
    engine::Handle<engine::GameObject> carrier(&host->GetGameObject());
    ShipHoldsFire();
    ASSERT_EQ(host->GetAllSwarmMembers().size(), host->m_swarmLocators.size()) << "a drone on every point";
    ASSERT_TRUE(AllDocked(*host));

    // Released, they close on the ship and take their places around it, shooting.
    auto* runner = host->GetGameObject().GetComponent<InstructionRunner>();
    auto* control = host->GetGameObject().GetComponent<NonPlayerShipInstructionControlSwarm>();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(runner, nullptr);
    int inPlace = 0;
    bool fired = false;
    for (int frame = 0; frame < 30 * 60 && carrier && (inPlace < 3 || !fired); ++frame) {
        runtime.Step(kFrame);
        if (!carrier) break;
        inPlace = 0;
        for (SwarmMember* drone : Drones(*host)) {
            auto* formation = drone->GetGameObject().GetComponent<NonPlayerShipInstructionSwarmFormation>();
            auto* droneRunner = drone->GetGameObject().GetComponent<InstructionRunner>();
            if (!drone->IsReleased() || droneRunner->GetCurrentInstruction() != formation) continue;
            const float off = (formation->Place() - drone->GetGameObject().GetTransform().GetPosition()).Magnitude();
            if (off < NonPlayerShipInstructionSwarmFormation::c_fireDistance) ++inPlace;
            fired = fired || (formation->m_weapon && formation->m_weapon->IsFiring());
        }
    }
    ASSERT_TRUE(carrier);
    EXPECT_GE(inPlace, 3) << "the drones never took their places around the ship";
    EXPECT_TRUE(fired) << "in place, they shoot";
    EXPECT_EQ(runner->GetCurrentInstruction(), control) << "the carrier circles meanwhile";

    // One is lost; the rest are called home at once.
    const size_t count = host->GetAllSwarmMembers().size();
    runtime.Destroy(host->GetAllSwarmMembers().front().Get());
    runtime.Step(kFrame);
    control->m_timer = -1.0f;
    bool recalling = false;
    for (int frame = 0; frame < 30 * 40 && carrier && !(recalling && !host->IsRecalling()); ++frame) {
        runtime.Step(kFrame);
        if (!carrier) break;
        recalling = recalling || host->IsRecalling();
    }
    ASSERT_TRUE(carrier);
    EXPECT_TRUE(recalling);
    EXPECT_FALSE(host->IsRecalling()) << "the recall never finished";
    EXPECT_EQ(host->GetAllSwarmMembers().size(), count) << "the lost drone rebuilt";
    EXPECT_TRUE(AllDocked(*host)) << "every drone on its own docking point";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
