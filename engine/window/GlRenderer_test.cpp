/*
 * Draws small scenes through a real window and compares single pixels of the result. SetUp opens
 * the window, then builds a runtime and a camera scaled from the screen size. A test fills the
 * scene and calls Draw, which steps the runtime, renders, reads the frame back and presents it;
 * World then finds the pixel for a world point. The fixture owns the meshes, and fonts and sprite
 * collections are registered with the renderer's texture source before the draw.
 */
#include "engine/window/GlRenderer.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/PngImage.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/SpriteCollection.h"
#include "engine/text/Font.h"
#include "engine/window/TexturePixelSource.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"

namespace engine {
namespace {

const Rgb kBlack{0, 0, 0};
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};

// A window, a runtime and an orthographic camera that maps one world unit to one pixel, with the
// world origin at the centre of the screen.
class WindowedDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(OpenTestWindow(window, renderer, &error)) << error;
        runtime = std::make_unique<Runtime>();
        size = Screen::GetSize();
        camera = MakeCamera("Camera", 0.0f);
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, when runtime may still be null;
        // reset then does nothing. The meshes last until the fixture itself is destroyed, so they
        // outlive the scene.
        runtime.reset();
        window.Close();
    }

    Camera* MakeCamera(const std::string& name, float depth) {
        GameObject* o = runtime->CreateGameObject(name);
        // The camera looks along +z from -10, so an object at z 0 is nearer than one at z 5.
        o->GetTransform().SetPosition({0, 0, -10});
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographic(true);
        // The orthographic size is half the visible height: a screen 600 pixels high gets 300, so
        // 600 world units span 600 pixels.
        c->SetOrthographicSize(static_cast<float>(size.y) * 0.5f);
        c->SetDepth(depth);
        return c;
    }

    // A square of vertex colour `colour` centred at (x, y, z) in world units.
    GameObject* Quad(const std::string& name, Vector3 centre, float side, Color32 colour, Material* material = nullptr,
                     GameObject* parent = nullptr) {
        GameObject* o = runtime->CreateGameObject(name, nullptr, parent);
        // The position is in world space even under a parent: a child placed at 160 is drawn
        // around 160, wherever its parent stands.
        o->GetTransform().SetPosition(centre);
        auto mesh = std::make_unique<Mesh>();
        const float h = side * 0.5f;
        mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {-h, h, 0}, {h, h, 0}});
        mesh->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        mesh->SetColors(std::vector<Color32>(4, colour));
        mesh->SetTriangles({0, 2, 1, 2, 3, 1});
        mesh->RecalculateBounds();
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh.get());
        o->AddComponent<Renderer>()->SetSharedMaterial(material);
        // The filter was handed a raw pointer. The mesh lives on the heap, so when the vector
        // grows, the owning pointer moves but the mesh does not.
        meshes.push_back(std::move(mesh));
        return o;
    }

    FramePixels Draw() {
        runtime->Step(1.0 / 30);
        renderer.Render(*runtime);
        FramePixels frame;
        // An EXPECT, since ASSERT needs a function that returns void. The pixels are read before
        // Present because a buffer swap leaves the back buffer's contents undefined.
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        window.Present();
        return frame;
    }
    // The pixel under the world point (x, y).
    static Rgb World(const FramePixels& f, float x, float y) {
        // The origin is the middle of the frame: at 800 by 600 the world point (-100, 50) is pixel
        // (300, 350). The casts drop fractions toward zero.
        return f.At(f.width / 2 + static_cast<int>(x), f.height / 2 + static_cast<int>(y));
    }

    Window window;
    GlRenderer renderer;
    std::unique_ptr<Runtime> runtime;
    std::vector<std::unique_ptr<Mesh>> meshes;
    Vector2Int size;
    Camera* camera = nullptr;
};

