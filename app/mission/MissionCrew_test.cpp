// The shipped crew and boarders in the default test mission played headless: fire hurts whoever
// burns, the crew's idle brain fights back and runs from fire, their lines show on their cards, and
// the campaign's difficulty reaches their health; a carried item's panel gives its orders; one seated
// beside a boarder stays put when shot; a carried space suit is worn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/panels/AttackEnemiesButton.h"
#include "game/control/panels/CarryableItemPanel.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/control/panels/ExtinguishFireButton.h"
#include "game/control/panels/HealSelfButton.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/crew/combat/CharacterInstructionSeekNearestEnemy.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/health/CharacterInstructionHealSelf.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/core/DamageInformation.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"

namespace {

// Shared ground for the tests below. GoogleTest builds a fresh fixture for each test, so fires
// lit, boarders spawned and health lost in one test don't reach the next. A test must call
// PlayMission before it uses fires, grid, SquareOf or SpawnBoarder.
class MissionCrew : public HeadlessMissionFixture {
protected:
    MissionCrew() : HeadlessMissionFixture("veltranix-mission-crew") {}

    // Hides the base fixture's PlayMission and adds the two pointers to it. An ASSERT that fails
    // in a helper returns from that helper alone, so this call and the tests' own calls are
    // wrapped in ASSERT_NO_FATAL_FAILURE; without it a test would run on into null pointers.
    void PlayMission() {
        ASSERT_NO_FATAL_FAILURE(HeadlessMissionFixture::PlayMission());
        fires = OnBoardFireManager::FromShip(ship);
        ASSERT_NE(fires, nullptr);
        grid = fires->m_onBoardGrid.Get();
        ASSERT_NE(grid, nullptr);
    }
    // The lookup goes by ship-local position, the same space as the squares'
    // m_shipLocalCentrePosition. The result can be null, so callers check it before reading the
    // room or grid indices.
    const ShipGridSquare* SquareOf(const CharacterAvatar& c) const {
        return grid->GetGridSquare(c.GetMovementController()->GetShipLocalPosition());
    }
    // Stands in fire until it catches (the controller ignites after its contact time).
    void Ignite(CharacterFireController& fire) {
        // Gives contact damage and then a frame, over and over, because catching fire takes time
        // spent in contact. It stops as soon as the character burns, or quietly after 240 frames,
        // so the caller has to assert IsOnFire itself.
        for (int frame = 0; frame < 30 * 8 && !fire.IsOnFire(); ++frame) {
            fire.TakeFireDamage(1.0f);
            runtime.Step(kFrame);
        }
    }
    // The boarder is made as a child of the ship and gets one active frame before it is returned.
    // Whatever the caller then switches off, such as its controller, has been on for that frame.
    // The result is null if the template carries no CharacterAvatar.
    CharacterAvatar* SpawnBoarder(const std::string& path) {
        engine::GameObject* o = content.Instantiate(*content.Load<engine::Template>(path), &ship->GetGameObject());
        o->SetActive(true);
        runtime.Step(kFrame);
        return o->GetComponent<CharacterAvatar>();
    }

    // Both are borrowed from the running mission and stay null until PlayMission has succeeded.
    OnBoardFireManager* fires = nullptr;
    OnBoardCombatShipTacticalGrid* grid = nullptr;
};

// A crew member set alight loses health while it burns and none once put out; a boarder burns too.
TEST_F(MissionCrew, FireHurtsABurningCrewMemberAndABoarderUntilPutOut) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    struct Case {
        const char* name;
        CharacterAvatar* character;
    };
    // A case with a null character is a boarder still to be spawned, and its name is then also the
    // template path. Keeping the raw path pointers is fine because string literals live as long as
    // the program.
    std::vector<Case> cases{{"crew member", free}};
    for (const char* path : {"templates/boarders/AndroidBoarder.json", "templates/boarders/ReravidBoarder.json"})
        cases.push_back({path, nullptr});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterAvatar* character = c.character;
        if (!character) {
            // Spawned only now, with its brain off and proof against the crew's shots, so that the
            // fire alone hurts it (and it hurts nobody else).
            character = SpawnBoarder(c.name);
            ASSERT_NE(character, nullptr);
            character->GetComponent<EnemyBoarderController>()->SetEnabled(false);
            character->GetHealthState()->m_isInvincible = true;
        }
        auto* fire = character->GetComponent<CharacterFireController>();
        CharacterHealthState* health = character->GetHealthState();
        ASSERT_NE(fire, nullptr) << "the template carries a fire controller";
        ASSERT_NE(health, nullptr);
        Ignite(*fire);
        ASSERT_TRUE(fire->IsOnFire());
        // Read once the character is already alight, so that health lost while it was catching
        // fire doesn't count towards the two seconds measured next.
        const float burning = health->GetCurrentHealthTotal();
        Seconds(2.0f);
        // Asks for half of the nominal loss, which leaves room for frame timing. With 4 damage per
        // second, two seconds would take about 8, and the check passes once more than 4 is gone.
        EXPECT_LT(health->GetCurrentHealthTotal(), burning - 0.5f * 2.0f * fire->m_fireDamagePerSecond);

