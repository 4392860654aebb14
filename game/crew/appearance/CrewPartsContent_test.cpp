// The shipped catalogues and the generated crew parts fit together: every texture an item names
// loads with its pixels, and every mesh an item names is one of the parts, skinned to the crew
// rig. The shipped crew template wears a record with those parts and bends them with its bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairColour.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairMesh.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemMouthVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemSkin.h"
#include "game/crew/appearance/CharacterAppearanceMasterList.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/crew/testing/ShippedCrewRecords.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// At four bytes a pixel, a 64 by 64 texture must hold 16384 bytes. A null texture gives false, so
// callers can pass on whatever an item returns.
bool HasPixels(const engine::Texture* t) {
    return t && t->HasPixels() && t->GetPixels().size() == static_cast<size_t>(t->GetWidth() * t->GetHeight() * 4);
}

// Walks the looks first and the gear second. Inside the loops it uses expectations, not
// assertions, so one run names every missing texture and mesh instead of stopping at the first.
TEST(CrewPartsContentTest, EveryShippedItemHasItsTexturesAndMeshes) {
    CrewTestWorld w(CrewTestWorld::Content::Game);
    auto* parts = w.library->Load<engine::Model>("models/CrewParts.gltf");
    ASSERT_NE(parts, nullptr);
    engine::GameObject* o = w.runtime.CreateGameObject("Lookup", w.scene);
    auto* g = o->AddComponent<CharacterGraphics>();
    g->m_meshModels = {parts};
    auto mesh = [&](const std::string& name) {
        const engine::Mesh* m = g->FindMesh(name);
        // A part must also carry a second UV set; a mesh that is found but lacks one fails with
        // the same message.
        EXPECT_TRUE(m && !m->GetUV2().empty()) << "no part \"" << name << "\"";
    };

    const CharacterAppearanceMasterList* looks = w.Looks().GetMasterList();
    ASSERT_NE(looks, nullptr);
    // An empty skin list would let the eye and mouth loops below pass without checking a single
    // texture.
    ASSERT_FALSE(looks->SkinColorItems().empty());
    for (const auto* skin : looks->SkinColorItems()) {
        EXPECT_TRUE(HasPixels(skin->GetTexture(false))) << skin->GetName();
        EXPECT_TRUE(HasPixels(skin->GetTexture(true))) << skin->GetName();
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
    // Hair and facial hair may name no mesh, as for a bald head, so an empty name is passed over.
    // The base models above get no such exception.
    for (const auto& list : {looks->HairModelItems(), looks->FacialHairItems()})
        for (const auto* hair : list)
            if (!hair->GetMesh().empty()) mesh(hair->GetMesh());

    const CrewEquipmentMasterList* gear = w.Gear().GetMasterList();
    ASSERT_NE(gear, nullptr);
    for (const auto& list : {gear->Clothings(), gear->Headgears(), gear->Gloves(), gear->Holsters(), gear->Boots()})
        for (const CrewEquipmentCatalogueItem* item : list) {
            // An item that stands for wearing nothing is skipped before any texture or mesh is
            // asked of it.
            if (item->IsNoneItem()) continue;
            if (item->GetHasMultipleTextures()) {
                for (const engine::Texture* t : item->GetTextureMultiple())
                    EXPECT_TRUE(HasPixels(t)) << item->GetName();
            } else {
                EXPECT_TRUE(HasPixels(item->GetTexture())) << item->GetName();
            }
            // Clothing is not asked for a mesh of its own. It matters only when it replaces the
            // body mesh, and then it needs one for each of the two body models, which is checked
            // next.
            if (item->GetCrewEquipmentType() != CrewEquipmentCatalogueItem::CrewEquipmentType::Clothing)
                mesh(item->GetMesh());
            if (item->OverrideBodyMesh())
                for (int32_t model : {0, 1}) mesh(item->GetOverriddenMesh(model));
        }
}

// An eye or mouth texture is framed by the skin it sits on: the same eye colour on two skins is
// two textures, each with its skin's colour at the rim.
TEST(CrewPartsContentTest, EyesAndMouthsComeOnePerSkin) {
    CrewTestWorld w(CrewTestWorld::Content::Game);
    const CharacterAppearanceMasterList* looks = w.Looks().GetMasterList();
    ASSERT_NE(looks, nullptr);
    // Takes the red, green and blue bytes of the first pixel and leaves out its alpha. That pixel
    // lies in a corner of the image, so it stands for the rim.
    auto rim = [](const engine::Texture* t) {
        const auto& p = t->GetPixels();
        return std::vector<uint8_t>(p.begin(), p.begin() + 3);
    };
    // The caller supplies the texture lookup, so eyes, which also need a colour, and mouths share
    // one check. An assertion inside a lambda leaves only the lambda: a missing texture ends the
    // check of this item, and the next item is still checked.
    auto check = [&](const std::string& item, auto textureFor) {
        std::set<const engine::Texture*> seen;
        for (const auto* skin : looks->SkinColorItems()) {
            const engine::Texture* t = textureFor(skin->GetSkinColourLookUp());
            ASSERT_TRUE(HasPixels(t)) << item << " on " << skin->GetName();
            // The insert reports false when the same texture was already returned for an earlier
            // skin.
            EXPECT_TRUE(seen.insert(t).second) << item << ": " << skin->GetName() << " shares another skin's texture";
            EXPECT_EQ(rim(t), rim(skin->GetTexture(false))) << item << " on " << skin->GetName();
        }
    };
    for (const auto* eyes : looks->EyeVariantItems())
        for (int32_t c = 0; c < eyes->GetNumColourVariants(); ++c)
            check(eyes->GetName() + " colour " + std::to_string(c),
                  [&](int32_t skin) { return eyes->GetTexture(c, skin); });
    for (const auto* mouth : looks->MouthVariantItems())
        check(mouth->GetName(), [&](int32_t skin) { return mouth->GetTexture(skin); });
}

// A skin lists its joints as node indices, which mean something only within their own model.
// Turning them into names, in skin order, lets two models be compared. Only the first skin is
// read, and at() throws if there is none.
std::vector<std::string> JointNames(const engine::Model& model) {
    std::vector<std::string> names;
    for (int32_t joint : model.GetSkins().at(0).m_joints)
        names.push_back(model.GetNodes()[static_cast<size_t>(joint)].m_name);
    return names;
}

// Each part family and the bones its vertices may follow (every one of them is used).
std::set<std::string> BonesFor(const std::string& part) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    auto starts = [&](const char* prefix) { return part.rfind(prefix, 0) == 0; };
    if (starts("Hair_") || starts("Beard_") || starts("Gear_Headgear_")) return {"Head"};
    if (starts("Gear_Gloves_")) return {"Hand_L", "Hand_R"};
    if (starts("Gear_Boots_")) return {"Foot_L", "Foot_R"};
    if (starts("Gear_Holster_")) return {"Hips"};
    // A name with none of the prefixes above is taken for a body and held to these eleven bones. A
    // new part family therefore needs its own line before this one.
    std::set<std::string> body{"Spine",      "Chest",      "Head",       "UpperLeg_L", "LowerLeg_L", "UpperLeg_R",
                               "LowerLeg_R", "UpperArm_L", "LowerArm_L", "UpperArm_R", "LowerArm_R"};
    // The suit's mesh must have no vertices on the four arm bones, which leaves it seven.
    if (part == "Body_SpaceSuit")
        for (const char* arm : {"UpperArm_L", "LowerArm_L", "UpperArm_R", "LowerArm_R"}) body.erase(arm);
    return body;
}

