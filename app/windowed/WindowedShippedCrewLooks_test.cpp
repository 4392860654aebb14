// Crew of the shipped content dressed from their saved records: the generated part meshes and
// catalogue textures, drawn in a window. Two different records must look different where their
// looks differ. The frames are kept in VELTRANIX_TEST_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/mission/shipped/ShippedLooksOnScreen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/crew/testing/ShippedCrewRecords.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/content/TexturePool.h"
#include "game/frontend/CharacterAvatarPhotoBooth.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLighting.h"

namespace {

using engine::Rgb;

// Builds crew characters in code from the generated part meshes, dresses them from shipped records
// and judges them by colours read off drawn frames. SetUp makes the window, the world, the
// materials, the camera and a lit room; the room has to exist before Crew, which walks each
// character into it. RecordOf supplies the records, Draw moves the world on one step and returns
// the frame, and At finds the pixel for a point on a character. The first test looks at two
// characters side by side, the second at the portraits a booth camera makes of a single sitter.
class WindowedShippedCrewLooks : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, but TearDown still runs, so it has
    // to cope with a world that was never made.
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(engine::OpenTestWindow(window, renderer, &error)) << error;
        w = std::make_unique<CrewTestWorld>(CrewTestWorld::Content::Game);
        engine::Runtime& rt = w->runtime;
        parts = w->library->Load<engine::Model>("models/CrewParts.gltf");
        ASSERT_NE(parts, nullptr);
        auto* suitTexture = w->library->Load<engine::Texture>("textures/crew/SpaceSuit.png");
        ASSERT_NE(suitTexture, nullptr);
        characterMaterial.SetName("Character");
        suitMaterial.SetName("SpaceSuit");
        // Only the suit gets its texture here; the character and gear materials start without one.
        suitMaterial.SetTexture("_Tex0", suitTexture);
        gearMaterial.SetName("Gear");

