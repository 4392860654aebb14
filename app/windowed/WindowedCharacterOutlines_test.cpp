// Selection outlines drawn in a window: the selected crew member has a white ring around its
// parts, the other none; the ring follows a mesh change and goes with the selection. The frames
// are kept in VELTRANIX_TEST_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/crew/testing/CharacterGraphicsTestWorld.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/frame/FlashManagerOutline.h"
#include "game/frame/OutlineMesh.h"
#include "game/frame/core/UpdateList.h"

namespace {

using crew_test::CharacterGraphicsWorld;
using engine::Rgb;

// The sum of the three channels: with 8-bit channels black gives 0 and pure white 765, so the
// test's bar of 700 for a ring leaves 65 to lose over all three channels together.
int Brightness(Rgb c) { return c.r + c.g + c.b; }

// Each test gets its own window and a world with two crew members side by side. Draw() advances
// the world one frame and reads the picture back, and the ring helpers turn a spot beside a member
// into a pixel of that picture, so the tests work on what was drawn and not on component state.
class WindowedCharacterOutlines : public ::testing::Test {
protected:
    // The skip check comes before anything is opened, so a run without window tests makes no
    // window and no world.
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(engine::OpenTestWindow(window, renderer, &error)) << error;
        w = std::make_unique<CharacterGraphicsWorld>();
        engine::Runtime& rt = w->world.runtime;
        rt.CreateGameObject("Ticks", w->world.scene)->AddComponent<UpdateList>();
        engine::GameObject* o = rt.CreateGameObject("Camera", w->world.scene);
        o->GetTransform().SetPosition({0, 0, -10});
        camera = o->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        // The members stand 5 units apart so that one's samples stay clear of the other: the
        // farthest on A's right is at x = -2.5 + 1.09 = -1.41, the nearest on B's left at 2.5 -
        // 0.95 = 1.55.
        a = Crew("A", {-2.5f, 0, 0});
        b = Crew("B", {2.5f, 0, 0});
    }
    void TearDown() override {
        // The world is destroyed while the window is still open. From here on `camera` and the
        // pointers in `a` and `b` dangle. After a skipped SetUp() `w` is still null, and reset()
        // on it does nothing.
        w.reset();
        window.Close();
    }
    // One crew member as the tests handle it. `outlines` points at a component on the rig's root
    // object and doesn't own it.
    struct Outlined {
        CharacterGraphicsWorld::Rig rig;
        CharacterOutlines* outlines = nullptr;
    };
    // A rig whose every part has an outline, coloured by the model's outline flashes.
    Outlined Crew(const std::string& name, engine::Vector3 at) {
        Outlined c;
        c.rig = w->MakeRig(name, true, true, at);
        // The parts are gathered into a list first, and the outline components are added
        // afterwards, one to each part found.
        std::vector<engine::SkinnedMeshRenderer*> parts;
        c.rig.root->GetComponentsInChildren(parts, true);
        for (engine::SkinnedMeshRenderer* part : parts)
            part->GetGameObject().AddComponent<OutlineMesh>()->m_outlineWidth = 0.2f;
        // The flag, the parts' outline meshes and the flash manager are all in place before
        // SetFromMemberData() dresses the rig, so the first look is already applied to a character
        // that has outlines.
        c.rig.graphics->m_hasOutlines = true;
        c.outlines = c.rig.root->AddComponent<CharacterOutlines>();
        c.outlines->m_outlineFlashManager = c.rig.root->AddComponent<FlashManagerOutline>();
        c.rig.graphics->SetFromMemberData(
            w->Record(CharacterGraphicsWorld::Looks("Male", "Pale", 0, "Short", "Black", "Shaven"),
                      {{"Shirt", 0}, {"NoHat", 0}, {"NoGloves", 0}, {"NoHolster", 0}, {"Boots", 0}}));
        return c;
    }
    engine::FramePixels Draw(const char* shot) {
        // The order matters: the step brings changes such as SetSelected() into the scene, the
        // render draws them, and the pixels are read before Present(), because the back buffer's
        // contents can't be relied on after a swap.
        w->world.runtime.Step(1.0 / 30);
        renderer.Render(w->world.runtime);
        engine::FramePixels frame;
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
            engine::PngWriter::Write(std::string(folder) + "/" + shot, frame.width, frame.height, frame.rgba);
        window.Present();
        return frame;
    }
    Rgb At(const engine::FramePixels& f, const Outlined& c, float x, float y) const {
        // The offset is added in world units to the root's position, without the root's rotation
        // or scale, so the samples fit only a rig that faces the camera unturned and unscaled.
        const engine::Vector3 p =
            camera->WorldToScreenPoint(c.rig.root->GetTransform().GetPosition() + engine::Vector3(x, y, 0));
        return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Just outside the body's right and left edges (the shirt's body is 0.9 wide each side), and
    // a little farther out, where only the outline of the wider suit-like body reaches.
    Rgb RightRing(const engine::FramePixels& f, const Outlined& c) const { return At(f, c, 0.95f, -1.0f); }
    Rgb LeftRing(const engine::FramePixels& f, const Outlined& c) const { return At(f, c, -0.95f, -1.3f); }
    // 0.19 past the shirt's edge at 0.9, where RightRing() is only 0.05 past it. With the shirt on
    // this spot has to stay black, and that limits how thick the ring may be.
    Rgb FartherOut(const engine::FramePixels& f, const Outlined& c) const { return At(f, c, 1.09f, -1.0f); }
    Rgb Torso(const engine::FramePixels& f, const Outlined& c) const { return At(f, c, 0.5f, -1.3f); }