        fire->DoExtinguishImmediate();
        const float putOut = health->GetCurrentHealthTotal();
        Seconds(2.0f);
        // Equality, not just an upper bound: once the fire is out, health may neither go on
        // falling nor climb back during the two seconds.
        EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), putOut);
    }
}

// An idle crew member shot by a boarder in its room turns on it.
TEST_F(MissionCrew, AnIdleCrewMemberShotByABoarderFightsBack) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipGridSquare* here = SquareOf(*free);
    ASSERT_NE(here, nullptr);
    const ShipGridSquare* there = nullptr;
    // Looks for a free-standing square in the same room, strictly between 2 and 4 units away. A
    // square offset by 2 on both axes is about 2.83 away and fits, while one 4 straight ahead
    // doesn't. There is no break, so the last match wins, and iterating by reference lets the
    // pointer outlive the loop.
    for (const ShipGridSquare& s : grid->m_grid) {
        const float d = (s.m_shipLocalCentrePosition - here->m_shipLocalCentrePosition).Magnitude();
        if (s.m_accessible && !s.m_relatedDoor && s.m_relatedRoom.Get() == here->m_relatedRoom.Get() && d > 2.0f &&
            d < 4.0f)
            there = &s;
    }
    ASSERT_NE(there, nullptr);
    CharacterAvatar* boarder = SpawnBoarder("templates/boarders/AndroidBoarder.json");
    ASSERT_NE(boarder, nullptr);
    // It stands aboard without a brain of its own, so only the crew member acts.
    boarder->GetComponent<EnemyBoarderController>()->SetEnabled(false);
    boarder->GetMovementController()->WarpToPosition(there->m_shipLocalCentrePosition,
                                                     boarder->GetTransform().GetRotation());
    runtime.Step(kFrame);
    DamageInformation shot;
    shot.m_damageSource = DamageSource::InternalWeapon;
    shot.m_damageTeam = DamageTeam::EnemySource;
    // Names the shooter, which the crew member is expected to end up targeting.
    shot.m_fromCharacter = boarder;
    free->GetHealthState()->OnDamage(shot, 1.0f, free->GetTransform().GetPosition(), {0, 1, 0}, true);
    CharacterInstructionAttackEnemyBoarder* attack = nullptr;
    // Allows up to 30 frames for the reaction and stops at the first one that shows the attack.
    // The cast gives null for another kind of instruction and also when there is none, so both
    // simply mean waiting on.
    for (int frame = 0; frame < 30 && !attack; ++frame) {
        runtime.Step(kFrame);
        attack = dynamic_cast<CharacterInstructionAttackEnemyBoarder*>(
            free->GetInstructionRunner()->GetCurrentInstruction());
    }
    EXPECT_NE(attack, nullptr) << "it turned on the boarder";
    EXPECT_EQ(free->GetComponent<OnBoardTargetFinder>()->GetCurrentTarget(), boarder->GetSelfTarget());
}

