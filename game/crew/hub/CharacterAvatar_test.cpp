/*
 * Exercises the hub in two ways: on characters assembled by hand in a small test world, and on the
 * crew template of a loaded scene. For the hand-built ones the fixture fills a gear catalogue,
 * writes crew records as JSON, reads them back through the save reader and binds them to the hub.
 * The derived numbers are then read from the hub and from the health and movement components it
 * feeds. Instruction runners are stepped manually, so queue order can be checked between updates.
 * The records stay with the fixture because the hub keeps only a plain pointer to the one it is
 * bound to.
 */
#include "game/crew/hub/CharacterAvatar.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/instructions/CharacterInstructionTraverseAirlock.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/ship/doors/ShipTraversableAirlock.h"

namespace {

// An instruction that runs until told otherwise.
class Busy : public CharacterInstructionBase {
public:
    using CharacterInstructionBase::CharacterInstructionBase;
    // Never reports completion, so the runner keeps this instruction current through any number of
    // updates and does not become idle. The base class finishes on its first update instead.
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsStillRunning; }
};

// The base instruction refuses cancellation, so a Busy one survives an order that replaces the
// queue, while this one is dropped. Tests pick between the two to decide what such an order leaves
// behind.
class Cancellable : public Busy {
public:
    using Busy::Busy;
    bool CanCancel() override { return true; }
};

class CharacterAvatarTest : public ::testing::Test {
protected:
    CharacterAvatarTest() {
        // The properties come in by value because the slot is added to them before the item is
        // made; an item without boosts starts from an empty object.
        auto item = [&](const std::string& name, const char* slot, nlohmann::json extra = nlohmann::json::object()) {
            extra["m_equipmentType"] = slot;
            // The catalogue takes the slot as a name but a saved record holds it as a number, so
            // the number is read back from the finished item and kept for Record.
            slots[name] = static_cast<int>(world.Make<CrewEquipmentCatalogueItem>(name, extra)->GetCrewEquipmentType());
        };
        // Each item carries only the properties a test needs, so an expected stat can be traced to
        // its source: armour comes from RepairSuit alone, radiation resistance from Pistol alone,
        // while repair speed comes from three items and accuracy from two.
        item("Suit", "Clothing");
        item("RepairSuit", "Clothing", {{"m_repairSpeedBoost", 0.5}, {"m_armorValue", 3}});
        item("RepairGloves", "Gloves", {{"m_repairSpeedBoost", 0.5}, {"m_gunneryAccuracyBoost", 0.1}});
        item("SightHat", "Headgear", {{"m_gunneryAccuracyBoost", 0.1}, {"m_vacuumResistanceValue", 2}});
        item("GravBoots", "Boots", {{"m_providesGravity", true}, {"m_speedBoostValue", 0.25}});
        item("Toolkit", "HolsterItem", {{"m_repairSpeedBoost", 0.5}});
        item("Pistol", "HolsterItem", {{"m_radiationResistanceValue", 4}});
        // The seven items made above are listed again under the slot they were given; a new test
        // item needs an entry in both places.
        world.Gear().SetMasterList(
            world.Make<CrewEquipmentMasterList>("Gear", {{"m_clothingItems", {"Suit", "RepairSuit"}},
                                                         {"m_headgearItems", {"SightHat"}},
                                                         {"m_bootsItems", {"GravBoots"}},
                                                         {"m_glovesItems", {"RepairGloves"}},
                                                         {"m_holsterItems", {"Toolkit", "Pistol"}}}));
    }

    // Plain pointers to components that belong to the game object, so they are good only until
    // that object is destroyed.
    struct Character {
        CharacterAvatar* avatar = nullptr;
        InstructionRunner* runner = nullptr;
        CharacterMovementController* movement = nullptr;
        CharacterHealthState* health = nullptr;
    };

    Character MakeCharacter(const std::string& name) {
        engine::GameObject* o = world.runtime.CreateGameObject(name, world.scene);
        Character c;
        c.runner = o->AddComponent<InstructionRunner>();
        // With manual stepping the queue moves on when a test calls DoUpdate, which lets its front
        // and back be inspected between two orders.
        c.runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        c.movement = o->AddComponent<CharacterMovementController>();
        c.health = o->AddComponent<CharacterHealthState>();
        c.avatar = o->AddComponent<CharacterAvatar>();
        // These three references are wired by hand because the tests need them at once. The rest
        // stay unset, graphics included, so the full set-up has no appearance to dress. A test
        // that needs another component adds it itself.
        c.avatar->m_instructionRunner = c.runner;
        c.avatar->m_characterMovement = c.movement;
        c.avatar->m_healthState = c.health;
        return c;
    }

