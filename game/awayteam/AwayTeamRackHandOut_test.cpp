/*
 * Checks the hand-out both through a real rack in a loaded ship and as a plain sort. The fixture
 * gives two crew members roles through save records, and SpawnRack builds a rack of three rifles
 * whose parts the tests inspect. GivenTeamHandOut replaces only the source of the team, so
 * ordering and pick-up run through the production code. The last test needs no scene and calls
 * InHandOutOrder directly.
 */
#include "game/awayteam/AwayTeamRackHandOut.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

namespace {

constexpr double c_frame = 1.0 / 30;
using State = CarryableItem::CarryableState;

// A hand-out whose team is given, as the away-team manager would have chosen it.
class GivenTeamHandOut : public AwayTeamRackHandOut {
public:
    std::vector<CharacterAvatar*> team;

protected:
    std::vector<CharacterAvatar*> GetTeam() const override { return team; }
};

// The shipped interior with its two crew members as a pilot and a security officer, and a rack
// of three rifles that hands its weapons to the away team.
class AwayTeamRackHandOutTest : public ::testing::Test {
protected:
    AwayTeamRackHandOutTest() {
        // Content is set before the scene is loaded from it.
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        runtime.StepFrames(2, c_frame);
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        pilot = Member("Pilot", "CrewRole_Pilot");
        // The object's name and its role differ on purpose of the lookup: the rank comes from the
        // role in the record, so this member ranks 0 despite being found as "Engineer".
        security = Member("Engineer", "CrewRole_SecurityOfficer");
        game = runtime.CreateGameObject("Game")->AddComponent<CurrentGameState>();
        game->SetModeHint(CurrentGameState::ModeHint::InMission);
        handOut = runtime.CreateGameObject("AwayTeam")->AddComponent<GivenTeamHandOut>();
    }
    CharacterAvatar* Member(const std::string& name, const std::string& role) {
        auto* avatar = engine::GameObject::Find(name)->GetComponent<CharacterAvatar>();
        // Each record is held by pointer, so its address stays the same when the vector grows for
        // the next member.
        records.push_back(std::make_unique<CrewMemberData>());
        // The role goes in as JSON through the save reader, which fills the record's fields by
        // name.
        JsonSaveReader(nlohmann::json{{"m_primaryRole", {{"m_roleType", role}}}}.dump()).ReadRecord(*records.back());
        avatar->SetUpForCrewMemberDataNoGearNoAppearance(*records.back());
        return avatar;
    }
    // Spawns the rack's rifles; the parts in spawn order.
    std::vector<CarryableItem*> SpawnRack(bool putInHand) {
        engine::GameObject* rack =
            runtime.CreateGameObject("WeaponRack", ship->GetGameObject().GetScene(), &ship->GetGameObject());
        // The rack stays inactive while its flag and templates are filled in, so the component is
        // enabled only once it is fully configured.
        rack->SetActive(false);
        auto* reference = rack->AddComponent<ShipUpgradeSystemReference>();
        reference->m_awayTeamRackPutItemsInHand = putInHand;
        auto* rifle = content.Load<engine::Template>("templates/gear/PhaseRifle.json");
        EXPECT_NE(rifle, nullptr);
        reference->m_partTemplates = {rifle, rifle, rifle};
        rack->SetActive(true);
        // The frames give the rack time to spawn its parts before they are read.
        runtime.StepFrames(2, c_frame);
        std::vector<CarryableItem*> parts;
        for (const auto& part : reference->GetCreatedObjects())
            parts.push_back(part.Get() ? part.Get()->GetComponent<CarryableItem>() : nullptr);
        return parts;
    }