// An idle crew member caught in a fire that fills its part of the room runs out of the flames.
TEST_F(MissionCrew, AnIdleCrewMemberInABurningRoomLeavesTheFire) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipGridSquare* here = SquareOf(*free);
    ASSERT_NE(here, nullptr);
    const ShipRoomArea* room = here->m_relatedRoom.Get();
    // Covers the crew member's square and its eight neighbours: from (5, 7) that is x 4 to 6 and z
    // 6 to 8. Squares off the grid come back null, and those in another room are skipped, so the
    // fire starts on this side of the walls.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) {
            const ShipGridSquare* s = grid->GetGridSquare(here->m_gridX + dx, here->m_gridZ + dz);
            if (s && s->m_accessible && s->IsFireAccessible() && s->m_relatedRoom.Get() == room)
                fires->SpawnFire(s->m_gridX, s->m_gridZ, 0);
        }
    // The results of SpawnFire are ignored above, so this makes sure that at least one fire took
    // before the wait begins.
    ASSERT_GT(fires->GetNumFiresCurrently(), 0);
    auto* fire = free->GetComponent<CharacterFireController>();
    // Caught stays true once set, and clear depends on it. Otherwise a crew member standing on an
    // unlit square before the flames reached it would count as having escaped.
    bool caught = false, clear = false;
    for (int frame = 0; frame < 30 * 30 && !clear; ++frame) {
        runtime.Step(kFrame);
        caught = caught || fire->IsOnFire();
        const ShipGridSquare* now = SquareOf(*free);
        // Being off a burning square for one frame is not enough: more than a second must also
        // have passed since the last contact, so a dash between two fires doesn't end the loop.
        clear = caught && now && !fires->GetFireAt(now->m_gridX, now->m_gridZ) &&
                fire->GetTimeSinceLastTouchedFire() > 1.0f;
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(clear) << "it got away from the flames";
    EXPECT_EQ(free->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Normal);
}

// A crew line said in the mission shows in its speaker's card, and the card hides it after.
TEST_F(MissionCrew, ACrewLineShowsInItsSpeakersCard) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew();
    const auto& cards = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedDisplays();
    // Cards and crew are matched by index below, so the sizes must agree before crew[i] is read.
    // The card at index 0 belongs to the first crew member and shows number 1.
    ASSERT_EQ(cards.size(), crew.size());
    CrewMemberDisplayUIPanel* card = nullptr;
    for (size_t i = 0; i < cards.size(); ++i) {
        ASSERT_TRUE(cards[i]);
        EXPECT_EQ(cards[i]->GetCharacter(), crew[i].Get());
        EXPECT_EQ(cards[i]->GetNumber(), static_cast<int>(i) + 1);
        if (cards[i]->GetCharacter() == free) card = cards[i].Get();
    }
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->m_speechHierarchy->GetActiveSelf()) << "no line, no bubble";

    // The request has to be accepted, or the checks on the card would say nothing. The short wait
    // after it gives the line time to reach the card.
    ASSERT_TRUE(SpeechPrioritiser::Instance()->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, free));
    Seconds(0.2f);
    ASSERT_TRUE(card->GetShownSpeech());
    EXPECT_TRUE(card->m_speechHierarchy->GetActiveSelf());
    EXPECT_FALSE(card->m_speechTextMesh->GetBasicString().empty());
    // Long enough for the line to run out by itself; nothing here dismisses it.
    Seconds(8.0f);
    EXPECT_FALSE(card->GetShownSpeech());
    EXPECT_FALSE(card->m_speechHierarchy->GetActiveSelf());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace

// The campaign's difficulty reaches the crew's health: radiation hurts by its factor.
TEST_F(MissionCrew, TheCampaignsDifficultyScalesTheCrewsRadiationDamage) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    SaveData* save = SaveTypeAccess::Instance()->GetCampaignData()->GetData();
    ASSERT_NE(save, nullptr);
    CharacterHealthState* health = free->GetHealthState();
    // Turns a percentage into a fraction and caps it at 0.9: a resistance of 30 gives 0.3, and 95
    // gives 0.9, so at least a tenth of the dose is expected to get through.
    const float resist = std::clamp(health->GetRadiationResist() / 100.0f, 0.0f, 0.9f);
    const struct {
        SaveData::Difficulty difficulty;
        float factor;
    } cases[] = {{SaveData::Difficulty::Casual, 0.5f},
                 {SaveData::Difficulty::PanicStation, 1.1f},
                 {SaveData::Difficulty::Classic, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        // Set while the mission is running, so the health code must read the difficulty when the
        // damage is done and not keep a value from the start.
        save->SetDifficulty(c.difficulty);
        // Radiation builds up from one case to the next, so the check compares the increase and
        // not the total.
        const float before = health->GetRadiationDamage();
        health->DoRadiationDamage(4.0f);
        // With a resistance of 0.3 and a rate of 1, a dose of 4 should add 4 * 0.5 * 0.7 = 1.4 on
        // Casual, 3.08 on PanicStation and 2.52 on Classic.
        EXPECT_NEAR(health->GetRadiationDamage() - before,
                    4.0f * c.factor * (1.0f - resist) * health->m_radiationDamageRateMax, 1e-4f);
    }
}

