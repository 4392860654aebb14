#include "game/control/topbar/TopBarInfoDisplayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/control/topbar/testing/TopBarTestWorld.h"

namespace {

using topbar_test::TopBarTestWorld;

// Each test gets a fixture and world of its own, so no arrow, mark or pending line carries over
// from one test to the next.
class TopBarDisplayTest : public ::testing::Test {
protected:
    TopBarDisplayTest() {
        pilot = w.AddSpeaker("Pilot", &w.portraitA);
        display = w.speechTemplate->GetComponent<TopBarInfoDisplayer>();
        // The display has to be active for its Update to run and count the pause down.
        w.speechTemplate->SetActive(true);
        display->m_doReshowAnims = true;
        display->m_reshowAnimTime = 0.5f;
    }
    // The arrow's name ends up in w.arrows->shown, which tells the tests whose arrow is up.
    TopBarRequestPtr LineWithArrow(const std::string& text, const std::string& arrow) {
        auto line = w.Line(pilot, text);
        line->AddPointerHint({arrow});
        return line;
    }
    TopBarTestWorld w;
    topbar_test::CountingSpeaker* pilot = nullptr;
    TopBarInfoDisplayer* display = nullptr;
};

TEST_F(TopBarDisplayTest, ALineShowsItsTextTitlePortraitArrowsAndSpeaker) {
    auto line = LineWithArrow("hello", "CrewMember_Pilot");
    // Re-show animations are on, yet there is no pause, as the display holds no request before
    // this call.
    display->SetUp(line, nullptr, nullptr);
    EXPECT_EQ(display->GetRequestToShow(), line) << "a fresh display shows at once";
    EXPECT_EQ(w.arrows->shown, std::vector<std::string>{"CrewMember_Pilot"});
    EXPECT_TRUE(pilot->speaking);
    EXPECT_EQ(dynamic_cast<topbar_test::RecordingText*>(display->m_textMesh.Get())->shown, u"hello");
    EXPECT_EQ(dynamic_cast<topbar_test::RecordingText*>(display->m_titleText.Get())->shown, u"Tester");
    engine::Renderer* quad = display->m_quadRenderer.Get();
    EXPECT_TRUE(quad->GetGameObject().GetActiveSelf());
    EXPECT_EQ(quad->GetMaterial()->GetMainTexture(), &w.portraitA);
    EXPECT_FALSE(display->m_continueButtonHierarchy->GetActiveSelf()) << "no continue button asked for";

    // Nothing animates the hiding here, so the callback that clears the request has run by the
    // time Remove returns.
    display->Remove();
    EXPECT_TRUE(w.arrows->shown.empty());
    EXPECT_FALSE(pilot->speaking);
    EXPECT_EQ(display->GetRequestToShow(), nullptr) << "hidden at once without an activator";
}

TEST_F(TopBarDisplayTest, TheNextLineOfTheSameSpeakerSwapsAfterTheReshowPause) {
    display->SetUp(LineWithArrow("one", "A"), nullptr, nullptr);
    auto two = LineWithArrow("two", "B");
    // The display still holds the first line, so this call hides it and starts the 0.5 s pause.
    display->SetUp(two, nullptr, nullptr);
    EXPECT_TRUE(w.arrows->shown.empty()) << "the first line's arrow goes at once";
    EXPECT_FALSE(display->m_reshowHierarchy->GetActiveSelf());
    // 0.3 s leaves about 0.2 s of the pause; the second run brings the total to 0.6 s, past its
    // end.
    w.Run(0.3);
    EXPECT_NE(display->GetRequestToShow(), two) << "the old line stays until the pause ends";
    w.Run(0.3);
    EXPECT_EQ(display->GetRequestToShow(), two);
    EXPECT_EQ(w.arrows->shown, std::vector<std::string>{"B"});
    EXPECT_TRUE(display->m_reshowHierarchy->GetActiveSelf());
}

// A pause still running when the display is taken down or given another line must not show its
// line later: its arrow and the speaker's mark would stay for good.
TEST_F(TopBarDisplayTest, APendingReshowIsDroppedBySetUpAndRemove) {
    for (const bool removeIt : {true, false}) {
        SCOPED_TRACE(removeIt ? "removed" : "set up again");
        // Remove in the first pass switched the display off, so it is switched on again for the
        // second.
        w.speechTemplate->SetActive(true);
        display->SetUp(LineWithArrow("one", "A"), nullptr, nullptr);
        display->SetUp(LineWithArrow("stale", "STALE"), nullptr, nullptr);
        ASSERT_TRUE(display->IsReshowPending());
        if (removeIt) {
            display->Remove();
        } else {
            // The display still holds "one", so this line gets a pause of its own and replaces the
            // stale one in m_pendingReshow.
            display->SetUp(LineWithArrow("fresh", "FRESH"), nullptr, nullptr);
        }
        // Twice the 0.5 s pause: long enough for the fresh line to show, and for the stale one to
        // betray itself if it were still pending.
        w.Run(1.0);
        EXPECT_EQ(std::count(w.arrows->shown.begin(), w.arrows->shown.end(), "STALE"), 0);
        if (removeIt) {
            EXPECT_TRUE(w.arrows->shown.empty());
            EXPECT_FALSE(pilot->speaking);
        } else {
            EXPECT_EQ(w.arrows->shown, std::vector<std::string>{"FRESH"});
            EXPECT_TRUE(pilot->speaking) << "one mark for the shown line, none left by the stale one";
            display->Remove();
        }
    }
}

// A display parked by its pool has everything its first line needs, made as the pool filled: its
// button links and its portrait's own material. Taken, shown, returned and taken again, it reads
// as new: one link per button, and its continue button presses only the line it shows now.
TEST(TopBarPooledDisplayTest, AParkedDisplayIsReadyForItsFirstLineAndReadsAsNewWhenTakenAgain) {
    TopBarTestWorld w;
    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    engine::GameObject* buttonObject = w.runtime.CreateGameObject("ContinueButton", w.scene);
    buttonObject->GetTransform().SetParent(&w.speechTemplate->GetTransform());
    auto* templateDisplay = w.speechTemplate->GetComponent<TopBarInfoDisplayer>();
    // The button is added and linked to the template before the pool copies it, so that the parked
    // copy comes with a button too.
    templateDisplay->m_continueButton = engine::Handle<UISelectable>(buttonObject->AddComponent<UISelectable>());
    PoolManager* pools = PoolManager::Instance();
    pools->PoolPrefab(w.queue->m_speechPrefab, 1);
    engine::GameObject& poolRoot = pools->GetGameObject();
    // The pool has just parked its copy under its own object, as the last child.
    const auto* parked = poolRoot.GetChild(poolRoot.GetChildCount() - 1)->GetComponent<TopBarInfoDisplayer>();
    ASSERT_NE(parked, nullptr);
    ASSERT_NE(parked, templateDisplay);
    EXPECT_TRUE(parked->m_quadRenderer->HasMaterialInstance()) << "the portrait owns its material already";
    EXPECT_EQ(parked->m_continueButton->OnClick.Count(), 1u) << "the continue button is linked already";

    for (const char* text : {"first", "second"}) {
        auto line = w.Line(pilot, text, 0.0f, true);
        w.queue->RegisterRequest(line);
        w.Run(0.1);
        TopBarInfoDisplayer* shown = w.Display();
        ASSERT_EQ(shown, parked) << text << ": the parked display is taken";
        // A display that linked its button again each time it was taken would count 2 on the
        // second pass.
        EXPECT_EQ(shown->m_continueButton->OnClick.Count(), 1u) << text;
        shown->m_continueButton->DoOnClick();
        EXPECT_TRUE(line->IsButtonPressed()) << text;
        // One queue update is enough: a pressed request is no longer eligible, so its display is
        // removed.
        w.Run(0.1);
        EXPECT_EQ(w.Display(), nullptr) << text << ": the pressed line left and its display went back";
    }
}

TEST_F(TopBarDisplayTest, IconsFollowTheRequestAndTheQuadOnlyShowsPortraits) {
    display->m_doReshowAnims = false;
    auto tip = TopBarTestWorld::Tip("tip");
    display->SetUp(tip, nullptr, nullptr);
    EXPECT_FALSE(display->m_quadRenderer->GetGameObject().GetActiveSelf()) << "a hint has no portrait";
    EXPECT_FALSE(display->m_titleText->GetGameObject().GetActiveSelf()) << "nor a title";
    // Changed on the live request without another SetUp; the Refresh in the next Update has to
    // pick it up.
    tip->m_titleName = ProcessedString::Make(u"Title");
    w.Run(0.1);
    EXPECT_TRUE(display->m_titleText->GetGameObject().GetActiveSelf()) << "refreshed every frame";
}

}  // namespace
