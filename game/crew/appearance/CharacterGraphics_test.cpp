/*
 * Dresses test rigs from crew records or single catalogue items, then reads back the textures in
 * the materials, the active objects and the meshes on the renderers. The base fixture owns a world
 * of named textures, meshes and items, and its tests expect results straight after the dressing
 * call. The lighting fixture adds a room to that world; its colours reach the materials through a
 * tick, so those tests step a frame before they look. Outlines are checked last, as clones that
 * must follow the mesh of their renderer.
 */
#include "game/crew/appearance/CharacterGraphics.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/testing/CharacterGraphicsTestWorld.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/OutlineMesh.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLighting.h"

namespace {

using crew_test::CharacterGraphicsWorld;
using Rig = CharacterGraphicsWorld::Rig;

// Test fixtures are built anew for each test, so the rigs, records and materials made through w
// belong to one test and cannot carry dressing over to the next.
class CharacterGraphicsTest : public ::testing::Test {
protected:
    // Expectations compare texture pointers, so a slot passes only when it holds the very object
    // registered under that name.
    engine::Texture* Tex(const char* name) const { return w.Named<engine::Texture>(name); }
    // Builds the property name from the index, so Slot(m, 1) reads "_Tex1". On the body material 0
    // is clothing, 1 skin, 2 eyes, 3 mouth and 4 hair.
    static engine::Texture* Slot(engine::Material* m, int i) { return m->GetTexture("_Tex" + std::to_string(i)); }
    // The baseline outfit: a shirt and boots, with none items for hat, gloves and holster. Nothing
    // in it hides hair, so a test that puts on a hat starts from hair that shows.
    CrewMemberData& Plain(const char* hair = "Short", const char* model = "Male") {
        return w.Record(CharacterGraphicsWorld::Looks(model, "Pale", 0, hair, "Black", "Beard"),
                        {{"Shirt", 0}, {"NoHat", 0}, {"NoGloves", 0}, {"NoHolster", 0}, {"Boots", 0}});
    }
    // Reads the object's own active flag and ignores its parents, so a part under an inactive
    // parent can still count as shown. Null counts as hidden.
    static bool Shown(engine::GameObject* o) { return o && o->GetActiveSelf(); }
    static bool Shown(engine::SkinnedMeshRenderer* r) { return r && r->GetGameObject().GetActiveSelf(); }

