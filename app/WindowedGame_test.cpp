/*
 * Opens the real game window and judges it by the pixels it draws. The first fixture starts
 * without a scene, builds a small one of its own and checks that a click recolours a quad and
 * nothing else sampled. The second starts the game's usual first scene, waits for the main menu
 * and clicks its first button. In both, DrawnBox turns an object's bounds into a pixel box, the
 * counting helpers look at the picture inside it, and clicks travel through SDL's event queue to
 * be met by the next frame. The fixture WindowedGame hides the class of the same name, which is
 * why that one is written with a leading "::".
 */
#include "app/WindowedGame.h"
#include "app/windowed/WindowedTestMouse.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererBounds.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frame/analytics/AnalyticsLogger.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"

namespace {

using engine::FramePixels;
using engine::Rgb;

// A box on the screen, in pixels from the bottom left.
struct ScreenBox {
    // The far edges are exclusive: a box from 10 to 15 covers pixels 10 to 14 and is 5 wide.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

// The camera that paints an object: the last in drawing order whose culling mask holds its layer.
const engine::Camera* CameraFor(const engine::GameObject& object) {
    // Each match replaces the one before, so the last camera in the list wins. The mask holds one
    // bit per layer: an object on layer 5 needs the bit worth 32. Null when no camera shows the
    // layer.
    std::vector<engine::Camera*> cameras;
    engine::Camera::GetAllCameras(cameras);
    const engine::Camera* found = nullptr;
    for (const engine::Camera* c : cameras)
        if (c->GetCullingMask() & (1 << object.GetLayer())) found = c;
    return found;
}

// Where an object and everything drawn below it shows on the screen.
ScreenBox DrawnBox(const engine::GameObject& object) {
    // With no camera for the object the box is empty. WaitForMenu relies on this: a width of 0
    // means the button is not shown.
    const engine::Camera* camera = CameraFor(object);
    if (!camera) return {};
    const engine::Bounds bounds = engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(object);
    // Only the two extreme corners are projected, which is exact for an unrotated orthographic
    // camera such as BuildScene's. The min and max below keep the box in order if the projection
    // swaps the corners.
    const engine::Vector3 a = camera->WorldToScreenPoint(bounds.Min());
    const engine::Vector3 b = camera->WorldToScreenPoint(bounds.Max());
    return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
            static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))};
}

// The helper counts pixels that differ, so the matches are what remains: a 100 by 20 box with 1700
// differing pixels holds 300 near the colour.
int CountNear(const FramePixels& f, const ScreenBox& box, Rgb colour, int tolerance = 24) {
    const int all = box.Width() * box.Height();
    return all - f.CountDifferent(box.x0, box.y0, box.x1, box.y1, colour, tolerance);
}

// Turns its quad green when a touch begins on it: a stand-in for a button.
class TapToRecolour final : public engine::Component {
public:
    // Only a touch in its first phase counts, so a button held over several frames adds one tap.
    // The box is worked out each frame and takes in the quad's children as well.
    void Update() override {
        const ScreenBox box = DrawnBox(GetGameObject());
        for (int i = 0; i < engine::Input::GetTouchCount(); ++i) {
            const engine::Touch& touch = engine::Input::GetTouch(i);
            if (touch.phase != engine::TouchPhase::Began || touch.position.x < box.x0 || touch.position.x >= box.x1 ||
                touch.position.y < box.y0 || touch.position.y >= box.y1)
                continue;
            engine::Mesh* mesh = GetGameObject().GetComponent<engine::MeshFilter>()->GetSharedMesh();
            // One colour for each vertex, so the whole quad changes evenly. The mesh is shared by
            // reference, but Quad makes a new one for every object, so no other quad turns green.
            mesh->SetColors(std::vector<engine::Color32>(mesh->GetVertices().size(), {40, 200, 60, 255}));
            ++taps;
        }
    }
    int taps = 0;
};

