#include "game/combat/damage/DamageableMeshSharedMask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/display/SharedMaterialHolder.h"

namespace {

// A 100 by 100 mask on an object with a material holder, bound to the plating material's copy.
struct MaskWorld {
    MaskWorld() {
        plating.SetName("Plating");
        owner = runtime.CreateGameObject("Exterior");
        owner->SetActive(false);
        holder = owner->AddComponent<SharedMaterialHolder>();
        mask = owner->AddComponent<DamageableMeshSharedMask>();
        mask->m_textureSize = {100.0f, 100.0f};
        mask->m_sharedMaterialHolder = holder;
        mask->m_materialsToSetUp = {&plating};
        mask->m_shaderPropertyNamePerMaterial = {"_DamageMask"};
        owner->SetActive(true);
    }
    // How many texels are scorched at all, and the box around them.
    int Scorched(int& minX, int& maxX, int& minY, int& maxY) const {
        int count = 0;
        minX = minY = 1000;
        maxX = maxY = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (mask->GetValue(x, y) > 0.0f) {
                    ++count;
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        return count;
    }

    engine::Runtime runtime;
    engine::Material plating;
    engine::GameObject* owner = nullptr;
    SharedMaterialHolder* holder = nullptr;
    DamageableMeshSharedMask* mask = nullptr;
};

// The mask starts opaque black on the plating's shared copy; a hit is only queued, and the frame's
// pass stamps every queued mark in one upload: radius 5 at the default scale covers 5 % of the
// mask's side, around the hit's coordinate with v counting rows from the top.
TEST(DamageableMeshSharedMask, HitsAreQueuedThenStampedOncePerFrameWhereTheyStruck) {
    MaskWorld w;
    engine::Texture* texture = w.mask->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(w.holder->GetFor(&w.plating)->GetTexture("_DamageMask"), texture);
    ASSERT_EQ(texture->GetWidth(), 100);
    EXPECT_EQ(texture->GetPixels()[0], 0);
    EXPECT_EQ(texture->GetPixels()[3], 255) << "clean is opaque black";
    const uint64_t clean = texture->GetPixelsRevision();

    w.mask->DamageFromRaycastHit({0.25f, 0.75f}, 5.0f);
    w.mask->DamageFromRaycastHit({0.25f, 0.75f}, 5.0f);
    EXPECT_EQ(w.mask->GetQueuedCount(), 2u);
    EXPECT_EQ(texture->GetPixelsRevision(), clean) << "nothing drawn before the frame's pass";
    w.runtime.Step(1.0 / 60.0);
    EXPECT_EQ(w.mask->GetQueuedCount(), 0u);
    EXPECT_EQ(texture->GetPixelsRevision(), clean + 1) << "both marks in one upload";

    int minX, maxX, minY, maxY;
    ASSERT_GT(w.Scorched(minX, maxX, minY, maxY), 0);
    EXPECT_GE(minX, 22);
    EXPECT_LE(maxX, 27);
    EXPECT_GE(minY, 72);
    EXPECT_LE(maxY, 77);
    EXPECT_GT(w.mask->GetValue(25, 75), 0.3f) << "at least the weakest strength at the centre";
    EXPECT_EQ(texture->GetPixels()[(75 * 100 + 25) * 4],
              static_cast<uint8_t>(w.mask->GetValue(25, 75) * 255.0f + 0.5f));
}

// Marks over an edge carry on across it (the hull's texture repeats); a scatter lays its number of
// marks; undoing fades them; a mark at no place or of no size is dropped.
TEST(DamageableMeshSharedMask, EdgesWrapScattersCountUndoFadesAndBadMarksAreDropped) {
    MaskWorld w;
    w.mask->DamageFromRaycastHit({1.0f, 0.5f}, 5.0f);
    w.runtime.Step(1.0 / 60.0);
    EXPECT_GT(w.mask->GetValue(0, 50), 0.0f);
    EXPECT_GT(w.mask->GetValue(99, 50), 0.0f);

    w.mask->DamageFromUVSphere({0.5f, 0.5f}, 2.0f, 10.0f, 6);
    EXPECT_EQ(w.mask->GetQueuedCount(), 6u);
    w.runtime.Step(1.0 / 60.0);
    int minX, maxX, minY, maxY;
    const int before = w.Scorched(minX, maxX, minY, maxY);

    float total = 0.0f;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) total += w.mask->GetValue(x, y);
    w.mask->UndoDamage();
    w.runtime.Step(1.0 / 60.0);
    float after = 0.0f;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) after += w.mask->GetValue(x, y);
    EXPECT_GT(before, 0);
    EXPECT_LT(after, total);

    w.mask->DamageFromRaycastHit({std::nanf(""), 0.5f}, 5.0f);
    w.mask->DamageFromRaycastHit({0.5f, 0.5f}, 0.0f);
    w.mask->Add({{0.5f, 0.5f}, nullptr, -1.0f, false});
    EXPECT_EQ(w.mask->GetQueuedCount(), 0u);
}

