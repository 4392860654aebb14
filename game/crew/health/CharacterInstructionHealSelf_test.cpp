/*
 * Runs the self-heal instruction on a real instruction runner and reads back health, charges and
 * what is in hand. The fixture's character starts at 20 health with empty hands; a test gives it a
 * kit, queues a three-second heal and steps quarter-second frames. The cases cover a last charge,
 * a spare charge and a kit that is missing or dropped.
 */
#include "game/crew/health/CharacterInstructionHealSelf.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/UpdateList.h"

using fire_test::FireTestWorld;

namespace {

class HealSelfTest : public ::testing::Test {
protected:
    HealSelfTest() : c(w.MakeCharacter("Crew", {0, 0, 0}, true)) {
        w.runtime.CreateGameObject("System")->AddComponent<UpdateList>();
        c.health->m_currentHealth = 20.0f;
    }
    MedicalKit* GiveKit(int charges) {
        engine::GameObject* o = w.runtime.CreateGameObject("MedicalKit");
        CarryableItem* item = o->AddComponent<CarryableItem>();
        item->m_category = CarryableItem::CarryableItemCategory::MedicalKit;
        MedicalKit* kit = o->AddComponent<MedicalKit>();
        kit->m_item = item;
        kit->m_charges = charges;
        c.controller->SetCarriedItem(item);
        return kit;
    }
    // Quarter-second frames add up exactly.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.runtime.Step(0.25);
    }
    void Heal() { c.runner->QueueAction(std::make_shared<CharacterInstructionHealSelf>(c.avatar, 3.0f), true); }

    // Must be declared before c, which the constructor binds to a character made by this world.
    FireTestWorld w;
    FireTestWorld::Character& c;
};

TEST_F(HealSelfTest, AThreeSecondHealHealsOnTheFirstTickAfterThreeSecondsAndSpendsTheLastChargeWithTheKit) {
    GiveKit(1);
    Heal();
    Frames(12);  // exactly 3 s of work
    EXPECT_FLOAT_EQ(c.health->m_currentHealth, 20.0f);
    EXPECT_FALSE(c.runner->IsIdle());
    // The thirteenth frame brings the work to 3.25 s, the first total past the healing time.
    Frames(1);
    EXPECT_FLOAT_EQ(c.health->m_currentHealth, 20.0f + 0.4f * 100.0f);
    EXPECT_TRUE(c.runner->IsIdle());
    Frames(1);
    EXPECT_EQ(w.runtime.FindGameObject("MedicalKit"), nullptr);
    EXPECT_EQ(c.controller->GetCarriedItem(), nullptr);
}

TEST_F(HealSelfTest, AKitWithChargesLeftStaysInHand) {
    MedicalKit* kit = GiveKit(2);
    Heal();
    Frames(14);
    EXPECT_FLOAT_EQ(c.health->m_currentHealth, 60.0f);
    EXPECT_EQ(kit->GetChargesLeft(), 1);
    EXPECT_EQ(c.controller->GetCarriedItem(), kit->m_item.Get());
}

TEST_F(HealSelfTest, WithoutAKitInHandForTheWholeTimeNothingIsHealed) {
    Heal();
    Frames(1);
    EXPECT_TRUE(c.runner->IsIdle()) << "nothing in hand: it ends at once";

    MedicalKit* kit = GiveKit(1);
    Heal();
    Frames(8);
    c.controller->SetCarriedItem(nullptr);  // dropped halfway
    // Sixteen frames make 4 s in all, long enough for the heal to have come had the kit stayed in
    // hand.
    Frames(8);
    EXPECT_TRUE(c.runner->IsIdle());
    EXPECT_FLOAT_EQ(c.health->m_currentHealth, 20.0f);
    EXPECT_EQ(kit->GetChargesLeft(), 1);
}

}  // namespace