// The selected crew member's carried item brings up its panel, whose buttons give their orders,
// each only while it makes sense: heal self while hurt, attack while a boarder is aboard,
// extinguish while a fire burns; the drop button lets the item go and the panel goes with it.
TEST_F(MissionCrew, TheCarriedItemPanelsButtonsGiveTheirOrders) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* panels = runtime.FindObjectOfType<StationPanelSwitcher>();
    ASSERT_NE(panels, nullptr);
    ContextControl::Instance()->SelectCrewCharacter(free);
    Seconds(0.1f);
    EXPECT_FALSE(panels->IsStationPanelShowing()) << "empty hands, no panel";

    InstructionRunner* runner = free->GetInstructionRunner();
    // One row per item: the template to pick up, the step that makes its order sensible, the test
    // for the resulting instruction, and the way to find its button on the panel.
    struct Case {
        const char* gear;
        std::function<void()> makeSense;
        std::function<bool(InstructionBase*)> isOrder;
        // A plain function pointer will do because these lambdas capture nothing. They spell out
        // the base return type since the conversion needs it to match exactly. The makeSense
        // lambdas capture locals and so need std::function.
        CarryableItemActionButton* (*button)(engine::GameObject&);
    };
    // What one row brings about stays for the next: the radiation and the boarder are not cleared
    // away. Each button must start out disabled, so a new row can't rely on a condition that an
    // earlier one has already caused.
    const Case cases[] = {
        {"templates/gear/MedicalKit.json", [&] { free->GetHealthState()->DoRadiationDamage(20.0f); },
         [](InstructionBase* i) { return dynamic_cast<CharacterInstructionHealSelf*>(i) != nullptr; },
         [](engine::GameObject& p) -> CarryableItemActionButton* {
             return p.GetComponentInChildren<HealSelfButton>();
         }},
        {"templates/gear/PhaseRifle.json",
         [&] {
             CharacterAvatar* boarder = SpawnBoarder("templates/boarders/AndroidBoarder.json");
             boarder->GetComponent<EnemyBoarderController>()->SetEnabled(false);
         },
         [](InstructionBase* i) { return dynamic_cast<CharacterInstructionSeekNearestEnemy*>(i) != nullptr; },
         [](engine::GameObject& p) -> CarryableItemActionButton* {
             return p.GetComponentInChildren<AttackEnemiesButton>();
         }},
        {"templates/gear/FireExtinguisher.json",
         [&] {
             // The tests short-circuit, so SpawnFire is tried on suitable squares alone, and the
             // loop ends at the first one that takes. That lights a single fire.
             for (const ShipGridSquare& s : grid->m_grid)
                 if (s.m_accessible && s.IsFireAccessible() && !s.m_relatedDoor &&
                     fires->SpawnFire(s.m_gridX, s.m_gridZ, 0))
                     break;
         },
         [](InstructionBase* i) { return dynamic_cast<CharacterInstructionExtinguishFire*>(i) != nullptr; },
         [](engine::GameObject& p) -> CarryableItemActionButton* {
             return p.GetComponentInChildren<ExtinguishFireButton>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gear);
        engine::GameObject* gear = content.Instantiate(*content.Load<engine::Template>(c.gear),
                                                       &ship->GetLooseItemsTransform()->GetGameObject());
        gear->SetActive(true);
        auto* item = gear->GetComponent<CarryableItem>();
        ASSERT_NE(item, nullptr);
        item->PickUp(*free->GetItemCarrier());
        Seconds(0.1f);
        ASSERT_TRUE(panels->IsStationPanelShowing());
        engine::GameObject* shown = panels->GetCurrentStationPanel();
        auto* panel = shown->GetComponent<CarryableItemPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetCharacter(), free);
        EXPECT_EQ(panel->GetItem(), item);
        CarryableItemActionButton* button = c.button(*shown);
        ASSERT_NE(button, nullptr);
        // Has to come before makeSense, as it proves that the condition, and not merely holding
        // the item, enables the button.
        EXPECT_FALSE(button->m_button->IsInteractionEnabled()) << "no call for it yet";

        c.makeSense();
        Seconds(0.1f);
        ASSERT_TRUE(button->m_button->IsInteractionEnabled());
        button->m_button->DoOnClick();
        // No frame runs between the click and this check, so the click itself must put the order
        // in place.
        EXPECT_TRUE(c.isOrder(runner->GetCurrentInstruction())) << runner->GetDebugInfo();

        // Ends the order before the item is dropped, so that it doesn't run on into the next row.
        // The drop then leaves the hands empty for the next item.
        runner->CancelAll();
        panel->m_dropButton->DoOnClick();
        Seconds(0.1f);
        EXPECT_EQ(free->GetInMissionController()->GetCarriedItem(), nullptr);
        EXPECT_FALSE(panels->IsStationPanelShowing());
    }
}

