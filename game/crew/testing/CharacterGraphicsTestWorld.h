// Test support: a crew character rig made in code (male, female and space-suit bodies, hair,
// facial hair and four gear renderers) with an appearance and gear catalogue whose items carry
// one-colour textures and named flat meshes, and crew records read the way a save holds them.
// The meshes are quads facing -z, one per part, each picking its texture slot through its second
// texture coordinate, so a window test can tell every part by its colour.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairColour.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairMesh.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemMouthVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemSkin.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/JsonSaveReader.h"

namespace crew_test {

// Eight-bit colour channels without alpha; the constructor adds an alpha of 255 when it fills the
// textures.
struct Rgb8 {
    uint8_t r, g, b;
};

// The character parts: name, centre (x, y), half size, texture slot.
struct Part {
    // Becomes the mesh's name, by which MeshNamed and the catalogue items' mesh fields refer to
    // it.
    const char* mesh;
    // `half` is half the quad's side, so Body_Male at (0, -1) with 0.9 covers x from -0.9 to 0.9
    // and y from -1.9 to -0.1.
    float x, y, half;
    // Written into the second texture coordinate. Parts that share a material need different slots
    // to be told apart: with the character material the body has 0, head 1, eyes 2, mouth 3, hair
    // 4 and beard 5.
    int slot;
};
// The bodies share the centre (0, -1) and differ in half size (0.9, 0.7, 1.0 and 0.95 for the
// plate), so the width of the drawn area tells which one is showing. The helmet, gloves and
// holster sit out at x = -1.4 or 1.4, clear of the bodies and the head.
inline const std::vector<Part>& Parts() {
    // Built on the first call and kept, so the returned reference stays good for the whole run.
    static const std::vector<Part> parts = {
        {"Body_Male", 0, -1.0f, 0.9f, 0},   {"Body_Female", 0, -1.0f, 0.7f, 0}, {"Body_Suit", 0, -1.0f, 1.0f, 0},
        {"Head", 0, 0.8f, 0.6f, 1},         {"Hair_Short", 0, 1.6f, 0.4f, 4},   {"Hair_Big", 0, 1.8f, 0.6f, 4},
        {"Beard", 0, 0.2f, 0.3f, 5},        {"Helmet", -1.4f, 1.6f, 0.3f, 0},   {"Gloves", 1.4f, -1.0f, 0.3f, 1},
        {"Holster", -1.4f, -1.0f, 0.3f, 2}, {"Boots", 0, -2.4f, 0.4f, 3},       {"Body_Plate", 0, -1.0f, 0.95f, 0},
    };
    return parts;
}

// A quad for one part. The head also shows the eyes (slot 2) and the mouth (slot 3) on top.
inline std::unique_ptr<engine::Mesh> MakePart(const Part& p) {
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetName(p.mesh);
    std::vector<engine::Vector3> v;
    std::vector<engine::Vector2> uv2;
    std::vector<int32_t> t;
    // Appends one quad to the shared vertex, slot and index lists, which lets the head carry its
    // eyes and mouth within a single mesh.
    auto quad = [&](float cx, float cy, float h, float z, int slot) {
        // Indices count from the vertices already there: the head's own quad starts at 0, its eyes
        // at 4 and its mouth at 8.
        const int32_t base = static_cast<int32_t>(v.size());
        // Corner order is bottom left, bottom right, top left, top right; the index pattern below
        // relies on it.
        v.insert(v.end(), {{cx - h, cy - h, z}, {cx + h, cy - h, z}, {cx - h, cy + h, z}, {cx + h, cy + h, z}});
        // The four corners get the same slot, so interpolation across the quad leaves the value
        // unchanged.
        uv2.insert(uv2.end(), 4, engine::Vector2(static_cast<float>(slot), 0));
        // The triangles run bottom left, top left, bottom right and top left, top right, bottom
        // right. The cross product of their edges points to -z, in agreement with the normals set
        // further down; another corner order would turn a triangle round.
        t.insert(t.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    };
    quad(p.x, p.y, p.half, 0.0f, p.slot);
    // Compared as a std::string because `mesh` is a char pointer, and == on two pointers would
    // compare addresses. The eyes land at y 1.0 and the mouth at y 0.5, both inside the head's 0.2
    // to 1.4, and z -0.01 puts them in front of a face that looks towards -z.
    if (std::string(p.mesh) == "Head") {
        quad(p.x, p.y + 0.2f, 0.15f, -0.01f, 2);
        quad(p.x, p.y - 0.3f, 0.12f, -0.01f, 3);
    }
    mesh->SetVertices(v);
    mesh->SetNormals(std::vector<engine::Vector3>(v.size(), {0, 0, -1}));
    // One fixed coordinate is enough, as the textures made for these parts are a single pixel.
    mesh->SetUV(std::vector<engine::Vector2>(v.size(), {0.25f, 0.5f}));
    mesh->SetUV2(uv2);
    mesh->SetTriangles(t);
    mesh->RecalculateBounds();
    return mesh;
}

// The constructor builds the meshes, textures, catalogue items and materials once. A test then
// makes a record with Looks and Record, makes a rig with MakeRig, and applies the one to the
// other. The rigs point into this object's meshes and materials, so they must not be used after it
// is gone.
class CharacterGraphicsWorld {
public:
    // Works from the bottom up: textures, then the items that name them, then the master lists
    // that name the items. Keep that order when adding a look or a piece of gear.
    CharacterGraphicsWorld() {
        using nlohmann::json;
        for (const Part& p : Parts()) meshes.push_back(MakePart(p));
        // The values differ from each other so that a pixel identifies its texture. HelmetWhite
        // (250) and SuitBase (255) are the closest pair, so a colour check that tolerates 5 or
        // more per channel cannot part them.
        const std::map<std::string, Rgb8> colours = {
            {"SkinPale", {240, 200, 170}},    {"SkinPaleLine", {230, 190, 160}}, {"SkinDark", {90, 50, 30}},
            {"SkinDarkLine", {80, 45, 25}},   {"EyesBlue", {0, 0, 255}},         {"EyesGreen", {0, 200, 0}},
            {"MouthRed", {200, 0, 0}},        {"HairBlack", {20, 20, 20}},       {"HairYellow", {250, 220, 0}},
            {"ShirtTeal", {0, 160, 160}},     {"ShirtOrange", {250, 120, 0}},    {"PlateGrey", {120, 120, 120}},
            {"HelmetWhite", {250, 250, 250}}, {"GlovesPurple", {128, 0, 160}},   {"HolsterBrown", {110, 70, 20}},
            {"BootsNavy", {0, 0, 100}},       {"SuitBase", {255, 255, 255}}};
        for (const auto& [name, c] : colours) {
            auto* texture = world.Make<engine::Texture>(name);
            // One opaque pixel makes the whole part a flat colour.
            texture->SetPixels(1, 1, {c.r, c.g, c.b, 255});
        }
        world.Make<CharacterAppearanceCatalogueItemModelType>("Male", {{"m_modelTypeIndex", 0}});
        world.Make<CharacterAppearanceCatalogueItemModelType>("Female", {{"m_modelTypeIndex", 1}});
        // Male and Female name no mesh of their own; Plated does, which gives a model type whose
        // body differs from the two default meshes.
        world.Make<CharacterAppearanceCatalogueItemModelType>("Plated",
                                                              {{"m_modelTypeIndex", 2}, {"m_mesh", "Body_Plate"}});
        world.Make<CharacterAppearanceCatalogueItemSkin>(
            "Pale", {{"m_texture", "SkinPale"}, {"m_hairlineTexture", "SkinPaleLine"}, {"m_skinColourLookUp", 0}});
        world.Make<CharacterAppearanceCatalogueItemSkin>(
            "Dark", {{"m_texture", "SkinDark"}, {"m_hairlineTexture", "SkinDarkLine"}, {"m_skinColourLookUp", 1}});
        // The outer list holds the eye colours, so colour index 0 is EyesBlue and 1 is EyesGreen.
        // Each colour names its texture twice, matching the two skins' look-up values 0 and 1, so
        // a change of skin leaves the eye colour as it was.
        world.Make<CharacterAppearanceCatalogueItemEyeVariant>(
            "Eyes", {{"m_colourVariants",
                      {{{"m_skinColourTextures", {"EyesBlue", "EyesBlue"}}},
                       {{"m_skinColourTextures", {"EyesGreen", "EyesGreen"}}}}}});
        world.Make<CharacterAppearanceCatalogueItemMouthVariant>("Mouth",
                                                                 {{"m_skinColourTextures", {"MouthRed", "MouthRed"}}});
        world.Make<CharacterAppearanceCatalogueItemHairColour>("Black", {{"m_hairColourTexture", "HairBlack"}});
        world.Make<CharacterAppearanceCatalogueItemHairColour>(
            "Yellow", {{"m_hairColourTexture", "HairYellow"}, {"m_hairColourLookupIndex", 1}});
        // Bald has no mesh, as has Shaven among the facial hair: these are the choices that leave
        // nothing to draw.
        world.Make<CharacterAppearanceCatalogueItemHairMesh>("Bald");
        // The one style that asks for a hairline. The skins' hairline textures differ from the
        // plain ones by at most 10 per channel, so a test for it needs a tight colour comparison.
        world.Make<CharacterAppearanceCatalogueItemHairMesh>(
            "Short", {{"m_hairMesh", "Hair_Short"}, {"m_requiresHairline", true}});
        // The one style marked as big hair. Together with Short it separates the two hiding flags:
        // Helmet carries m_hideHairMesh and Cap carries m_hideBigHairMesh.
        world.Make<CharacterAppearanceCatalogueItemHairMesh>("Big",
                                                             {{"m_hairMesh", "Hair_Big"}, {"m_isBigHair", true}});
        world.Make<CharacterAppearanceCatalogueItemHairMesh>("Shaven", {{"m_isFacialHair", true}});
        world.Make<CharacterAppearanceCatalogueItemHairMesh>("Beard",
                                                             {{"m_isFacialHair", true}, {"m_hairMesh", "Beard"}});
        world.Looks().SetMasterList(
            world.Make<CharacterAppearanceMasterList>("Looks", {{"m_skinColorItems", {"Pale", "Dark"}},
                                                                {"m_eyeVariantItems", {"Eyes"}},
                                                                {"m_mouthVariantItems", {"Mouth"}},
                                                                {"m_hairColorItems", {"Black", "Yellow"}},
                                                                {"m_hairModelItems", {"Bald", "Short", "Big"}},
                                                                {"m_baseModelItems", {"Male", "Female", "Plated"}},
                                                                {"m_facialHairItems", {"Shaven", "Beard"}}}));

        // `extra` is taken by value, so the slot can be added to it without touching the caller's
        // fields. The slot is given as text here, while Record writes it as a number.
        auto item = [&](const std::string& name, const char* slot, json extra) {
            extra["m_equipmentType"] = slot;
            world.Make<CrewEquipmentCatalogueItem>(name, extra);
        };
        // Two textures make two variants: index 0 is teal and index 1 is orange.
        item("Shirt", "Clothing", {{"m_textureMultiple", {"ShirtTeal", "ShirtOrange"}}});
        // Body_Plate is listed twice, so whichever entry is taken the swapped body is the same
        // mesh.
        item(
            "Plate", "Clothing",
            {{"m_texture", "PlateGrey"}, {"m_swapBodyMesh", true}, {"m_swapBodyMeshes", {"Body_Plate", "Body_Plate"}}});
        // Headgear, gloves and holster each have a none item to stand for an empty slot; clothing
        // and boots have no such entry.
        item("NoHat", "Headgear", {{"m_isNoneItem", true}});
        item("Helmet", "Headgear", {{"m_texture", "HelmetWhite"}, {"m_mesh", "Helmet"}, {"m_hideHairMesh", true}});
        // Shares Helmet's mesh and texture, so swapping the two changes nothing but the hair rule.
        item("Cap", "Headgear", {{"m_texture", "HelmetWhite"}, {"m_mesh", "Helmet"}, {"m_hideBigHairMesh", true}});
        item("NoGloves", "Gloves", {{"m_isNoneItem", true}});
        item("Gloves", "Gloves", {{"m_texture", "GlovesPurple"}, {"m_mesh", "Gloves"}});
        item("NoHolster", "HolsterItem", {{"m_isNoneItem", true}});
        item("Holster", "HolsterItem", {{"m_texture", "HolsterBrown"}, {"m_mesh", "Holster"}});
        item("Boots", "Boots", {{"m_texture", "BootsNavy"}, {"m_mesh", "Boots"}});
        // Takes the items by the names they were made under, so a new item must also be added here
        // to be part of the catalogue.
        world.Gear().SetMasterList(
            world.Make<CrewEquipmentMasterList>("Gear", {{"m_clothingItems", {"Shirt", "Plate"}},
                                                         {"m_headgearItems", {"NoHat", "Helmet", "Cap"}},
                                                         {"m_glovesItems", {"NoGloves", "Gloves"}},
                                                         {"m_holsterItems", {"NoHolster", "Holster"}},
                                                         {"m_bootsItems", {"Boots"}}}));
        characterMaterial.SetName("Character");
        suitMaterial.SetName("SpaceSuit");
        // The suit material gets its texture here, while the character and gear materials are
        // given none by this constructor. The lookup works because the textures were made above.
        suitMaterial.SetTexture("_Tex0", Named<engine::Texture>("SuitBase"));
        gearMaterial.SetName("Gear");
    }

    // A record as a save holds it: looks by item name, gear by identifier and variant.
    CrewMemberData& Record(const nlohmann::json& looks, const std::vector<std::pair<std::string, int>>& gear) {
        // Made as an array from the start, so a record without gear holds an empty list; a default
        // json value would be written as null.
        nlohmann::json items = nlohmann::json::array();
        for (const auto& [id, variant] : gear) {
            // The id must name an equipment item made above, since the slot number is read from
            // that item. For {"Shirt", 1} the entry holds Clothing's number, the identifier
            // "Shirt" and variant 1, the orange texture.
            const auto* item = Named<CrewEquipmentCatalogueItem>(id);
            items.push_back({{"m_equipmentType", static_cast<int>(item->GetCrewEquipmentType())},
                             {"m_identifier", id},
                             {"m_variantIndex", variant}});
        }
        nlohmann::json record = {{"m_appearanceSetUp", looks}, {"m_equipmentSetUp", {{"m_allItems", items}}}};
        // Records are held by pointer, so a reference returned earlier stays good when later calls
        // grow the vector.
        records.push_back(std::make_unique<CrewMemberData>());
        // Goes through text and the save reader instead of setting fields directly, so the record
        // is filled along the same path as a loaded save.
        JsonSaveReader(record.dump()).ReadRecord(*records.back());
        return *records.back();
    }
    // Eyes and mouth are fixed because the catalogue has one of each, and one hair colour serves
    // both hair and beard. Names are not checked here: a misspelt one goes into the record as it
    // is.
    static nlohmann::json Looks(const char* model, const char* skin, int eyeColour, const char* hair,
                                const char* hairColour, const char* beard) {
        return {{"m_modelTypeItem", model},
                {"m_skinColourItem", skin},
                {"m_eyeVariantItem", "Eyes"},
                {"m_eyeVariantColourIndex", eyeColour},
                {"m_mouthVariantItem", "Mouth"},
                {"m_hairColourVariantItem", hairColour},
                {"m_facialHairColourVariantItem", hairColour},
                {"m_hairMeshVariantItem", hair},
                {"m_facialHairMeshVariantItem", beard}};
    }

    // Finds the first asset with both the name and the type. An asset of another type under the
    // same name is passed over, and null comes back when nothing fits.
    template <class T>
    T* Named(const std::string& name) const {
        for (const auto& asset : world.assets)
            if (asset->GetName() == name)
                if (auto* typed = dynamic_cast<T*>(asset.get())) return typed;
        return nullptr;
    }
    // Meshes are kept apart from the assets, so "Helmet" or "Gloves" can name a mesh here and an
    // equipment item in Named. An unknown name gives null.
    engine::Mesh* MeshNamed(const std::string& name) const {
        for (const auto& m : meshes)
            if (m->GetName() == name) return m.get();
        return nullptr;
    }

    // Borrowed pointers into one rig, whose objects belong to the runtime. `suit` stays null
    // without a space suit, and the four gear renderers stay null without gear.
    struct Rig {
        CharacterGraphics* graphics = nullptr;
        engine::GameObject *root = nullptr, *male = nullptr, *female = nullptr, *suit = nullptr;
        engine::GameObject *hair = nullptr, *beard = nullptr;
        engine::SkinnedMeshRenderer *headgear = nullptr, *gloves = nullptr, *holster = nullptr, *boots = nullptr;
        engine::SkinnedMeshRenderer* maleBody = nullptr;
        engine::SkinnedMeshRenderer* femaleBody = nullptr;
    };
    // A character rig; without gear renderers or a space suit when asked. Its parts lie on `layer`.
    Rig MakeRig(const std::string& name, bool withGear = true, bool withSuit = true, engine::Vector3 at = {}) {
        engine::Runtime& rt = world.runtime;
        // The objects, components and links are made inside one creation batch, which closes once
        // CharacterGraphics has its fields filled. Keep new wiring between the two calls.
        rt.BeginCreationBatch();
        Rig rig;
        rig.root = rt.CreateGameObject(name, world.scene);
        rig.root->GetTransform().SetPosition(at);
        // Adds a child of the root with one renderer. No part gets an offset of its own, so the
        // centres in Parts are relative to `at`.
        auto part = [&](const char* objectName, const char* mesh, engine::Material* material) {
            engine::GameObject* o = rt.CreateGameObject(objectName, world.scene, rig.root);
            auto* r = o->AddComponent<engine::SkinnedMeshRenderer>();
            r->SetSharedMesh(MeshNamed(mesh));
            r->SetSharedMaterial(material);
            return r;
        };
        auto* g = rig.root->AddComponent<CharacterGraphics>();
        rig.graphics = g;
        rig.maleBody = part("Male", "Body_Male", &characterMaterial);
        rig.femaleBody = part("Female", "Body_Female", &characterMaterial);
        rig.male = &rig.maleBody->GetGameObject();
        rig.female = &rig.femaleBody->GetGameObject();
        // The head belongs to both bodies' renderers list: the one material covers it.
        engine::SkinnedMeshRenderer* head = part("Head", "Head", &characterMaterial);
        g->m_renderer = {rig.maleBody, rig.femaleBody, head};
        g->m_modelMale = rig.male;
        g->m_modelFemale = rig.female;
        // The same meshes the two body renderers start with, kept as defaults beside models and
        // gear that bring their own body mesh.
        g->m_defaultMeshMale = MeshNamed("Body_Male");
        g->m_defaultMeshFemale = MeshNamed("Body_Female");
        engine::SkinnedMeshRenderer* hair = part("Hair", "Hair_Short", &characterMaterial);
        engine::SkinnedMeshRenderer* beard = part("Beard", "Beard", &characterMaterial);
        // Hair and beard join the bodies and head in m_renderer, as they share the character
        // material. The suit and gear have materials of their own and go into separate lists.
        g->m_renderer.emplace_back(hair);
        g->m_renderer.emplace_back(beard);
        rig.hair = &hair->GetGameObject();
        rig.beard = &beard->GetGameObject();
        g->m_hairMesh = hair;
        g->m_facialHairMesh = beard;
        // The object to switch on or off is the renderer's own object, so hiding the hair hides
        // just that part.
        g->m_hairEnable = rig.hair;
        g->m_facialHairEnable = rig.beard;
        // When left out, the suit's renderer list stays empty and its model null, which lets a
        // test cover a character without one.
        if (withSuit) {
            engine::SkinnedMeshRenderer* suit = part("Suit", "Body_Suit", &suitMaterial);
            rig.suit = &suit->GetGameObject();
            g->m_rendererSpaceSuit = {suit};
            g->m_modelSpaceSuit = rig.suit;
        }
        if (withGear) {
            // The four renderers share gearMaterial and are told apart by the slots in their
            // meshes: Helmet 0, Gloves 1, Holster 2, Boots 3. The m_gearRenderer list below
            // follows the same order.
            rig.headgear = part("Headgear", "Helmet", &gearMaterial);
            rig.gloves = part("Gloves", "Gloves", &gearMaterial);
            rig.holster = part("Holster", "Holster", &gearMaterial);
            rig.boots = part("Boots", "Boots", &gearMaterial);
            g->m_gearRenderer = {rig.headgear, rig.gloves, rig.holster, rig.boots};
            g->m_headgearRenderer = rig.headgear;
            g->m_glovesRenderer = rig.gloves;
            g->m_holsterRenderer = rig.holster;
            g->m_bootsRenderer = rig.boots;
        }
        // The whole set is handed over, including Hair_Big and Body_Plate, which no renderer
        // starts with; a look or an item can then ask for them by name.
        for (const auto& m : meshes) g->m_namedMeshes.push_back(m.get());
        rt.EndCreationBatch();
        return rig;
    }

    // Declared before `world`, so it is built first and destroyed last and the capture spans the
    // world's whole life.
    engine::LogCapture log;
    CrewTestWorld world;
    // Owns the meshes; the renderers and m_namedMeshes hold plain pointers to them.
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
    // One set for all rigs: MakeRig assigns these as shared materials and makes no copies itself.
    engine::Material characterMaterial, suitMaterial, gearMaterial;
    std::vector<std::unique_ptr<CrewMemberData>> records;
};

}  // namespace crew_test