    CharacterGraphicsWorld w;
};

// Both rigs live in one world and are dressed before anything is checked. If they shared a
// material, dressing b would have replaced the textures of a.
TEST_F(CharacterGraphicsTest, TwoRecordsDressTheirOwnCopiesDifferently) {
    Rig a = w.MakeRig("A");
    Rig b = w.MakeRig("B");
    a.graphics->SetFromMemberData(Plain());
    b.graphics->SetFromMemberData(
        w.Record(CharacterGraphicsWorld::Looks("Female", "Dark", 1, "Bald", "Yellow", "Shaven"),
                 {{"Shirt", 1}, {"Helmet", 0}, {"Gloves", 0}, {"Holster", 0}, {"Boots", 0}}));
    engine::Material* bodyA = a.graphics->GetBodyMaterial();
    engine::Material* bodyB = b.graphics->GetBodyMaterial();
    // Stops the test here on failure, because the slot checks below mean nothing if both rigs use
    // one material.
    ASSERT_NE(bodyA, bodyB);
    // The male and female bodies of one character share its copy, even though only one of them is
    // shown.
    EXPECT_EQ(a.maleBody->GetSharedMaterial(), bodyA);
    EXPECT_EQ(a.femaleBody->GetSharedMaterial(), bodyA);
    EXPECT_FALSE(w.characterMaterial.HasTexture(engine::Material::PropertyToID("_Tex1")));  // the template's untouched

    // Variant 0 of Shirt gives ShirtTeal; variant 1 in the other record gives ShirtOrange.
    EXPECT_EQ(Slot(bodyA, 0), Tex("ShirtTeal"));
    EXPECT_EQ(Slot(bodyA, 1), Tex("SkinPaleLine"));  // short hair needs the hairline
    EXPECT_EQ(Slot(bodyA, 2), Tex("EyesBlue"));
    EXPECT_EQ(Slot(bodyA, 3), Tex("MouthRed"));
    EXPECT_EQ(Slot(bodyA, 4), Tex("HairBlack"));
    EXPECT_EQ(Slot(bodyB, 0), Tex("ShirtOrange"));  // the record's colour variant
    // Bald hair takes the skin without the hairline, where short hair on the same skin would give
    // SkinDarkLine.
    EXPECT_EQ(Slot(bodyB, 1), Tex("SkinDark"));
    EXPECT_EQ(Slot(bodyB, 2), Tex("EyesGreen"));
    EXPECT_EQ(Slot(bodyB, 4), Tex("HairYellow"));
    // The suit's own copy takes the looks too, never the clothing.
    EXPECT_EQ(Slot(b.graphics->GetSpaceSuitMaterial(), 1), Tex("SkinDark"));
    EXPECT_EQ(Slot(b.graphics->GetSpaceSuitMaterial(), 0), Tex("SuitBase"));

    EXPECT_TRUE(Shown(a.male));
    EXPECT_FALSE(Shown(a.female));
    EXPECT_TRUE(Shown(a.hair));
    EXPECT_TRUE(Shown(a.beard));
    EXPECT_FALSE(Shown(a.headgear));
    EXPECT_TRUE(Shown(a.boots));
    EXPECT_TRUE(Shown(b.female));
    EXPECT_FALSE(Shown(b.male));
    EXPECT_FALSE(Shown(b.hair));  // bald, and under a helmet
    EXPECT_FALSE(Shown(b.beard));
    EXPECT_TRUE(Shown(b.headgear));
    EXPECT_EQ(b.headgear->GetSharedMesh(), w.MeshNamed("Helmet"));
    // The four gear pieces share one material and each has its own slot: headgear 0, gloves 1,
    // holster 2, boots 3.
    engine::Material* gearB = b.graphics->GetGearMaterial();
    EXPECT_EQ(Slot(gearB, 0), Tex("HelmetWhite"));
    EXPECT_EQ(Slot(gearB, 1), Tex("GlovesPurple"));
    EXPECT_EQ(Slot(gearB, 2), Tex("HolsterBrown"));
    EXPECT_EQ(Slot(gearB, 3), Tex("BootsNavy"));
}

// Dresses through the avatar instead of calling the graphics directly, so the avatar's link to its
// graphics has to be set by hand first.
TEST_F(CharacterGraphicsTest, TheHubDressesItsGraphicsFromTheRecordItIsGiven) {
    Rig rig = w.MakeRig("Hub");
    auto* avatar = rig.root->AddComponent<CharacterAvatar>();
    avatar->m_characterGraphics = rig.graphics;
    CrewMemberData& record = w.Record(CharacterGraphicsWorld::Looks("Female", "Dark", 1, "Short", "Yellow", "Shaven"),
                                      {{"Shirt", 1}, {"Helmet", 0}});
    avatar->SetUpFromMemberData(record);
    EXPECT_EQ(avatar->GetGraphics(), rig.graphics);
    // The graphics hold a plain pointer to the record's own set-up, not a copy, so the record must
    // outlive that use.
    EXPECT_EQ(rig.graphics->GetAppearanceSetup(), CharacterAppearanceSetUp::From(record.GetAppearance()));
    EXPECT_EQ(Slot(rig.graphics->GetBodyMaterial(), 1), Tex("SkinDarkLine"));
    EXPECT_EQ(Slot(rig.graphics->GetBodyMaterial(), 0), Tex("ShirtOrange"));
    EXPECT_TRUE(Shown(rig.female));
    EXPECT_TRUE(Shown(rig.headgear));
    EXPECT_FALSE(Shown(rig.hair));  // under the helmet
}

// The character-editing popup shows the record's clothing alone; the record and its stats keep
// the real gear.
TEST_F(CharacterGraphicsTest, TheNoGearSetUpShowsOnlyTheClothingAndLeavesTheRecordAlone) {
    // Makes a catalogue item for the given slot. The extra fields are taken by value, so adding
    // the slot does not alter the caller's JSON.
    auto item = [&](const std::string& name, const char* slot, nlohmann::json extra) {
        extra["m_equipmentType"] = slot;
        w.world.Make<CrewEquipmentCatalogueItem>(name, extra);
    };
    // This hat has both a look and a stat: it hides hair and boosts repair speed. That lets the
    // test tell what is shown from what still counts.
    item("ToolHat", "Headgear",
         {{"m_texture", "HelmetWhite"}, {"m_mesh", "Helmet"}, {"m_hideHairMesh", true}, {"m_repairSpeedBoost", 0.5}});
    // One none item for each gear slot and none for clothing, which stays on in this set-up. The
    // holster's slot is called "HolsterItem", unlike the item's name.
    for (auto [none, slot] : {std::pair{"CrewEquipment_Boots_None", "Boots"},
                              {"CrewEquipment_Headgear_None", "Headgear"},
                              {"CrewEquipment_Gloves_None", "Gloves"},
                              {"CrewEquipment_Holster_None", "HolsterItem"}})
        item(none, slot, {{"m_isNoneItem", true}});
    // The list is replaced before the record is made. It holds both the worn gear and the none
    // item of each gear slot.
    w.world.Gear().SetMasterList(w.world.Make<CrewEquipmentMasterList>(
        "GearWithNone", {{"m_clothingItems", {"Shirt"}},
                         {"m_headgearItems", {"ToolHat", "CrewEquipment_Headgear_None"}},
                         {"m_glovesItems", {"Gloves", "CrewEquipment_Gloves_None"}},
                         {"m_holsterItems", {"Holster", "CrewEquipment_Holster_None"}},
                         {"m_bootsItems", {"Boots", "CrewEquipment_Boots_None"}}}));
    Rig rig = w.MakeRig("Editing");
    auto* avatar = rig.root->AddComponent<CharacterAvatar>();
    avatar->m_characterGraphics = rig.graphics;
    CrewMemberData& record = w.Record(CharacterGraphicsWorld::Looks("Male", "Dark", 1, "Short", "Black", "Beard"),
                                      {{"Shirt", 1}, {"ToolHat", 0}, {"Gloves", 0}, {"Holster", 0}, {"Boots", 0}});
    avatar->SetUpForCrewMemberDataNoGear(record);

    EXPECT_EQ(Slot(rig.graphics->GetBodyMaterial(), 0), Tex("ShirtOrange"));   // the record's clothing and variant
    EXPECT_EQ(Slot(rig.graphics->GetBodyMaterial(), 1), Tex("SkinDarkLine"));  // and its looks
    for (engine::SkinnedMeshRenderer* gear : {rig.headgear, rig.gloves, rig.holster, rig.boots})
        EXPECT_FALSE(Shown(gear)) << gear->GetGameObject().GetName();
    EXPECT_TRUE(Shown(rig.hair));  // no hat hides it
    // The visibility checks alone would not notice a set-up that hid the gear but reported errors
    // on the way.
    EXPECT_EQ(w.log.Count(engine::LogLevel::Error), 0u);

    // Reads the equipment back from the record itself, to show that the none items were not
    // written into it.
    CrewEquipmentSetUp* worn = CrewEquipmentSetUp::From(record.GetEquipment());
    using Type = CrewEquipmentCatalogueItem::CrewEquipmentType;
    EXPECT_EQ(worn->GetItem(Type::Headgear), w.Named<CrewEquipmentCatalogueItem>("ToolHat"));
    EXPECT_EQ(worn->GetItem(Type::Boots), w.Named<CrewEquipmentCatalogueItem>("Boots"));
    // A base of 1 plus the hat's 0.5, although the hat is not on screen.
    EXPECT_FLOAT_EQ(avatar->GetRepairSpeedBoost(), 1.5f);  // the hat still counts

    avatar->SetUpFromMemberData(record);  // the full set-up shows the gear again
    EXPECT_TRUE(Shown(rig.headgear));
    EXPECT_FALSE(Shown(rig.hair));
}

// The second argument of MakeRig leaves out the gear renderers. There is then no gear material
// either, so callers of GetGearMaterial must be ready for nullptr.
TEST_F(CharacterGraphicsTest, WithoutGearRenderersOnlyTheClothingShows) {
    Rig rig = w.MakeRig("NoGear", false);
    rig.graphics->SetFromMemberData(
        w.Record(CharacterGraphicsWorld::Looks("Male", "Pale", 0, "Short", "Black", "Beard"),
                 {{"Shirt", 1}, {"Helmet", 0}, {"Gloves", 0}}));
    EXPECT_EQ(rig.graphics->GetGearMaterial(), nullptr);
    EXPECT_EQ(Slot(rig.graphics->GetBodyMaterial(), 0), Tex("ShirtOrange"));
    EXPECT_TRUE(Shown(rig.hair));  // the helmet that would hide it is ignored
}

// The hats go on one after another without a reset, so each SetItem must work out the hair afresh:
// the cap has to bring back short hair that the helmet hid.
TEST_F(CharacterGraphicsTest, HeadgearHidesHairAsItSaysAndTheNoneItemBringsItBack) {
    Rig rig = w.MakeRig("Hats");
    rig.graphics->SetFromMemberData(Plain());
    auto* helmet = w.Named<CrewEquipmentCatalogueItem>("Helmet");
    auto* cap = w.Named<CrewEquipmentCatalogueItem>("Cap");
    auto* none = w.Named<CrewEquipmentCatalogueItem>("NoHat");
    rig.graphics->SetItem(helmet, 0);
    EXPECT_FALSE(Shown(rig.hair));
    rig.graphics->SetItem(cap, 0);  // hides big hair only
    EXPECT_TRUE(Shown(rig.hair));
    rig.graphics->SetItem(none, 0);
    EXPECT_FALSE(Shown(rig.headgear));
    // Comparing the whole list shows that only the gear material is left on the renderer, with no
    // second material after it.
    EXPECT_EQ(rig.headgear->GetSharedMaterials(), std::vector<engine::Material*>{rig.graphics->GetGearMaterial()});

    // The same cap, now over big hair: this is the case it does hide, and the none item must undo
    // it.
    Rig big = w.MakeRig("Big");
    big.graphics->SetFromMemberData(Plain("Big"));
    EXPECT_TRUE(Shown(big.hair));
    EXPECT_EQ(big.hair->GetComponent<engine::SkinnedMeshRenderer>()->GetSharedMesh(), w.MeshNamed("Hair_Big"));
    big.graphics->SetItem(cap, 0);
    EXPECT_FALSE(Shown(big.hair));
    big.graphics->SetItem(none, 0);
    EXPECT_TRUE(Shown(big.hair));
}

// The outfit mixes worn pieces with none items. Taking the suit off must bring back gloves and
// boots but leave headgear and holster hidden, so switching every renderer on again would fail.
TEST_F(CharacterGraphicsTest, TheSpaceSuitHidesBodyAndGearAndTakingItOffRestoresThem) {
    Rig rig = w.MakeRig("Suited");
    rig.graphics->SetFromMemberData(
        w.Record(CharacterGraphicsWorld::Looks("Male", "Pale", 0, "Short", "Black", "Beard"),
                 {{"Shirt", 0}, {"NoHat", 0}, {"Gloves", 0}, {"NoHolster", 0}, {"Boots", 0}}));
    rig.graphics->SetSpacesuit(true);
    EXPECT_TRUE(rig.graphics->IsInSpacesuit());
    // The answer changes with the suit, so a caller has to ask again after SetSpacesuit instead of
    // keeping the earlier pointer.
    EXPECT_EQ(rig.graphics->GetMaterial(), rig.graphics->GetSpaceSuitMaterial());
    EXPECT_TRUE(Shown(rig.suit));
    // Facial hair follows its mesh alone: on a real rig it sits on the head the suit covers.
    for (auto* hidden : {rig.male, rig.female, rig.hair}) EXPECT_FALSE(Shown(hidden));
    for (auto* r : {rig.headgear, rig.gloves, rig.holster, rig.boots}) EXPECT_FALSE(Shown(r));

    rig.graphics->SetSpacesuit(false);
    EXPECT_EQ(rig.graphics->GetMaterial(), rig.graphics->GetBodyMaterial());
    EXPECT_FALSE(Shown(rig.suit));
    EXPECT_TRUE(Shown(rig.male));
    EXPECT_TRUE(Shown(rig.hair));
    EXPECT_FALSE(Shown(rig.headgear));
    EXPECT_TRUE(Shown(rig.gloves));
    EXPECT_FALSE(Shown(rig.holster));
    EXPECT_TRUE(Shown(rig.boots));
}

// The third argument of MakeRig leaves out the suit renderers. Both getters then return one
// material, so a write to the suit material also changes the body.
TEST_F(CharacterGraphicsTest, WithoutSuitRenderersTheSuitMaterialIsTheBodys) {
    Rig rig = w.MakeRig("NoSuit", true, false);
    rig.graphics->SetFromMemberData(Plain());
    EXPECT_EQ(rig.graphics->GetSpaceSuitMaterial(), rig.graphics->GetBodyMaterial());
    rig.graphics->SetSpacesuit(true);  // no suit model: the body stays
    EXPECT_TRUE(Shown(rig.male));
}

TEST_F(CharacterGraphicsTest, MeshSwappingClothingIsUndoneByPlainClothingButNeverTouchesACustomBody) {
    Rig rig = w.MakeRig("Swap");
    rig.graphics->SetFromMemberData(Plain());
    auto* plate = w.Named<CrewEquipmentCatalogueItem>("Plate");
    auto* shirt = w.Named<CrewEquipmentCatalogueItem>("Shirt");
    // The mesh goes onto both body models, though only the male one is shown, so the hidden one is
    // already right if the model changes.
    rig.graphics->SetItem(plate, 0);
    EXPECT_EQ(rig.maleBody->GetSharedMesh(), w.MeshNamed("Body_Plate"));
    EXPECT_EQ(rig.femaleBody->GetSharedMesh(), w.MeshNamed("Body_Plate"));
    rig.graphics->SetModel();  // the male body keeps its overriding mesh
    EXPECT_EQ(rig.maleBody->GetSharedMesh(), w.MeshNamed("Body_Plate"));
    // This shirt brings no mesh of its own, so each body returns to its own default, not to a
    // shared one.
    rig.graphics->SetItem(shirt, 0);
    EXPECT_EQ(rig.maleBody->GetSharedMesh(), w.MeshNamed("Body_Male"));
    EXPECT_EQ(rig.femaleBody->GetSharedMesh(), w.MeshNamed("Body_Female"));

    Rig custom = w.MakeRig("Custom");
    custom.graphics->SetFromMemberData(Plain("Short", "Plated"));
    EXPECT_TRUE(Shown(custom.male));
    EXPECT_EQ(custom.maleBody->GetSharedMesh(), w.MeshNamed("Body_Plate"));  // its own body mesh
    // The same shirt put Body_Male back on the first rig. Here the mesh belongs to the looks, so
    // only the texture may change, to variant 1.
    custom.graphics->SetItem(shirt, 1);
    EXPECT_EQ(custom.maleBody->GetSharedMesh(), w.MeshNamed("Body_Plate"));
    EXPECT_EQ(Slot(custom.graphics->GetBodyMaterial(), 0), Tex("ShirtOrange"));
}

// A character standing in a room for the lighting tests.
class CharacterLightingTest : public CharacterGraphicsTest {
protected:
    // The base fixture is constructed first, so w is ready to use here. The closing Frame() means
    // each test starts with the room's light already applied.
    CharacterLightingTest() {
        // The graphics are ManualUpdateable, so the scene needs an UpdateList for their Tick to
        // run when frames are stepped.
        w.world.runtime.CreateGameObject("Ticks", w.world.scene)->AddComponent<UpdateList>();
        rig = w.MakeRig("Lit");
        engine::GameObject& o = *rig.root;
        auto* movement = o.AddComponent<CharacterMovementController>();
        auto* avatar = o.AddComponent<CharacterAvatar>();
        // The room is reached through a chain: graphics to avatar, avatar to movement, movement to
        // the area entered, area to its lighting. A missing link would leave the room's colours
        // unused.
        avatar->m_characterMovement = movement;
        rig.graphics->m_avatar = avatar;
        engine::GameObject* roomObject = w.world.runtime.CreateGameObject("Room", w.world.scene);
        lighting = roomObject->AddComponent<ShipRoomLighting>();
        room = roomObject->AddComponent<ShipRoomArea>();
        room->m_lighting = lighting;
        // The three colours all differ, so a rim, highlight or shadow written to the wrong
        // property is caught.
        lighting->m_currentCharacterRim = {0.2f, 0.4f, 0.6f, 1};
        lighting->m_currentHighlight = {0.8f, 0.6f, 0.4f, 1};
        lighting->m_currentShadow = {0.1f, 0.1f, 0.3f, 1};
        movement->EnterArea(room);
        rig.graphics->SetFromMemberData(Plain());
        Frame();
    }
    void Frame() { w.world.runtime.Step(1.0 / 30); }
    engine::Color Highlight() const { return rig.graphics->GetBodyMaterial()->GetColor("_HighlightColor"); }