    // A record as a save holds it: gear by identifier, roles with their experience.
    CrewMemberData& Record(const std::vector<std::string>& gear, int primaryXp = 0, int secondaryXp = -1) {
        nlohmann::json items = nlohmann::json::array();
        for (const std::string& id : gear) {
            // The lookup throws for a name the constructor did not register, so a misspelt item
            // fails the test instead of giving a record without it.
            items.push_back({{"m_equipmentType", slots.at(id)}, {"m_identifier", id}, {"m_variantIndex", 0}});
        }
        nlohmann::json record = {{"m_primaryRole", {{"m_roleType", "CrewRole_Engineer"}, {"m_xpPoints", primaryXp}}},
                                 {"m_equipmentSetUp", {{"m_allItems", items}}}};
        // The default of -1 leaves the secondary role out of the record altogether, whereas 0
        // would give a secondary role without experience.
        if (secondaryXp >= 0)
            record["m_secondaryRole"] = {{"m_roleType", "CrewRole_Pilot"}, {"m_xpPoints", secondaryXp}};
        // Each record has its own allocation, so a reference returned earlier, and the pointer a
        // hub keeps, stay valid when the vector grows for the next record.
        records.push_back(std::make_unique<CrewMemberData>());
        JsonSaveReader(record.dump()).ReadRecord(*records.back());
        return *records.back();
    }

    // Declared before the world, so it is constructed first and destroyed last, and is in place
    // while the world is built and torn down.
    engine::LogCapture log;
    CrewTestWorld world;
    std::vector<std::unique_ptr<CrewMemberData>> records;
    std::map<std::string, int> slots;
};

TEST_F(CharacterAvatarTest, GearFactorsMultiplyAndSumsAdd) {
    Character c = MakeCharacter("Crew");
    c.avatar->SetUpFromMemberData(Record({"RepairSuit", "RepairGloves", "SightHat", "GravBoots", "Pistol"}));
    EXPECT_FLOAT_EQ(c.avatar->GetRepairSpeedBoost(), 2.25f);  // two +0.5 items: 1.5 x 1.5, not 2
    // Gloves and hat add 0.1 each, and the factors multiply: 1.1 x 1.1 = 1.21, where a sum would
    // give 1.2.
    EXPECT_FLOAT_EQ(c.avatar->GetAccuracyBoost(), 1.21f);
    // The suit and gloves boost repair but are not holster items, and the pistol is a holster item
    // without a boost. The flag needs both in the same item.
    EXPECT_FALSE(c.avatar->GetUseRepairHolster()) << "repair gear that is not a holster item";
    EXPECT_FLOAT_EQ(c.health->GetMaxDefense(), 3.0f);
    EXPECT_FLOAT_EQ(c.health->GetOxygenResist(), 2.0f);
    EXPECT_FLOAT_EQ(c.health->GetRadiationResist(), 4.0f);
    // Only the boots change speed, by +0.25, giving a factor of 1.25; the whole expression comes
    // to 1.2875.
    EXPECT_FLOAT_EQ(c.movement->GetSpeedMultiplier(), 0.95f * 1.25f + 0.1f) << "the stat factor 1.25 aboard";
    EXPECT_TRUE(c.movement->HasGravityBoots());

    // Working the stats out again starts from scratch.
    c.avatar->SetUpFromMemberData(Record({"Suit", "Toolkit"}));
    // Only the toolkit counts now: 1.0 x 1.5. Had the earlier total of 2.25 been kept as the
    // starting point, this would be 3.375.
    EXPECT_FLOAT_EQ(c.avatar->GetRepairSpeedBoost(), 1.5f);
    EXPECT_FLOAT_EQ(c.avatar->GetAccuracyBoost(), 1.0f);
    EXPECT_TRUE(c.avatar->GetUseRepairHolster());
    EXPECT_FALSE(c.movement->HasGravityBoots());
    EXPECT_FLOAT_EQ(c.health->GetMaxDefense(), 0.0f);

    c.avatar->SetUpFromMemberData(Record({"Suit", "Pistol"}));
    EXPECT_FALSE(c.avatar->GetUseRepairHolster()) << "a holster item without a repair boost";
}

