// Photos of a crew with their ship drawn in a window by the ship-and-crew booth: the booth's
// figures, dressed from each request's crew, stand before the ship model on the booth's layer.
// A photo of a crew differs from one of nobody, and two crews give two photos. The pictures are
// kept in VELTRANIX_TEST_SHOTS when it names a folder. A campaign save's slot photo file holds
// exactly the pixels the booth drew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/crew/testing/CharacterGraphicsTestWorld.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frontend/PhotoBoothManager.h"
#include "game/frontend/ShipAndCrewPhotoBooth.h"

namespace {

using crew_test::CharacterGraphicsWorld;
using OstervaineCommon::TextureOwner;
using OstervaineCommon::TexturePool;

// Builds a small photo studio around x = 100: a grey slab as the ship, two figures before it and a
// camera that sees only the booth's layer. A request names a crew and an owner token; the booth
// works through its requests while frames run, and the finished picture is found in the texture
// pool under that token. The first test compares three such pictures with each other. The second
// goes through a campaign save and the photo manager, and compares the file on disk with the
// picture the same booth drew.
constexpr int kBoothLayer = 20;

// Puts a whole object tree on one layer, as the booth camera would leave out any part still on
// another. The list grows while it is walked: a root with two children, one of which has a child,
// goes from 1 entry to 3 to 4. It is walked by index because push_back may move the entries and
// break iterators.
void SetLayer(engine::GameObject* root, int layer) {
    std::vector<engine::Transform*> all{&root->GetTransform()};
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->GetGameObject().SetLayer(layer);
        for (size_t c = 0; c < all[i]->GetChildCount(); ++c) all.push_back(all[i]->GetChild(c));
    }
}

class WindowedShipAndCrewPhoto : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(engine::OpenTestWindow(window, renderer, &error)) << error;
        // A game with a window draws, so its saves ask for their photo (a headless one does not).
        engine::Application::SetHeadless(false);
        w = std::make_unique<CharacterGraphicsWorld>();
        engine::Runtime& rt = w->world.runtime;
        // The booth's pictures end up in this pool, where Photo looks them up by token.
        pool = rt.CreateGameObject("TexturePool", w->world.scene)->AddComponent<TexturePool>();
        // The ship: a grey slab behind the crew places.
        auto slab = std::make_unique<engine::Mesh>();
        slab->SetVertices({{-6, -3, 0}, {6, -3, 0}, {-6, 1, 0}, {6, 1, 0}});
        slab->SetColors(std::vector<engine::Color32>(4, {90, 90, 110, 255}));
        slab->SetTriangles({0, 2, 1, 2, 3, 1});
        slab->RecalculateBounds();
        engine::GameObject* ship = rt.CreateGameObject("Ship", w->world.scene);
        // At z 2 the slab is behind the figures at z 0, as seen from the camera at z -10. It spans
        // x 94 to 106, so both figures have it at their backs.
        ship->GetTransform().SetPosition({100, 0, 2});
        ship->AddComponent<engine::MeshFilter>()->SetSharedMesh(slab.get());
        ship->AddComponent<engine::Renderer>();
        ship->SetLayer(kBoothLayer);
        // Moving the owner leaves the mesh itself where it is, so the address given to the mesh
        // filter above stays valid.
        shipMesh = std::move(slab);

        // The figures stand 2.5 to either side of the camera's line at x = 100.
        CharacterGraphicsWorld::Rig left = w->MakeRig("Left", true, true, {97.5f, 0, 0});
        CharacterGraphicsWorld::Rig right = w->MakeRig("Right", true, true, {102.5f, 0, 0});
        SetLayer(left.root, kBoothLayer);
        SetLayer(right.root, kBoothLayer);
        engine::GameObject* o = rt.CreateGameObject("PhotoBooth", w->world.scene);
        o->GetTransform().SetPosition({100, 0, -10});
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetFieldOfView(40);
        // Only bit 20 is set, so nothing else in the test world can get into a photo.
        camera->SetCullingMask(1 << kBoothLayer);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
        booth = o->AddComponent<ShipAndCrewPhotoBooth>();
        // Crew members fill these places in order: a crew of one uses the left figure and leaves
        // the right place empty.
        booth->m_crewFigures = {left.graphics, right.graphics};
        booth->m_camera = camera;
    }
    void TearDown() override {
        // The world goes first. shipMesh is declared after it and would otherwise be destroyed
        // while the world's mesh filter still points to it.
        w.reset();
        window.Close();
        // The headless switch is shared by the whole process, so tests that run later get it back
        // as true.
        engine::Application::SetHeadless(true);
    }
    // Turns pairs of looks and gear into owned records. The order is kept, and with it each
    // member's place in the photo.
    CrewList Crew(const std::vector<std::pair<nlohmann::json, std::vector<std::pair<std::string, int>>>>& members) {
        CrewList crew;
        for (const auto& [looks, gear] : members)
            crew.push_back(std::make_unique<CrewMemberData>(w->Record(looks, gear)));
        return crew;
    }
    void Frame() {
        w->world.runtime.Step(1.0 / 30);
        renderer.Render(w->world.runtime);
        window.Present();
    }
    // Reads the picture from its own render texture, not from the window. It uses EXPECT because a
    // function that returns a value cannot hold an ASSERT; without an entry it records the failure
    // and returns an empty picture.
    engine::FramePixels Photo(const TextureOwner& token, const char* shot) {
        auto entry = pool->GetAssociatedTexture(token);
        engine::FramePixels p;
        EXPECT_TRUE(entry && entry->IsReady()) << shot;
        if (!entry) return p;
        EXPECT_TRUE(renderer.ReadPixels(*entry->GetRenderTexture(), p.rgba, p.width, p.height));
        if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
            engine::PngWriter::Write(std::string(folder) + "/" + shot, p.width, p.height, p.rgba);
        return p;
    }
    // Walks the size of the first picture, so both must be equally large. Differences within the
    // tolerance of 20 do not count, which keeps slight shading changes out.
    static int Differing(const engine::FramePixels& a, const engine::FramePixels& b) {
        int count = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (!engine::Near(a.At(x, y), b.At(x, y), 20)) ++count;
        return count;
    }

    engine::Window window;
    engine::GlRenderer renderer;
    std::unique_ptr<CharacterGraphicsWorld> w;
    std::unique_ptr<engine::Mesh> shipMesh;
    TexturePool* pool = nullptr;
    ShipAndCrewPhotoBooth* booth = nullptr;
    ShipUpgradeData ship;
};