        rt.CreateGameObject("Ticks", w->scene)->AddComponent<UpdateList>();
        engine::GameObject* o = rt.CreateGameObject("Camera", w->scene);
        o->GetTransform().SetPosition({0, 1.1f, -3.2f});
        camera = o->AddComponent<engine::Camera>();
        camera->SetFieldOfView(45);
        engine::GameObject* roomObject = rt.CreateGameObject("Room", w->scene);
        auto* lighting = roomObject->AddComponent<ShipRoomLighting>();
        room = roomObject->AddComponent<ShipRoomArea>();
        room->m_lighting = lighting;
        // The light is set to fixed values, a black rim, mid grey highlight and white shadow, so
        // that colours compared between characters differ by their looks and not by their
        // lighting.
        lighting->m_currentCharacterRim = {0, 0, 0, 1};
        lighting->m_currentHighlight = {0.5f, 0.5f, 0.5f, 1};
        lighting->m_currentShadow = {1, 1, 1, 1};
    }
    void TearDown() override {
        // The world goes first, while the window is still open, so whatever its objects release on
        // the way out still has a window behind it. The records stay until the fixture itself is
        // destroyed and so outlive the characters dressed from them.
        w.reset();
        window.Close();
    }

    // A save record holding the looks and gear of a shipped hand-made character.
    // Read into `into` when given (the same record with new looks), else into a new record.
    CrewMemberData& RecordOf(const std::string& look, CrewMemberData* into = nullptr) {
        // Each record has its own allocation, so a growing vector moves only the pointers. A
        // reference from an earlier call stays good: the tests hold Kiri's while Tobiah's is being
        // added.
        if (!into) {
            records.push_back(std::make_unique<CrewMemberData>());
            into = records.back().get();
        }
        ReadShippedLook(*w->library, look, *into);
        return *into;
    }

    // A character of the generated parts, turned to face the camera, dressed from `record`.
    engine::GameObject* Crew(const std::string& name, float x, CrewMemberData* record, int layer = 0) {
        engine::Runtime& rt = w->runtime;
        // The fields linking graphics, renderers, movement and avatar are all filled before the
        // batch ends; only after that does the character enter the room and get dressed. A new
        // part or link belongs inside the batch.
        rt.BeginCreationBatch();
        engine::GameObject* root = rt.CreateGameObject(name, w->scene);
        root->GetTransform().SetPosition({x, 0, 0});
        root->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
        auto* g = root->AddComponent<CharacterGraphics>();
        // Has to be set before the first part is made, because each part finds its mesh by name
        // through the graphics component.
        g->m_meshModels = {parts};
        auto part = [&](const char* mesh, engine::Material* material) {
            engine::GameObject* o = rt.CreateGameObject(mesh, w->scene, root);
            auto* r = o->AddComponent<engine::SkinnedMeshRenderer>();
            r->SetSharedMesh(g->FindMesh(mesh));
            r->SetSharedMaterial(material);
            return r;
        };
        // Both bodies, the hair, the beard and the suit are made for every character whatever the
        // record says; nothing in this function picks between them.
        engine::SkinnedMeshRenderer* male = part("Body_Male", &characterMaterial);
        engine::SkinnedMeshRenderer* female = part("Body_Female", &characterMaterial);
        engine::SkinnedMeshRenderer* hair = part("Hair_Short", &characterMaterial);
        engine::SkinnedMeshRenderer* beard = part("Beard_Full", &characterMaterial);
        engine::SkinnedMeshRenderer* suit = part("Body_SpaceSuit", &suitMaterial);
        // The renderer lists follow the materials: these four share the character material, while
        // the suit and the four gear pieces have lists of their own.
        g->m_renderer = {male, female, hair, beard};
        g->m_modelMale = &male->GetGameObject();
        g->m_modelFemale = &female->GetGameObject();
        g->m_defaultMeshMale = g->FindMesh("Body_Male");
        g->m_defaultMeshFemale = g->FindMesh("Body_Female");
        g->m_hairMesh = hair;
        g->m_facialHairMesh = beard;
        // The same part is handed over twice, as a renderer for its mesh and as a game object to
        // switch on and off.
        g->m_hairEnable = &hair->GetGameObject();
        g->m_facialHairEnable = &beard->GetGameObject();
        g->m_rendererSpaceSuit = {suit};
        g->m_modelSpaceSuit = &suit->GetGameObject();
        g->m_headgearRenderer = part("Gear_Headgear_Cap", &gearMaterial);
        g->m_glovesRenderer = part("Gear_Gloves_Work", &gearMaterial);
        g->m_holsterRenderer = part("Gear_Holster_PhasePistol", &gearMaterial);
        g->m_bootsRenderer = part("Gear_Boots_Standard", &gearMaterial);
        g->m_gearRenderer = {g->m_headgearRenderer, g->m_glovesRenderer, g->m_holsterRenderer, g->m_bootsRenderer};
        auto* movement = root->AddComponent<CharacterMovementController>();
        auto* avatar = root->AddComponent<CharacterAvatar>();
        avatar->m_characterMovement = movement;
        g->m_avatar = avatar;
        rt.EndCreationBatch();
        movement->EnterArea(room);
        // Without a record the character is left undressed, as the portrait test needs for its
        // sitter, which the booth dresses.
        if (record) g->SetFromMemberData(*record);
        // Puts the whole tree on the layer, parents before children. The list grows while it is
        // walked, the root's turn alone adding the nine parts, so the loop goes by index;
        // iterators would be invalidated by the push. Running after dressing, it also reaches
        // objects that dressing may have added.
        std::vector<engine::Transform*> all{&root->GetTransform()};
        for (size_t i = 0; i < all.size(); ++i) {
            all[i]->GetGameObject().SetLayer(layer);
            for (size_t c = 0; c < all[i]->GetChildCount(); ++c) all.push_back(all[i]->GetChild(c));
        }
        return root;
    }

    // One call is one world step and one picture, which the portrait test relies on when it counts
    // frames. The pixels are read before Present, since the back buffer's content is not
    // dependable after a swap. The read is checked with EXPECT because a fatal assertion cannot be
    // used in a function that returns a value.
    engine::FramePixels Draw(const char* shot) {
        w->runtime.Step(1.0 / 30);
        renderer.Render(w->runtime);
        engine::FramePixels frame;
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
            engine::PngWriter::Write(std::string(folder) + "/" + shot, frame.width, frame.height, frame.rgba);
        window.Present();
        return frame;
    }
    // A point of the character given in the part model's own frame (x to its left, y up).
    Rgb At(const engine::FramePixels& f, engine::GameObject* crew, float x, float y) const {
        // The half turn given in Crew flips x and z, so negating x here makes a positive x land to
        // the right on screen. For a character at -0.55, x = 0.06 becomes world x -0.49, and the
        // 0.15 of depth becomes z -0.15, on the side towards the camera.
        const engine::Vector3 p =
            camera->WorldToScreenPoint(crew->GetTransform().TransformPoint(engine::Vector3(-x, y, 0.15f)));
        return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    engine::Window window;
    engine::GlRenderer renderer;
    // Declared after the window and the renderer, so it is destroyed before them even without
    // TearDown.
    std::unique_ptr<CrewTestWorld> w;
    // Not owned: it comes from the world's content library, just as the camera and room below
    // belong to the world's scene. None of the three may be used once the world is reset.
    engine::Model* parts = nullptr;
    // The renderers in the world hold plain pointers to these, which is one more reason for
    // TearDown to drop the world first.
    engine::Material characterMaterial, suitMaterial, gearMaterial;
    engine::Camera* camera = nullptr;
    ShipRoomArea* room = nullptr;
    std::vector<std::unique_ptr<CrewMemberData>> records;
};

