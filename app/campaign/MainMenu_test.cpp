// The shipped menu scene from "InitialLoad", headless: the holding screen's load outcomes, the
// main page's buttons, the slot screen and the ways out of it, and the language page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/model/Skybox.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/window/PngWriter.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ship/CustomLiveryTextures.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/FileSystemBase.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frontend/credits/CreditsPopulator.h"
#include "game/frontend/credits/CreditsScreen.h"
#include "game/frontend/credits/CreditsSkip.h"
#include "game/frontend/mainmenu/ChangeLanguageScreen.h"
#include "game/frontend/mainmenu/MainMenuCrewHolograms.h"
#include "game/frontend/mainmenu/MainMenuSetUpEnvironment.h"
#include "game/frontend/mainmenu/NoUserHoldingScreen.h"
#include "game/frontend/mainmenu/NpcMarchingRankAnimator.h"
#include "game/frontend/mainmenu/SaveSlotDisplay.h"
#include "game/frontend/mainmenu/SlotSelectScreen.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/screens/StandardConfirmPopup.h"
#include "game/interface/screens/UIScreenManager.h"
#include "testing/DrawnOverlap.h"

namespace {

// Thirty steps make one simulated second, so frame limits below read as 30 * seconds: 30 * 40 is
// 1200 steps, or 40 s.
constexpr double kFrame = 1.0 / 30;
// Lies directly in the data folder. A test that needs a certain profile writes this file before
// Start, because the start-up is what loads it.
constexpr const char* kSystemFile = "Veltranix_System.dat";

// A missing file reads as an empty string rather than failing. Binary mode keeps the bytes as they
// are, so two results can be compared for an unchanged file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
// Replaces the whole file. The stream is a temporary that closes at the end of its statement, so
// the text is on disk when the function returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Gives a test its own data folder and a game it can launch more than once. Files are put in place
// first, then Start plays up to the main page; Stop followed by Start on the same folder acts as a
// second launch that finds what the first one stored.
class MainMenu : public ::testing::Test {
protected:
    MainMenu() {
        // The process id keeps test processes running side by side apart. Tests within one process
        // get the same path, which is why the folder is emptied before it is made.
        dataDir = std::filesystem::temp_directory_path() / ("main-menu-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    ~MainMenu() override {
        // The game quits before its folder goes, so nothing it writes on the way out lands in a
        // folder already removed.
        Stop();
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, since an
        // exception leaving a destructor would end the whole test process.
        std::filesystem::remove_all(dataDir, ec);
    }

    // A campaign save in `slot`, made as `--new-campaign` makes it; `edit` changes its record.
    void NewCampaign(int slot, const std::function<void(nlohmann::json&)>& edit = {}) {
        // Collects what the command prints, to be shown if it fails.
        std::ostringstream out;
        ASSERT_EQ(StartNewCampaign(VELTRANIX_CONTENT_DIR, dataDir.string(), slot, out), 0) << out.str();
        // Without an edit the save stays byte for byte as the command wrote it, and so does any
        // backup beside it.
        if (!edit) return;
        const std::filesystem::path file = SlotFile(slot);
        nlohmann::json save = nlohmann::json::parse(ReadFile(file));
        edit(save);
        WriteFile(file, save.dump());
        // A backup would still hold the record from before the edit. Removing it leaves the edited
        // file as the one version of the slot; if there is none, the call does nothing.
        std::filesystem::remove(file.string() + ".backup");
    }
    // Names a slot of the main campaign, counted from 0: slot 1 is "Veltranix_Main_1.dat". The
    // other campaign's slots have another prefix, which this does not build.
    std::filesystem::path SlotFile(int slot) const {
        return dataDir / ("Veltranix_Main_" + std::to_string(slot) + ".dat");
    }

    // The game from its first scene until the main page shows.
    void Start() {
        // Both settings are made before the runtime exists, so the first scene already loads from
        // the test's folder and without a window.
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Application::SetHeadless(true);
        // A new capture per launch: counts and searches in the log after a second Start cover that
        // launch alone.
        log = std::make_unique<engine::LogCapture>();
        audio = std::make_unique<engine::AudioLayer>();
        runtime = std::make_unique<engine::Runtime>();
        runtime->SetContent(&content);
        runtime->LoadScene("InitialLoad");
        // Looks before each step, so the game is left in the very frame the page first shows, or
        // after 40 s at the latest.
        for (int frame = 0; frame < 30 * 40 && !Showing("Home"); ++frame) runtime->Step(kFrame);
        ASSERT_TRUE(Showing("Home")) << "the main page never showed";
    }
    // Does nothing when no game runs, so a test may call it and the destructor may call it again.
    // The quit message goes out while the runtime is whole; the runtime then goes before the audio
    // it played on. The log stays readable until the next Start.
    void Stop() {
        if (!runtime) return;
        runtime->SendApplicationQuit();
        runtime.reset();
        audio.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(kFrame);
    }
    // False as long as there is no screen manager, which lets Start poll it from before the first
    // step.
    static bool Showing(const std::string& screen) {
        UIScreenManager* screens = UIScreenManager::Instance();
        return screens && screens->IsScreenActive(screen);
    }
    static engine::GameObject* Object(const std::string& name) { return engine::GameObject::Find(name); }
    // A missing object and one switched off, itself or through a parent, both give false; the
    // result does not tell the two apart.
    static bool Shown(const std::string& name) {
        engine::GameObject* object = Object(name);
        return object && object->IsActiveInHierarchy();
    }
    // Calls the button's click directly, with no pointer or input involved, then runs three frames
    // (0.1 s) for the game to react. It does not look whether the button is visible or enabled;
    // tests that care check that themselves.
    void Click(const std::string& name) {
        engine::GameObject* object = Object(name);
        ASSERT_NE(object, nullptr) << name;
        UISelectable* button = object->GetComponent<UISelectable>();
        ASSERT_NE(button, nullptr) << name;
        button->DoOnClick();
        Frames(3);
    }
    // Null when the screen's object or its component is not found, which Entry passes on as a null
    // entry.
    static SlotSelectScreen* Slots() {
        engine::GameObject* object = Object("SlotSelect");
        return object ? object->GetComponent<SlotSelectScreen>() : nullptr;
    }
    // Entries count from 0, in line with the slot numbers of the files. An index past the end
    // gives null, so ChooseEntry can fail with a message instead of reading beyond the list.
    static SaveSlotDisplay* Entry(int i) {
        SlotSelectScreen* slots = Slots();
        return slots && i < static_cast<int>(slots->GetEntries().size()) ? slots->GetEntries()[i].Get() : nullptr;
    }
    // Same direct click and three frames as Click, but by position, since the entries are reached
    // through the slot screen and not by object name.
    void ChooseEntry(int i) {
        SaveSlotDisplay* entry = Entry(i);
        ASSERT_NE(entry, nullptr);
        entry->GetButton()->DoOnClick();
        Frames(3);
    }
    // The popup on top, answered.
    void Answer(bool yes) {
        // The last popup found is taken as the one on top.
        std::vector<StandardConfirmPopup*> popups;
        runtime->FindObjectsOfType<StandardConfirmPopup>(popups, false);
        ASSERT_FALSE(popups.empty()) << "no popup to answer";
        if (yes)
            popups.back()->DoYes();
        else
            popups.back()->DoNo();
        // Ten frames, a third of a second, let the popup close and whatever its answer starts get
        // under way before the test looks.
        Frames(10);
    }
    // Counts the showings logged since Start, not the popups open now, so answering one does not
    // lower it. Tests therefore take the count before a step and compare it with the count after.
    size_t PopupsShown() const {
        size_t n = 0;
        for (const engine::LogLine& line : log->GetLines())
            if (line.message.rfind("[POPUP] Shown: StandardPopup", 0) == 0) ++n;
        return n;
    }
    // Frames until the loaded scene is `scene`.
    bool WaitForScene(const std::string& scene, int frames = 30 * 60) {
        // Takes no step when the scene is already the wanted one. The default limit is 1800 steps,
        // a minute of game time.
        for (int i = 0; i < frames && SceneName() != scene; ++i) runtime->Step(kFrame);
        // Asked once more because the scene may arrive in the last step allowed.
        return SceneName() == scene;
    }
    // Empty while no scene is active, so comparing names needs no null check.
    std::string SceneName() const {
        engine::Scene* scene = runtime->GetActiveScene();
        return scene ? scene->GetName() : std::string();
    }
    // Covers the whole launch from its first scene, so a check at a test's end also catches errors
    // of the start-up.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log->GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
    // The audio events posted after the last "RESET_INTRO_MUSIC" that belong to the menu music.
    std::vector<std::string> MenuMusicEvents() const {
        // The search runs backwards over this list and base() turns its result into a forward
        // position just after the last reset. For RESET, A, RESET, B, C the walk starts at B. With
        // no reset in the list it starts at the beginning and takes in everything.
        std::vector<std::string> names = audio->GetPostedEventNames();
        auto reset = std::find(names.rbegin(), names.rend(), "RESET_INTRO_MUSIC");
        std::vector<std::string> after;
        for (auto it = reset.base(); it != names.end(); ++it)
            if (it->rfind("MAINMENU_MUSIC", 0) == 0 || it->rfind("LOADING_DRONE", 0) == 0) after.push_back(*it);
        return after;
    }

    std::filesystem::path dataDir;
    // One library serves all launches of a test. The runtime is given its address, so it is
    // declared ahead of the runtime and outlives it.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::AudioLayer> audio;
    // Declared last and so destroyed first, ahead of the audio, log and content it works with.
    std::unique_ptr<engine::Runtime> runtime;
};

// The folder is empty here, so what is checked is what the game makes up by itself: its campaign,
// system data, crew and ship picture.
TEST_F(MainMenu, AFirstStartOpensTheMainCampaignWithItsMusicAndAStatueCrewOfTheClassicRoles) {
    Start();
    EXPECT_EQ(PopupsShown(), 0u);
    GameMode* mode = campaign_context::CurrentMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetIdentifierName(), "GameMode_MainCampaign");
    EXPECT_EQ(MenuMusicEvents(), (std::vector<std::string>{"MAINMENU_MUSIC_BAD", "LOADING_DRONE_STOP"}));
    SystemData* system = SaveTypeAccess::CurrentSystemData(true);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetStatueCrew().size(), mode->GetRequiredRoles(0).size());
    // Without this, no crew for no roles would satisfy the size comparison above.
    EXPECT_FALSE(mode->GetRequiredRoles(0).empty());
    // No ship played yet: a fresh one's portrait on the hologram surface.
    auto* environment = Object("MenuFlow")->GetComponent<MainMenuSetUpEnvironment>();
    ASSERT_EQ(environment->m_hologramRenderers.size(), 1u);
    ASSERT_NE(environment->m_activeTexture, nullptr);
    engine::Renderer* hologram = environment->m_hologramRenderers[0].Get();
    ASSERT_NE(hologram, nullptr);
    EXPECT_NE(hologram->GetMaterial()->GetMainTexture(), nullptr);
    // Compares addresses: the surface must show the very texture the environment holds, not one
    // that merely looks alike.
    EXPECT_EQ(hologram->GetMaterial()->GetMainTexture(), environment->m_activeTexture->GetTexture());
    // No save anywhere: no Continue; Play and the skip-tutorial button are there.
    EXPECT_FALSE(Shown("ContinueButton"));
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("SkipTutorialButton"));
    // The system file is already written by the time the main page shows, without any option being
    // changed.
    EXPECT_TRUE(std::filesystem::exists(dataDir / kSystemFile));
    // The scene's sky: the deep-space dome turned by its rotation, drawn inside the camera's short
    // far clip, and the camera cleared to the fog colour around it.
    ASSERT_NE(Object("Environment"), nullptr);
    engine::Transform* skyNode = Object("Environment")->GetTransform().Find("Sky");
    ASSERT_NE(skyNode, nullptr);
    engine::GameObject* sky = &skyNode->GetGameObject();
    ASSERT_TRUE(sky->IsActiveInHierarchy());
    auto* dome = sky->GetComponent<engine::Skybox>();
    ASSERT_TRUE(dome && dome->GetMesh());
    const engine::Camera* camera = Object("DressingCamera")->GetComponent<engine::Camera>();
    // The first column of the matrix is where the dome's x axis ends up. Turning does not change
    // its length, so the length is the dome's scale, whatever its rotation.
    const engine::Vector4 scale = dome->GetLocalToWorldFor(*camera).GetColumn(0);
    EXPECT_NEAR(std::sqrt(scale.x * scale.x + scale.y * scale.y + scale.z * scale.z), 90.0f, 0.01f);
    EXPECT_NEAR(sky->GetTransform().GetRotation().EulerAngles().y, 120.0f, 0.01f);
    EXPECT_EQ(camera->GetBackgroundColor(), (engine::Color{0.01f, 0.01f, 0.03f, 1}));
    // The message after << is evaluated only when the check fails, and then the list has an entry,
    // so front() is never called on an empty one.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Behind the statues of the main campaign's dressing, ranks of crew march across, walking, and a