TEST_F(WindowedDrawing, ColouredMeshesShowWhereTheCameraPutsThemOverTheBackground) {
    Quad("Red", {-100, 50, 0}, 40, {255, 0, 0, 255});
    const FramePixels f = Draw();
    EXPECT_EQ(f.width, size.x);
    EXPECT_EQ(f.height, size.y);
    EXPECT_EQ(World(f, -100, 50), kRed);
    // The square spans x -120 to -80 and y 30 to 70, so this probe and the next miss it by five
    // pixels.
    EXPECT_EQ(World(f, -100 + 25, 50), kBlack) << "just right of the square";
    EXPECT_EQ(World(f, -100, 50 - 25), kBlack) << "just below it: y runs up";
    EXPECT_EQ(f.At(0, 0), kBlack);
    EXPECT_EQ(renderer.GetDrawCount(), 1);
}

TEST_F(WindowedDrawing, NearerMeshesAndChildrenPaintOverTheRest) {
    // Created first but nearer the camera: it still paints over the farther one.
    Quad("Near", {0, 0, 0}, 40, {255, 0, 0, 255});
    // Near spans x -20 to 20 and Far -10 to 30: both cover the probe at 5, Far alone the one at
    // 25.
    Quad("Far", {10, 0, 5}, 40, {0, 0, 255, 255});
    // At the same distance a child paints over its parent, and a later sibling over an earlier one.
    GameObject* parent = Quad("Parent", {150, 0, 0}, 40, {0, 0, 255, 255});
    // Parent spans x 130 to 170 and Child 140 to 180, so the probe at 155 lies where they overlap.
    Quad("Child", {160, 0, 0}, 40, {255, 0, 0, 255}, nullptr, parent);
    Quad("First", {-150, 0, 0}, 40, {255, 0, 0, 255});
    Quad("Second", {-140, 0, 0}, 40, {0, 0, 255, 255});
    const FramePixels f = Draw();
    EXPECT_EQ(World(f, 5, 0), kRed);
    EXPECT_EQ(World(f, 25, 0), kBlue) << "the far square where the near one is not";
    EXPECT_EQ(World(f, 155, 0), kRed);
    EXPECT_EQ(World(f, -145, 0), kBlue);
}

TEST_F(WindowedDrawing, MaterialColoursTintAndOnlyVisibleRenderersOfCulledInLayersDraw) {
    Material tinted;
    // Both colours multiply with the white vertices: (1, 0.5, 1) by (0.5, 1, 1) gives (0.5, 0.5,
    // 1), about (128, 128, 255). Near allows 127.5 to round either way.
    tinted.SetColor("_Color", Color(1, 0.5f, 1, 1));
    tinted.SetColor("_Tint", Color(0.5f, 1, 1, 1));
    Quad("Tinted", {-200, 0, 0}, 30, {255, 255, 255, 255}, &tinted);
    Quad("Hidden layer", {-100, 0, 0}, 30, {255, 255, 255, 255})->SetLayer(5);
    Quad("Disabled", {0, 0, 0}, 30, {255, 255, 255, 255})->GetComponent<Renderer>()->SetEnabled(false);
    Quad("Inactive", {100, 0, 0}, 30, {255, 255, 255, 255})->SetActive(false);
    Material halfAlpha;
    halfAlpha.SetColor("_Tint", Color(1, 1, 1, 0.5f));
    Quad("Blended", {200, 0, 0}, 30, {255, 255, 255, 255}, &halfAlpha);
    camera->SetCullingMask(~(1 << 5));
    const FramePixels f = Draw();
    EXPECT_TRUE(Near(World(f, -200, 0), {128, 128, 255})) << World(f, -200, 0);
    EXPECT_EQ(World(f, -100, 0), kBlack);
    EXPECT_EQ(World(f, 0, 0), kBlack);
    EXPECT_EQ(World(f, 100, 0), kBlack);
    EXPECT_TRUE(Near(World(f, 200, 0), {128, 128, 128})) << "half over black: " << World(f, 200, 0);
    // The tinted and the blended square count; the three hidden ones must be skipped, not drawn
    // without a visible effect.
    EXPECT_EQ(renderer.GetDrawCount(), 2);
}