TEST(CrewPartsContentTest, EveryPartIsSkinnedToTheCrewRigOnTheBoneItSitsOn) {
    CrewTestWorld w(CrewTestWorld::Content::Game);
    auto* parts = w.library->Load<engine::Model>("models/CrewParts.gltf");
    auto* crew = w.library->Load<engine::Model>("models/Crew.gltf");
    ASSERT_TRUE(parts && crew);
    ASSERT_EQ(parts->GetSkins().size(), 1u);
    const std::vector<std::string> joints = JointNames(*crew);
    // The order matters as much as the names: the loop further down looks up the parts' joint
    // indices in the crew model's list.
    ASSERT_EQ(JointNames(*parts), joints) << "the same joints in the same order";
    const auto& bindA = parts->GetSkins()[0].m_inverseBindMatrices;
    const auto& bindB = crew->GetSkins()[0].m_inverseBindMatrices;
    ASSERT_EQ(bindA.size(), bindB.size());
    // Matching names are not enough. A part bound to a different rest pose would be pulled out of
    // place when the crew's bones bend it, so all 16 numbers of each matrix are compared.
    for (size_t j = 0; j < bindA.size(); ++j)
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(bindA[j].m[i], bindB[j].m[i], 1e-5f) << joints[j];
    // Where each bone rests (the rig's rest rotations are the identity), to tell left from right.
    std::map<std::string, engine::Vector3> rest;
    // Adds up the local positions from the node to its root, where a negative parent index ends
    // the walk. Offsets of 0.2 and 0.1 along x under a root at 0 put the bone at 0.3. With turned
    // rest poses a plain sum would be wrong.
    for (const engine::ModelNode& node : crew->GetNodes()) {
        engine::Vector3 p{0, 0, 0};
        for (const engine::ModelNode* at = &node; at;
             at = at->m_parent >= 0 ? &crew->GetNodes()[static_cast<size_t>(at->m_parent)] : nullptr)
            p = p + at->m_position;
        rest[node.m_name] = p;
    }

    size_t checked = 0;
    for (const engine::ModelNode& node : parts->GetNodes()) {
        // Nodes without a mesh have a negative index, which must not be used to look one up.
        if (node.m_mesh < 0) continue;
        const engine::ModelMesh& mesh = parts->GetMeshes()[static_cast<size_t>(node.m_mesh)];
        EXPECT_EQ(node.m_skin, 0) << mesh.m_name;
        std::set<std::string> used;
        for (const engine::ModelPrimitive& p : mesh.m_primitives) {
            // Joints and weights are read with the position's index below, so the three lists must
            // be equally long.
            ASSERT_EQ(p.m_joints.size(), p.m_positions.size()) << mesh.m_name;
            ASSERT_EQ(p.m_weights.size(), p.m_positions.size()) << mesh.m_name;
            for (size_t v = 0; v < p.m_positions.size(); ++v) {
                ASSERT_LT(p.m_joints[v][0], joints.size()) << mesh.m_name;
                // A full weight in the first place means that one bone alone moves the vertex,
                // which is why only joint 0 of each vertex is read.
                EXPECT_FLOAT_EQ(p.m_weights[v].x, 1.0f) << mesh.m_name << " rigid on one bone";
                const std::string& bone = joints[p.m_joints[v][0]];
                used.insert(bone);
                const float side = rest[bone].x;
                // A bone within 0.05 of the middle has no side, and its vertices may lie on
                // either. For the others the product is negative when bone and vertex are on
                // opposite sides: -0.2 times 0.3 gives -0.06 and fails, while -0.2 times -0.3
                // gives 0.06. A vertex exactly in the middle gives 0 and passes.
                if (std::abs(side) > 0.05f) {
                    EXPECT_GE(side * p.m_positions[v].x, 0.0f) << mesh.m_name << " vertex on the far side of " << bone;
                }
            }
        }
        // Comparing whole sets fails in both directions: for a bone the part should not follow,
        // and for an expected bone that no vertex uses.
        EXPECT_EQ(used, BonesFor(mesh.m_name)) << mesh.m_name;
        ++checked;
    }
    // The loop goes over nodes, so a mesh that no node uses would never be looked at. Comparing
    // the totals brings that to light.
    EXPECT_EQ(checked, parts->GetMeshes().size());
}