// rank that reaches the loop point starts again at the start point.
TEST_F(MainMenu, TheMarchingRanksWalkAcrossBehindTheStatuesAndStartAgainAtTheirStart) {
    Start();
    engine::GameObject* object = Object("Ranks");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsActiveInHierarchy()) << "the main campaign's dressing shows the ranks";
    auto* ranks = object->GetComponent<NpcMarchingRankAnimator>();
    ASSERT_NE(ranks, nullptr);
    ASSERT_EQ(ranks->m_rankRoots.size(), 3u);
    // Reads the position afresh at each call, so the same expression serves before and after the
    // frames in between.
    auto z = [&](size_t i) { return ranks->m_rankRoots[i].Get()->GetTransform().GetLocalPosition().z; };
    const float startZ = ranks->m_startPos.Get()->GetTransform().GetLocalPosition().z;
    const float loopZ = ranks->m_loopPos.Get()->GetTransform().GetLocalPosition().z;
    const float first = z(0);
    // Thirty frames are one second, so the distance covered equals the speed in units per second.
    // The tolerance below allows for a few frames more or less of movement.
    Frames(30);
    EXPECT_NEAR(z(0) - first, ranks->m_marchSpeed, 0.15f) << "a second's march";
    std::vector<engine::Animator*> marchers;
    ranks->m_rankRoots[0].Get()->GetComponentsInChildren(marchers, false);
    ASSERT_FALSE(marchers.empty());
    for (engine::Animator* marcher : marchers) EXPECT_EQ(marcher->GetCurrentStateName(), "Walk");
    // The last rank reaches the loop point and is back at the start, marching on from there.
    const int toLoop = static_cast<int>((loopZ - z(2)) / ranks->m_marchSpeed * 30) + 2;
    // Distance over speed gives seconds, times 30 gives frames. With 6 units left at 1.5 a second
    // that is 4 s, or 120 frames; the two added make up for the fraction cut off and carry the
    // rank over the loop point.
    Frames(toLoop);
    // Together with the next check this puts the rank less than one unit past the start: it has
    // been set back and has only just marched on.
    EXPECT_LT(z(2), startZ + 1.0f);
    EXPECT_GE(z(2), startZ);
    EXPECT_LT(z(0), loopZ);
}

