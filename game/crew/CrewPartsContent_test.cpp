// The shipped catalogues and the generated crew parts fit together: every texture an item names
// loads with its pixels, and every mesh an item names is one of the parts.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/crew/CharacterAppearanceCatalogue.h"
#include "game/crew/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/CharacterAppearanceCatalogueItemHairColour.h"
#include "game/crew/CharacterAppearanceCatalogueItemHairMesh.h"
#include "game/crew/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/CharacterAppearanceCatalogueItemMouthVariant.h"
#include "game/crew/CharacterAppearanceCatalogueItemSkin.h"
#include "game/crew/CharacterAppearanceMasterList.h"
#include "game/crew/CharacterGraphics.h"
#include "game/crew/CrewEquipmentCatalogue.h"
#include "game/crew/CrewEquipmentCatalogueItem.h"
#include "game/crew/CrewEquipmentMasterList.h"
#include "game/crew/CrewTestWorld.h"

namespace {

// A missing texture counts as a failure rather than a crash. The size test wants four entries per
// pixel, so a 64 by 64 texture passes with exactly 16384 and a header without its image data does
// not.
bool HasPixels(const engine::Texture* t) {
    return t && t->HasPixels() && t->GetPixels().size() == static_cast<size_t>(t->GetWidth() * t->GetHeight() * 4);
}

TEST(CrewPartsContentTest, EveryShippedItemHasItsTexturesAndMeshes) {
    CrewTestWorld w(CrewTestWorld::Content::Game);
    auto* parts = w.library->Load<engine::Model>("models/CrewParts.gltf");
    ASSERT_NE(parts, nullptr);
    engine::GameObject* o = w.runtime.CreateGameObject("Lookup", w.scene);
    auto* g = o->AddComponent<CharacterGraphics>();
    // The lookup component gets the parts model as its whole model list, so a name has to resolve
    // against that model and no other.
    g->m_meshModels = {parts};
    // Uses EXPECT, so one bad name is reported and the loops go on to the rest. A mesh that is
    // found but has no second UV set fails with the same message.
    auto mesh = [&](const std::string& name) {
        const engine::Mesh* m = g->FindMesh(name);
        EXPECT_TRUE(m && !m->GetUV2().empty()) << "no part \"" << name << "\"";
    };

    const CharacterAppearanceMasterList* looks = w.Looks().GetMasterList();
    ASSERT_NE(looks, nullptr);
    // With no skins the loop below would run zero times and pass without checking a single face
    // texture.
    ASSERT_FALSE(looks->SkinColorItems().empty());
    for (const auto* skin : looks->SkinColorItems()) {
        EXPECT_TRUE(HasPixels(skin->GetTexture(false))) << skin->GetName();
        EXPECT_TRUE(HasPixels(skin->GetTexture(true))) << skin->GetName();
        // Eye textures depend on the colour and on the skin's lookup, so the full product is
        // walked: one eye item with 4 colours on 3 skins makes 12 checks.
        for (const auto* eyes : looks->EyeVariantItems())
            for (int32_t c = 0; c < eyes->GetNumColourVariants(); ++c)
                EXPECT_TRUE(HasPixels(eyes->GetTexture(c, skin->GetSkinColourLookUp())))
                    << eyes->GetName() << " colour " << c << " on " << skin->GetName();
        for (const auto* mouth : looks->MouthVariantItems())
            EXPECT_TRUE(HasPixels(mouth->GetTexture(skin->GetSkinColourLookUp())))
                << mouth->GetName() << " on " << skin->GetName();
    }
    for (const auto* colour : looks->HairColorItems())
        EXPECT_TRUE(HasPixels(colour->GetTexture())) << colour->GetName();
    for (const auto* model : looks->BaseModelItems()) mesh(model->GetMesh());
    // An empty mesh name is accepted for hair and facial hair and skipped, while a base model
    // above must always name a real part.
    for (const auto& list : {looks->HairModelItems(), looks->FacialHairItems()})
        for (const auto* hair : list)
            if (!hair->GetMesh().empty()) mesh(hair->GetMesh());

    const CrewEquipmentMasterList* gear = w.Gear().GetMasterList();
    ASSERT_NE(gear, nullptr);
    for (const auto& list : {gear->Clothings(), gear->Headgears(), gear->Gloves(), gear->Holsters(), gear->Boots()})
        for (const CrewEquipmentCatalogueItem* item : list) {
            // A none item has neither texture nor mesh to check.
            if (item->IsNoneItem()) continue;
            if (item->GetHasMultipleTextures()) {
                for (const engine::Texture* t : item->GetTextureMultiple())
                    EXPECT_TRUE(HasPixels(t)) << item->GetName();
            } else {
                EXPECT_TRUE(HasPixels(item->GetTexture())) << item->GetName();
            }
            // Clothing is exempt from naming a mesh of its own; the other kinds of gear must have
            // one.
            if (item->GetCrewEquipmentType() != CrewEquipmentCatalogueItem::CrewEquipmentType::Clothing)
                mesh(item->GetMesh());
            // An item that replaces the body must name a part for both model indices, 0 and 1.
            if (item->OverrideBodyMesh())
                for (int32_t model : {0, 1}) mesh(item->GetOverriddenMesh(model));
        }
}

}  // namespace