// Sitting down with a boarder close by is remembered from the enemies aboard: such a crew member
// stays seated when shot, while one that sat down with none near stands up to fight.
TEST_F(MissionCrew, ACrewMemberThatSatDownWithABoarderNearStaysSeatedWhenShot) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    Station* seat = nullptr;
    // Takes the last starting station that is unreserved, has a seat and is no escape pod.
    // Standing stations are left out because the test is about staying seated.
    for (const auto& station : ship->GetShipStations()->GetStartingStations())
        if (station && !station->GetReservedBy() && !station->IsStandingStation() &&
            station->GetStationType() != ShipStations::StationType::EscapePod)
            seat = station.Get();
    ASSERT_NE(seat, nullptr);
    CharacterAvatar* boarder = SpawnBoarder("templates/boarders/AndroidBoarder.json");
    ASSERT_NE(boarder, nullptr);
    boarder->GetComponent<EnemyBoarderController>()->SetEnabled(false);
    CharacterInMissionController* controller = free->GetInMissionController();
    // The starting spot is kept because both rounds measure the boarder's distance from it, and
    // the crew member is put back there at the end of each.
    const engine::Vector3 local = free->GetMovementController()->GetShipLocalPosition();
    for (const bool near : {true, false}) {
        SCOPED_TRACE(near ? "boarder near" : "boarder far");
        // The offset is from where the crew member stands before sitting down, not from the seat:
        // 1.5 units for the near round and 40 for the far one.
        boarder->GetMovementController()->WarpToPosition(local + engine::Vector3{near ? 1.5f : 40.0f, 0, 0},
                                                         boarder->GetTransform().GetRotation());
        controller->EnterStation(seat, true, nullptr);
        // Read straight after EnterStation with no frame between, so the answer must be settled
        // during that call. The boarder is an android, and it is expected to count in spite of the
        // method's name.
        EXPECT_EQ(controller->EnteredWhileReravidsNearby(), near);
        // Seated and idle, as at its post.
        free->GetInstructionRunner()->CancelAll();
        runtime.Step(kFrame);
        DamageInformation shot;
        shot.m_damageSource = DamageSource::InternalWeapon;
        shot.m_damageTeam = DamageTeam::EnemySource;
        shot.m_fromCharacter = boarder;
        free->GetHealthState()->OnDamage(shot, 1.0f, free->GetTransform().GetPosition(), {0, 1, 0}, true);
        Seconds(0.5f);
        // One check serves both rounds: with the boarder near, the crew member must still be in
        // the seat, and with it far, must have left.
        EXPECT_EQ(controller->GetCurrentStation() == seat, near);
        // In the near round the crew member is still seated and has to leave, so that the second
        // round enters the station afresh and the nearness is judged again.
        if (controller->GetCurrentStation()) controller->LeaveStation(seat, true, false);
        free->GetInstructionRunner()->CancelAll();
        free->GetMovementController()->WarpToPosition(local, free->GetTransform().GetRotation());
        runtime.Step(kFrame);
    }
}

// A space suit carried is worn, and comes off when put down.
TEST_F(MissionCrew, ACarriedSpaceSuitIsWorn) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CharacterGraphics* graphics = free->GetGraphics();
    ASSERT_NE(graphics, nullptr);
    // Sets the baseline, so that the suit seen later comes from picking the item up.
    EXPECT_FALSE(graphics->IsInSpacesuit());
    engine::GameObject* gear = content.Instantiate(*content.Load<engine::Template>("templates/gear/SpaceSuit.json"),
                                                   &ship->GetLooseItemsTransform()->GetGameObject());
    gear->SetActive(true);
    gear->GetComponent<CarryableItem>()->PickUp(*free->GetItemCarrier());
    Seconds(0.1f);
    EXPECT_TRUE(graphics->IsInSpacesuit());
    // Goes beyond the flag: the suit's model must be active along with all its parents, or it
    // wouldn't be seen.
    EXPECT_TRUE(graphics->m_modelSpaceSuit->IsActiveInHierarchy());
    free->GetInMissionController()->DropItem();
    Seconds(0.1f);
    EXPECT_FALSE(graphics->IsInSpacesuit());
}