TEST_F(WindowedDrawing, CamerasPaintInDepthOrderIntoTheirOwnViewports) {
    Camera* overlay = MakeCamera("Overlay", 1.0f);
    overlay->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    overlay->SetCullingMask(1 << 8);
    // With separate masks the first camera shows World alone and the overlay Interface alone. The
    // overlay's higher depth makes it paint second.
    camera->SetCullingMask(1 << 0);
    Quad("World", {0, 0, 0}, 60, {255, 0, 0, 255});
    // The overlay's own centre is the centre of the right half.
    Quad("Interface", {0, 0, 0}, 20, {0, 0, 255, 255})->SetLayer(8);
    const FramePixels f = Draw();
    EXPECT_EQ(World(f, -20, 0), kRed);
    // World spans x -30 to 30, so this point already lies in the overlay's half of the screen; a
    // background painted by the overlay would turn it black.
    EXPECT_EQ(World(f, 20, 0), kRed) << "the overlay draws no background of its own";
    EXPECT_EQ(f.At(f.width * 3 / 4, f.height / 2), kBlue) << "the overlay's origin is its viewport's centre";
    EXPECT_EQ(f.At(f.width / 4, f.height / 2), kBlack) << "not in the left half";
}

TEST_F(WindowedDrawing, TheFontShaderTakesEachGlyphsAtlasFromItsSecondTextureCoordinate) {
    // Two fonts: the first atlas fully covered, the second empty.
    Font full, empty;
    full.SetAtlas(2, 2, std::vector<uint8_t>(4, 255));
    empty.SetAtlas(2, 2, std::vector<uint8_t>(4, 0));
    renderer.GetTextureSource().AddFont(&full);
    renderer.GetTextureSource().AddFont(&empty);
    Material text;
    text.SetTexture(Material::PropertyToID("_Font2"), full.GetAtlasTexture());
    text.SetTexture(Material::PropertyToID("_Font3"), empty.GetAtlasTexture());
    GameObject* slot2 = Quad("Slot 2", {-100, 0, 0}, 40, {0, 0, 255, 255}, &text);
    GameObject* slot3 = Quad("Slot 3", {0, 0, 0}, 40, {0, 0, 255, 255}, &text);
    GameObject* slot5 = Quad("Slot 5 (no atlas)", {100, 0, 0}, 40, {0, 0, 255, 255}, &text);
    // The second coordinate carries the atlas number, here 2 for _Font2. The four corners agree,
    // so interpolation across the square leaves it unchanged. The material sets no _Font5, so slot
    // 5 must stay blank.
    slot2->GetComponent<MeshFilter>()->GetSharedMesh()->SetUV2(std::vector<Vector2>(4, {2, 2}));
    slot3->GetComponent<MeshFilter>()->GetSharedMesh()->SetUV2(std::vector<Vector2>(4, {3, 3}));
    slot5->GetComponent<MeshFilter>()->GetSharedMesh()->SetUV2(std::vector<Vector2>(4, {5, 5}));
    // An atlas drawn as a plain main texture shows its coverage as alpha.
    Font half;
    half.SetAtlas(2, 2, std::vector<uint8_t>(4, 128));
    renderer.GetTextureSource().AddFont(&half);
    Material plain;
    plain.SetMainTexture(half.GetAtlasTexture());
    Quad("Atlas as a picture", {200, 0, 0}, 40, {0, 0, 255, 255}, &plain);
    const FramePixels f = Draw();
    EXPECT_EQ(World(f, -100, 0), kBlue);
    EXPECT_EQ(World(f, 0, 0), kBlack);
    EXPECT_EQ(World(f, 100, 0), kBlack);
    // Coverage 128 of 255 over black takes the blue from 255 to 128; red and green stay 0.
    EXPECT_TRUE(Near(World(f, 200, 0), {0, 0, 128})) << World(f, 200, 0);
}

