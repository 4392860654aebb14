// Shipped models in a real window (under Xvfb): they draw with their front faces outwards, their
// own materials and depth, and the crew rig draws through its skin.
#include "engine/model/Model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"

namespace engine {
namespace {

// Gives each test its own window, runtime, content library and scene. The camera stands at z = -6
// and one unit up, with models placed around the origin, so a smaller z is nearer to it.
class WindowedModel : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(OpenTestWindow(window, renderer, &error)) << error;
        runtime = std::make_unique<Runtime>();
        library = std::make_unique<ContentLibrary>(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content");
        scene = runtime->CreateScene("Models");
        GameObject* o = runtime->CreateGameObject("Camera", scene);
        o->GetTransform().SetPosition({0, 1, -6});
        camera = o->AddComponent<Camera>();
        camera->SetFieldOfView(60);
    }
    // GoogleTest calls this even when SetUp skipped or failed, and resetting a null pointer is
    // harmless. The runtime goes before the library because its objects were handed meshes and
    // materials of models loaded there.
    void TearDown() override {
        runtime.reset();
        library.reset();
        window.Close();
    }
    // Position and scale replace those of the instance's root object, while its rotation stays as
    // loaded. A failed load is recorded and gives nullptr, so a caller that uses the object must
    // check it.
    GameObject* Place(const std::string& file, Vector3 position, float scale = 1.0f) {
        Model* model = library->Load<Model>("models/" + file);
        EXPECT_TRUE(model) << file;
        if (!model) return nullptr;
        GameObject* o = model->Instantiate(*runtime, scene);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetLocalScale({scale, scale, scale});
        return o;
    }
    FramePixels Draw(const char* screenshot) {
        runtime->Step(1.0 / 30);
        renderer.Render(*runtime);
        FramePixels frame;
        // Read before Present, since OpenGL leaves the back buffer's contents undefined after a
        // swap.
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        // VELTRANIX_TEST_SHOTS names a folder to keep the frames in, for looking at them.
        if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
            PngWriter::Write(std::string(folder) + "/" + screenshot, frame.width, frame.height, frame.rgba);
        window.Present();
        return frame;
    }
    // Lets a test name a point in the world instead of a pixel; the projected point must fall
    // inside the frame.
    Rgb At(const FramePixels& f, Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Window window;
    GlRenderer renderer;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<ContentLibrary> library;
    Scene* scene = nullptr;
    Camera* camera = nullptr;
};

// Needs clear steps from red to green to blue: (120, 80, 50) passes, an even grey fails. The floor
// of 40 on red keeps the black background from matching.
bool Brownish(Rgb c) { return c.r > 40 && c.r > c.g + 10 && c.g > c.b + 10; }
// Green and blue must each lie within 24 of red: (120, 110, 100) passes, (120, 80, 50) does not.
bool Greyish(Rgb c) { return c.r > 40 && std::abs(c.r - c.b) < 25 && std::abs(c.r - c.g) < 25; }

TEST_F(WindowedModel, ACrateDrawsItsFrontInFrontOfAWall) {
    Place("Wall.gltf", {0, 0, 2}, 2.0f);      // 4 m wide, 5 m high, behind
    Place("Crate.gltf", {0, 0.2f, 0}, 2.0f);  // 1.2 m cube, in front
    const FramePixels f = Draw("vx-model-crate.png");
    // The front of a 1.2 m cube centred on z = 0 lies at z = -0.6. The wall reaches x = 2 on
    // either side, so 1.5 hits it and 3.8 misses.
    EXPECT_TRUE(Brownish(At(f, {0, 0.8f, -0.6f}))) << "the crate's front face: " << At(f, {0, 0.8f, -0.6f});
    EXPECT_TRUE(Greyish(At(f, {1.5f, 2.5f, 1.8f}))) << "the wall beside it: " << At(f, {1.5f, 2.5f, 1.8f});
    EXPECT_EQ(At(f, {3.8f, 4.5f, 1.8f}), (Rgb{0, 0, 0})) << "beyond the wall: nothing";
}

TEST_F(WindowedModel, TheCrewRigDrawsThroughItsSkinAndMovesWithItsBones) {
    GameObject* crew = Place("Crew.gltf", {0, 0, 0});
    ASSERT_TRUE(crew);
    const FramePixels rest = Draw("vx-model-crew.png");
    EXPECT_NE(At(rest, {0, 1.5f, -0.12f}), (Rgb{0, 0, 0})) << "the chest";
    EXPECT_NE(At(rest, {0.1f, 0.72f, -0.08f}), (Rgb{0, 0, 0})) << "a leg";
    EXPECT_EQ(At(rest, {0, 0.4f, -0.08f}), (Rgb{0, 0, 0})) << "between the legs";

    // Collapsed: the hips drop, so the chest leaves its place.
    auto* animator = crew->AddComponent<Animator>();
    animator->SetStateMachine(library->Load<AnimationStateMachine>("animation/CrewAnimation.json"));
    animator->SetBool("IsCollapsed", true);
    // Two seconds in all, for the state machine to reach Collapsed; the assertion below confirms
    // it before any pixel is judged.
    for (int i = 0; i < 10; ++i) animator->Advance(0.2f);
    ASSERT_EQ(animator->GetCurrentStateName(), "Collapsed");
    const FramePixels down = Draw("vx-model-crew-collapsed.png");
    // A mesh drawn without following its bones would still stand in the rest pose here.
    EXPECT_EQ(At(down, {0, 1.75f, -0.12f}), (Rgb{0, 0, 0})) << "nothing where the head stood";
}

}  // namespace
}  // namespace engine