// The hand-over to the main page reads the profile's painted liveries again: a picture written to
// a livery slot's file since the start-up is in memory once the menu shows after a return to it.
TEST_F(MainMenu, TheHandOverReadsThePaintedLiveriesAgain) {
    Start();
    CustomLiveryTextures* liveries = CustomLiveryTextures::Instance();
    ASSERT_NE(liveries, nullptr);
    ASSERT_FALSE(liveries->m_liveryClasses.empty());
    // A reference into the liveries' own list. It is used again after the menu is reloaded, so the
    // test counts on the liveries object living through the scene change.
    const CustomLiveryTextures::CustomLiveryClass& type = liveries->m_liveryClasses[0];
    ASSERT_GT(type.m_numLiveriesOfType, 0);
    const engine::Texture* before = liveries->GetCustomLivery(type.m_customRef, 0);
    ASSERT_NE(before, nullptr);
    // The first byte of the picture is enough to tell the two states apart: 0 for the blank, 150
    // for the picture written below.
    EXPECT_EQ(before->GetPixels()[0], 0) << "no picture painted yet: the blank";
    // A picture of exactly the size this livery type asks for, four bytes to a pixel, each byte
    // 150.
    const auto png = engine::PngWriter::Encode(type.m_x, type.m_y,
                                               std::vector<uint8_t>(static_cast<size_t>(type.m_x * type.m_y) * 4, 150));
    ASSERT_TRUE(png.has_value());
    WriteFile(dataDir / CustomLiveryTextures::FileName(type.m_filenameFormat, 0),
              std::string(png->begin(), png->end()));
    // The new menu has an object of the same name, so a lookup by name could not tell when the old
    // one is gone. The handle turns null once its object is destroyed.
    engine::Handle<engine::GameObject> oldMenu(Object("MenuFlow"));
    GameSceneLoader::Instance()->LoadToScene("MainMenu");
    // The old menu must go first. Its main page is still showing now, so waiting for "Home" alone
    // would end at once, before anything had been read again.
    for (int frame = 0; frame < 30 * 20 && oldMenu.Get(); ++frame) Frames(1);
    ASSERT_EQ(oldMenu.Get(), nullptr) << "the menu scene was loaded again";
    for (int frame = 0; frame < 30 * 20 && !Showing("Home"); ++frame) Frames(1);
    ASSERT_TRUE(Showing("Home"));
    const engine::Texture* after = liveries->GetCustomLivery(type.m_customRef, 0);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetPixels()[0], 150);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MainMenu, MutedMusicOrNoVolumeOnlyStopsTheDroneSlowly) {
    Start();
    SystemData* system = SaveTypeAccess::CurrentSystemData(true);
    engine::GameObject* flow = Object("MenuFlow");
    ASSERT_TRUE(system && flow);
    auto* environment = flow->GetComponent<MainMenuSetUpEnvironment>();
    // The two stored options and the events that must follow the last reset of the music, in
    // order.
    struct Case {
        bool musicOn;
        float volume;
        std::vector<std::string> events;
    };
    // Either option alone is enough to keep the music off. The last case has both on, which shows
    // that the earlier ones leave nothing behind that keeps it silent.
    for (const Case& c : {Case{false, 0.9f, {"LOADING_DRONE_STOP_SLOW"}}, Case{true, 0.0f, {"LOADING_DRONE_STOP_SLOW"}},
                          Case{true, 0.5f, {"MAINMENU_MUSIC_BAD", "LOADING_DRONE_STOP"}}}) {
        system->SetMusic(c.musicOn);
        system->SetMusicVolume(c.volume);
        // Runs the menu's set-up again on the changed options without a new launch.
        // MenuMusicEvents looks past the last reset only, so each case is compared with its own
        // events and not with those before it.
        environment->SetFromSave();
        EXPECT_EQ(MenuMusicEvents(), c.events) << c.musicOn << " " << c.volume;
    }
}