// Kiri: tan skin, platinum undercut, a white cap, a blue flight suit, no beard. Tobiah: fair
// skin, bald with a full white beard, grey fatigues, insulated gloves and work boots.
TEST_F(WindowedShippedCrewLooks, TwoShippedRecordsAreDressedDifferently) {
    // Both stand in one frame, 0.55 to either side of the middle, so they share camera and light.
    engine::GameObject* kiri = Crew("Kiri", -0.55f, &RecordOf("Legendary_Kiri"));
    engine::GameObject* tobiah = Crew("Tobiah", 0.55f, &RecordOf("Legendary_OldTobiah"));
    const engine::FramePixels f = Draw("shipped-crew-two-records.png");
    // The shared check asks only for a colour at a point of a character; the lambda ties that to
    // this one frame.
    ExpectKiriAndTobiahDressedApart([&](engine::GameObject* c, float x, float y) { return At(f, c, x, y); }, kiri,
                                    tobiah);
}

// The portrait booth dresses its own character from each record and draws it into the record's
// texture; the portrait is there at once, filled a frame later, and redrawn after a change.
TEST_F(WindowedShippedCrewLooks, PortraitsAreDrawnPerRecordAndRedrawnOnRefresh) {
    constexpr int boothLayer = 20;
    // The two masks are opposites: this camera draws everything but layer 20 and the booth's draws
    // layer 20 alone. The sitter therefore stays out of the main frames, and no other character
    // gets into a portrait.
    camera->SetCullingMask(~(1 << boothLayer));
    engine::Runtime& rt = w->runtime;
    auto* pool = rt.CreateGameObject("TexturePool", w->scene)->AddComponent<OstervaineCommon::TexturePool>();
    engine::GameObject* sitter = Crew("Sitter", 100, nullptr, boothLayer);
    engine::GameObject* boothObject = rt.CreateGameObject("PhotoBooth", w->scene);
    boothObject->GetTransform().SetPosition({100, 1.72f, -1.0f});
    auto* boothCamera = boothObject->AddComponent<engine::Camera>();
    boothCamera->SetFieldOfView(35);
    boothCamera->SetCullingMask(1 << boothLayer);
    auto* booth = boothObject->AddComponent<CharacterAvatarPhotoBooth>();
    booth->m_character = sitter->GetComponent<CharacterGraphics>();
    booth->m_camera = boothCamera;

    CrewMemberData& kiri = RecordOf("Legendary_Kiri");
    CrewMemberData& tobiah = RecordOf("Legendary_OldTobiah");
    // Asking for the picture is what queues it. Both textures exist before any frame is drawn, and
    // the queue then holds exactly these two.
    engine::Texture* kiriPortrait = kiri.GetPortraitPictureTexture();
    engine::Texture* tobiahPortrait = tobiah.GetPortraitPictureTexture();
    ASSERT_NE(kiriPortrait, nullptr);
    ASSERT_NE(tobiahPortrait, nullptr);
    EXPECT_NE(kiriPortrait, tobiahPortrait);
    EXPECT_EQ(kiriPortrait->GetWidth(), 128);
    EXPECT_EQ(booth->GetQueueLength(), 2u);
    auto entry = [&](CrewMemberData& r) { return pool->GetAssociatedTexture(r.GetPortraitOwner()); };
    auto portrait = [&](CrewMemberData& r) {
        engine::FramePixels p;
        EXPECT_TRUE(renderer.ReadPixels(*entry(r)->GetRenderTexture(), p.rgba, p.width, p.height));
        return p;
    };
    EXPECT_TRUE(entry(kiri)->IsQueuedForUpdate());
    EXPECT_EQ(entry(kiri)->GetRenderTexture()->GetAntiAliasing(), 8);
    // Three steps for two portraits; by the end both are ready and the booth has switched its
    // camera off.
    Draw("portrait-frame-1.png");
    Draw("portrait-frame-2.png");
    Draw("portrait-frame-3.png");
    EXPECT_TRUE(entry(kiri)->IsReady());
    EXPECT_TRUE(entry(tobiah)->IsReady());
    EXPECT_FALSE(boothCamera->IsActiveAndEnabled()) << "nothing left to draw";

    const engine::FramePixels a = portrait(kiri), b = portrait(tobiah);
    if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS")) {
        engine::PngWriter::Write(std::string(folder) + "/portrait-kiri.png", a.width, a.height, a.rgba);
        engine::PngWriter::Write(std::string(folder) + "/portrait-tobiah.png", b.width, b.height, b.rgba);
    }
    // Rows count from the bottom, so the last row is the top one. The corner stands for the empty
    // background that the sitter is told apart from.
    const Rgb background = a.At(0, a.height - 1);  // the top left corner
    EXPECT_GT(a.CountDifferent(0, 0, a.width, a.height, background), 2000) << "a face fills the portrait";
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!engine::Near(a.At(x, y), b.At(x, y), 20)) ++differing;
    EXPECT_GT(differing, 1500) << "two records, two faces";

    // Kiri changes into Tobiah's fatigues and takes her cap off, the way the gear screen changes
    // a record; her refreshed portrait shows it, in the same texture.
    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(kiri.GetEquipment());
    ASSERT_TRUE(gear->SetItem("CrewEquipment_Clothing_Fatigues", 2));
    ASSERT_TRUE(gear->SetItem("CrewEquipment_Headgear_None", 0));
    kiri.RefreshPortrait();
    EXPECT_TRUE(entry(kiri)->IsQueuedForUpdate());
    Draw("portrait-refresh-1.png");
    Draw("portrait-refresh-2.png");
    EXPECT_TRUE(entry(kiri)->IsReady());
    // The texture object must stay the same, so anything already showing the portrait gets the new
    // picture without being told.
    EXPECT_EQ(kiri.GetPortraitPictureTexture(), kiriPortrait);
    // The earlier picture is a copy in memory taken before the refresh, so it still shows the old
    // look although the texture has been drawn over.
    const engine::FramePixels redrawn = portrait(kiri);
    if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
        engine::PngWriter::Write(std::string(folder) + "/portrait-kiri-redrawn.png", redrawn.width, redrawn.height,
                                 redrawn.rgba);
    int changed = 0, shirtLikeTobiah = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!engine::Near(a.At(x, y), redrawn.At(x, y), 20)) ++changed;
    // The bottom rows' middle shows the clothing only (rows count from the bottom).
    const int shirtRows = 10, x0 = a.width / 2 - 20, x1 = a.width / 2 + 20;
    // Covers 40 columns by 10 rows, 400 pixels; at a width of 128 the columns run from 44 to 83.
    // The tolerance of 6 is much tighter than the 20 used for a change, because here the same
    // clothing has to match.
    for (int y = 0; y < shirtRows; ++y)
        for (int x = x0; x < x1; ++x)
            if (engine::Near(b.At(x, y), redrawn.At(x, y), 6)) ++shirtLikeTobiah;
    EXPECT_GT(changed, 1500);
    // 40 * 10 * 95 / 100 is 380, so at least 381 of the 400 pixels must match Tobiah's.
    // Multiplying before dividing keeps the whole-number result exact.
    EXPECT_GT(shirtLikeTobiah, (x1 - x0) * shirtRows * 95 / 100);
}

}  // namespace
