// Outlines by the edge-finding pass, in a window: an outline mesh's clone on the outline layer,
// drawn by the outline camera into the outline picture, ringed by the edge effect and laid over
// the main camera's picture. The ring shows only while an outline flash lights it. The frames
// are kept in VELTRANIX_TEST_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frame/FlashManagerOutline.h"
#include "game/frame/OutlineMesh.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/rendering/OutlinePostProcessEffect.h"
#include "game/frame/rendering/PlatformRenderingOptions.h"
#include "game/frame/rendering/PostEffectComposite.h"

namespace {

using engine::Rgb;

// Renders one red square through two cameras and checks single pixels just left of its edge. SetUp
// wires the path: the second camera sees only the clone's layer, its effect hands the result to
// the compositor on the main camera, and that puts it into the window picture. Draw runs one game
// step, renders, reads the frame back and then presents it. The test takes three frames (no flash,
// flash, flash removed) and compares the same pixels in each. Shaders, materials and the mesh
// belong to the fixture and the components borrow their addresses, so the runtime has to go before
// them.
constexpr int c_outlineLayer = 19;

class WindowedOutlinePass : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(engine::OpenTestWindow(window, renderer, &error)) << error;
        runtime = std::make_unique<engine::Runtime>();
        engine::Scene* scene = runtime->CreateScene("Outlines");
        runtime->SetActiveScene(scene);
        runtime->CreateGameObject("Ticks", scene)->AddComponent<UpdateList>();
        flat.SetProgramName("Flat");
        edge.SetProgramName("OutlineEdge");
        overlay.SetProgramName("OverlayComposite");
        cloneLook.SetShader(&flat);
        edgeLook.SetShader(&edge);
        combineLook.SetShader(&overlay);

        auto* options = runtime->CreateGameObject("Rendering", scene)->AddComponent<PlatformRenderingOptions>();
        engine::GameObject* main = runtime->CreateGameObject("Main camera", scene);
        main->GetTransform().SetPosition({0, 0, -10});
        camera = main->AddComponent<engine::Camera>();
        // Every bit but 19 stays set, so this camera draws the square and leaves out its clone;
        // the ring can reach this picture only through the compositor.
        camera->SetCullingMask(~(1 << c_outlineLayer));
        auto* composite = main->AddComponent<PostEffectComposite>();
        composite->m_combineMaterial = &combineLook;

        engine::GameObject* second = runtime->CreateGameObject("Outline camera", scene);
        // Same place as the main camera, so both project the square onto the same pixels. Any
        // offset would shift the ring away from the square's edge.
        second->GetTransform().SetPosition({0, 0, -10});
        auto* outlineCamera = second->AddComponent<engine::Camera>();
        outlineCamera->SetCullingMask(1 << c_outlineLayer);
        outlineCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Alpha is zero too, so pixels the clone does not cover hold nothing at all when the edge
        // effect reads the picture.
        outlineCamera->SetBackgroundColor({0, 0, 0, 0});
        effect = second->AddComponent<OutlinePostProcessEffect>();
        effect->m_outlinePostEffectMaterial = &edgeLook;
        effect->m_compositor = composite;
        effect->m_platRenderer = options;