// The beam panel names a crew member it holds (a crew member in a launched pod) by its record.
TEST_F(CharacterAvatarTest, TheTractorBeamGrabbableCarriesTheCrewMembersFullName) {
    // Both set-up paths must name the grabbable, including the one that skips gear and appearance.
    for (bool passenger : {false, true}) {
        SCOPED_TRACE(passenger ? "passenger set-up" : "full set-up");
        Character c = MakeCharacter("Named");
        auto* grabbable = c.avatar->GetGameObject().AddComponent<TractorBeamGrabbableObject>();
        // A name is already present, so the check below shows that the set-up replaces it and does
        // not merely fill a blank.
        grabbable->m_objectName = "TRACTOR_BEAM_OBJECT_ESCAPE_POD";
        c.avatar->m_tractorBeamGrabbable = grabbable;
        CrewMemberData& record = Record({});
        record.SetName("Ilsa", "Varrow");
        if (passenger)
            c.avatar->SetUpForCrewMemberDataNoGearNoAppearance(record);
        else
            c.avatar->SetUpFromMemberData(record);
        ASSERT_NE(grabbable->GetObjectName(), nullptr);
        EXPECT_EQ(grabbable->GetObjectName()->GetString(), u"Ilsa Varrow");
    }
    Character bare = MakeCharacter("Bare");  // no grabbable: nothing to name, nothing goes wrong
    bare.avatar->SetUpFromMemberData(Record({}));
}

TEST_F(CharacterAvatarTest, StatsWithoutARecordAreRefusedWithAnError) {
    Character c = MakeCharacter("Crew");
    c.avatar->CalculateStats();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CalculateStats"));
    // The refusal leaves the neutral starting factor of 1.0 in place, so multiplying by it changes
    // nothing.
    EXPECT_FLOAT_EQ(c.avatar->GetRepairSpeedBoost(), 1.0f);
}

struct RadiusCase {
    float seconds;
    float radius;
};

class DefensiveRadius : public CharacterAvatarTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(DefensiveRadius, GrowsWithTheTimeSinceTheLastOrder) {
    Character c = MakeCharacter("Crew");
    // This overload adds a given number of seconds to a clock that starts at 0, so the case needs
    // no frames to pass.
    c.avatar->UpdateTimeSinceOrderGiven(GetParam().seconds);
    EXPECT_FLOAT_EQ(c.avatar->GetDefensiveRadius(), GetParam().radius);
    c.avatar->ResetTimeSinceOrderGiven();
    EXPECT_EQ(c.avatar->GetDefensiveRadius(), 0.0f);
}

// The pairs 1.99/2.0 and 4.99/5.0 sit on either side of a step and show that each threshold
// belongs to the larger radius. The last two points show growth after 5 seconds: 10 units over 5
// seconds, which fits 7.5 + 2 x seconds.
INSTANTIATE_TEST_SUITE_P(Times, DefensiveRadius,
                         ::testing::Values(RadiusCase{0.0f, 0.0f}, RadiusCase{1.99f, 0.0f}, RadiusCase{2.0f, 7.5f},
                                           RadiusCase{4.99f, 7.5f}, RadiusCase{5.0f, 17.5f}, RadiusCase{10.0f, 27.5f}));

TEST_F(CharacterAvatarTest, SelectGroupsByAwayTeamIndex) {
    Character c = MakeCharacter("Crew");
    using G = SelectGroupType;
    // Rows: index -1, 0, 1, 2; columns: NoneOrSingle, Group01, Group12, Group02, All.
    const bool expected[4][5] = {{false, false, false, false, true},
                                 {false, true, false, true, true},
                                 {false, true, true, false, true},
                                 {false, false, true, true, true}};
    // Indices start at -1, hence row index + 1. A character with index 1, for example, uses the
    // third row and belongs to Group01, Group12 and All, but not to Group02.
    for (int index = -1; index <= 2; ++index) {
        c.avatar->SetSelectGroupIndex(index);
        int column = 0;
        // The groups must be listed in the column order of the table, since the column counter
        // simply advances with each check.
        for (G group : {G::NoneOrSingle, G::Group01, G::Group12, G::Group02, G::All})
            EXPECT_EQ(c.avatar->IsPartOfSelectGroup(group), expected[index + 1][column++])
                << "index " << index << " group " << static_cast<int>(group);
    }
}