// The game's window with a scene of its own: a camera showing one unit as one pixel, a backdrop
// darker at the bottom than at the top, a title text, and a "button" quad with a label.
class WindowedGame : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        WindowedGameSettings settings;
        settings.contentDir = VELTRANIX_CONTENT_DIR;
        // An empty name keeps Start from loading a scene, so the window shows only what BuildScene
        // makes.
        settings.firstScene.clear();
        game = std::make_unique<::WindowedGame>(settings);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
        // Read after Start, because the screen has its size only once the window is open.
        size = engine::Screen::GetSize();
    }
    // The mesh filters point at meshes the fixture owns. Left to the members' reverse order the
    // meshes would go first, so the game is taken down here, before them.
    void TearDown() override { game.reset(); }

    engine::Runtime& Runtime() { return game->GetRuntime(); }

    // The extent is the full width and height, centred on the given point. The vertices run bottom
    // left, bottom right, top left, top right, so the two colours shade the quad upwards. A
    // maintainer who reorders them must change the colours and triangles too.
    engine::GameObject* Quad(const std::string& name, engine::Vector3 centre, engine::Vector2 extent,
                             engine::Color32 bottom, engine::Color32 top) {
        engine::GameObject* o = Runtime().CreateGameObject(name);
        o->GetTransform().SetPosition(centre);
        auto mesh = std::make_unique<engine::Mesh>();
        const float w = extent.x * 0.5f, h = extent.y * 0.5f;
        mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {-w, h, 0}, {w, h, 0}});
        mesh->SetColors({bottom, bottom, top, top});
        // Both triangles share the diagonal from top left to bottom right and wind the same way,
        // so they face the same side.
        mesh->SetTriangles({0, 2, 1, 2, 3, 1});
        // DrawnBox places an object by its bounds, so these have to match the vertices just set.
        mesh->RecalculateBounds();
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
        o->AddComponent<engine::Renderer>();
        // The filter was given a plain pointer, so the fixture keeps the mesh alive. Moving the
        // owner does not move the mesh itself.
        meshes.push_back(std::move(mesh));
        return o;
    }
    MultiFontTextMesh* Text(const std::string& name, const std::string& text, engine::Vector3 at,
                            engine::GameObject* parent = nullptr) {
        auto* group = Runtime().GetContent()->Load<FontGroup>("fonts/MainFontGroup.json");
        // The object gets its components and settings inside one batch, which has to be closed
        // again before the mesh is handed out.
        Runtime().BeginCreationBatch();
        engine::GameObject* o = Runtime().CreateGameObject(name, nullptr, parent);
        o->GetTransform().SetLocalPosition(at);
        // The text mesh draws through a renderer on its own object. Without this one the text
        // would not show.
        o->AddComponent<engine::Renderer>();
        auto* mesh = o->AddComponent<MultiFontTextMesh>();
        mesh->SetEditorText(text);
        mesh->SetAnchor(4);  // middle centre
        mesh->SetFont(group);
        Runtime().EndCreationBatch();
        return mesh;
    }
    void BuildScene() {
        engine::GameObject* cameraObject = Runtime().CreateGameObject("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the view's height, so one unit is one pixel: on a screen
        // 720 high it is 360 and the view spans 720 units. The origin is the middle of the screen,
        // which puts the button's centre, at y -80, on pixel row 280.
        camera->SetOrthographicSize(static_cast<float>(size.y) * 0.5f);
        Quad("Backdrop", {0, 0, 5}, {static_cast<float>(size.x), static_cast<float>(size.y)}, {10, 20, 60, 255},
             {60, 80, 140, 255});
        title = Text("Title", "Veltranix", {0, 120, 0});
        title->SetScale({2, 2, 1});
        button = Quad("Button", {0, -80, 0}, {240, 64}, {90, 90, 90, 255}, {90, 90, 90, 255});
        tap = button->AddComponent<TapToRecolour>();
        // A child of the button, so its position is relative to it. At z -1 it lies nearer to the
        // camera at z -10 than the button does and is painted over it.
        label = Text("Label", "New Game", {0, 0, -1}, button);
    }
    // Plays one frame and reads it back before it is presented, as Capture requires.
    FramePixels Frame() {
        EXPECT_TRUE(game->Frame(1.0 / 30));
        FramePixels f;
        EXPECT_TRUE(game->Capture(f.rgba, f.width, f.height));
        game->Present();
        return f;
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // A left click at a screen pixel, as the window system reports one.
    void ClickAt(int x, int y, bool down) {
        ASSERT_TRUE(PushLeftMouseButton(*game, {static_cast<float>(x), static_cast<float>(y)}, down));
    }

    std::unique_ptr<::WindowedGame> game;
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
    engine::Vector2Int size;
    engine::Camera* camera = nullptr;
    MultiFontTextMesh* title = nullptr;
    MultiFontTextMesh* label = nullptr;
    engine::GameObject* button = nullptr;
    TapToRecolour* tap = nullptr;
};

TEST_F(WindowedGame, ItsTextsAndMeshesAreDrawnWhereTheyStandAndAClickChangesTheScreen) {
    BuildScene();
    Frame();
    // The picture to compare with is taken from the second frame, after the scene has already been
    // through one.
    const FramePixels before = Frame();
    const std::filesystem::path shots = engine::TestShotsFolder("vx-windowed-game-test");
    std::filesystem::remove_all(shots);
    std::string error;
    ASSERT_TRUE(game->WriteScreenshot(shots / "before.png", &error)) << error;

    // The backdrop shades from bottom to top.
    EXPECT_FALSE(engine::Near(before.At(5, 5), before.At(5, size.y - 5), 20));
    const ScreenBox titleBox = DrawnBox(title->GetGameObject());
    ASSERT_GT(titleBox.Width(), 100) << "nine glyphs at twice the font size";
    ASSERT_GT(titleBox.Height(), 20);
    EXPECT_NEAR((titleBox.x0 + titleBox.x1) / 2, size.x / 2, 3) << "centred by its anchor";
    // Kept for the end of the test, where the same count must come out again after the click.
    const int titleInk = CountNear(before, titleBox, {255, 255, 255});
    EXPECT_GT(titleInk, titleBox.Width() * titleBox.Height() / 10) << "white glyphs fill part of the title's box";
    EXPECT_LT(titleInk, titleBox.Width() * titleBox.Height() * 3 / 4) << "and not all of it";

    const ScreenBox buttonBox = DrawnBox(*button);
    const ScreenBox labelBox = DrawnBox(label->GetGameObject());
    // The narrow tolerance counts only the plain grey face. The label's glyphs cover some of the
    // button, so half the box is enough.
    EXPECT_GT(CountNear(before, buttonBox, {90, 90, 90}, 4), buttonBox.Width() * buttonBox.Height() / 2);
    EXPECT_GT(CountNear(before, labelBox, {255, 255, 255}), 20) << "the label paints over its button";

    // A click on the button, through SDL's event queue: the mouse stands in for a finger.
    const int cx = (buttonBox.x0 + buttonBox.x1) / 2, cy = buttonBox.y0 + 6;
    // The click lands 6 pixels above the button's lower edge, below the label in its middle, so
    // the pixel read at this same point later shows the button's face and not a glyph.
    ClickAt(cx, cy, true);
    // A frame is played between press and release, so the press is seen as a touch of its own
    // before the release arrives.
    Frame();
    ClickAt(cx, cy, false);
    Frame();
    ASSERT_TRUE(game->WriteScreenshot(shots / "after.png", &error)) << error;
    EXPECT_EQ(tap->taps, 1);

    // The second screenshot shows the change, and only there.
    const std::optional<engine::PngImage> first = engine::PngImage::Load(shots / "before.png", &error);
    const std::optional<engine::PngImage> second = engine::PngImage::Load(shots / "after.png", &error);
    ASSERT_TRUE(first && second) << error;
    ASSERT_EQ(first->GetWidth(), size.x);
    ASSERT_EQ(second->GetHeight(), size.y);
    // PNG loses nothing, so the loaded pixels must equal the captured ones byte for byte.
    EXPECT_EQ(first->GetPixels(), before.rgba) << "the file holds what was drawn";
    FramePixels after;
    after.rgba = second->GetPixels();
    after.width = second->GetWidth();
    after.height = second->GetHeight();
    EXPECT_TRUE(engine::Near(after.At(cx, cy), {40, 200, 60}, 4)) << after.At(cx, cy);
    EXPECT_EQ(CountNear(after, titleBox, {255, 255, 255}), titleInk) << "the title did not change";
    // A corner of the backdrop far from the button must keep exactly its colour.
    EXPECT_EQ(after.At(5, 5), before.At(5, 5));
    // A failed ASSERT leaves the test earlier, so the pictures then stay in the folder to be
    // looked at.
    std::filesystem::remove_all(shots);
}

// --- The game's own road: InitialLoad, then the main menu ------------------------------------------

// Pixels of the box that stand out from the colour just outside its left and right edges.
int StandingOut(const FramePixels& f, const ScreenBox& box) {
    // Takes the background from one pixel on each side at half height, three pixels out: for a box
    // from 100 to 300 these are columns 97 and 302, held inside the frame. A pixel counts only if
    // it differs from both, so a background that shades from one side to the other is less likely
    // to be taken for ink.
    const int midY = (box.y0 + box.y1) / 2;
    const Rgb left = f.At(std::max(box.x0 - 3, 0), midY), right = f.At(std::min(box.x1 + 2, f.width - 1), midY);
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (!engine::Near(f.At(x, y), left, 40) && !engine::Near(f.At(x, y), right, 40)) ++count;
    return count;
}

// Samples a grid of about 32 by 24 points and keeps a colour only if it is not near one already
// kept. A frame of 1280 by 720 is read every 40 columns and 30 rows. A frame with pixels must be
// at least 32 by 24, or a step would be 0 and the loop would not advance.
int DistinctColours(const FramePixels& f) {
    std::vector<Rgb> seen;
    for (int y = 0; y < f.height; y += f.height / 24)
        for (int x = 0; x < f.width; x += f.width / 32) {
            const Rgb c = f.At(x, y);
            if (std::none_of(seen.begin(), seen.end(), [&](const Rgb& s) { return engine::Near(s, c, 6); }))
                seen.push_back(c);
        }
    return static_cast<int>(seen.size());
}

// Looks at every second pixel both ways and multiplies by 4 to estimate the whole: 100 differing
// samples stand for 400 pixels. The loops follow the first frame's size, so both frames must be
// equally large.
int Differing(const FramePixels& a, const FramePixels& b) {
    int count = 0;
    for (int y = 0; y < a.height; y += 2)
        for (int x = 0; x < a.width; x += 2)
            if (!engine::Near(a.At(x, y), b.At(x, y), 12)) ++count;
    return count * 4;
}

// An unreadable file marks the test as failed and gives back a frame that was never filled.
FramePixels Load(const std::filesystem::path& file) {
    std::string error;
    const std::optional<engine::PngImage> png = engine::PngImage::Load(file, &error);
    EXPECT_TRUE(png) << error;
    FramePixels f;
    if (png) {
        f.rgba = png->GetPixels();
        f.width = png->GetWidth();
        f.height = png->GetHeight();
    }
    return f;
}

class WindowedMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        folder = engine::TestShotsFolder("vx-windowed-main-menu");
        // Cleared before the start as well as after the test, so data saved by an interrupted run
        // cannot change what the menu shows.
        std::filesystem::remove_all(folder);
        // The game's saved data goes into the test's own folder. This is set before Start, so the
        // game does not begin with another path.
        engine::Application::SetPersistentDataPath(folder / "data");
        WindowedGameSettings settings;
        settings.contentDir = VELTRANIX_CONTENT_DIR;
        game = std::make_unique<::WindowedGame>(settings);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
    }
    void TearDown() override {
        // The game goes before the folder, which holds its data path.
        game.reset();
        std::filesystem::remove_all(folder);
    }
    // Each frame is a fixed 1/30 s, so 30 frames are one second of game time however slowly the
    // window draws.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(game->Frame(1.0 / 30));
            game->Present();
        }
    }
    // The main menu's buttons once it is up (scene order), waiting at most `frames` frames.
    std::vector<StandardButton*> WaitForMenu(int frames) {
        // Returns on the first frame that shows a button, or empty when the frames run out, so the
        // caller must check. The 900 frames asked for below are 30 s of game time.
        std::vector<StandardButton*> buttons;
        for (int i = 0; i < frames && buttons.empty(); ++i) {
            Frames(1);
            const engine::Scene* menu = game->GetRuntime().GetSceneByName("MainMenu");
            if (!menu) continue;
            std::vector<StandardButton*> all;
            game->GetRuntime().FindObjectsOfType<StandardButton>(all);
            // Buttons of other loaded scenes and buttons with nothing drawn are left out, so the
            // first one returned can be seen and clicked.
            for (StandardButton* b : all)
                if (b->GetGameObject().GetScene() == menu && DrawnBox(b->GetGameObject()).Width() > 0)
                    buttons.push_back(b);
        }
        return buttons;
    }
    // Matches the whole string exactly and returns the first text found, or null.
    MultiFontTextMesh* FindText(const std::u16string& text) {
        std::vector<MultiFontTextMesh*> meshes;
        game->GetRuntime().FindObjectsOfType<MultiFontTextMesh>(meshes);
        for (MultiFontTextMesh* m : meshes)
            if (m->GetBasicString() == text) return m;
        return nullptr;
    }
    // Plays one more frame and returns the picture as read back from the written file, so the file
    // is tested along with the drawing.
    FramePixels Shot(const std::string& name) {
        EXPECT_TRUE(game->Frame(1.0 / 30));
        std::string error;
        EXPECT_TRUE(game->WriteScreenshot(folder / name, &error)) << error;
        game->Present();
        return Load(folder / name);
    }
    void Click(const engine::Vector2& at, bool down) { ASSERT_TRUE(PushLeftMouseButton(*game, at, down)); }

    std::filesystem::path folder;
    std::unique_ptr<::WindowedGame> game;
};