        // A red square, outlined.
        quad.SetVertices({{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}});
        quad.SetColors(std::vector<engine::Color32>(4, engine::Color32(255, 0, 0, 255)));
        // Vertices 0 and 1 are the bottom corners, 2 and 3 the top ones. Both triangles, 0-2-1 and
        // 2-3-1, wind clockwise as seen from the cameras at z -10; turning one round would make it
        // face away.
        quad.SetTriangles({0, 2, 1, 2, 3, 1});
        quad.RecalculateBounds();
        model = runtime->CreateGameObject("Model", scene);
        engine::GameObject* square = runtime->CreateGameObject("Square", scene, model);
        square->AddComponent<engine::MeshFilter>()->SetSharedMesh(&quad);
        square->AddComponent<engine::Renderer>();
        outline = square->AddComponent<OutlineMesh>();
        outline->m_outlineMaterial = &cloneLook;
        // This field takes a layer mask, not a layer number: bit 19 goes in here, and the test
        // expects the clone to report layer 19.
        outline->m_outlineLayer = 1 << c_outlineLayer;
        flashes = model->AddComponent<FlashManagerOutline>();
    }
    void TearDown() override {
        // Left to member order, the mesh and materials would be destroyed before the runtime, as
        // they are declared after it. The explicit reset makes sure no component outlives what it
        // points to.
        runtime.reset();
        window.Close();
    }
    engine::FramePixels Draw(const char* shot) {
        runtime->Step(1.0 / 30);
        renderer.Render(*runtime);
        engine::FramePixels frame;
        // Read before Present, because the back buffer's content is no longer dependable after a
        // swap.
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
            engine::PngWriter::Write(std::string(folder) + "/" + shot, frame.width, frame.height, frame.rgba);
        window.Present();
        return frame;
    }
    // The square's left edge along the middle row: the first red pixel.
    static int LeftEdge(const engine::FramePixels& f, int y) {
        // Scans the left half only and gives -1 when no pixel is red enough. The test's check that
        // the edge lies beyond 4 catches that and also keeps edgeX - 4 inside the picture.
        for (int x = 0; x < f.width / 2; ++x)
            if (f.At(x, y).r > 200 && f.At(x, y).g < 30) return x;
        return -1;
    }

    engine::Window window;
    engine::GlRenderer renderer;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Shader flat, edge, overlay;
    engine::Material cloneLook, edgeLook, combineLook;
    engine::Mesh quad;
    engine::Camera* camera = nullptr;
    OutlinePostProcessEffect* effect = nullptr;
    engine::GameObject* model = nullptr;
    OutlineMesh* outline = nullptr;
    FlashManagerOutline* flashes = nullptr;
};

TEST_F(WindowedOutlinePass, AnOutlineIsRingedOnlyWhileAFlashLightsIt) {
    // The square spans -2 to 2 around the origin, so the origin's row runs well inside it.
    const int y = static_cast<int>(camera->WorldToScreenPoint({0, 0, 0}).y);
    const engine::FramePixels dark = Draw("vx-outline-pass-dark.png");
    const int edgeX = LeftEdge(dark, y);
    ASSERT_GT(edgeX, 4) << "the square shows";
    EXPECT_EQ(dark.At(edgeX - 1, y), (Rgb{0, 0, 0})) << "no flash, no ring";
    ASSERT_NE(outline->GetClonedRenderer(), nullptr);
    EXPECT_EQ(outline->GetClonedRenderer()->GetGameObject().GetLayer(), c_outlineLayer);
    // The clone is already there and on its layer; its switched-off renderer is what keeps the
    // ring away.
    EXPECT_FALSE(outline->GetClonedRenderer()->IsEnabled());

    FlashManager::FlashPtr hover = flashes->AddOrUpdateFlash(0, 0, 0, 255, 1, {0, 1, 1, 1});
    const engine::FramePixels lit = Draw("vx-outline-pass-lit.png");
    // The same edge as in the dark frame means the ring lies wholly outside the square.
    EXPECT_EQ(LeftEdge(lit, y), edgeX) << "the square is not covered";
    EXPECT_EQ(lit.At(edgeX - 1, y), (Rgb{0, 255, 255})) << "the ring at the outline's edge";
    EXPECT_EQ(lit.At(edgeX - 2, y), (Rgb{0, 255, 255}));
    // Pixels 1 and 2 out from the edge are lit and pixel 4 is black again. Pixel 3 is not checked,
    // so a ring of two or three pixels passes.
    EXPECT_EQ(lit.At(edgeX - 4, y), (Rgb{0, 0, 0}));
    EXPECT_EQ(lit.At(edgeX + 2, y), (Rgb{255, 0, 0}));
    // One step of the 640 x 360 window, which is below the 1920 x 1080 cap.
    ASSERT_NE(effect->GetMaterial(), nullptr);
    EXPECT_EQ(effect->GetMaterial()->GetVector("_UVStepWidth"), engine::Vector4(1.0f / 640, 1.0f / 360, 0, 0));

    flashes->RemoveFlash(hover);
    const engine::FramePixels after = Draw("vx-outline-pass-after.png");
    EXPECT_EQ(after.At(edgeX - 1, y), (Rgb{0, 0, 0})) << "gone with the flash";
    EXPECT_EQ(after.At(edgeX + 2, y), (Rgb{255, 0, 0}));
}

}  // namespace