    Rig rig;
    ShipRoomLighting* lighting = nullptr;
    ShipRoomArea* room = nullptr;
};

TEST_F(CharacterLightingTest, TheRoomsLightTintsEveryMaterial) {
    for (engine::Material* m :
         {rig.graphics->GetBodyMaterial(), rig.graphics->GetSpaceSuitMaterial(), rig.graphics->GetGearMaterial()}) {
        EXPECT_EQ(m->GetColor("_RimColor"), lighting->m_currentCharacterRim);
        EXPECT_EQ(m->GetColor("_HighlightColor"), lighting->m_currentHighlight);
        EXPECT_EQ(m->GetColor("_ShadowColor"), lighting->m_currentShadow);
    }
    // Only the shadow changes, so a check for changed light must compare all three colours and not
    // just the rim or highlight.
    lighting->m_currentShadow = {0, 0, 0, 1};
    Frame();
    EXPECT_EQ(rig.graphics->GetGearMaterial()->GetColor("_ShadowColor"), engine::Color(0, 0, 0, 1));

    // Outside the rooms (never having been in one) the outside colours light it.
    Rig outside = w.MakeRig("Outside");
    auto* avatar = outside.root->AddComponent<CharacterAvatar>();
    avatar->m_characterMovement = outside.root->AddComponent<CharacterMovementController>();
    outside.graphics->m_avatar = avatar;
    Frame();
    // This rig was never given a record: lighting does not depend on the character being dressed.
    EXPECT_EQ(outside.graphics->GetBodyMaterial()->GetColor("_RimColor"), outside.graphics->m_outsideRimColor);
    EXPECT_EQ(outside.graphics->GetGearMaterial()->GetColor("_ShadowColor"), outside.graphics->m_outsideShadowColor);
}

// Charring shows in steady light as it grows, only on the body, and clears when healed.
TEST_F(CharacterLightingTest, CharringShowsInSteadyLightAndClearsWhenHealed) {
    // The highlight is scaled by one minus the charring, so at 0.5 a red of 0.8 becomes 0.4. The
    // room's colours stay the same between these frames, so the change in charring alone must
    // cause the update.
    rig.graphics->SetCharredAmount(0.5f);
    Frame();
    EXPECT_EQ(Highlight(), lighting->m_currentHighlight * 0.5f);
    EXPECT_EQ(rig.graphics->GetGearMaterial()->GetColor("_HighlightColor"), lighting->m_currentHighlight);
    rig.graphics->SetCharredAmount(1.0f);
    Frame();
    EXPECT_EQ(Highlight(), lighting->m_currentHighlight * 0.0f);
    // At full charring the highlight was multiplied by zero. It can come back only because it is
    // worked out from the room's colour each time, not from the darkened value.
    rig.graphics->SetCharredAmount(0.0f);
    Frame();
    EXPECT_EQ(Highlight(), lighting->m_currentHighlight);
}

TEST_F(CharacterLightingTest, BattlestationModeLightsOnceWithTheOutsideColours) {
    Rig still = w.MakeRig("Still");
    // The light is applied on enabling, and the rig comes with its graphics already enabled. They
    // are switched off first so that the mode is set when they come on again.
    still.graphics->SetEnabled(false);
    still.graphics->m_battlestationMode = true;
    still.graphics->SetEnabled(true);
    // No frame is stepped before this check, so the colour can only come from the enabling itself.
    EXPECT_EQ(still.graphics->GetBodyMaterial()->GetColor("_ShadowColor"), still.graphics->m_outsideShadowColor);
}

}  // namespace