TEST_F(MainMenu, TheStatueFiguresShowAsManyCrewAsThereAreAndNoMore) {
    Start();
    std::vector<MainMenuCrewHolograms*> found;
    runtime->FindObjectsOfType<MainMenuCrewHolograms>(found, true);
    ASSERT_EQ(found.size(), 1u);
    MainMenuCrewHolograms& holograms = *found.front();
    const size_t figures = holograms.m_crewGraphics.size();
    // At least two are needed so that one fewer than all is still a crew of someone, distinct from
    // the empty crew tried last.
    ASSERT_GE(figures, 2u);
    EXPECT_TRUE(holograms.GetGameObject().IsActiveInHierarchy()) << "dressed when the menu is ready";
    CrewRoleTypeDataBase* role = campaign_context::CurrentMode()->GetRequiredRoles(0).front();
    auto shownFigures = [&] {
        size_t n = 0;
        // Adds one for each active figure, as true counts as 1.
        for (const auto& figure : holograms.m_crewGraphics) n += figure.Get()->GetGameObject().IsActiveInHierarchy();
        return n;
    };
    // The same figures are dressed three times with ever smaller crews, so a figure shown earlier
    // has to be hidden again. With four figures the crews are 6, 3 and 0, and 4, 3 and 0 figures
    // must show.
    for (size_t crewSize : {figures + 2, figures - 1, size_t{0}}) {
        CrewList crew;
        for (size_t i = 0; i < crewSize; ++i) crew.push_back(CrewMemberData::NormalToUltraRare(*role, false));
        holograms.SetUp(crew);
        EXPECT_EQ(shownFigures(), std::min(crewSize, figures)) << crewSize << " crew";
    }
}

// Every outcome of the system file's load: only the old development build's file asks the player.
TEST_F(MainMenu, TheHoldingScreenHandsOverForEveryOutcomeButTheOldDevelopmentFile) {
    Start();
    std::vector<NoUserHoldingScreen*> found;
    runtime->FindObjectsOfType<NoUserHoldingScreen>(found, true);
    ASSERT_EQ(found.size(), 1u);
    NoUserHoldingScreen* holding = found.front();
    using E = NoUserHoldingScreen::LoadError;
    using S = NoUserHoldingScreen::CurrentState;
    // One screen goes through all outcomes in turn. The outcome that asks comes last, as it leaves
    // the screen waiting in its error state until it is answered.
    for (E outcome : {E::NoError, E::FileNotFound, E::FileCorrupt, E::FileIsTooNew, E::FileIsOldDevBuild}) {
        const size_t popups = PopupsShown();
        // The outcome is handed in directly, so no file has to be prepared for each kind of
        // failure.
        holding->HandleLoadOutcome(outcome);
        Frames(2);
        const bool asks = outcome == E::FileIsOldDevBuild;
        // The difference counts the popups of this outcome alone, since the log's total keeps
        // growing over the loop.
        EXPECT_EQ(PopupsShown() - popups, asks ? 1u : 0u) << static_cast<int>(outcome);
        EXPECT_EQ(holding->GetState(), asks ? S::Error : S::DLCPackLoad) << static_cast<int>(outcome);
        if (asks) {
            // Answering yes must take the screen out of its error state to the one the other
            // outcomes reach by themselves.
            Answer(true);
            EXPECT_EQ(holding->GetState(), S::DLCPackLoad) << "the OK makes new data and hands over";
        }
    }
}