    engine::Window window;
    engine::GlRenderer renderer;
    // Owns the scene that `camera`, `a` and `b` point into, so those are good only between SetUp()
    // and the reset in TearDown().
    std::unique_ptr<CharacterGraphicsWorld> w;
    engine::Camera* camera = nullptr;
    Outlined a, b;
};

TEST_F(WindowedCharacterOutlines, TheSelectedCharacterAloneIsOutlinedAndTheOutlineFollowsItsMesh) {
    const Rgb background{0, 0, 0};
    // The baseline with nobody selected: it gives the torso's own colour and shows that the ring
    // spots are black to begin with.
    engine::FramePixels f = Draw("outline-none.png");
    const Rgb plainTorso = Torso(f, a);
    for (const Outlined* c : {&a, &b}) {
        EXPECT_TRUE(engine::Near(RightRing(f, *c), background, 2)) << RightRing(f, *c);
        EXPECT_TRUE(engine::Near(LeftRing(f, *c), background, 2)) << LeftRing(f, *c);
    }
    // Taken with nothing outlined. The selected frame has to exceed it and the last frame has to
    // match it exactly.
    const int drawnBefore = renderer.GetDrawCount();

    a.outlines->SetSelected(true);
    // This frame's pixels are dropped: the checks use the second frame after the selection, so the
    // outline has one step to come up.
    Draw("outline-selecting.png");
    f = Draw("outline-selected.png");
    EXPECT_GT(Brightness(RightRing(f, a)), 700) << RightRing(f, a);
    EXPECT_GT(Brightness(LeftRing(f, a)), 700) << LeftRing(f, a);
    // The torso may differ from the plain frame by no more than the tolerance of 3, so an outline
    // drawn over the body, or one that tints it, fails here.
    EXPECT_TRUE(engine::Near(Torso(f, a), plainTorso, 3)) << "the ring is behind the body: " << Torso(f, a);
    EXPECT_TRUE(engine::Near(RightRing(f, b), background, 2)) << "the other is not outlined: " << RightRing(f, b);
    EXPECT_TRUE(engine::Near(FartherOut(f, a), background, 2)) << FartherOut(f, a);
    EXPECT_GT(renderer.GetDrawCount(), drawnBefore);

    // Clothing that swaps the body for a wider one: the ring moves out with it.
    auto* wide =
        w->world.Make<CrewEquipmentCatalogueItem>("WidePlate", {{"m_equipmentType", "Clothing"},
                                                                {"m_texture", "PlateGrey"},
                                                                {"m_swapBodyMesh", true},
                                                                {"m_swapBodyMeshes", {"Body_Suit", "Body_Suit"}}});
    // The member is still selected while the body is swapped, so the ring has to follow the new
    // mesh without another SetSelected() call, and within a single frame.
    a.rig.graphics->SetItem(wide, 0);
    f = Draw("outline-plate.png");
    EXPECT_GT(Brightness(FartherOut(f, a)), 700) << FartherOut(f, a);
    // The old ring spot now lies inside the wider body. Below 500 of 765 means it shows the plate
    // and no longer the white ring, which needed more than 700.
    EXPECT_LT(Brightness(RightRing(f, a)), 500) << "the plate covers it now: " << RightRing(f, a);

    a.outlines->SetSelected(false);
    // As with selecting, one frame passes before the one that is checked.
    Draw("outline-deselecting.png");
    f = Draw("outline-deselected.png");
    EXPECT_TRUE(engine::Near(FartherOut(f, a), background, 2)) << FartherOut(f, a);
    // An equal count shows that the outline's draws have stopped, which black pixels alone
    // wouldn't prove.
    EXPECT_EQ(renderer.GetDrawCount(), drawnBefore);
}

}  // namespace