// The shipped crew template dresses the way CrewSpawner dresses the mission's crew.
class ShippedCrewTemplateTest : public ::testing::Test {
protected:
    // A function that returns a value can't use a fatal assertion, so a missing template is
    // recorded as a failure and returned as null. The tests then stop at their own null check.
    engine::GameObject* Spawn() {
        auto* source = w.library->Load<engine::Template>("templates/crew/CrewMember.json");
        EXPECT_NE(source, nullptr);
        return source ? w.library->Instantiate(*source, nullptr, w.scene) : nullptr;
    }
    // Gives an empty name for a missing renderer or mesh, so a comparison fails with a readable
    // message instead of a crash.
    static std::string MeshOf(engine::SkinnedMeshRenderer* r) {
        return r && r->GetSharedMesh() ? r->GetSharedMesh()->GetName() : std::string();
    }
    // Goes by whether the object and its parents are active, not by the renderer's enabled flag.
    static bool Shown(engine::SkinnedMeshRenderer* r) { return r && r->GetGameObject().IsActiveInHierarchy(); }

    // The world must be declared before the records, which are built from it: members are
    // constructed in the order of their declaration.
    CrewTestWorld w{CrewTestWorld::Content::Game};
    ShippedCrewRecords records{w};
};

TEST_F(ShippedCrewTemplateTest, EveryRendererIsWiredAndBoundToTheRig) {
    engine::GameObject* crew = Spawn();
    ASSERT_NE(crew, nullptr);
    CharacterGraphics* g = crew->GetComponent<CharacterAvatar>()->GetGraphics();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_avatar.Get(), crew->GetComponent<CharacterAvatar>());
    ASSERT_EQ(g->m_renderer.size(), 4u);
    ASSERT_EQ(g->m_rendererSpaceSuit.size(), 1u);
    ASSERT_EQ(g->m_gearRenderer.size(), 4u);
    std::vector<engine::SkinnedMeshRenderer*> all;
    for (const auto* list : {&g->m_renderer, &g->m_rendererSpaceSuit, &g->m_gearRenderer})
        for (const auto& r : *list) all.push_back(r.Get());
    // These six are also reached through handles of their own. A renderer wired only to its handle
    // and missing from the three lists would be passed over by anything that works through the
    // lists.
    for (engine::SkinnedMeshRenderer* r :
         {g->m_hairMesh.Get(), g->m_facialHairMesh.Get(), g->m_headgearRenderer.Get(), g->m_glovesRenderer.Get(),
          g->m_holsterRenderer.Get(), g->m_bootsRenderer.Get()})
        EXPECT_NE(std::find(all.begin(), all.end(), r), all.end()) << "every part gets its material copy";
    ASSERT_TRUE(g->m_modelMale.Get() && g->m_modelFemale.Get() && g->m_modelSpaceSuit.Get());
    ASSERT_TRUE(g->m_hairEnable.Get() && g->m_facialHairEnable.Get());
    EXPECT_EQ(g->m_hairEnable.Get(), &g->m_hairMesh->GetGameObject());
    ASSERT_EQ(g->m_meshModels.size(), 1u);
    for (const char* mesh : {"Body_Male", "Body_Female", "Body_SpaceSuit"}) EXPECT_NE(g->FindMesh(mesh), nullptr);
    // The true argument also finds a renderer on an inactive object, which matters because not all
    // of the three models are shown at once.
    auto modelMesh = [](engine::GameObject* o) {
        return MeshOf(o->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
    };
    EXPECT_EQ(modelMesh(g->m_modelMale.Get()), "Body_Male");
    EXPECT_EQ(modelMesh(g->m_modelFemale.Get()), "Body_Female");
    EXPECT_EQ(modelMesh(g->m_modelSpaceSuit.Get()), "Body_SpaceSuit");
    for (engine::Material* m : {g->GetBodyMaterial(), g->GetSpaceSuitMaterial(), g->GetGearMaterial()})
        EXPECT_NE(m, nullptr);
    EXPECT_NE(g->GetBodyMaterial(), g->GetSpaceSuitMaterial());
    EXPECT_NE(g->GetSpaceSuitMaterial()->GetTexture("_Tex0"), nullptr) << "the suit's own texture";

    // Every part follows the bones the crew model's copy made under the character.
    auto* crewModel = w.library->Load<engine::Model>("models/Crew.gltf");
    const std::vector<std::string> joints = JointNames(*crewModel);
    for (engine::SkinnedMeshRenderer* r : all) {
        // Skinning refers to bones by their place in this list, so each place is compared. The
        // right bones in the wrong order would bend the wrong limbs.
        ASSERT_EQ(r->GetBones().size(), joints.size()) << r->GetGameObject().GetName();
        for (size_t j = 0; j < joints.size(); ++j) {
            engine::Transform* bone = r->GetBones()[j].Get();
            ASSERT_NE(bone, nullptr);
            EXPECT_EQ(bone->GetGameObject().GetName(), joints[j]);
            // The names are the same in every copy of the rig; only this line proves that the
            // bones belong to this character.
            EXPECT_TRUE(bone->IsChildOf(&crew->GetTransform()));
        }
    }
    // The rig's own grey body is not drawn over the parts (the rig is copied under "Graphics").
    std::vector<engine::SkinnedMeshRenderer*> skinned;
    // The search from the shared parent also returns the wired parts. Those are sorted out by the
    // lookup in the list, and whatever remains must be disabled.
    g->m_modelMale->GetTransform().GetParent()->GetGameObject().GetComponentsInChildren(skinned, true);
    for (engine::SkinnedMeshRenderer* r : skinned)
        if (std::find(all.begin(), all.end(), r) == all.end()) {
            EXPECT_FALSE(r->IsEnabled()) << MeshOf(r);
        }
}

