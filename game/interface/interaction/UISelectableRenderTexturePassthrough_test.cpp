/*
 * Feeds world points straight into the surface's Hovering and checks which inner selectables
 * react, using the fixture's log of their calls. SetUp builds the inner interface, its mask, the
 * texture and the surface; HoverAt converts surface-local coordinates into the world hit that
 * Hovering expects. The last test leaves hovering aside and steps frames to see what Update logs
 * when the screen size differs from the stored one.
 */
#include "game/interface/interaction/UISelectableRenderTexturePassthrough.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchy.h"

namespace interface_test {
namespace {

// The surface spans 200 x 150 pixels around (600, 150) and shows an 800 x 600 texture of an inner
// interface whose selectables A (200, 450) and B (400, 450) lie elsewhere on the same screen.
class PassthroughTest : public InterfaceFixture {
protected:
    void SetUp() override {
        MakeCamera("Camera", engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"}));
        // A and B hang under their own root so that the mask can be pointed at them and not at the
        // surface.
        innerRoot = runtime.CreateGameObject("Inner");
        Make("A", {200, 450}, systemUi, {100, 50}, 0.0f, innerRoot);
        Make("B", {400, 450}, systemUi, {100, 50}, 0.0f, innerRoot);
        mask = runtime.CreateGameObject("InnerMask")->AddComponent<UIInteractionFilterMaskUnderHierarchy>();
        mask->SetHierarchy(innerRoot);

        texture.SetSize(800, 600);
        material.SetMainTexture(&texture);
        surface = Make<UISelectableRenderTexturePassthrough>("Surface", {600, 150}, ui, {1, 1});
        // The scale, not the widget size, makes the surface 200 x 150, so its local space runs
        // from -0.5 to 0.5 as the mapping needs.
        surface->GetTransform().SetLocalScale({200, 150, 1});
        auto* renderer = surface->GetGameObject().AddComponent<engine::Renderer>();
        renderer->SetSharedMaterial(&material);
        surface->SetInnerInterface(mask, renderer);
        // Counts the surface's own hover event, which comes from the base class call at the end of
        // Hovering.
        surface->OnHover.Subscribe([this] { ++ownHovers; });
    }

    // Hovers the surface at a point of its local space (-0.5 .. 0.5 across).
    void HoverAt(float x, float y) {
        // The inverse of the surface's transform: (-0.25, 0.25) becomes the world point (550,
        // 187.5).
        surface->Hovering(UISelectable::InteractionData(engine::Vector3(600 + 200 * x, 150 + 150 * y, 0)));
    }

    // SetUp passes the addresses of these two on, so they must outlive it and belong to the
    // fixture.
    engine::Texture texture;
    engine::Material material;
    engine::GameObject* innerRoot = nullptr;
    UIInteractionFilterMaskUnderHierarchy* mask = nullptr;
    UISelectableRenderTexturePassthrough* surface = nullptr;
    int ownHovers = 0;
};

// The second hover lands on (208, 456), still inside A, and gives Hovering rather than a second
// HoverOver. The last two land on (720, 60) and (720, 120): the first of them ends B's hover, and
// the next goes from nothing to nothing and logs no call.
TEST_F(PassthroughTest, HoverMovesFromOneInnerSelectableToTheNext) {
    HoverAt(-0.25f, 0.25f);  // (200, 450) inside: A
    HoverAt(-0.24f, 0.26f);
    HoverAt(0.0f, 0.25f);  // B
    HoverAt(0.4f, -0.4f);  // nothing there
    HoverAt(0.4f, -0.3f);
    EXPECT_EQ(TakeLog(), (Log{"A.HoverOver", "A.Hovering", "A.HoverOff", "B.HoverOver", "B.HoverOff"}));
    EXPECT_EQ(surface->GetCurrentlyHoveredSelectable(), nullptr);
    EXPECT_EQ(ownHovers, 5) << "the surface's own hover every time";
}

TEST_F(PassthroughTest, TheMappingPlacesTheSurfacePointInTheInnerScreen) {
    struct Case {
        engine::Vector2 multiplier, offset, point;
        const char* expected;  // nullptr: nothing
    };
    // Each pixel is ((x + 0.5) * multiplier + offset) times the texture size. The first case gives
    // 0.25 * 800 = 200 and 0.75 * 600 = 450, the centre of A; the last gives (200, 150), where the
    // inner interface has nothing.
    const Case cases[] = {
        {{1, 1}, {0, 0}, {-0.25f, 0.25f}, "A"},
        {{1, 1}, {0.25f, 0}, {-0.25f, 0.25f}, "B"},         // u shifted by a quarter of the texture
        {{0.5f, 0.5f}, {0.25f, 0.5f}, {-0.5f, 0.0f}, "A"},  // u = 0.25, v = 0.75
        {{2, 1}, {0, 0}, {-0.25f, 0.25f}, "B"},             // u = 0.5
        {{1, 1}, {0, 0}, {-0.25f, -0.25f}, nullptr},
    };
    for (const Case& c : cases) {
        surface->SetMapping(c.multiplier, c.offset);
        HoverAt(c.point.x, c.point.y);
        const UISelectable* hovered = surface->GetCurrentlyHoveredSelectable();
        EXPECT_EQ(hovered ? hovered->GetGameObject().GetName() : std::string("none"), c.expected ? c.expected : "none")
            << "multiplier " << c.multiplier.x << "," << c.multiplier.y << " offset " << c.offset.x << ","
            << c.offset.y;
        // This point misses A and B under every mapping in the table; the third one, for instance,
        // sends it to (560, 330).
        HoverAt(0.4f, -0.4f);  // clear it for the next case
    }
}

// Once A is destroyed its handle reads null, so moving on to B logs no HoverOff for A.
TEST_F(PassthroughTest, AGoneInnerSelectableIsForgottenQuietly) {
    HoverAt(-0.25f, 0.25f);
    runtime.DestroyImmediate(runtime.FindGameObject("A"));
    HoverAt(0.0f, 0.25f);
    EXPECT_EQ(TakeLog(), (Log{"A.HoverOver", "B.HoverOver"}));
}

// FindInner gives up before it asks the mask, yet the surface's own hover still fires.
TEST_F(PassthroughTest, WithoutATextureNothingInsideIsHovered) {
    material.SetMainTexture(nullptr);
    HoverAt(-0.25f, 0.25f);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(ownHovers, 1);
}

TEST_F(PassthroughTest, AScreenSizeChangeLogsTheAdjustedMultiplierOnce) {
    engine::LogCapture capture;
    // Two frames but one message: the first stores the size, and the second finds it unchanged.
    Step(2);
    ASSERT_EQ(capture.Messages().size(), 1u);
    // 800 x 600 is narrower than 16:9: y grows by (16/9) / (4/3).
    EXPECT_NE(capture.Messages()[0].find("Adjusted Multiplier: (1.00, 1.33)"), std::string::npos)
        << capture.Messages()[0];
    EXPECT_EQ(capture.Messages()[0].rfind("Updated aspect ratio scaling: 1.3", 0), 0u) << capture.Messages()[0];
    capture.Clear();
    engine::Camera::SetScreenSize(2560, 1080);
    // Changing this value logs nothing by itself; the new screen size triggers the message. The
    // result is x = (2.37 / 1.78) * 1.5 = 2.00, with y left alone.
    surface->SetAspectRatioMultiplier({1.5f, 1});
    Step();
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_NE(capture.Messages()[0].find("Adjusted Multiplier: (2.00, 1.00)"), std::string::npos)
        << capture.Messages()[0];
}

}  // namespace
}  // namespace interface_test
