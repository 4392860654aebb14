/*
 * Follows a revive from the offer to the spent charge, with one character incapacitated from the
 * start and another to help it. The helpers play the reviver's part: one puts a kit in hand, one
 * takes the offered option and starts a contract, and one steps the world and pumps until the
 * contract finishes or stops being valid. The tests then read the downed character's state and
 * health and the kit's charges. The last test stands apart from the fixture and checks which
 * holster item counts as a defibrillator.
 */
#include "game/crew/health/CharacterInteractiveRevive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/crew/equipment/CharacterDefibrillatorPack.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/persistence/JsonSaveReader.h"

using fire_test::FireTestWorld;
using State = CharacterHealthState::CharacterState;

namespace {

class ReviveTest : public ::testing::Test {
protected:
    ReviveTest() : downed(w.MakeCharacter("Downed", {0, 0, 0})), reviver(w.MakeCharacter("Reviver", {0, 0, 1})) {
        item = downed.avatar->GetGameObject().AddComponent<CharacterInteractiveRevive>();
        item->m_characterSelf = downed.avatar;
        pack = reviver.avatar->GetGameObject().AddComponent<CharacterDefibrillatorPack>();
        pack->m_avatar = reviver.avatar;
        downed.health->InstantIncapacitate(false);
        w.runtime.Step(0.0);  // the pack reads the (bare) gear when first active
    }
    // The kit goes into the hand of the character passed in, replacing what the controller
    // carried; the caller gets the kit back to read its charges later.
    MedicalKit* GiveKit(FireTestWorld::Character& to, int charges = 1) {
        engine::GameObject* o = w.runtime.CreateGameObject("MedicalKit");
        CarryableItem* carryable = o->AddComponent<CarryableItem>();
        carryable->m_category = CarryableItem::CarryableItemCategory::MedicalKit;
        MedicalKit* kit = o->AddComponent<MedicalKit>();
        kit->m_item = carryable;
        kit->m_charges = charges;
        to.controller->SetCarriedItem(carryable);
        return kit;
    }
    // Answers null when no revive is offered, so a test asserts on the contract before using it.
    InteractiveItem::ContractPtr Begin() {
        const InteractiveItem::InteractionOption* option = item->GetInteraction(reviver.avatar);
        if (!option) return nullptr;
        InteractiveItem::ContractPtr contract = item->CreateContract(reviver.avatar, *option);
        item->StartContract(*contract, nullptr);
        return contract;
    }
    // Works on the contract in eighth-of-a-second frames (they add up exactly) while it stays
    // valid, as the reviver's interact instruction does; answers the seconds of work until it
    // finished (or -1).
    float Work(InteractiveItem::InteractionContract& contract, float seconds) {
        // Rounds to the nearest whole frame: 6 s gives 48.5, cut to 48 frames, and 1 s gives 8.
        for (int i = 1; i <= static_cast<int>(seconds * 8.0f + 0.5f); ++i) {
            w.runtime.Step(0.125);
            // Asked before the pump, so a kit dropped between two calls ends the work without
            // another frame being counted.
            if (!item->IsContractStillValid(contract)) return -1.0f;
            if (item->PumpContract(contract, nullptr)) {
                item->FinishContract(contract, nullptr);
                return i * 0.125f;
            }
        }
        return -1.0f;
    }