TEST_F(WindowedMainMenu, TheStartUpResumeReachesTheUsageAnalyticsOfTheFirstScene) {
    // Were it sent before the analytics object is there, the first return from the background
    // would be taken for it and go unreported.
    Frames(1);
    AnalyticsLogger* logger = AnalyticsLogger::Instance();
    ASSERT_NE(logger, nullptr);
    EXPECT_TRUE(logger->IsFirstResumeIgnored());
}

TEST_F(WindowedMainMenu, TheGameOpensOnItsMenuAndAClickedButtonChangesTheScreen) {
    const std::vector<StandardButton*> buttons = WaitForMenu(900);
    ASSERT_NE(game->GetRuntime().GetSceneByName("MainMenu"), nullptr) << "the game never reached its main menu";
    ASSERT_FALSE(buttons.empty()) << "the main menu shows no button";
    Frames(30);  // fades and layouts settle
    const FramePixels menu = Shot("menu.png");
    EXPECT_GE(DistinctColours(menu), 4) << "not a flat fill";

    // The title, in the player's language, where the layout put it.
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    ASSERT_NE(catalogue, nullptr);
    // The expected title comes from the game's own catalogue, so the test holds in whichever
    // language is chosen.
    const std::u16string titleText = catalogue->GetNamedText("main_menu_title")->GetProcessed()->GetString();
    MultiFontTextMesh* title = FindText(titleText);
    ASSERT_NE(title, nullptr) << "no text shows the title";
    const ScreenBox titleBox = DrawnBox(title->GetGameObject());
    ASSERT_GT(titleBox.Width(), 0) << "the title is not drawn: a text mesh draws through a Renderer on its object";
    const int titleArea = titleBox.Width() * titleBox.Height();
    // Between a twentieth of the box and the whole of it: too few pixels would mean missing
    // glyphs, a full box a solid block.
    EXPECT_GT(StandingOut(menu, titleBox), titleArea / 20) << "the title's glyphs are drawn in its box";
    EXPECT_LT(StandingOut(menu, titleBox), titleArea) << "and not as a block";

    // The first button: its face stands out, and its label is drawn on it.
    StandardButton* button = buttons.front();
    const ScreenBox buttonBox = DrawnBox(button->GetGameObject());
    EXPECT_GT(StandingOut(menu, buttonBox), buttonBox.Width() * buttonBox.Height() / 2);
    // The setter is not itself handled as a component here, so the cast reaches the component
    // behind it and through that the object to measure. It gives null if there is no setter or it
    // is no component.
    const auto* label = dynamic_cast<const engine::Component*>(button->GetTextSetter());
    ASSERT_NE(label, nullptr);
    const ScreenBox labelBox = DrawnBox(label->GetGameObject());
    ASSERT_GT(labelBox.Width(), 0) << "the label is not drawn";
    EXPECT_GT(StandingOut(menu, labelBox), labelBox.Width() * labelBox.Height() / 20);
    EXPECT_TRUE(labelBox.x0 >= buttonBox.x0 && labelBox.x1 <= buttonBox.x1 && labelBox.y0 >= buttonBox.y0 &&
                labelBox.y1 <= buttonBox.y1)
        << "on the button";

    // Clicked through SDL's event queue, the button leads elsewhere: the next screenshot differs.
    const engine::Vector2 centre((buttonBox.x0 + buttonBox.x1) * 0.5f, (buttonBox.y0 + buttonBox.y1) * 0.5f);
    Click(centre, true);
    Frames(2);
    Click(centre, false);
    // Another 1.5 s of game time for whatever the button opens to come up before the second
    // picture.
    Frames(45);
    const FramePixels after = Shot("after-click.png");
    // Differing needs two frames of one size, so the widths are compared first.
    ASSERT_EQ(after.width, menu.width);
    // At least 2% of the screen has to change: on 1280 by 720 more than 18432 pixels, that is over
    // 4608 differing samples. A button that merely lights up in a small area would not be enough.
    EXPECT_GT(Differing(menu, after), menu.width * menu.height / 50) << "the screen changed";
}

}  // namespace