TEST_F(WindowedShipAndCrewPhoto, APhotoShowsTheCrewBeforeTheShipAndTwoCrewsDiffer) {
    using Looks = CharacterGraphicsWorld;
    // An empty crew is a valid request: it gives the ship alone, the base for the comparisons
    // below.
    const CrewList nobody;
    const CrewList pair = Crew({{Looks::Looks("Male", "Pale", 0, "Short", "Black", "Beard"),
                                 {{"Shirt", 0}, {"NoHat", 0}, {"NoGloves", 0}, {"NoHolster", 0}, {"Boots", 0}}},
                                {Looks::Looks("Female", "Dark", 1, "Bald", "Yellow", "Shaven"),
                                 {{"Shirt", 1}, {"Helmet", 0}, {"Gloves", 0}, {"Holster", 0}, {"Boots", 0}}}});
    const CrewList other = Crew({{Looks::Looks("Male", "Dark", 1, "Big", "Yellow", "Shaven"),
                                  {{"Plate", 0}, {"Helmet", 0}, {"NoGloves", 0}, {"NoHolster", 0}, {"Boots", 0}}}});
    // One token for each photo, so the three requests get separate entries in the pool and do not
    // replace one another.
    TextureOwner empty, first, second;
    // All three requests are made before any frame runs, though the booth has just one set of
    // figures to dress. Each picture must therefore show its own crew and not the last one asked
    // for.
    booth->UpdateFor(nobody, ship, empty, 512, 256);
    booth->UpdateFor(pair, ship, first, 512, 256);
    booth->UpdateFor(other, ship, second, 512, 256);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FALSE(booth->IsProcessing());

    const engine::FramePixels none = Photo(empty, "photo-nobody.png");
    const engine::FramePixels a = Photo(first, "photo-crew-a.png");
    const engine::FramePixels b = Photo(second, "photo-crew-b.png");
    ASSERT_EQ(a.width, 512);
    ASSERT_EQ(a.height, 256);
    const engine::Rgb hull{90, 90, 110};
    // Pixel (256, 128) is the middle of the picture, between the two places, where the slab shows.
    EXPECT_TRUE(engine::Near(none.At(256, 128), hull, 30)) << "the ship alone: " << none.At(256, 128);
    EXPECT_GT(none.CountDifferent(0, 0, none.width, none.height, {0, 0, 0}), 5000) << "the ship shows";
    EXPECT_GT(Differing(none, a), 5000) << "a crew stands before the ship";
    EXPECT_GT(Differing(a, b), 3000) << "two crews, two photos";
    // The second crew has one member: the right place shows the ship behind it.
    int rightPlace = 0;
    // Covers the right place only: at a width of 512 these are columns 281 to 408. The photo of
    // nobody serves as the reference, so an undressed or leftover figure would show up as a
    // difference.
    for (int y = 0; y < b.height; ++y)
        for (int x = b.width * 55 / 100; x < b.width * 80 / 100; ++x)
            if (!engine::Near(b.At(x, y), none.At(x, y), 20)) ++rightPlace;
    EXPECT_LT(rightPlace, 200) << "no one in the second place";
}