    // Declared ahead of the two character references because members are initialised in
    // declaration order, and both are bound to characters made by this world.
    FireTestWorld w;
    FireTestWorld::Character& downed;
    FireTestWorld::Character& reviver;
    CharacterInteractiveRevive* item = nullptr;
    CharacterDefibrillatorPack* pack = nullptr;
};

// The seconds are the work time itself, without the extra frame needed to pass it; the factor is a
// share of the character's maximum health.
struct ReviveCase {
    bool defibrillator;
    float seconds;
    float healthFactor;
};

class ReviveTimes : public ReviveTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveTimes, TheReviverWorksForItsTimeAndGivesBackItsShareOfHealthSpendingOneCharge) {
    const ReviveCase& c = GetParam();
    pack->m_hasDefibrilator = c.defibrillator;
    // Two charges, so that one remains to be read; a kit that spends its last charge disappears.
    MedicalKit* kit = GiveKit(reviver, 2);
    InteractiveItem::ContractPtr contract = Begin();
    ASSERT_NE(contract, nullptr);
    // Without the defibrillator this is 41 frames, 5.125 s. With it each frame counts as 0.25 s of
    // work, so 21 frames are enough, 2.625 s.
    EXPECT_FLOAT_EQ(Work(*contract, 6.0f), c.seconds + 0.125f);  // the first frame past the time
    EXPECT_EQ(downed.health->GetCurrentState(), State::Normal);
    EXPECT_FLOAT_EQ(downed.health->m_currentHealth, c.healthFactor * downed.health->GetMaxHealth());
    EXPECT_EQ(kit->GetChargesLeft(), 1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDefibrillator, ReviveTimes,
                         ::testing::Values(ReviveCase{false, 5.0f, 0.5f}, ReviveCase{true, 2.5f, 0.75f}));

TEST_F(ReviveTest, TheReviveIsOfferedOnlyToAKitCarrierAndOnlyWhileTheCharacterIsDown) {
    EXPECT_EQ(item->GetInteraction(reviver.avatar), nullptr) << "no kit in hand";
    GiveKit(reviver);
    EXPECT_NE(item->GetInteraction(reviver.avatar), nullptr);
    InteractiveItem::ContractPtr contract = Begin();
    ASSERT_NE(contract, nullptr);
    // The state is written directly, which tests the contract's validity without running the death
    // count-down.
    downed.health->m_currentState = State::Dead;
    EXPECT_FALSE(item->IsContractStillValid(*contract)) << "died during the work";
    downed.health->m_currentState = State::Normal;
    EXPECT_EQ(item->GetInteraction(reviver.avatar), nullptr) << "already up";
}

TEST_F(ReviveTest, WorkHoldsTheDeathCountDownAndShowsProgress) {
    GiveKit(reviver);
    InteractiveItem::ContractPtr contract = Begin();
    ASSERT_NE(contract, nullptr);
    for (int i = 0; i < 20; ++i) {
        w.runtime.Step(0.1);
        // Pumped before the health update, so the update already knows that the character is being
        // revived and leaves the timer at 0.
        item->PumpContract(*contract, nullptr);
        downed.health->DoHealthUpdate(0.1f);
    }
    EXPECT_FLOAT_EQ(downed.health->m_currentIncapacitatedTimer, 0.0f);
    // Twenty frames of 0.1 s make 2 s of the 5 s needed. The tolerance is there because 0.1 has no
    // exact binary form and the sum drifts.
    EXPECT_NEAR(item->GetContractProgress(), 0.4f, 1e-4f);
    EXPECT_TRUE(item->ShowContractProgress());
    EXPECT_EQ(item->GetContractProgressIcon().value_or(""), "UI_StatusOverlay_InProgress_IconHeal");
}

TEST_F(ReviveTest, ATargetRevivedByAnotherOrAKitDroppedEndsTheWorkWithoutARevive) {
    MedicalKit* kit = GiveKit(reviver, 2);
    InteractiveItem::ContractPtr contract = Begin();
    ASSERT_NE(contract, nullptr);
    Work(*contract, 1.0f);
    reviver.controller->SetCarriedItem(nullptr);
    // Work answers -1 at its first validity check, before any further pump.
    EXPECT_LT(Work(*contract, 6.0f), 0.0f);
    EXPECT_EQ(downed.health->GetCurrentState(), State::Incapacitated);

    reviver.controller->SetCarriedItem(kit->m_item.Get());
    // A fresh contract is needed after the drop, and it starts again from no work done.
    contract = Begin();
    ASSERT_NE(contract, nullptr);
    Work(*contract, 1.0f);
    downed.health->Revive(false);  // someone else got there first
    EXPECT_FALSE(item->IsContractStillValid(*contract));
    // A finish that comes anyway spends nothing on a character already up.
    item->FinishContract(*contract, nullptr);
    // Both charges are still there, so neither the dropped kit nor the late finish cost one.
    EXPECT_EQ(kit->GetChargesLeft(), 2);
}

TEST_F(ReviveTest, TheLastChargeGoesWithTheKit) {
    GiveKit(reviver, 1);
    InteractiveItem::ContractPtr contract = Begin();
    ASSERT_NE(contract, nullptr);
    // Anything above 0 means that the work finished, as Work answers -1 otherwise.
    ASSERT_GT(Work(*contract, 6.0f), 0.0f);
    w.runtime.Step(0.1);
    EXPECT_EQ(w.runtime.FindGameObject("MedicalKit"), nullptr);
    EXPECT_EQ(reviver.controller->GetCarriedItem(), nullptr);
}

TEST(DefibrillatorPack, FoundOnlyAsTheCharactersHolsterItem) {
    CrewTestWorld world(CrewTestWorld::Content::Game);
    auto record = [](const char* holster) {
        auto data = std::make_unique<CrewMemberData>();
        nlohmann::json items =
            nlohmann::json::array({{{"m_equipmentType", 4}, {"m_identifier", holster}, {"m_variantIndex", 0}}});
        JsonSaveReader(nlohmann::json{{"m_equipmentSetUp", {{"m_allItems", items}}}}.dump()).ReadRecord(*data);
        return data;
    };
    // Owns the records until the test ends, since each avatar is given only a raw pointer to its
    // own.
    std::vector<std::unique_ptr<CrewMemberData>> records;
    records.push_back(record("CrewEquipment_Holster_Defibrillator"));
    records.push_back(record("CrewEquipment_Holster_PhasePistol"));
    std::vector<bool> found;
    for (auto& data : records) {
        engine::GameObject* o = world.runtime.CreateGameObject("Medic", world.scene);
        auto* avatar = o->AddComponent<CharacterAvatar>();
        avatar->m_memberData = data.get();
        auto* pack = o->AddComponent<CharacterDefibrillatorPack>();
        pack->m_avatar = avatar;
        // Called directly, so the answer does not depend on stepping a frame first.
        pack->LookUpGear();
        found.push_back(pack->HasDefibrilator());
    }
    EXPECT_EQ(found, (std::vector<bool>{true, false}));
}

}  // namespace