// Storage that holds nothing and is ready only when told (a platform whose user has not signed in).
class StorageReadyWhenTold final : public OstervaineCommon::FileSystemBase {
public:
    bool IsSupportedOnPlatform() override { return true; }
    // Reports no file, and the two reads below return nothing, so a load from this storage finds
    // no saved data.
    bool Exists(const std::string&) override { return false; }
    std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string&) override { return std::nullopt; }
    // Writes are accepted and dropped; what the game stores here cannot be read back.
    void WriteAllBytes(const std::string&, const std::vector<uint8_t>&) override {}
    std::optional<std::string> ReadAllText(const std::string&) override { return std::nullopt; }
    void WriteAllText(const std::string&, const std::string&) override {}
    bool IsReady() override { return m_ready; }
    // Public so that the test can switch it between two steps; it starts as not ready.
    bool m_ready = false;
};

// The holding screen on its own: it waits for the storage however long it takes, and hands over
// in the frame the storage is ready.
TEST(MainMenuHoldingScreen, WaitsForAStorageThatIsNeverReadyAndGoesOnOnceItIs) {
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::GameObject* storage = runtime.CreateGameObject("FileSystem");
    // Inactive until both components are added and the back end is handed over, so the file system
    // does not become active without its storage.
    storage->SetActive(false);
    auto* backEnd = storage->AddComponent<StorageReadyWhenTold>();
    storage->AddComponent<OstervaineCommon::FileSystem>()->SetFileSystems({backEnd});
    storage->SetActive(true);
    auto* holding = runtime.CreateGameObject("Holding")->AddComponent<NoUserHoldingScreen>();
    using S = NoUserHoldingScreen::CurrentState;

    // 1800 steps, a minute of game time. A time limit on the wait shorter than that would show as
    // another state.
    for (int frame = 0; frame < 30 * 60; ++frame) runtime.Step(1.0 / 30);
    EXPECT_EQ(holding->GetState(), S::WaitForSignIn) << "a minute on, still waiting";

    backEnd->m_ready = true;
    // Exactly one step: loading and handing over must both happen in it, with no frame lost
    // between them.
    runtime.Step(1.0 / 30);
    EXPECT_EQ(holding->GetState(), S::Loaded) << "loaded and handed over in the frame the storage is ready";
}

TEST_F(MainMenu, AnUnknownLastPlayedModeKeepsTheCurrentOneAndAStoredOneIsTaken) {
    // The name fits no mode of the game; the version is the one this build writes itself, so the
    // name is the one thing out of the ordinary.
    WriteFile(dataDir / kSystemFile, R"({"m_versionNumberSaveGame":13100,"m_getLastPlayedDLC":"GameMode_Nowhere"})");
    Start();
    EXPECT_EQ(campaign_context::CurrentMode()->GetIdentifierName(), "GameMode_MainCampaign");
    // The first game ends before the file is replaced, so it cannot write its own data over the
    // new text.
    Stop();
    WriteFile(dataDir / kSystemFile, R"({"m_versionNumberSaveGame":13100,"m_getLastPlayedDLC":"GameMode_DLC1"})");
    Start();
    EXPECT_EQ(campaign_context::CurrentMode()->GetIdentifierName(), "GameMode_DLC1");
}

TEST_F(MainMenu, ANewerBuildsSystemFileIsSetAsideUnchangedAndToldOnlyOnce) {
    // A higher version than this build's, one field this build knows and one it does not. The
    // known one must carry over, and the unknown one must survive in the copy set aside.
    const std::string newer = R"({"m_versionNumberSaveGame":50000,"m_musicVolume":0.25,"m_futureField":[1,2,3]})";
    WriteFile(dataDir / kSystemFile, newer);
    Start();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "kept as"));
    // Compared as raw text, so even a rewrite with the same values in another layout would fail.
    EXPECT_EQ(ReadFile(dataDir / (std::string(kSystemFile) + ".newer")), newer);
    EXPECT_NE(ReadFile(dataDir / kSystemFile).find("13100"), std::string::npos) << "this build's data beside it";
    EXPECT_NEAR(SaveTypeAccess::CurrentSystemData(true)->GetMusicVolume(), 0.25f, 1e-6f) << "its options kept";
    Stop();
    // The second launch finds this build's own file in place and has nothing to warn of. The log
    // is new as well, so the first launch's warning is not found here.
    Start();
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "newer build"));
    EXPECT_EQ(ReadFile(dataDir / (std::string(kSystemFile) + ".newer")), newer);
}

TEST_F(MainMenu, PlayInAnEmptySlotGoesStraightToTheFirstOfferedMissionAtSeedZero) {
    Start();
    Click("PlayButton");
    ASSERT_TRUE(Showing("SlotSelect"));
    ASSERT_EQ(Slots()->GetEntries().size(), 3u);
    // Exactly one entry is the default; the comparison fails both for a missing default on entry 0
    // and for one on any other.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i)->GetButton()->IsDefault(), i == 0) << "the first empty slot";
    ChooseEntry(0);
    // Looked at three frames after the choice: the mission is already set as the current one,
    // before the wait for its scene begins.
    const CurrentGameState::CurrentMissionInfo* mission = CurrentGameState::Instance()->GetCurrentMissionData();
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(mission->m_campaignMissionData, nullptr);
    EXPECT_EQ(mission->m_campaignMissionData->GetIdentifierName(), "C01_M01");
    EXPECT_EQ(mission->m_seed, 0);
    EXPECT_EQ(CurrentGameState::Instance()->GetModeHint(), CurrentGameState::ModeHint::InMission);
    EXPECT_TRUE(std::filesystem::exists(SlotFile(0)));
    EXPECT_TRUE(WaitForScene("InGameMission"));
}

