// A crew member's line in a window: the ship seen from above, the pilot says a line and its
// bubble shows over the pilot, then goes when the line is over. The shots stay in the temp folder
// ("vx-windowed-speech/") for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/WindowedGame.h"
#include "app/windowed/WindowedShipTestGame.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/crew/speech/Jabberer.h"
#include "game/crew/testing/SpeechTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/ProcessedLanguageData.h"

namespace {

// One captured frame: four bytes a pixel, with the top row of the picture first, which is how
// Changed() reads it.
struct Shot {
    std::vector<uint8_t> rgba;
    int32_t width = 0, height = 0;
};

// Frame() advances the game and hands back the picture, and Changed() counts how far two such
// pictures differ around a point. The test uses the pair to see the bubble appear and go.
class WindowedCrewSpeech : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        folder = engine::TestShotsFolder("vx-windowed-speech");
        std::string error;
        game = StartWindowedShipGame(folder, &error);
        ASSERT_TRUE(game) << error;
    }

    Shot Frame() {
        EXPECT_TRUE(game->Frame(1.0 / 30));
        Shot s;
        // Captured before Present(), while the frame just drawn is still in the back buffer.
        EXPECT_TRUE(game->Capture(s.rgba, s.width, s.height));
        game->Present();
        return s;
    }
    // Pixels within `radius` of a screen point that differ clearly between two shots.
    static int Changed(const Shot& a, const Shot& b, int cx, int cy, int radius) {
        int n = 0;
        // The square is clipped to the picture. The upper bound is excluded, so a radius of 60
        // covers at most 120 by 120 pixels. Only the size of `a` is looked at, so both shots must
        // be equally large.
        for (int y = std::max(cy - radius, 0); y < std::min(cy + radius, a.height); ++y)
            for (int x = std::max(cx - radius, 0); x < std::min(cx + radius, a.width); ++x) {
                // `y` counts up from the bottom like a screen point while the rows run down from
                // the top: at height 720, y = 0 reads row 719.
                const size_t i = (static_cast<size_t>(a.height - 1 - y) * a.width + x) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
                // The channel differences are added up, so 30 in each channel makes 90 and doesn't
                // count, while 31 in each makes 93 and does. Small flickers of light stay below
                // this.
                if (d > 90) ++n;
            }
        return n;
    }

    std::filesystem::path folder;
    std::unique_ptr<::WindowedGame> game;
};

TEST_F(WindowedCrewSpeech, ACrewMembersLineShowsOverThemWhileTheySayIt) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    engine::Runtime& runtime = game->GetRuntime();
    for (int i = 0; i < 10; ++i) Frame();

    CharacterAvatar* pilot = nullptr;
    std::vector<CharacterAvatar*> avatars;
    runtime.FindObjectsOfType(avatars);
    for (CharacterAvatar* a : avatars)
        if (a->GetGameObject().GetName() == "Engineer") pilot = a;
    ASSERT_NE(pilot, nullptr);

    // The speech services of a mission, with the pilot as its one crew member.
    engine::GameObject* speech = runtime.CreateGameObject("CrewSpeech");
    auto* crew = speech->AddComponent<FakeSpeechCrew>();
    auto member = std::make_unique<FakeSpeechCrew::Member>();
    // The record is filled in before the member is moved into the crew's list, because `member` is
    // null after the move.
    member->record = std::make_unique<CrewMemberData>();
    member->record->SetName("Ada", "Pilot");
    crew->m_order.emplace_back(pilot, std::move(member));
    auto* queue = speech->AddComponent<SpeechPrioritiser>();
    speech->AddComponent<Jabberer>();
    auto* catalogue = speech->AddComponent<LanguageCatalogue>();
    // The language data is added before SetLanguage() picks "en", so the chosen language has its
    // texts to hand.
    catalogue->AddLanguageData(runtime.GetContent()->Load<ProcessedLanguageData>("languages/SpeechText.json"));
    catalogue->SetLanguage("en", nullptr);

    // The bubble, its text and the panel refer to one another. They are created and wired inside
    // one batch, so every field below is set by the time the batch ends.
    runtime.BeginCreationBatch();
    engine::GameObject* bubble = runtime.CreateGameObject("SpeechBubble");
    bubble->AddComponent<engine::Renderer>();
    auto* text = bubble->AddComponent<MultiFontTextMesh>();
    text->SetAnchor(4);
    text->SetMaxChars(96);
    text->SetScale({0.03f, 0.03f, 1});
    text->SetFont(runtime.GetContent()->Load<FontGroup>("fonts/MainFontGroup.json"));
    auto* panel = runtime.CreateGameObject("PilotPanel")->AddComponent<CrewMemberDisplayUIPanel>();
    panel->m_relatedCharacter = pilot;
    panel->m_speechTextMesh = text;
    panel->m_speechHierarchy = bubble;
    panel->m_speechOverCharacter = true;
    panel->m_bubbleOffset = {0, 2.0f, 1.2f};  // toward the camera and up the screen
    runtime.EndCreationBatch();

    Frame();
    // The second frame after the set-up serves as the picture without a bubble; the one before it
    // lets the panel settle.
    const Shot quiet = Frame();
    // The bubble was never switched off by the test, so finding it inactive shows that the panel
    // hides it when there is no line.
    EXPECT_FALSE(bubble->GetActiveSelf()) << "no line, no bubble";

    // The request has to be accepted; with a refused one the checks below would be looking for a
    // line that never comes.
    ASSERT_TRUE(queue->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, pilot));
    Frame();
    const Shot speaking = Frame();
    std::string error;
    ASSERT_TRUE(game->WriteScreenshot(folder / "speaking.png", &error)) << error;
    ASSERT_TRUE(panel->GetShownSpeech());
    // The request named only a speech set, so this exact text shows that the line was looked up in
    // the loaded language and handed to the text mesh.
    EXPECT_EQ(text->GetBasicString(), u"An engine's been knocked out!");

    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 atPilot = camera->WorldToScreenPoint(pilot->GetTransform().GetPosition());
    // Taken while the bubble is up. The same point is used again after it has gone, which relies
    // on the camera holding still.
    const engine::Vector3 atBubble = camera->WorldToScreenPoint(bubble->GetTransform().GetPosition());
    EXPECT_GT(atBubble.y, atPilot.y + 10) << "above the pilot on the screen";
    EXPECT_NEAR(atBubble.x, atPilot.x, 4);
    // `ink` is also the yardstick for the two checks that expect no bubble: with 200 changed
    // pixels here, they allow fewer than 20.
    const int ink = Changed(quiet, speaking, int(atBubble.x), int(atBubble.y), 60);
    EXPECT_GT(ink, 150) << "the line's glyphs are drawn over the pilot";
    // A square of the same size 300 pixels lower, to show that the change belongs to the bubble
    // and isn't a change of the whole picture.
    EXPECT_LT(Changed(quiet, speaking, int(atBubble.x), int(atBubble.y) - 300, 60), ink / 10) << "and nowhere else";

    // 160 frames at 1/30 s are about 5.3 s, a little more than the line lasts.
    for (int i = 0; i < 160; ++i) Frame();  // the 5 s of the line
    const Shot after = Frame();
    EXPECT_FALSE(panel->GetShownSpeech());
    EXPECT_FALSE(bubble->GetActiveSelf());
    EXPECT_LT(Changed(quiet, after, int(atBubble.x), int(atBubble.y), 60), ink / 10) << "the bubble is gone";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