    // Declared before the runtime that uses it, so it is destroyed after it.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    std::vector<std::unique_ptr<CrewMemberData>> records;
    CharacterAvatar* pilot = nullptr;
    CharacterAvatar* security = nullptr;
    CurrentGameState* game = nullptr;
    GivenTeamHandOut* handOut = nullptr;
};

TEST_F(AwayTeamRackHandOutTest, SecurityTakesTheFirstWeaponThePilotTheSecondAndTheThirdStays) {
    // The pilot is listed first, so the security officer can get rifle 0 only if the team is
    // sorted: rank 0 goes ahead of rank 1.
    handOut->team = {pilot, security};
    const std::vector<CarryableItem*> rifles = SpawnRack(true);
    ASSERT_EQ(rifles.size(), 3u);
    // Stops here on a missing part, since the checks below dereference all three.
    ASSERT_TRUE(rifles[0] && rifles[1] && rifles[2]);
    EXPECT_EQ(security->GetItemCarrier()->GetCarriedItem(), rifles[0]);
    EXPECT_EQ(pilot->GetItemCarrier()->GetCarriedItem(), rifles[1]);
    EXPECT_EQ(rifles[0]->GetState(), State::Carried);
    EXPECT_EQ(rifles[1]->GetState(), State::Carried);
    EXPECT_NE(rifles[2]->GetState(), State::Carried) << "no third member, the weapon stays";
}

TEST_F(AwayTeamRackHandOutTest, NothingIsHandedOutOutsideAMissionOrFromAnOrdinaryRack) {
    handOut->team = {pilot, security};
    game->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    const auto noneCarried = [](const std::vector<CarryableItem*>& rifles) {
        size_t carried = 0;
        // The condition adds 1 for a carried rifle and 0 otherwise, a null part included.
        for (CarryableItem* rifle : rifles) carried += rifle && rifle->GetState() == State::Carried;
        // The size check keeps a rack that spawned nothing from passing as one that handed nothing
        // out.
        return rifles.size() == 3 && carried == 0;
    };
    EXPECT_TRUE(noneCarried(SpawnRack(true))) << "at the base";
    // Back in a mission, so the rack's own flag is the one condition that is off in this case.
    game->SetModeHint(CurrentGameState::ModeHint::InMission);
    EXPECT_TRUE(noneCarried(SpawnRack(false))) << "an ordinary rack";
    // Deactivating the object runs OnDisable, which empties the hand-out slot. The mission mode
    // and the rack's flag are both on here, leaving the absent hand-out as the cause.
    handOut->GetGameObject().SetActive(false);
    EXPECT_TRUE(noneCarried(SpawnRack(true))) << "no away team";
    EXPECT_EQ(security->GetItemCarrier()->GetCarriedItem(), nullptr);
}

TEST(AwayTeamRackHandOutOrder, SecurityAndCombatCrewComeFirstAndEngineersLast) {
    engine::Runtime runtime;
    std::vector<std::unique_ptr<CrewMemberData>> records;
    std::vector<CharacterAvatar*> team;
    for (const char* role :
         {"CrewRole_Engineer", "CrewRole_Pilot", "CrewRole_Combat", "", "CrewRole_SecurityOfficer"}) {
        // Each object is named after its role so that the sorted order can be compared as names.
        auto* avatar = runtime.CreateGameObject(role)->AddComponent<CharacterAvatar>();
        records.push_back(std::make_unique<CrewMemberData>());
        JsonSaveReader(nlohmann::json{{"m_primaryRole", {{"m_roleType", role}}}}.dump()).ReadRecord(*records.back());
        // The member with the empty role gets no record at all, which covers the fallback to rank
        // 1.
        if (*role) avatar->SetUpForCrewMemberDataNoGearNoAppearance(*records.back());
        team.push_back(avatar);
    }
    // The null entry must vanish from the result, or reading its name below would fail.
    team.push_back(nullptr);
    std::vector<std::string> order;
    for (CharacterAvatar* member : AwayTeamRackHandOut::InHandOutOrder(team))
        order.push_back(member->GetGameObject().GetName());
    // The input ranks are 2, 1, 0, 1, 0. Sorting groups them as 0, 0, 1, 1, 2, and equal ranks
    // keep their input order, so combat precedes security and the pilot precedes the unnamed
    // member.
    EXPECT_EQ(order, (std::vector<std::string>{"CrewRole_Combat", "CrewRole_SecurityOfficer", "CrewRole_Pilot", "",
                                               "CrewRole_Engineer"}));
}

}  // namespace
