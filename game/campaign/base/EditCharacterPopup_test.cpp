/*
 * Tests the editor through its public methods on a member with known looks, without pressing
 * buttons. The fixture dresses and names the member and calls Setup; the tests then cycle,
 * validate, save or cancel and read the result back from the member. The button, preview and popup
 * handles are left unset, so these tests also run the paths that skip them.
 */
#include "game/campaign/base/EditCharacterPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/testing/CrewTestAppearance.h"
#include "game/frame/crewdata/CrewMemberData.h"

namespace {

using Trait = EditCharacterPopup::Trait;

// A member with the small test catalogue's male looks, in an editor.
class EditCharacter : public crew_test::AppearanceTest {
protected:
    EditCharacter() {
        auto looks = std::make_unique<CharacterAppearanceSetUp>();
        looks->SetModelType("Male");
        looks->SetSkinColour("SkinA");
        looks->SetEyeVariant("EyeThree");
        looks->SetMouthVariant("MouthA");
        looks->SetHairColour("Black");
        looks->SetFacialHairColour("Black");
        looks->SetHairMesh("Bald");
        looks->SetFacialHairMesh("Beard");
        member.SetAppearance(std::move(looks));
        member.Rename("Ada", "Vance");
        popup = world.runtime.CreateGameObject("Editor")->AddComponent<EditCharacterPopup>();
        // Has to come after the looks and the name are set, because Setup copies both as the state
        // to return to.
        popup->Setup(member, nullptr);
    }
    // Read from the member each time, since cancelling replaces its appearance object.
    CharacterAppearanceSetUp& Looks() { return *CharacterAppearanceSetUp::From(member.GetAppearance()); }
    std::string Item(Trait trait) { return Looks().GetItem(trait) ? Looks().GetItem(trait)->GetName() : "(none)"; }

    CrewMemberData member;
    EditCharacterPopup* popup = nullptr;
};

// Two hair items fit this body, so two steps forward return to Bald, and a step back from there
// gives Short again.
TEST_F(EditCharacter, CyclesWrapAtBothEnds) {
    popup->CycleItem(false, Trait::HairMesh);
    EXPECT_EQ(Item(Trait::HairMesh), "Short");
    popup->CycleItem(false, Trait::HairMesh);
    EXPECT_EQ(Item(Trait::HairMesh), "Bald");
    popup->CycleItem(true, Trait::HairMesh);
    EXPECT_EQ(Item(Trait::HairMesh), "Short");
}

TEST_F(EditCharacter, ABodyWithOneFacialHairItemPushesTheBeardOutAndDisablesFacialHair) {
    EXPECT_TRUE(popup->IsFacialHairEditable());
    // Plain CycleItem would not do here: the flag checked below is updated by CheckFacialHair,
    // which the validating version calls last.
    popup->CycleItemAndValidate(false, Trait::ModelType);
    EXPECT_EQ(Item(Trait::ModelType), "Female");
    EXPECT_EQ(Item(Trait::FacialHairMesh), "NoBeard");
    EXPECT_NE(Item(Trait::EyeVariant), "EyeThree");
    EXPECT_FALSE(popup->IsFacialHairEditable());
    popup->CycleItemAndValidate(true, Trait::ModelType);
    EXPECT_EQ(Item(Trait::ModelType), "Male");
    EXPECT_TRUE(popup->IsFacialHairEditable());
}

TEST_F(EditCharacter, CancelRestoresTheOpeningLooksAndDoneKeepsTheOldNameForAnEmptyEntry) {
    popup->CycleItem(false, Trait::HairMesh);
    popup->CycleItemAndValidate(false, Trait::ModelType);
    popup->SetFirstName("  Brin ");
    // The hair and body edits are already on the member, so this shows that the clone from Setup
    // undoes them.
    popup->RevertAndClose();
    EXPECT_EQ(Item(Trait::HairMesh), "Bald");
    EXPECT_EQ(Item(Trait::ModelType), "Male");
    EXPECT_EQ(Item(Trait::FacialHairMesh), "Beard");
    EXPECT_EQ(member.GetFirstNameText(), "Ada");  // cancel leaves the names alone

    // Cancelling leaves "Brin" pending in the popup; a new Setup loads "Ada" and "Vance" again
    // before the saving half.
    popup->Setup(member, nullptr);
    popup->SetFirstName("  Brin ");
    popup->SetSecondName("   ");
    EXPECT_EQ(popup->GetNewSecondName(), "Vance");
    popup->SaveAndClose();
    EXPECT_EQ(member.GetFirstNameText(), "Brin");
    EXPECT_EQ(member.GetSecondNameText(), "Vance");
}

}  // namespace