TEST_F(CharacterAvatarTest, EscapePodPriorityGoesToTheIdleThenToExperienceWithTiesToSelf) {
    Character a = MakeCharacter("A");
    Character b = MakeCharacter("B");
    a.avatar->SetUpFromMemberData(Record({}, 100));
    b.avatar->SetUpFromMemberData(Record({}, 60, 40));  // the secondary role counts too: 100 as well
    // The totals are 100 and 60 + 40 = 100, so both questions are answered yes. With equal
    // experience the result depends on which character is asked, and a caller cannot treat it as a
    // strict ordering.
    EXPECT_TRUE(a.avatar->TakesEscapePodPriorityOver(*b.avatar));
    EXPECT_TRUE(b.avatar->TakesEscapePodPriorityOver(*a.avatar));

    // Busy loses to idle whatever the experience.
    b.avatar->SetUpFromMemberData(Record({}, 500));
    b.runner->QueueAction(std::make_shared<Busy>(b.avatar), false);
    // The idle character has 100 points and the busy one 500, so being idle is weighed before
    // experience.
    EXPECT_TRUE(a.avatar->TakesEscapePodPriorityOver(*b.avatar));
    EXPECT_FALSE(b.avatar->TakesEscapePodPriorityOver(*a.avatar));

    // Both busy: experience decides; without a secondary role only the primary counts.
    a.runner->QueueAction(std::make_shared<Busy>(a.avatar), false);
    EXPECT_FALSE(a.avatar->TakesEscapePodPriorityOver(*b.avatar));
    EXPECT_TRUE(b.avatar->TakesEscapePodPriorityOver(*a.avatar));
}

TEST_F(CharacterAvatarTest, AirlockCrossingsGoBeforeTheirInstructionOrReplaceTheQueue) {
    Character c = MakeCharacter("Crew");
    auto* airlock = world.runtime.CreateGameObject("Airlock", world.scene)->AddComponent<ShipTraversableAirlock>();
    // Both orders are cancellable so that the final, targetless crossing can clear them away;
    // plain Busy ones would stay in the queue.
    auto walk = std::make_shared<Cancellable>(c.avatar);
    auto other = std::make_shared<Cancellable>(c.avatar);
    c.runner->QueueAction(walk, false);
    c.runner->QueueAction(other, false);

    // The queue becomes walk, crossing, other. The walk stays current because the crossing goes in
    // front of its target, not in front of the whole queue.
    c.avatar->TraverseAirlock(airlock, other.get());
    EXPECT_EQ(c.runner->GetCurrentInstruction(), walk.get());
    c.runner->DoUpdate();  // the walk runs on; the crossing waits in front of the other order

    // A target that is no longer queued takes nothing in.
    auto gone = std::make_shared<Busy>(c.avatar);
    // The unqueued instruction is still held by the test, so its pointer is valid and only its
    // absence from the queue decides the outcome.
    c.avatar->TraverseAirlock(airlock, gone.get());
    EXPECT_EQ(c.runner->GetFinalInstruction(), other.get());

    // Without a target the crossing cancels what may be cancelled and goes last; the earlier
    // crossing cannot be cancelled and stays in front.
    c.avatar->TraverseAirlock(airlock, nullptr);
    // The walk and the other order are gone, leaving the old crossing in front and the new one
    // behind. The casts yield null for any other kind of instruction, so the null checks also
    // verify the type.
    auto* first = dynamic_cast<CharacterInstructionTraverseAirlock*>(c.runner->GetCurrentInstruction());
    auto* last = dynamic_cast<CharacterInstructionTraverseAirlock*>(c.runner->GetFinalInstruction());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Without this check a queue holding a single crossing would pass, as it would be both first
    // and last.
    EXPECT_NE(first, last);
    EXPECT_EQ(last->GetAirlock(), airlock);
    EXPECT_EQ(last->GetAvatar(), c.avatar);
}

TEST_F(CharacterAvatarTest, TheSubActionIsInsertedJustBeforeItsInstruction) {
    Character c = MakeCharacter("Crew");
    auto* airlock = world.runtime.CreateGameObject("Airlock", world.scene)->AddComponent<ShipTraversableAirlock>();
    auto walk = std::make_shared<Busy>(c.avatar);
    c.runner->QueueAction(walk, false);
    // The target is itself the current instruction here, so the crossing takes over the front at
    // once, without an update, and the walk waits behind it.
    c.avatar->TraverseAirlock(airlock, walk.get());
    EXPECT_NE(dynamic_cast<CharacterInstructionTraverseAirlock*>(c.runner->GetCurrentInstruction()), nullptr);
    EXPECT_EQ(c.runner->GetFinalInstruction(), walk.get());
}

TEST_F(CharacterAvatarTest, OnlyANormalCharacterOnBoardCanBeSelected) {
    Character c = MakeCharacter("Crew");
    EXPECT_TRUE(c.avatar->CanSelect());
    using M = CharacterMovementController::MovementMode;
    for (M mode : {M::EscapePod, M::ExternalLoose}) {
        c.movement->m_movementMode = mode;
        EXPECT_FALSE(c.avatar->CanSelect());
    }
    c.movement->m_movementMode = M::ExternalLaddering;
    EXPECT_TRUE(c.avatar->CanSelect());
    // The movement mode is still the laddering one just accepted, so the refusal that follows
    // comes from the health state alone.
    c.health->m_currentState = CharacterHealthState::CharacterState::Incapacitated;
    EXPECT_FALSE(c.avatar->CanSelect());
}