TEST(DamageableMeshSharedMask, AnAuthoredSizeOutOfRangeIsBroughtIntoIt) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Mask");
    o->SetActive(false);
    auto* mask = o->AddComponent<DamageableMeshSharedMask>();
    mask->m_textureSize = {1.0e9f, -3.0f};
    o->SetActive(true);
    EXPECT_EQ(mask->GetTexture()->GetWidth(), 4096);
    EXPECT_EQ(mask->GetTexture()->GetHeight(), 1);
}

// A section whose face is a stand-in box finds the hit's place on the hull's plating mesh: a hit
// over the plating's middle scorches the middle of the mask; a section marked to show no damage
// leaves the mask alone.
TEST(DamageableShipHullSection, AHitOnAStandInFaceScorchesThePlatingWhereItStruck) {
    MaskWorld w;
    w.mask->m_worldToUVScale = 0.02f;
    engine::Mesh plate;
    plate.SetVertices({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}});
    plate.SetUV({{0, 1}, {1, 1}, {1, 0}, {0, 0}});  // seen from above, far edge at the top
    plate.SetTriangles({0, 2, 1, 0, 3, 2}, 0);
    engine::GameObject* hull = w.runtime.CreateGameObject("Hull");
    hull->GetTransform().SetLocalPosition({100, 0, 0});
    engine::GameObject* model = w.runtime.CreateGameObject("Model", nullptr, hull);
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(&plate);

    auto section = [&](bool noDamageMesh) {
        engine::GameObject* o = w.runtime.CreateGameObject("Section");
        o->SetActive(false);
        auto* s = o->AddComponent<DamageableShipHullSection>();
        s->m_upgradeHealth = 1000.0f;
        s->m_damageableSharedMask = w.mask;
        s->m_textureCoordinateMesh = hull;
        s->m_textureCoordinateSubMesh = 0;
        s->m_noDamageMesh = noDamageMesh;
        o->SetActive(true);
        return s;
    };
    DamageInformation di;
    di.m_maxDamage = 10.0f;
    di.m_damageType = DamageType::InitialDoSplash;
    DamageHitInfo hit;
    hit.m_hasUVs = true;  // the box's own (meaningless) coordinate
    hit.m_uv = {0.0f, 0.0f};
    hit.m_sourcePosition = {105.0f, 1.0f, 5.0f};  // over the plating: u 0.75, v 0.25

    section(true)->DoDirectDamage(hit, di);
    EXPECT_EQ(w.mask->GetQueuedCount(), 0u) << "no damage shown";
    section(false)->DoDirectDamage(hit, di);
    w.runtime.Step(1.0 / 60.0);
    EXPECT_GT(w.mask->GetValue(75, 25), 0.0f);
    EXPECT_EQ(w.mask->GetValue(0, 0), 0.0f) << "not at the box's coordinate";
}

// The shipped brushes give marks their shapes: the streak burns far across but not up and down,
// where a round spot would scorch both alike, and every brush burns its centre.
TEST(DamageableMeshSharedMask, AMarkTakesTheShapeOfItsShippedBrush) {
    engine::ContentLibrary content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content");
    MaskWorld w;
    for (const char* name : {"Splat", "Streak", "Shards"}) {
        const auto* brush = content.Load<engine::Texture>(std::string("textures/damage/DamageBrush_") + name + ".png");
        ASSERT_NE(brush, nullptr) << name;
        ASSERT_TRUE(brush->HasPixels()) << name;
    }
    const auto* streak = content.Load<engine::Texture>("textures/damage/DamageBrush_Streak.png");
    w.mask->Add({{0.5f, 0.5f}, streak, 0.4f, false});  // 40 texels across, centred on (50, 50)
    w.runtime.Step(1.0 / 60.0);
    EXPECT_GT(w.mask->GetValue(50, 50), 0.0f);
    EXPECT_GT(w.mask->GetValue(66, 50), 0.0f) << "along the streak";
    EXPECT_GT(w.mask->GetValue(34, 50), 0.0f) << "along the streak";
    EXPECT_EQ(w.mask->GetValue(50, 66), 0.0f) << "beside the streak";
    EXPECT_EQ(w.mask->GetValue(50, 34), 0.0f) << "beside the streak";

    const auto* shards = content.Load<engine::Texture>("textures/damage/DamageBrush_Shards.png");
    w.mask->Add({{0.5f, 0.5f}, shards, 0.4f, false});
    w.mask->Add({{0.2f, 0.2f}, shards, 0.4f, false});
    w.runtime.Step(1.0 / 60.0);
    EXPECT_GT(w.mask->GetValue(20, 20), 0.0f) << "the core";
    EXPECT_GT(w.mask->GetValue(20 + 17, 20), 0.0f) << "out along a crack";
    EXPECT_EQ(w.mask->GetValue(30, 26), 0.0f) << "between two cracks";
}

}  // namespace
