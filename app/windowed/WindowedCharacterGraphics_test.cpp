// Crew dressed from saved records, drawn in a window: two different records look different, the
// space suit goes on and off, the room's light tints them and charring darkens them. The frames
// are kept in VELTRANIX_TEST_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/testing/CharacterGraphicsTestWorld.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLighting.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"

namespace {

using crew_test::CharacterGraphicsWorld;
using engine::Rgb;

// Draws two crew members in a small world and judges them by the colour of single pixels on their
// bodies. SetUp opens the window and builds the camera, one room and both rigs; a test then
// changes a rig's graphics or the room's lighting, calls Draw, and samples the returned frame
// through Torso, Face, Eyes and Hair. Both crew enter the same room, so a change to its light
// reaches both, while charring or a suit is set on one rig. Changes show only in a frame drawn
// after them.
int Brightness(Rgb c) { return c.r + c.g + c.b; }

class WindowedCharacterGraphics : public ::testing::Test {
protected:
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
        engine::GameObject* roomObject = rt.CreateGameObject("Room", w->world.scene);
        lighting = roomObject->AddComponent<ShipRoomLighting>();
        room = roomObject->AddComponent<ShipRoomArea>();
        room->m_lighting = lighting;
        // The plain light the tests measure against. A test that changes the highlight has to put
        // 0.5 grey back before it compares with a plain sample again.
        lighting->m_currentCharacterRim = {0, 0, 0, 1};
        lighting->m_currentHighlight = {0.5f, 0.5f, 0.5f, 1};
        lighting->m_currentShadow = {1, 1, 1, 1};