TEST_F(CharacterAvatarTest, CancellingAUseClearsTheCharactersProgress) {
    Character c = MakeCharacter("Crew");
    auto* controller = c.avatar->GetGameObject().AddComponent<CharacterInMissionController>();
    c.avatar->m_inMissionController = controller;
    // Progress, the running flag and the icon all get a value first, so each check below sees a
    // real change and not a default.
    controller->SetCurrentActionProgress(0.6f, true, "Repair");
    c.avatar->ClearActionProgress();
    EXPECT_EQ(controller->GetCurrentActionProgress(), 0.0f);
    EXPECT_FALSE(controller->IsActionInProgress());
    EXPECT_FALSE(controller->GetProgressActionIcon().has_value());
}

TEST_F(CharacterAvatarTest, AFreshInstructionFinishesAtOnceCannotBeCancelledAndSaysNothing) {
    Character c = MakeCharacter("Crew");
    auto instruction = std::make_shared<CharacterInstructionBase>(c.avatar);
    EXPECT_EQ(instruction->GetAvatar(), c.avatar);
    EXPECT_FALSE(instruction->CanCancel());
    EXPECT_EQ(instruction->GetDebugInfo(), "");
    c.runner->QueueAction(instruction, false);
    c.runner->DoUpdate();
    EXPECT_TRUE(c.runner->IsIdle());
    // The instruction outlives its character without reaching for it.
    world.runtime.DestroyImmediate(&c.avatar->GetGameObject());
    // The instruction reports null instead of the old address, so its holder can tell that the
    // character is gone. The plain pointer in the test's struct gives no such sign.
    EXPECT_EQ(instruction->GetAvatar(), nullptr);
}

}  // namespace

namespace {

// The shipped crew template aboard the shipped ship: the hub's references are wired and the
// animation reaches the rig's state machine through the frame tick.
TEST(CharacterAvatarAboard, TheCrewTemplateWiresTheHubAndItsAnimationDrivesTheRig) {
    // Declared before the runtime, which is given a pointer to it, so the library is destroyed
    // after the runtime.
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    runtime.LoadScene("PlayerShipInterior");
    runtime.StepFrames(2, 1.0 / 30);
    engine::GameObject* engineer = engine::GameObject::Find("Engineer");
    ASSERT_NE(engineer, nullptr);
    auto* avatar = engineer->GetComponent<CharacterAvatar>();
    ASSERT_NE(avatar, nullptr);
    // These checks carry on after a failure, so one run lists all the missing references. The
    // asserting ones guard pointers that are dereferenced later.
    EXPECT_NE(avatar->GetInstructionRunner(), nullptr);
    EXPECT_NE(avatar->GetMovementController(), nullptr);
    EXPECT_NE(avatar->GetInMissionController(), nullptr);
    EXPECT_NE(avatar->GetHealthState(), nullptr);
    EXPECT_NE(avatar->GetPositionConverter(), nullptr);
    EXPECT_NE(avatar->GetSoftAvoider(), nullptr);
    EXPECT_NE(avatar->GetCharacterTrigger(), nullptr);
    EXPECT_TRUE(avatar->IsPlayerControlled());
    CharacterAnimation* animation = avatar->GetAnimation();
    ASSERT_NE(animation, nullptr);
    engine::Animator* rig = animation->GetAnimator();
    ASSERT_NE(rig, nullptr);
    // Compares addresses: the hub owns the slowdown and the animation must refer to that same
    // object, not to a copy that could drift from it.
    EXPECT_EQ(animation->GetAbilitySlowdown(), avatar->GetAbilitySlowdown());

    std::vector<std::string> entered;
    // Subscribed before the walk begins, since states entered earlier would not be recorded.
    animation->OnEnterState.Subscribe([&](const engine::AnimatorStateInfo& s) { entered.push_back(s.m_name); });
    for (int frame = 0; frame < 5; ++frame) {
        animation->SetWalking(1.0f);
        runtime.Step(1.0 / 30);
    }
    EXPECT_TRUE(rig->GetBool("IsMoving"));
    // A walking input of 1.0 arrives at the rig as 1.2, so the value is scaled on its way and not
    // passed through unchanged.
    EXPECT_FLOAT_EQ(rig->GetFloat("MoveSpeed"), 1.2f);
    EXPECT_FALSE(entered.empty()) << "walking enters a state of the crew machine";
}

}  // namespace