TEST_F(MainMenu, SkippingTheTutorialWritesItsGrantsAtOnceAndOpensTheHomeBase) {
    Start();
    // Kept to work out the expected sums from the mode's own starting values instead of fixed
    // totals.
    GameMode* mode = campaign_context::CurrentMode();
    Click("SkipTutorialButton");
    ASSERT_TRUE(Showing("SlotSelect"));
    // The second slot, not the default one, so the grants must go to the slot that was chosen.
    ChooseEntry(1);
    // The file as a quit right now would leave it.
    const nlohmann::json save = nlohmann::json::parse(ReadFile(SlotFile(1)));
    const auto done = save.at("m_completedMissions").get<std::vector<std::string>>();
    EXPECT_EQ(done, (std::vector<std::string>{"C01_M01", "C01_M02"}));
    // The grant comes on top of the campaign's starting money. A start of 1000 credits and no
    // research gives 3000 and 1000.
    EXPECT_EQ(save.at("m_creditsCurrency").get<int>(), mode->GetStartingCredits() + 2000);
    EXPECT_EQ(save.at("m_researchCurrency").get<int>(), mode->GetStartingResearch() + 1000);
    // Lists are compared in order, here as for the missions, so the same tutorials stored in
    // another order would fail.
    EXPECT_EQ(save.at("m_completedExtraTutorials").get<std::vector<std::string>>(),
              (std::vector<std::string>{"Tutorial3", "CrewGearTraining", "CrewGearTutorial", "RecruitmentTutorial",
                                        "ShipUpgradeTutorial"}));
    EXPECT_TRUE(log->Contains("[MENU] Route: the home base"));
    EXPECT_TRUE(WaitForScene("InGameBase"));
}

TEST_F(MainMenu, ADeclinedOverwriteLeavesTheSlotsFileAsItWas) {
    // Made before Start, so the game finds the slot taken from its first look at the folder.
    NewCampaign(0);
    const std::string before = ReadFile(SlotFile(0));
    Start();
    Click("PlayButton");
    EXPECT_FALSE(Entry(0)->GetButton()->IsDefault()) << "an occupied slot is not the new game's default";
    EXPECT_TRUE(Entry(1)->GetButton()->IsDefault());
    const size_t popups = PopupsShown();
    ChooseEntry(0);
    EXPECT_EQ(PopupsShown(), popups + 1) << "asked first";
    Answer(false);
    // Another second of play, so a write that came late would still be seen by the comparison.
    Frames(30);
    EXPECT_EQ(ReadFile(SlotFile(0)), before);
    EXPECT_TRUE(Showing("SlotSelect"));
}

TEST_F(MainMenu, ContinueOffersTheLatestSaveAndEqualTimesKeepTheEarlierSlot) {
    // The first is the oldest and the other two are equal, so the latest time alone does not
    // decide: the tie between slots 1 and 2 must go to 1.
    const char* times[] = {"2024-03-05T14:07:09+00:00", "2025-06-01T10:00:00+00:00", "2025-06-01T10:00:00+00:00"};
    for (int slot = 0; slot < 3; ++slot)
        NewCampaign(slot, [&](nlohmann::json& save) { save["m_saveTime"] = times[slot]; });
    Start();
    ASSERT_TRUE(Shown("ContinueButton"));
    Click("ContinueButton");
    ASSERT_TRUE(Showing("SlotSelect"));
    // Checks all three, so a second default on the tied slot would fail too.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i)->GetButton()->IsDefault(), i == 1) << i;
}

TEST_F(MainMenu, ACorruptSlotCannotBeLoadedAndIsSetAsideWhenANewGameTakesIt) {
    // Not JSON at all, so the slot has a file but no record to read.
    WriteFile(SlotFile(0), "{ not a save");
    Start();
    // Whether Continue is offered depends on a slot's file being there, not on its being readable.
    EXPECT_TRUE(Shown("ContinueButton")) << "the slot's file is there";
    Click("ContinueButton");
    EXPECT_FALSE(Entry(0)->GetButton()->IsInteractionEnabled());
    // Back to the main page, then in again through Play: the entry that Continue refuses can be
    // chosen for a new game, once the question about overwriting is answered.
    Click("BackButton");
    Click("PlayButton");
    ChooseEntry(0);
    Answer(true);
    EXPECT_NE(ReadFile(SlotFile(0)), "{ not a save");
    bool keptAside = false;
    // Looks through the folder by content, so the test does not depend on the name the old file is
    // kept under.
    for (const auto& file : std::filesystem::directory_iterator(dataDir))
        keptAside |= ReadFile(file.path()) == "{ not a save";
    EXPECT_TRUE(keptAside) << "the unreadable file is kept beside the new one";
}