        // The records differ in skin, eyes, hair and shirt, so each sampled part can tell the two
        // apart. Only A has hair; B's hair point should fall on the bare background.
        a = Crew("A", {-2.5f, 0, 0},
                 w->Record(CharacterGraphicsWorld::Looks("Male", "Pale", 0, "Short", "Black", "Beard"),
                           {{"Shirt", 0}, {"NoHat", 0}, {"NoGloves", 0}, {"NoHolster", 0}, {"Boots", 0}}));
        b = Crew("B", {2.5f, 0, 0},
                 w->Record(CharacterGraphicsWorld::Looks("Female", "Dark", 1, "Bald", "Yellow", "Shaven"),
                           {{"Shirt", 1}, {"Helmet", 0}, {"Gloves", 0}, {"Holster", 0}, {"Boots", 0}}));
    }
    // GoogleTest runs this after a skipped or failed SetUp as well, when the world may never have
    // been made; resetting an empty pointer does nothing.
    void TearDown() override {
        w.reset();
        window.Close();
    }
    // Joins the rig to the room by hand: graphics to avatar, avatar to movement controller,
    // controller to room, whose m_lighting was set in SetUp. The record is applied last, once
    // those links stand.
    CharacterGraphicsWorld::Rig Crew(const std::string& name, engine::Vector3 at, CrewMemberData& record) {
        CharacterGraphicsWorld::Rig rig = w->MakeRig(name, true, true, at);
        auto* movement = rig.root->AddComponent<CharacterMovementController>();
        auto* avatar = rig.root->AddComponent<CharacterAvatar>();
        avatar->m_characterMovement = movement;
        rig.graphics->m_avatar = avatar;
        movement->EnterArea(room);
        rig.graphics->SetFromMemberData(record);
        return rig;
    }
    // Steps the world 1/30 s before rendering, so whatever the test has just set is in the
    // picture. The pixels are read before Present, because a buffer swap leaves the back buffer's
    // contents undefined. Drawing again under the same name overwrites the earlier picture.
    engine::FramePixels Draw(const char* shot) {
        w->world.runtime.Step(1.0 / 30);
        renderer.Render(w->world.runtime);
        engine::FramePixels frame;
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
            engine::PngWriter::Write(std::string(folder) + "/" + shot, frame.width, frame.height, frame.rgba);
        window.Present();
        return frame;
    }
    // Projects a point given as an offset from the rig's root, in world units. Only the root's
    // position is used, so turning or scaling a rig would move its parts away from these points.
    Rgb At(const engine::FramePixels& f, const CharacterGraphicsWorld::Rig& rig, float x, float y) const {
        const engine::Vector3 p =
            camera->WorldToScreenPoint(rig.root->GetTransform().GetPosition() + engine::Vector3(x, y, 0));
        return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Points on the parts: the torso (clothing), the face (skin), the eyes and the hair.
    Rgb Torso(const engine::FramePixels& f, const CharacterGraphicsWorld::Rig& r) const {
        // For A, placed at (-2.5, 0, 0), this samples the world point (-2.0, -1.3, 0).
        return At(f, r, 0.5f, -1.3f);
    }
    Rgb Face(const engine::FramePixels& f, const CharacterGraphicsWorld::Rig& r) const { return At(f, r, 0.4f, 0.6f); }
    Rgb Eyes(const engine::FramePixels& f, const CharacterGraphicsWorld::Rig& r) const { return At(f, r, 0, 1.0f); }
    Rgb Hair(const engine::FramePixels& f, const CharacterGraphicsWorld::Rig& r) const { return At(f, r, 0.3f, 1.85f); }

    engine::Window window;
    engine::GlRenderer renderer;
    std::unique_ptr<CharacterGraphicsWorld> w;
    // Camera, lighting and room belong to the world's runtime; these plain pointers are good only
    // until TearDown resets it.
    engine::Camera* camera = nullptr;
    ShipRoomLighting* lighting = nullptr;
    ShipRoomArea* room = nullptr;
    CharacterGraphicsWorld::Rig a, b;
};

TEST_F(WindowedCharacterGraphics, TwoRecordsLookDifferentAndTheSuitComesOnAndOff) {
    engine::FramePixels f = Draw("crew-two-records.png");
    const Rgb background{0, 0, 0};
    EXPECT_FALSE(engine::Near(Torso(f, a), Torso(f, b), 30)) << Torso(f, a) << " vs " << Torso(f, b);
    EXPECT_FALSE(engine::Near(Face(f, a), Face(f, b), 30)) << Face(f, a) << " vs " << Face(f, b);
    // Comparing channels with each other checks the hue without fixing an exact shade.
    EXPECT_GT(Torso(f, a).b, Torso(f, a).r) << "a teal shirt";
    EXPECT_GT(Torso(f, b).r, Torso(f, b).b) << "an orange shirt";
    EXPECT_GT(Eyes(f, a).b, Eyes(f, a).g) << "blue eyes";
    EXPECT_GT(Eyes(f, b).g, Eyes(f, b).b) << "green eyes";
    // The tolerance is only 2 because black hair is nearly as dark as the black background; the 30
    // used above could take one for the other.
    EXPECT_FALSE(engine::Near(Hair(f, a), background, 2)) << "short black hair shows";
    EXPECT_TRUE(engine::Near(Hair(f, b), background, 2)) << "bald";
    EXPECT_GT(f.CountDifferent(0, 0, f.width / 2, f.height, background), 1000);

    a.graphics->SetSpacesuit(true);
    f = Draw("crew-suit-on.png");
    const Rgb suited = Torso(f, a);
    // Brightness runs from 0 to 765, so 500 means an average of about 167 per channel.
    EXPECT_GT(Brightness(suited), 500) << "the white suit: " << suited;
    EXPECT_TRUE(engine::Near(Hair(f, a), background, 2)) << "the suit hides the hair";
    a.graphics->SetSpacesuit(false);
    f = Draw("crew-suit-off.png");
    EXPECT_GT(Torso(f, a).b, Torso(f, a).r);
    EXPECT_FALSE(engine::Near(Hair(f, a), background, 2));
}

TEST_F(WindowedCharacterGraphics, TheRoomTintsTheCrewAndCharringDarkensOnlyTheBurnt) {
    engine::FramePixels f = Draw("crew-room-plain.png");
    const Rgb plainA = Torso(f, a), plainB = Torso(f, b), plainFace = Face(f, a);
    // Red rises from 0.5 to 0.9 while green and blue fall to 0.3, so the face should gain red and
    // lose green.
    lighting->m_currentHighlight = {0.9f, 0.3f, 0.3f, 1};  // a red alert light
    f = Draw("crew-room-red.png");
    EXPECT_GT(Face(f, a).r, plainFace.r + 10) << plainFace << " -> " << Face(f, a);
    EXPECT_LT(Face(f, a).g, plainFace.g - 10) << plainFace << " -> " << Face(f, a);
    EXPECT_LT(Torso(f, b).g, plainB.g) << "both crew stand in the room";

    lighting->m_currentHighlight = {0.5f, 0.5f, 0.5f, 1};
    a.graphics->SetCharredAmount(1.0f);  // the light stays steady from here on
    // This frame's pixels are not checked; the comparison uses the second frame after the light
    // and the charring were set.
    Draw("crew-charring-1.png");
    f = Draw("crew-charred.png");
    EXPECT_LT(Brightness(Torso(f, a)), Brightness(plainA) - 30) << plainA << " -> " << Torso(f, a);
    // B shares the room, so matching its plain colour shows both that the light is back and that
    // charring stays with A.
    EXPECT_TRUE(engine::Near(Torso(f, b), plainB, 6)) << "the other is untouched";
    a.graphics->SetCharredAmount(0.0f);
    f = Draw("crew-healed.png");
    EXPECT_TRUE(engine::Near(Torso(f, a), plainA, 6)) << plainA << " -> " << Torso(f, a);
}

// The room's own lighting at work: raising the room's alert picks its alert light, which blends
// in over half a second and tints the crew red.
TEST_F(WindowedCharacterGraphics, AnAlertTurnsTheRoomLightsRed) {
    // Each gradient has a single key at 0, giving one constant colour. Rim and shadow repeat
    // SetUp's values, so the two configurations differ only in their highlight.
    auto light = [](engine::Color highlight) {
        auto config = std::make_unique<ShipRoomLightingConfiguration>();
        config->characterRim = ColorGradient({{{0, 0, 0, 1}, 0.0f}}, {});
        config->highlights = ColorGradient({{highlight, 0.0f}}, {});
        config->shadow = ColorGradient({{{1, 1, 1, 1}, 0.0f}}, {});
        return config;
    };
    // The test owns both configurations and the lighting gets plain pointers to them, so they have
    // to live through every Draw below.
    const auto normal = light({0.5f, 0.5f, 0.5f, 1}), alert = light({0.9f, 0.3f, 0.3f, 1});
    lighting->m_defaultLighting = normal.get();
    lighting->m_currentLighting = normal.get();
    lighting->m_standardAlert = alert.get();
    // Ties the lighting to the room whose alert it follows; the other tests write the current
    // colours directly and do without this.
    lighting->m_relatedRoom = room;
    engine::FramePixels f = Draw("room-alert-off.png");
    const Rgb plainFace = Face(f, a);

    room->SetAlert();
    // Twenty steps of 1/30 s make about 0.67 s, past the half-second blend, which takes 15. Fewer
    // than 15 would sample a half-mixed light.
    for (int i = 0; i < 20; ++i) Draw("room-alert-blending.png");
    f = Draw("room-alert-on.png");
    EXPECT_EQ(lighting->GetCurrentLightingConfig(), alert.get());
    EXPECT_GT(Face(f, a).r, plainFace.r + 10) << plainFace << " -> " << Face(f, a);
    EXPECT_LT(Face(f, a).g, plainFace.g - 10) << plainFace << " -> " << Face(f, a);

    room->RemoveAlert();
    // The way back is a blend too and gets the same twenty frames; the face then has to come
    // within 12 of its first colour.
    for (int i = 0; i < 20; ++i) Draw("room-alert-blending.png");
    f = Draw("room-alert-over.png");
    EXPECT_TRUE(engine::Near(Face(f, a), plainFace, 12)) << plainFace << " -> " << Face(f, a);
}

}  // namespace