TEST_F(WindowedShipAndCrewPhoto, ACampaignSaveWritesTheDrawnPictureAsItsSlotPhoto) {
    engine::Runtime& rt = w->world.runtime;
    const std::filesystem::path folder = PersistenceTestWorld::MakeEmptyFolder();
    // The data path is shared by the whole process, so it is remembered here and put back at the
    // end.
    const std::filesystem::path previous = engine::Application::GetPersistentDataPath();
    engine::Application::SetPersistentDataPath(folder);
    rt.CreateGameObject("Build", w->world.scene)
        ->AddComponent<VersionInfo>()
        ->InitFromText(std::to_string(PersistenceTestWorld::kBuildVersion) + "\n0.1.0\nDESKTOP");
    // The batch reaches past SetFileSystems, so the file system has its backends by the time the
    // batch ends.
    rt.BeginCreationBatch();
    engine::GameObject* storage = rt.CreateGameObject("FileSystems", w->world.scene);
    std::vector<engine::Handle<OstervaineCommon::FileSystemBase>> backends{
        storage->AddComponent<OstervaineCommon::FileSystem_Null>(),
        storage->AddComponent<OstervaineCommon::FileSystem_PC>()};
    storage->AddComponent<OstervaineCommon::FileSystem>()->SetFileSystems(backends);
    rt.EndCreationBatch();
    engine::GameObject* saves = rt.CreateGameObject("Saves", w->world.scene);
    auto* campaign = saves->AddComponent<SaveDataContainer>();
    saves->AddComponent<SaveTypeAccess>()->SetContainers(saves->AddComponent<SystemDataContainer>(), campaign);
    auto* manager = rt.CreateGameObject("PhotoBoothManager", w->world.scene)->AddComponent<PhotoBoothManager>();
    // The manager gets the fixture's booth, so the save's photo is taken of the same slab and
    // figures as above.
    manager->m_shipCrewPhotoBooth = booth;

    // New has to come before the crew is filled in, as GetData is what holds it.
    ASSERT_EQ(campaign->New(), SaveDataContainer::SaveError::NoError);
    CrewList crew = Crew({{CharacterGraphicsWorld::Looks("Female", "Dark", 1, "Bald", "Yellow", "Shaven"),
                           {{"Shirt", 1}, {"Helmet", 0}, {"Gloves", 0}, {"Holster", 0}, {"Boots", 0}}}});
    campaign->GetData()->GetAllCrew() = std::move(crew);
    ASSERT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    // No frame has run since the save, so the photo must still be pending here.
    ASSERT_TRUE(manager->IsProcessing());
    // The save's photo is the newest entry in the pool. It has to be picked up now, before
    // anything else adds a texture.
    auto entry = pool->GetTextures().back();
    // Frame by frame until the booth drew it; the picture as drawn is what the file must hold.
    engine::FramePixels drawn;
    for (int i = 0; i < 4 && !entry->GetRenderTexture()->GetReadPixels(); ++i) Frame();
    // Read as soon as the loop sees the picture drawn, before the frames below let the manager
    // finish.
    ASSERT_TRUE(renderer.ReadPixels(*entry->GetRenderTexture(), drawn.rgba, drawn.width, drawn.height));
    EXPECT_EQ(drawn.width, 256);
    EXPECT_GT(drawn.CountDifferent(0, 0, drawn.width, drawn.height, {0, 0, 0}), 3000) << "crew and ship show";
    for (int i = 0; i < 3 && manager->IsProcessing(); ++i) Frame();
    EXPECT_FALSE(manager->IsProcessing());

    // The 0 is the slot of this new campaign, and the file lies directly in the data folder.
    const std::filesystem::path file = folder / "Veltranix_ShipAndCrewPhoto_0.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps the bytes as they are. The extra brackets around the first argument stop
    // the line from being parsed as a function declaration.
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is compared byte for byte with a fresh encoding of the drawn pixels, so it must
    // come from the same encoder with the same settings.
    const auto expected = engine::PngWriter::Encode(drawn.width, drawn.height, drawn.rgba);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(written, *expected) << "the file is the drawn picture";
    if (const char* shots = std::getenv("VELTRANIX_TEST_SHOTS"))
        std::filesystem::copy_file(file, std::filesystem::path(shots) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    engine::Application::SetPersistentDataPath(previous);
    std::error_code ec;
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