// Continue's entries: a readable save shows its slot's picture, or the default picture when the
// slot's picture file is missing or does not read; an empty slot shows none.
TEST_F(MainMenu, ASavedSlotsEntryShowsItsPictureOrTheDefaultOne) {
    for (int slot = 0; slot < 3; ++slot) NewCampaign(slot);
    // Three saves were made and the last is taken away, which leaves slot 2 empty beside two
    // readable ones.
    std::filesystem::remove(SlotFile(2));
    // 32 by 16 pixels with four bytes each, 2048 bytes. The width of 32 later tells this picture
    // from the default one, which is 256 wide.
    const std::vector<uint8_t> pixels(32 * 16 * 4, 200);
    ASSERT_TRUE(engine::PngWriter::Write(dataDir / "Veltranix_ShipAndCrewPhoto_0.png", 32, 16, pixels));
    // Starts like a PNG file but goes on as plain text, so the file is present and fails when it
    // is decoded.
    WriteFile(dataDir / "Veltranix_ShipAndCrewPhoto_1.png", "\x89PNG not really");
    Start();
    Click("ContinueButton");
    ASSERT_TRUE(Showing("SlotSelect"));
    // Gives null both without a surface and with a hidden one, so null means that no picture is to
    // be seen.
    auto picture = [](int i) -> const engine::Texture* {
        engine::Renderer* surface = Entry(i)->GetPicture();
        if (!surface || !surface->GetGameObject().IsActiveInHierarchy()) return nullptr;
        return surface->GetMaterial()->GetMainTexture();
    };
    ASSERT_NE(picture(0), nullptr);
    EXPECT_EQ(picture(0)->GetWidth(), 32) << "the slot's own picture";
    ASSERT_NE(picture(1), nullptr) << "an unreadable picture shows the default";
    EXPECT_EQ(picture(1)->GetWidth(), 256);
    EXPECT_EQ(picture(2), nullptr) << "an empty slot has no picture";
}

TEST_F(MainMenu, ACompletedCampaignShowsTheCompletionPopupBeforeTheHomeBase) {
    // Two plain strings in braces become a JSON array, the form this field has in a save. The
    // second mission is what makes the campaign count as completed here.
    NewCampaign(0, [](nlohmann::json& save) { save["m_completedMissions"] = {"C01_M01", "C04_M01"}; });
    Start();
    Click("ContinueButton");
    EXPECT_TRUE(Entry(0)->GetButton()->IsDefault());
    const size_t popups = PopupsShown();
    ChooseEntry(0);
    EXPECT_EQ(PopupsShown(), popups + 1);
    EXPECT_TRUE(log->Contains("[MENU] Route: completion popup, then the home base"));
    // The choice alone must not load the base; that happens after the popup is answered below.
    EXPECT_NE(SceneName(), "InGameBase") << "the base waits for the popup";
    Answer(true);
    EXPECT_TRUE(WaitForScene("InGameBase"));
}

TEST_F(MainMenu, SwitchingTheCampaignStoresTheModeAtOnceAndItsNewGameWarnsOfNoTutorial) {
    // A save of the main campaign, so that Continue is there before the switch and its going away
    // afterwards comes from the switch.
    NewCampaign(0);
    Start();
    EXPECT_TRUE(Shown("ContinueButton"));
    Click("DLC1CampaignButton");
    EXPECT_EQ(campaign_context::CurrentMode()->GetIdentifierName(), "GameMode_DLC1");
    EXPECT_NE(ReadFile(dataDir / kSystemFile).find("GameMode_DLC1"), std::string::npos) << "stored at once";
    Frames(40);  // the fade and the dressing
    ASSERT_TRUE(Showing("Home"));
    EXPECT_FALSE(Shown("ContinueButton")) << "no save of the other campaign";
    const size_t popups = PopupsShown();
    Click("PlayButton");
    // The warning comes in place of the slot screen, which opens only after the answer.
    EXPECT_EQ(PopupsShown(), popups + 1);
    EXPECT_FALSE(Showing("SlotSelect"));
    Answer(true);
    EXPECT_TRUE(Showing("SlotSelect"));
}

TEST_F(MainMenu, TheDownloadableCampaignShinesUntilOneOfItsSlotsHoldsASave) {
    NewCampaign(0);  // a main campaign save does not count
    Start();
    EXPECT_TRUE(Shown("Sheen"));
    Stop();
    // The file's name decides which campaign it belongs to, so a copy of the main campaign's save
    // does for the other one. It goes into the last slot, which shows that more than the first
    // slot is looked at.
    std::filesystem::copy_file(SlotFile(0), dataDir / "Veltranix_DLC1_2.dat");
    Start();
    EXPECT_FALSE(Shown("Sheen"));
}

TEST_F(MainMenu, ACompletedGamesChallengePopupShowsOncePerProfile) {
    // A finished game with no note that its popup was shown, which is the state that brings the
    // popup up.
    WriteFile(dataDir / kSystemFile, R"({"m_versionNumberSaveGame":13100,"m_hasCompletedGame":true})");
    Start();
    Frames(5);
    EXPECT_EQ(PopupsShown(), 1u);
    // The note is set while the popup is still open, so it does not depend on the answer.
    EXPECT_TRUE(SaveTypeAccess::CurrentSystemData(true)->HasAlertedChallenge());
    Answer(true);
    Frames(5);
    // Still 1 as the count does not fall when a popup closes; a second showing would make it 2.
    EXPECT_EQ(PopupsShown(), 1u);
    Stop();
    Start();
    Frames(5);
    EXPECT_EQ(PopupsShown(), 0u) << "stored with the system data";
}