// Kiri: a female body, a cap over an undercut, a defibrillator, no beard, gloves or boots.
// Tobiah: a male body, bald with a full beard, gloves and boots.
TEST_F(ShippedCrewTemplateTest, TwoRecordsDressTwoCopiesAndThePartsFollowTheHead) {
    // Both copies are spawned before either is dressed, and examined only after both are. Anything
    // the copies shared would show up as one record's look on the other character.
    engine::GameObject* kiriObject = Spawn();
    engine::GameObject* tobiahObject = Spawn();
    ASSERT_TRUE(kiriObject && tobiahObject);
    CharacterAvatar* kiri = kiriObject->GetComponent<CharacterAvatar>();
    CharacterAvatar* tobiah = tobiahObject->GetComponent<CharacterAvatar>();
    kiri->SetUpFromMemberData(records.Record("Legendary_Kiri"));
    tobiah->SetUpFromMemberData(records.Record("Legendary_OldTobiah"));
    CharacterGraphics* k = kiri->GetGraphics();
    CharacterGraphics* t = tobiah->GetGraphics();

    EXPECT_TRUE(k->m_modelFemale->IsActiveInHierarchy());
    EXPECT_FALSE(k->m_modelMale->IsActiveInHierarchy());
    EXPECT_TRUE(t->m_modelMale->IsActiveInHierarchy());
    EXPECT_EQ(MeshOf(t->m_modelMale->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)), "Body_Male")
        << "the default male mesh, kept from the template";
    EXPECT_FALSE(k->m_modelSpaceSuit->IsActiveInHierarchy());
    // The mesh and its visibility are checked separately, because a hidden renderer can still hold
    // a mesh.
    EXPECT_EQ(MeshOf(k->m_headgearRenderer.Get()), "Gear_Headgear_Cap");
    EXPECT_TRUE(Shown(k->m_headgearRenderer.Get()));
    EXPECT_FALSE(Shown(t->m_headgearRenderer.Get()));
    EXPECT_EQ(MeshOf(k->m_hairMesh.Get()), "Hair_Undercut");
    EXPECT_TRUE(Shown(k->m_hairMesh.Get()));
    EXPECT_FALSE(Shown(k->m_facialHairMesh.Get()));
    EXPECT_EQ(MeshOf(t->m_facialHairMesh.Get()), "Beard_Full");
    EXPECT_TRUE(Shown(t->m_facialHairMesh.Get()));
    EXPECT_FALSE(Shown(k->m_bootsRenderer.Get()));
    EXPECT_TRUE(Shown(t->m_bootsRenderer.Get()));
    EXPECT_TRUE(Shown(t->m_glovesRenderer.Get()));
    EXPECT_EQ(MeshOf(k->m_holsterRenderer.Get()), "Gear_Holster_Defibrillator");
    EXPECT_NE(k->GetBodyMaterial(), t->GetBodyMaterial()) << "each copy its own material";
    EXPECT_NE(k->GetBodyMaterial()->GetTexture("_Tex0"), t->GetBodyMaterial()->GetTexture("_Tex0"));
    EXPECT_NE(k->GetBodyMaterial()->GetTexture("_Tex1"), t->GetBodyMaterial()->GetTexture("_Tex1"));
    EXPECT_EQ(k->m_headgearRenderer->GetSharedMaterial(), k->GetGearMaterial());

    // Plate armour swaps the body meshes; taking it off gives back the template's own bodies.
    const CrewEquipmentCatalogueItem* plate = w.Gear().GetByName("CrewEquipment_Clothing_CombatPlate");
    const CrewEquipmentCatalogueItem* flightSuit = w.Gear().GetByName("CrewEquipment_Clothing_FlightSuit");
    ASSERT_TRUE(plate && flightSuit && plate->OverrideBodyMesh());
    auto body = [](engine::Handle<engine::GameObject>& model) {
        return MeshOf(model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
    };
    k->SetItem(plate, 0);
    EXPECT_EQ(body(k->m_modelFemale), "Body_CombatPlate_Female");
    k->SetItem(flightSuit, 1);
    EXPECT_EQ(body(k->m_modelFemale), "Body_Female");
    // Kiri shows the female body, but the hidden male one is checked too: neither model may be
    // left with a mesh from the armour.
    EXPECT_EQ(body(k->m_modelMale), "Body_Male");

    // The space suit hides the body, her gear and hair; taking it off shows them as they were.
    k->SetSpacesuit(true);
    EXPECT_TRUE(k->m_modelSpaceSuit->IsActiveInHierarchy());
    EXPECT_FALSE(k->m_modelFemale->IsActiveInHierarchy());
    for (engine::SkinnedMeshRenderer* r :
         {k->m_headgearRenderer.Get(), k->m_holsterRenderer.Get(), k->m_hairMesh.Get()})
        EXPECT_FALSE(Shown(r)) << r->GetGameObject().GetName();
    EXPECT_EQ(k->GetMaterial(), k->GetSpaceSuitMaterial());
    k->SetSpacesuit(false);
    EXPECT_FALSE(k->m_modelSpaceSuit->IsActiveInHierarchy());
    EXPECT_TRUE(k->m_modelFemale->IsActiveInHierarchy());
    for (engine::SkinnedMeshRenderer* r :
         {k->m_headgearRenderer.Get(), k->m_holsterRenderer.Get(), k->m_hairMesh.Get()})
        EXPECT_TRUE(Shown(r)) << r->GetGameObject().GetName();
    // The boots were hidden before the suit went on. Taking it off must restore the earlier state,
    // not simply show every part.
    EXPECT_FALSE(Shown(k->m_bootsRenderer.Get()));

    // Nodding Kiri's head moves her cap and hair with it, and leaves her holster where it was.
    engine::Transform* head = nullptr;
    for (const auto& bone : k->m_headgearRenderer->GetBones())
        if (bone->GetGameObject().GetName() == "Head") head = bone.Get();
    ASSERT_NE(head, nullptr);
    // Baking gives the vertices as the bones bend them at that moment, so the three copies below
    // must be taken before the head turns.
    auto baked = [](engine::SkinnedMeshRenderer* r) {
        std::vector<engine::Vector3> v;
        r->BakeMesh(v);
        return v;
    };
    const auto capBefore = baked(k->m_headgearRenderer.Get());
    const auto hairBefore = baked(k->m_hairMesh.Get());
    const auto holsterBefore = baked(k->m_holsterRenderer.Get());
    head->SetLocalRotation(engine::Quaternion::Euler(40, 0, 0));
    // Returns the longest distance any vertex has travelled, which is 0 when either list is empty.
    auto moved = [](const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b) {
        float most = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) most = std::max(most, (a[i] - b[i]).Magnitude());
        return most;
    };
    // A 40 degree turn moves a point by about 0.68 times its distance from the axis, so passing
    // 0.1 takes a vertex roughly 0.15 away. The holster's limit leaves room only for rounding.
    EXPECT_GT(moved(capBefore, baked(k->m_headgearRenderer.Get())), 0.1f);
    EXPECT_GT(moved(hairBefore, baked(k->m_hairMesh.Get())), 0.1f);
    EXPECT_LT(moved(holsterBefore, baked(k->m_holsterRenderer.Get())), 1e-5f);
    // The cap's lowest point stays on the head: turned about the head bone, it keeps its distance.
    const engine::Vector3 pivot = head->GetPosition();
    // A turn about a point changes no distance to it, while a shift or a stretch would, so each
    // vertex is compared with its own earlier distance from the head bone. An empty mesh can't
    // slip through, as the check that the cap moved would have failed.
    const auto capAfter = baked(k->m_headgearRenderer.Get());
    for (size_t i = 0; i < capBefore.size(); ++i)
        EXPECT_NEAR((capAfter[i] - pivot).Magnitude(), (capBefore[i] - pivot).Magnitude(), 1e-4f);
}

}  // namespace
