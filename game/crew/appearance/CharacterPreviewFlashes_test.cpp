/*
 * Runs previews and purchases on a character built by hand, then checks which part's manager has
 * an active flash and which slot remembers it. The fixture's record makes the helmet worn in
 * variant 1, which separates the worn case from the others. Time passes only through StepFrames at
 * 30 frames a second, so 15 frames are half a second.
 */
#include "game/crew/appearance/CharacterPreviewFlashes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/FlashManagerFlashSetting.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/persistence/JsonSaveReader.h"

namespace {

using Type = CrewEquipmentCatalogueItem::CrewEquipmentType;

// A character wearing variant 1 of a helmet, with one flash manager per body part.
class PreviewFlashes : public ::testing::Test {
protected:
    PreviewFlashes() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();  // the flashes' frame ticks
        engine::GameObject* o = runtime.CreateGameObject("Character");
        avatar = o->AddComponent<CharacterAvatar>();
        flashes = o->AddComponent<CharacterPreviewFlashes>();
        flashes->m_avatar = avatar;
        // Each part gets a manager of its own, so a count on one says nothing about the others.
        for (auto* part :
             {&flashes->m_headgear, &flashes->m_gloves, &flashes->m_body, &flashes->m_boots, &flashes->m_holster})
            *part = runtime.CreateGameObject("Part", nullptr, o)->AddComponent<FlashManager>();
        preview.m_duration = 0.0f;  // endless while previewed
        purchase.m_duration = 0.5f;
        flashes->m_previewFlash = &preview;
        flashes->m_purchaseFlash = &purchase;
        Item(helmet, "Helmet", Type::Headgear);
        Item(boots, "Boots", Type::Boots);
        // The 1 has to equal Headgear's enum value, or IsWearing finds no match and the worn
        // helmet flashes in the first test.
        nlohmann::json record = {
            {"m_equipmentSetUp",
             {{"m_allItems", {{{"m_equipmentType", 1}, {"m_identifier", "Helmet"}, {"m_variantIndex", 1}}}}}}};
        JsonSaveReader(record.dump()).ReadRecord(member);
        avatar->m_memberData = &member;
    }
    void Item(CrewEquipmentCatalogueItem& item, const char* name, Type type) {
        item.SetName(name);
        TestFields fields;
        // Apply answers with a text, and any text but the empty one fails the test.
        EXPECT_EQ(fields.Apply(item, {{"m_equipmentType", static_cast<int>(type)}}), "");
    }
    FlashManager& Part(Type type) { return *flashes->GetFlashManagerFor(static_cast<int32_t>(type)); }
    const FlashManager::FlashPtr& Current(Type type) { return flashes->GetCurrentFlash(static_cast<int32_t>(type)); }

    engine::Runtime runtime;
    CharacterAvatar* avatar = nullptr;
    CharacterPreviewFlashes* flashes = nullptr;
    FlashManagerFlashSetting preview, purchase;
    CrewEquipmentCatalogueItem helmet, boots;
    CrewMemberData member;
};

TEST_F(PreviewFlashes, TheWornItemInItsVariantFlashesNothingAnotherVariantFlashesItsPart) {
    flashes->Preview(helmet, 1);
    EXPECT_EQ(Part(Type::Headgear).GetActiveCount(), 0u);
    EXPECT_FALSE(Current(Type::Headgear));
    flashes->Preview(helmet, 0);
    EXPECT_TRUE(Part(Type::Headgear).IsActive(Current(Type::Headgear)));
    EXPECT_EQ(Part(Type::Boots).GetActiveCount(), 0u);
}

TEST_F(PreviewFlashes, ANewPreviewFadesThePreviousOneOutOverASecond) {
    flashes->Preview(helmet, 0);
    // This is a copy of the pointer, not a reference to the slot, because the next Preview empties
    // the slot and the old flash could no longer be followed.
    const FlashManager::FlashPtr first = Current(Type::Headgear);
    flashes->Preview(boots, 0);
    EXPECT_EQ(first->m_duration, 1.0f);
    EXPECT_TRUE(first->m_fadeEffect);
    EXPECT_FALSE(Current(Type::Headgear)) << "forgotten";
    // Half of the one-second fade has passed: 15 / 30 = 0.5 s.
    runtime.StepFrames(15, 1.0 / 30);
    EXPECT_TRUE(Part(Type::Headgear).IsActive(first)) << "still fading";
    // Now 35 / 30, about 1.17 s, have passed, so the fade is over, while the boots' endless flash
    // is still running.
    runtime.StepFrames(20, 1.0 / 30);
    EXPECT_FALSE(Part(Type::Headgear).IsActive(first));
    EXPECT_TRUE(Part(Type::Boots).IsActive(Current(Type::Boots))) << "the new preview stays";
}

TEST_F(PreviewFlashes, APurchaseFlashesEvenTheWornItemAndIsNoCurrentFlash) {
    flashes->Preview(boots, 0);
    // The helmet is worn in variant 1, yet it flashes, because PurchaseItem never asks IsWearing.
    flashes->Purchase(helmet);
    EXPECT_EQ(Part(Type::Headgear).GetActiveCount(), 1u);
    EXPECT_FALSE(Current(Type::Headgear));
    EXPECT_FALSE(Current(Type::Boots)) << "the preview before it was reset";
    // 20 / 30 is about 0.67 s, past the purchase flash's 0.5 s.
    runtime.StepFrames(20, 1.0 / 30);
    EXPECT_EQ(Part(Type::Headgear).GetActiveCount(), 0u) << "the purchase flash ran its half second";
}

}  // namespace
