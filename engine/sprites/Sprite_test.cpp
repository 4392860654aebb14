/*
 * Checks the geometry that sprites and sliced sprites build from a collection, and what hangs on
 * it: bounds, material, collider and the enclosing box of a whole object tree. The fixture packs
 * two images, Make puts a sprite on a new object, and the tests compare exact coordinates. The
 * collection is made in code with a pixel scale of 1, so one image pixel is one unit.
 */
#include "engine/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererBounds.h"
#include "engine/sprites/PngImage.h"
#include "engine/sprites/SlicedSprite.h"

namespace {

class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() {
        engine::SpriteCollection::SpriteDefinition face;
        face.m_name = "face";
        face.m_borderLeft = face.m_borderRight = 16;
        // Top and bottom differ so that swapping them would show in the vertex rows.
        face.m_borderTop = 8;
        face.m_borderBottom = 4;
        engine::SpriteCollection::SpriteDefinition icon;
        icon.m_name = "icon";
        collection.Build({face, icon}, {engine::PngImage::FromPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)),
                                        engine::PngImage::FromPixels(20, 10, std::vector<uint8_t>(20 * 10 * 4, 255))});
    }

    // Works for any component type with a SetSprite that takes a collection and a name; the object
    // is named after the sprite.
    template <class T>
    T* Make(const std::string& sprite, engine::GameObject* parent = nullptr) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject(sprite, nullptr, parent);
        T* s = o->AddComponent<T>();
        s->SetSprite(&collection, sprite);
        runtime.EndCreationBatch();
        return s;
    }

    // Takes the first row of vertices. For a sliced mesh these are the four column edges from left
    // to right; a smaller mesh gives a shorter list.
    static std::vector<float> Xs(const engine::Mesh& mesh) {
        std::vector<float> xs;
        for (size_t i = 0; i < 4 && i < mesh.GetVertices().size(); ++i) xs.push_back(mesh.GetVertices()[i].x);
        return xs;
    }

    engine::Runtime runtime;
    engine::SpriteCollection collection;
};

TEST_F(SpriteTest, APlainSpriteDrawsItsImageCentredAtItsScaleAndColour) {
    auto* sprite = Make<engine::Sprite>("icon");
    ASSERT_NE(sprite->GetMesh(), nullptr);
    EXPECT_EQ(sprite->GetGameObject().GetComponent<engine::MeshFilter>()->GetSharedMesh(), sprite->GetMesh());
    EXPECT_EQ(sprite->GetMesh()->GetVertices().size(), 4u);
    EXPECT_EQ(sprite->GetBounds().Size(), engine::Vector3(20, 10, 0));

    sprite->SetScale({2, 3, 1});
    sprite->SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(sprite->GetMesh()->GetBounds().Size(), engine::Vector3(40, 30, 0));
    // Half alpha is 127.5 of 255 and comes out as 128, so the conversion rounds instead of cutting
    // off.
    EXPECT_EQ(sprite->GetMesh()->GetColors()[0], engine::Color32(255, 0, 0, 128));

    // An unknown name keeps what is shown; a known one changes it and says so.
    engine::LogCapture log;
    int changes = 0;
    // Subscribed before the refused name, so a count of 1 at the end also proves that the refusal
    // raised no event.
    sprite->OnSpriteChanged.Subscribe([&] { ++changes; });
    EXPECT_FALSE(sprite->SetSprite("nothing"));
    EXPECT_EQ(sprite->GetSpriteName(), "icon");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sprite \"nothing\" is not in"));
    EXPECT_TRUE(sprite->SetSprite("face"));
    EXPECT_EQ(changes, 1);
    // The scale outlives the change of image: 64 * 2 by 32 * 3.
    EXPECT_EQ(sprite->GetBounds().Size(), engine::Vector3(128, 96, 0));
}

TEST_F(SpriteTest, TheAnchorPlacesTheRectangleOnTheObject) {
    auto* sprite = Make<engine::SlicedSprite>("face");
    sprite->SetDimensions({200, 50});
    sprite->SetAnchor(engine::Sprite::MiddleLeft);
    // The anchor names the point of the rectangle that sits on the object. With MiddleLeft, x runs
    // from 0 to 200 and y from -25 to 25.
    EXPECT_EQ(sprite->GetBounds().Min(), engine::Vector3(0, -25, 0));
    EXPECT_EQ(sprite->GetMesh()->GetBounds().Max(), engine::Vector3(200, 25, 0));
    sprite->SetAnchor(engine::Sprite::UpperCenter);
    EXPECT_EQ(sprite->GetBounds().Max(), engine::Vector3(100, 0, 0));
    sprite->SetAnchor(engine::Sprite::LowerRight);
    EXPECT_EQ(sprite->GetBounds().Min(), engine::Vector3(-200, 0, 0));
}