TEST_F(WindowedDrawing, AThinGlyphStemDrawnAtAQuarterOfItsAtlasSizeStillShowsWhereverItFalls) {
    // A 64-pixel atlas with a stem two pixels wide down its middle, drawn 16 pixels wide: from
    // the full atlas alone every pixel samples one atlas pixel in four, and at most sub-pixel
    // places all of them miss the stem.
    std::vector<uint8_t> stem(64 * 64, 0);
    for (int y = 0; y < 64; ++y) stem[static_cast<size_t>(y) * 64 + 31] = stem[static_cast<size_t>(y) * 64 + 32] = 255;
    Font font;
    font.SetAtlas(64, 64, stem);
    renderer.GetTextureSource().AddFont(&font);
    Material text;
    text.SetTexture(Material::PropertyToID("_Font0"), font.GetAtlasTexture());
    // With 64 atlas pixels over 16 screen pixels, a step of 0.25 shifts the stem by one atlas
    // pixel against the screen grid, so the four offsets try each whole-pixel alignment once.
    const float offsets[] = {0.0f, 0.25f, 0.5f, 0.75f};
    for (size_t i = 0; i < std::size(offsets); ++i) {
        GameObject* glyph =
            Quad("Stem", {-150.0f + 100.0f * static_cast<float>(i) + offsets[i], 0.5f, 0}, 16, {0, 0, 255, 255}, &text);
        glyph->GetComponent<MeshFilter>()->GetSharedMesh()->SetUV2(std::vector<Vector2>(4, {0, 0}));
    }
    const FramePixels f = Draw();
    for (size_t i = 0; i < std::size(offsets); ++i) {
        int brightest = 0;
        for (int x = -8; x <= 8; ++x)
            brightest =
                std::max(brightest, World(f, -150.0f + 100.0f * static_cast<float>(i) + static_cast<float>(x), 0).b);
        // Averaged four columns to one, a stem split between columns 28 to 31 and 32 to 35 leaves
        // 255 / 4, about 64, in each group. The limit of 60 sits just under that.
        EXPECT_GT(brightest, 60) << "the stem vanished at offset " << offsets[i];
    }
}

TEST_F(WindowedDrawing, SpritesAndSlicedSpritesDrawTheirAtlasTheRightWayUp) {
    // A 16 x 16 picture: red top half, blue bottom half.
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>(y * 16 + x) * 4];
            p[0] = y < 8 ? 255 : 0;
            p[1] = 0;
            p[2] = y < 8 ? 0 : 255;
        }
    SpriteCollection collection;
    SpriteCollection::SpriteDefinition halves;
    halves.m_name = "halves";
    halves.m_borderTop = halves.m_borderBottom = 4;
    collection.Build({halves}, {PngImage::FromPixels(16, 16, pixels)});
    renderer.GetTextureSource().AddSpriteCollection(&collection);
    Material atlas;
    atlas.SetMainTexture(collection.GetAtlasTexture());

    runtime->BeginCreationBatch();
    GameObject* plain = runtime->CreateGameObject("Sprite");
    plain->GetTransform().SetPosition({-100, 0, 0});
    plain->GetTransform().SetLocalScale({4, 4, 1});
    auto* sprite = plain->AddComponent<Sprite>();
    sprite->SetMaterialOverride(&atlas);
    sprite->SetSprite(&collection, "halves");
    GameObject* sliced = runtime->CreateGameObject("Sliced");
    sliced->GetTransform().SetPosition({100, 0, 0});
    auto* slicedSprite = sliced->AddComponent<SlicedSprite>();
    slicedSprite->SetMaterialOverride(&atlas);
    slicedSprite->SetSprite(&collection, "halves");
    slicedSprite->SetDimensions({40, 100});
    runtime->EndCreationBatch();

    const FramePixels f = Draw();
    EXPECT_EQ(World(f, -100, 16), kRed) << "top half of the plain sprite (64 x 64)";
    EXPECT_EQ(World(f, -100, -16), kBlue);
    EXPECT_EQ(World(f, -100, 40), kBlack);
    // The sliced one is 100 high: the borders stay 4 high, the middle stretches.
    EXPECT_EQ(World(f, 100, 30), kRed);
    // The middle is 100 - 4 - 4 = 92 high and shows the eight rows between the borders, four red
    // above four blue, so the colours still meet at y 0.
    EXPECT_EQ(World(f, 100, -30), kBlue);
    EXPECT_EQ(World(f, 100, 49), kRed) << "top border";
    EXPECT_EQ(World(f, 100, 52), kBlack);
    EXPECT_EQ(World(f, 121, 0), kBlack) << "40 wide";
}

}  // namespace
}  // namespace engine