namespace {

// A character with outlines keeps each outline on the mesh its renderer now shows.
TEST_F(CharacterGraphicsTest, OutlinesFollowEveryMeshChangeWhenTheCharacterHasThem) {
    for (bool hasOutlines : {true, false}) {
        SCOPED_TRACE(hasOutlines ? "with outlines" : "without");
        Rig rig = w.MakeRig(hasOutlines ? "Outlined" : "Plain");
        // Set before any dressing, since mesh changes consult it to decide whether the outline is
        // refreshed.
        rig.graphics->m_hasOutlines = hasOutlines;
        auto* body = rig.maleBody->GetGameObject().AddComponent<OutlineMesh>();
        // The gloves start on the wrong mesh on purpose. The outline cloned from it shows Boots
        // until something refreshes it, which separates the two cases below.
        rig.gloves->SetSharedMesh(w.MeshNamed("Boots"));
        auto* gloves = rig.gloves->GetGameObject().AddComponent<OutlineMesh>();
        body->UpdateMesh();
        gloves->UpdateMesh();
        // The cast is unchecked and relies on the clone of a skinned renderer being skinned too.
        auto mesh = [](OutlineMesh* o) {
            return static_cast<engine::SkinnedMeshRenderer*>(o->GetClonedRenderer())->GetSharedMesh();
        };
        rig.graphics->SetFromMemberData(Plain());
        rig.graphics->SetItem(w.Named<CrewEquipmentCatalogueItem>("Plate"), 0);
        rig.graphics->SetItem(w.Named<CrewEquipmentCatalogueItem>("Gloves"), 0);
        // The renderer itself changes mesh in both cases; only the outline depends on the flag.
        EXPECT_EQ(rig.maleBody->GetSharedMesh(), w.MeshNamed("Body_Plate"));
        EXPECT_EQ(mesh(gloves), w.MeshNamed(hasOutlines ? "Gloves" : "Boots"));
        if (hasOutlines) {
            EXPECT_EQ(mesh(body), w.MeshNamed("Body_Plate"));
            rig.graphics->SetItem(w.Named<CrewEquipmentCatalogueItem>("Shirt"), 0);
            EXPECT_EQ(mesh(body), w.MeshNamed("Body_Male"));  // the default mesh back
        } else {
            EXPECT_EQ(mesh(body), w.MeshNamed("Body_Male")) << "left where it was made";
        }
    }
}

}  // namespace