TEST_F(MainMenu, TheLanguagePageSwitchesOnlyOnConfirmingAnotherLanguage) {
    Start();
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    ASSERT_NE(catalogue, nullptr);
    // A copy of the text, not the pointer, so it still holds the first language after the switch.
    const std::string before = *catalogue->GetCurrentlyLoadedLanguageToken();
    int changes = 0;
    // Counts the switches themselves, which catches a reload of the same language that a
    // comparison of tokens would miss.
    catalogue->OnLanguageChanged.Subscribe([&] { ++changes; });
    Click("LanguageButton");
    ASSERT_TRUE(Showing("Language"));
    auto* page = Object("Language")->GetComponent<ChangeLanguageScreen>();
    ASSERT_EQ(page->GetButtons().size(), 2u);
    EXPECT_EQ(page->GetPreviewedToken(), before);
    Click("ConfirmButton");
    // The page opened with the current language previewed, so confirming it closes the page and
    // changes nothing.
    EXPECT_EQ(changes, 0) << "the active language is not switched again";
    EXPECT_TRUE(Showing("Home"));

    // The page offers two languages, so whichever is not active is the other one.
    const std::string other = before == "en" ? "ja" : "en";
    Click("LanguageButton");
    for (const auto& pairing : page->GetButtons())
        if (pairing.m_forLanguage.m_token == other) pairing.m_twoStateButton.Get()->DoOnClick();
    EXPECT_EQ(page->GetPreviewedToken(), other);
    // Leaves the page without confirming. This is a direct call, not a Click, so the frames after
    // it have to be run here.
    page->HideChangeLanguageScreen();
    Frames(3);
    EXPECT_EQ(*catalogue->GetCurrentlyLoadedLanguageToken(), before) << "back keeps it";
    EXPECT_EQ(changes, 0);

    Click("LanguageButton");
    // The preview left behind by the abandoned visit is dropped when the page opens again.
    EXPECT_EQ(page->GetPreviewedToken(), before) << "the page opens on the current language again";
    EXPECT_EQ(page->GetButtons().size(), 2u) << "its buttons made once";
    for (const auto& pairing : page->GetButtons())
        if (pairing.m_forLanguage.m_token == other) pairing.m_twoStateButton.Get()->DoOnClick();
    Click("ConfirmButton");
    EXPECT_EQ(*catalogue->GetCurrentlyLoadedLanguageToken(), other);
    // One switch over three visits: neither the confirmed current language nor the abandoned
    // preview counted.
    EXPECT_EQ(changes, 1);
}

// The Credits button shows the roll of the shipped credits; the end of the roll, or a 4 s hold of
// Start (a shorter one starts again), brings the menu back once, and the completion is reported once.
TEST_F(MainMenu, TheCreditsRollRunsToItsEndOrAHeldStartAndReturnsToTheMenu) {
    Start();
    Click("CreditsButton");
    ASSERT_TRUE(Showing("Credits"));
    // Handles, because the return to the menu can destroy these objects while the test still holds
    // on to them.
    engine::Handle<CreditsPopulator> roll(Object("Credits")->GetComponentInChildren<CreditsPopulator>());
    engine::Handle<CreditsScreen> screen(Object("Credits")->GetComponent<CreditsScreen>());
    engine::Handle<CreditsSkip> skip(Object("Credits")->GetComponentInChildren<CreditsSkip>());
    ASSERT_TRUE(roll.Get() && screen.Get() && skip.Get());
    // The expected number of lines comes from the shipped file itself, so editing the credits does
    // not break the test.
    const nlohmann::json main =
        nlohmann::json::parse(ReadFile(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "credits/Credits_Main.json"));
    EXPECT_EQ(roll.Get()->GetLines().size(), main.at("fields").at("m_allCredits").size())
        << "every line of the main chunk and none of the demo build's";
    EXPECT_EQ(testing_support::FirstOverlap(roll.Get()->GetLines()), "") << "the lines lie clear of each other";
    EXPECT_TRUE(Errors().empty()) << "the shipped sounds hold the credits' music group: " << Errors().front();

    for (int i = 0; i < 60; ++i) {  // 2 s of Start, then let go
        // The fixture has no input system, so the held time is fed in by hand, one frame's worth
        // for each step.
        skip.Get()->AddHeld(static_cast<float>(kFrame));
        Frames(1);
    }
    // One step without any held time is enough to put the timer back to 0, although 2 s had been
    // gathered.
    Frames(1);
    EXPECT_FLOAT_EQ(skip.Get()->GetTimer(), 0.0f);
    EXPECT_TRUE(Showing("Credits"));

    // Allows 120 s for the roll and stops at the frame the screen begins to leave, while its
    // handle can still be asked.
    for (int frame = 0; frame < 30 * 120 && !screen.Get()->HasLoaded(); ++frame) Frames(1);
    ASSERT_TRUE(screen.Get() && screen.Get()->HasLoaded()) << "the roll never ended";
    EXPECT_TRUE(roll.Get()->IsDone());
    for (int frame = 0; frame < 30 * 40 && !Showing("Home"); ++frame) Frames(1);
    EXPECT_TRUE(Showing("Home")) << "back at the menu";

    Click("CreditsButton");
    ASSERT_TRUE(Showing("Credits"));
    // Looked up again, as the handles above belong to the first showing and may point at objects
    // already gone.
    engine::Handle<CreditsSkip> again(Object("Credits")->GetComponentInChildren<CreditsSkip>());
    engine::Handle<CreditsScreen> againScreen(Object("Credits")->GetComponent<CreditsScreen>());
    // Each pass adds 1/30 s, so 120 passes make the 4 s; three more allow for rounding and for the
    // step that reacts. The loop ends early once the screen has left.
    for (int i = 0; i < 4 * 30 + 3 && !againScreen.Get()->HasLoaded(); ++i) {
        again.Get()->AddHeld(static_cast<float>(kFrame));
        Frames(1);
    }
    EXPECT_TRUE(againScreen.Get()->HasLoaded()) << "a 4 s hold leaves the roll";
    // The game quits before its event file is read, so what it writes by then is included.
    Stop();

    size_t completions = 0;
    std::ifstream analytics(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        // With exceptions turned off, a line that does not parse gives a value that is not an
        // object and is passed over.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        // The type is tested first because value() throws on anything but an object.
        if (event.is_object() && event.value("event", "") == "Game Completed") {
            ++completions;
            EXPECT_EQ(event.at("properties").value("pageOrScreenName", ""), "credits");
        }
    }
    // One from the roll that ran to its end and one from the held Start; a double report in either
    // way out would raise it.
    EXPECT_EQ(completions, 2u) << "once per showing of the roll";
}

}  // namespace
