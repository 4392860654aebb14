// Test support: a small appearance catalogue made in code (two bodies, two skins, a few eyes,
// mouths, hair colours and styles, with earlier-game import marks), for the appearance tests.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairColour.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairMesh.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemMouthVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemSkin.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace crew_test {

using Type = CharacterAppearanceCatalogueItem::CharacterAppearanceType;

// The fields that mark an item as imported under the given index. The indices used below leave
// gaps, so a test can ask for one that matches nothing.
inline nlohmann::json Imported(int32_t index) {
    return {{"m_isBrastovaneImport", true}, {"m_brastovaneImportIndex", index}};
}
// The mask has one bit for each model type index: Male is 0, so 1 << 0 = 1, and Female is 1, so 1
// << 1 = 2. Only(2) therefore limits EyeFemale to the female body.
inline nlohmann::json Only(int32_t mask) { return {{"m_filterForModelType", true}, {"m_modelTypeFilterMask", mask}}; }
// Merges two field sets. `a` is a copy, so the caller's value is unchanged, and where both have a
// key the one from `b` wins; a list is replaced as a whole, not joined.
inline nlohmann::json With(nlohmann::json a, const nlohmann::json& b) {
    a.update(b);
    return a;
}

// A small appearance catalogue: two bodies, two skins, a few eyes, mouths, colours and styles.
class AppearanceTest : public ::testing::Test {
protected:
    AppearanceTest() {
        using nlohmann::json;
        // Made first because the eye colours below refer to these textures by name.
        for (int i = 0; i < 4; ++i) world.Make<engine::Texture>("EyeTex" + std::to_string(i));
        // Male has three voices and two yelps, Female four of each. Index 3 exists only for
        // Female, so a change of body can leave a chosen voice beyond the new list.
        world.Make<CharacterAppearanceCatalogueItemModelType>(
            "Male",
            With(Imported(0),
                 {{"m_modelTypeIndex", 0}, {"m_jabberVoices", {"J0", "J1", "J2"}}, {"m_jabberYelps", {"Y0", "Y1"}}}));
        world.Make<CharacterAppearanceCatalogueItemModelType>(
            "Female", With(Imported(1), {{"m_modelTypeIndex", 1},
                                         {"m_jabberVoices", {"F0", "F1", "F2", "F3"}},
                                         {"m_jabberYelps", {"FY0", "FY1", "FY2", "FY3"}}}));
        // The colours 0, 1 and 3 are the look-up indices of Black, Red and Brown. Brown stands at
        // position 2 in the master list, so code that confuses position with look-up index gives a
        // different answer. SkinB allows just Red.
        world.Make<CharacterAppearanceCatalogueItemSkin>(
            "SkinA", With(Imported(0), {{"m_skinColourLookUp", 0}, {"m_potentialHairColours", {0, 1, 3}}}));
        world.Make<CharacterAppearanceCatalogueItemSkin>(
            "SkinB", With(Imported(1), {{"m_skinColourLookUp", 1}, {"m_potentialHairColours", {1}}}));
        json fourColours = json::array();
        // Each colour has a single texture, EyeTex0 to EyeTex3, so a second skin has no entry of
        // its own.
        for (int i = 0; i < 4; ++i) fourColours.push_back({{"m_skinColourTextures", {"EyeTex" + std::to_string(i)}}});
        world.Make<CharacterAppearanceCatalogueItemEyeVariant>("EyeAll",
                                                               With(Imported(0), {{"m_colourVariants", fourColours}}));
        // One colour variant with an empty texture list: the colour can be chosen but has no
        // texture behind it.
        world.Make<CharacterAppearanceCatalogueItemEyeVariant>(
            "EyeFemale",
            With(With(Imported(1), Only(2)), {{"m_colourVariants", {{{"m_skinColourTextures", json::array()}}}}}));
        // Has import index 3 at list position 2, and no eye item has import index 2. It is limited
        // to the male body and sets no colour variants.
        world.Make<CharacterAppearanceCatalogueItemEyeVariant>("EyeThree", With(Imported(3), Only(1)));
        // Has no import mark and is kept out of cycling in edit mode, though it is in the master
        // list.
        world.Make<CharacterAppearanceCatalogueItemEyeVariant>("EyeHidden", {{"m_cycleableInEditMode", false}});
        world.Make<CharacterAppearanceCatalogueItemMouthVariant>("MouthA", Imported(0));
        // Renamed after it is made. The field setter still knows it as "MouthDuplicate", which is
        // how the master list below can name it, but the asset itself now answers to "MouthA".
        // Item therefore finds the first MouthA, and a lookup of "MouthDuplicate" finds nothing.
        world.Make<CharacterAppearanceCatalogueItemMouthVariant>("MouthDuplicate", {{"m_randomWeighting", 0.0}})
            ->SetName("MouthA");
        // Black and Red name each other as the other facial hair colour, with chances of 0.0 and
        // 1.0. These are the ends of the range, so a test need not depend on a lucky roll.
        world.Make<CharacterAppearanceCatalogueItemHairColour>(
            "Black", With(Imported(0), {{"m_hairColourLookupIndex", 0},
                                        {"m_possibleOtherFacialHairColours", {1}},
                                        {"m_chanceOfOtherFacialHairColour", 0.0},
                                        {"m_brastovaneImportForSkin", {0, 0}}}));
        world.Make<CharacterAppearanceCatalogueItemHairColour>(
            "Red", With(Imported(1), {{"m_hairColourLookupIndex", 1},
                                      {"m_possibleOtherFacialHairColours", {0}},
                                      {"m_chanceOfOtherFacialHairColour", 1.0},
                                      {"m_brastovaneImportForSkin", {1, 1}}}));
        // Has one entry in its skin import list where Black and Red have two, and is the only
        // colour with an alternative list. It names no other facial hair colour.
        world.Make<CharacterAppearanceCatalogueItemHairColour>(
            "Brown", With(Imported(3), {{"m_hairColourLookupIndex", 3},
                                        {"m_brastovaneImportForSkin", {3}},
                                        {"m_brastovaneImportForSkinAlt", {7, 3}}}));
        world.Make<CharacterAppearanceCatalogueItemHairMesh>("Bald", Imported(0));
        world.Make<CharacterAppearanceCatalogueItemHairMesh>("Short",
                                                             With(Imported(1), {{"m_hairMesh", "Hair_Short"}}));
        world.Make<CharacterAppearanceCatalogueItemHairMesh>("NoBeard", With(Imported(0), {{"m_isFacialHair", true}}));
        world.Make<CharacterAppearanceCatalogueItemHairMesh>(
            "Beard", With(With(Imported(1), Only(1)), {{"m_isFacialHair", true}, {"m_hairMesh", "Beard"}}));
        // Lists the items under the names given to Make. The order matters to tests that step
        // through or index a list, so add new items at the end.
        auto* list = world.Make<CharacterAppearanceMasterList>(
            "Looks", {{"m_skinColorItems", {"SkinA", "SkinB"}},
                      {"m_eyeVariantItems", {"EyeAll", "EyeFemale", "EyeThree", "EyeHidden"}},
                      {"m_mouthVariantItems", {"MouthA", "MouthDuplicate"}},
                      {"m_hairColorItems", {"Black", "Red", "Brown"}},
                      {"m_hairModelItems", {"Bald", "Short"}},
                      {"m_baseModelItems", {"Male", "Female"}},
                      {"m_facialHairItems", {"NoBeard", "Beard"}}});
        world.Looks().SetMasterList(list);
    }

    // Looks an asset up by its present name and type; the first match wins and no match gives
    // null.
    template <class T>
    T* Item(const std::string& name) {
        for (const auto& asset : world.assets)
            if (asset->GetName() == name)
                if (auto* item = dynamic_cast<T*>(asset.get())) return item;
        return nullptr;
    }

    static std::string Json(CharacterAppearanceSetUp& looks) { return JsonSaveWriter::Write(looks); }

    // The order is model, skin, eyes, mouth, hair colour, facial hair colour, hair, facial hair,
    // and a test's expected list must follow it. An unset choice appears as an empty optional.
    static std::vector<std::optional<std::string>> Names(const CharacterAppearanceSetUpBase& looks) {
        return {looks.GetModelTypeItem(),         looks.GetSkinColourItem(),
                looks.GetEyeVariantItem(),        looks.GetMouthVariantItem(),
                looks.GetHairColourVariantItem(), looks.GetFacialHairColourVariantItem(),
                looks.GetHairMeshVariantItem(),   looks.GetFacialHairMeshVariantItem()};
    }

    // Comes before `world` so that messages logged while the world is built or torn down are
    // captured too.
    engine::LogCapture log;
    CrewTestWorld world;
};

}  // namespace crew_test