TEST_F(SpriteTest, AMaterialOverrideReplacesTheCollectionsMaterialUntilCleared) {
    auto* sprite = Make<engine::Sprite>("icon");
    auto* renderer = sprite->GetGameObject().GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial(), collection.GetMaterial());
    engine::Material flash;
    sprite->SetMaterialOverride(&flash);
    EXPECT_EQ(renderer->GetSharedMaterial(), &flash);
    // Null means no override, so the renderer goes back to what the collection's GetMaterial
    // returns.
    sprite->SetMaterialOverride(nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial(), collection.GetMaterial());
}

TEST_F(SpriteTest, ABoxColliderFromBoundsFollowsTheDrawnRectangle) {
    auto* sprite = Make<engine::SlicedSprite>("face");
    sprite->SetDimensions({200, 50});
    engine::BoxCollider* collider = sprite->CreateBoxColliderFromBounds();
    ASSERT_NE(collider, nullptr);
    // The sprite is flat, yet the collider gets a depth of 1.
    EXPECT_EQ(collider->GetSize(), engine::Vector3(200, 50, 1));
    sprite->SetDimensions({120, 40});
    // The existing collider is resized with the sprite; it is not created again.
    EXPECT_EQ(collider->GetSize(), engine::Vector3(120, 40, 1));
}

TEST_F(SpriteTest, ASlicedSpriteKeepsItsBordersAndStretchesTheMiddle) {
    auto* sprite = Make<engine::SlicedSprite>("face");
    sprite->SetDimensions({200, 50});
    const engine::Mesh& mesh = *sprite->GetMesh();
    // A grid of 4 by 4 vertices makes nine cells, each of two triangles: 9 * 2 * 3 = 54 indices.
    ASSERT_EQ(mesh.GetVertices().size(), 16u);
    EXPECT_EQ(mesh.GetTriangles().size(), 54u);
    // Centred at width 200, the edges are at -100 and 100, and the borders of 16 put the inner
    // columns at -84 and 84.
    EXPECT_EQ(Xs(mesh), (std::vector<float>{-100, -84, 84, 100}));
    // Rows bottom up: the bottom border is 4, the top 8.
    EXPECT_FLOAT_EQ(mesh.GetVertices()[4].y, -25 + 4);
    EXPECT_FLOAT_EQ(mesh.GetVertices()[8].y, 25 - 8);
    // The border columns sample exactly the image's border pixels.
    const engine::Rect uv = collection.FindSprite("face")->uv;
    // The share is 16/64 of the region whatever the drawn width, which is what keeps the border
    // unstretched.
    EXPECT_FLOAT_EQ(mesh.GetUV()[1].x - mesh.GetUV()[0].x, uv.width * 16.0f / 64.0f);

    // Narrower than its two borders: both shrink to fit.
    sprite->SetDimensions({16, 50});
    // The borders ask for 32 units and only 16 are there, so each is halved to 8 and the middle
    // column has no width.
    EXPECT_EQ(Xs(*sprite->GetMesh()), (std::vector<float>{-8, 0, 0, 8}));
    // An override replaces the sprite's borders.
    sprite->SetDimensions({200, 50});
    sprite->SetBorder({2, 6, 0, 0});
    // The order is left, right, top, bottom: -100 + 2 = -98 and 100 - 6 = 94.
    EXPECT_EQ(Xs(*sprite->GetMesh()), (std::vector<float>{-100, -98, 94, 100}));
}

TEST_F(SpriteTest, RendererBoundsEncloseEveryDrawingChildAndStartAtTheObject) {
    engine::GameObject* root = runtime.CreateGameObject("Root");
    root->GetTransform().SetPosition({-500, 0, 0});
    auto* a = Make<engine::Sprite>("icon", root);
    a->GetTransform().SetLocalPosition({10, 0, 0});  // spans x 0..20 around the root
    auto* b = Make<engine::SlicedSprite>("face", root);
    b->SetDimensions({40, 40});
    b->GetTransform().SetLocalPosition({100, 50, 0});
    // The object's scale doubles the width of 40 to 80, so this child spans x 60..140 and y 30..70
    // around the root.
    b->GetTransform().SetLocalScale({2, 1, 1});

    const engine::Bounds bounds = engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(*root);
    // The box is in world space: the lowest y comes from the icon, 10 high, and the far corner
    // from the sliced sprite.
    EXPECT_EQ(bounds.Min(), engine::Vector3(-500, -5, 0));
    EXPECT_EQ(bounds.Max(), engine::Vector3(-500 + 140, 70, 0));
    // Inactive children and drawing nothing do not count; without renderers it is the position.
    b->GetGameObject().SetActive(false);
    // Only the icon is left, ending 20 to the right of the root at -500.
    EXPECT_EQ(engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(*root).Max(),
              engine::Vector3(-480, 5, 0));
    engine::GameObject* bare = runtime.CreateGameObject("Bare");
    bare->GetTransform().SetPosition({3, 4, 5});
    const engine::Bounds empty = engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(*bare);
    EXPECT_EQ(empty.center, engine::Vector3(3, 4, 5));
    EXPECT_EQ(empty.Size(), engine::Vector3());
}

}  // namespace
