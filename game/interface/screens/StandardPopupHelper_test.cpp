/*
 * Drives the real popup templates through the helper, the popup manager and the queue service.
 * Each test queues popups, steps the fixture so that they show or go, answers by touch or by
 * calling DoYes and DoNo, and then checks which popup is active. Actions write into the shared
 * answers list, so its contents give both the number and the order of the answers that ran.
 */
#include "game/interface/screens/StandardPopupHelper.h"

#include "engine/content/ContentLibrary.h"
#include "engine/render/Mesh.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/input/InputLayerInterface.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/screens/StandardConfirmPopup.h"
#include "game/interface/screens/UIPopupQueueService.h"
#include "game/interface/filters/UIInteractionFilterStandardController.h"
#include "game/interface/testing/WidgetTestFixture.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace interface_test {
namespace {

using OstervaineCommon::UIPopUp;
using OstervaineCommon::UIPopupManager;

// The shipped popup templates, shown in the middle of the test screen.
class StandardPopupHelperTest : public WidgetFixture {
protected:
    // Puts the input layer, the manager and the helper on one object named "System", which the
    // queue service test later finds by that name.
    void SetUp() override {
        engine::GameObject* system = runtime.CreateGameObject("System");
        system->AddComponent<InputLayerInterface>();
        manager = system->AddComponent<UIPopupManager>();
        helper = system->AddComponent<StandardPopupHelper>();
        helper->SetTemplates(content.Load<engine::Template>("templates/popups/StandardPopup.json"),
                             content.Load<engine::Template>("templates/popups/StandardPopupOKOnly.json"));
        engine::GameObject* parent = runtime.CreateGameObject("PopupParent");
        // Tap points in the tests are offsets from this position: a button 95 below the centre is
        // touched at y = 300 - 95 = 205.
        parent->GetTransform().SetPosition({400, 300, -20});
        manager->SetPopupParent(&parent->GetTransform());
    }
    static ProcessedStringPtr Text(const char16_t* s) { return ProcessedString::Make(std::u16string(s), 0); }
    // Reads the text of a child by its path below the popup. A missing child or mesh gives
    // "(none)", so a test that expects an empty text also proves that the label exists.
    static std::u16string Shown(UIPopUp* popup, const std::string& path) {
        const engine::Transform* t = popup->GetTransform().Find(path);
        const auto* mesh = t ? t->GetGameObject().GetComponent<MultiFontTextMesh>() : nullptr;
        return mesh ? mesh->GetBasicString() : u"(none)";
    }
    // Message and answer texts are fixed; tests that queue several questions tell them apart by
    // the title. An empty function stands for an answer without an action.
    UIPopUp* Ask(std::function<void()> yes, std::function<void()> no, bool yesIsDefault,
                 const char16_t* title = u"Title") {
        return helper->ShowStandardPopup(Text(title), Text(u"Message"), Text(u"Yes"), Text(u"No"), std::move(yes),
                                         std::move(no), yesIsDefault);
    }
    UIPopupManager* manager = nullptr;
    StandardPopupHelper* helper = nullptr;
    std::vector<std::string> answers;
};

TEST_F(StandardPopupHelperTest, TheQuestionShowsItsTextsAndTheHighlightStartsOnTheChosenAnswer) {
    stack->ChangeStack(false);
    // Nothing is ahead of this popup, so its texts are expected at once, without a step in
    // between.
    UIPopUp* popup = Ask({}, {}, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup, "Title"), u"Title");
    EXPECT_EQ(Shown(popup, "Message"), u"Message");
    EXPECT_EQ(Shown(popup, "YesButton/Bump/Label"), u"Yes");
    EXPECT_EQ(Shown(popup, "NoButton/Bump/Label"), u"No");
    stack->SendControllerHighlightStart();
    auto* navigation = popup->GetGameObject().GetComponent<UIInteractionFilterStandardController>();
    ASSERT_NE(navigation, nullptr);
    auto* confirm = popup->GetGameObject().GetComponent<StandardConfirmPopup>();
    // yesIsDefault was false, so the highlight must start on the no button; starting on yes would
    // mean that the flag got lost on the way to SetUp.
    EXPECT_EQ(navigation->GetHoveredItem(), confirm->GetNoButton());
}

TEST_F(StandardPopupHelperTest, AnAnswerRunsItsActionThenDismisses) {
    // The action records whether a popup is still active while it runs. std::to_string turns the
    // bool into 1 or 0, so "yes, current 1" shows that the action came before the dismissal.
    Ask([this] { answers.push_back("yes, current " + std::to_string(manager->ActivePopup() != nullptr)); },
        [this] { answers.push_back("no"); }, true);
    Step(10);
    // The yes button of the two-button popup, by touch: at (400 - 140, 300 - 95).
    Tap({260, 205});
    EXPECT_EQ(answers, (std::vector<std::string>{"yes, current 1"}));
    Step(10);
    EXPECT_FALSE(manager->IsCurrentlyShowingPopup());
    // With no action the answer only dismisses.
    helper->ShowStandardPopupOKOnly(Text(u"Notice"), Text(u"Done"), Text(u"OK"), {});
    Step(10);
    // The single button is centred: x stays 400, and y is again 300 - 95 = 205.
    Tap({400, 205});
    Step(10);
    EXPECT_FALSE(manager->IsCurrentlyShowingPopup());
}

TEST_F(StandardPopupHelperTest, TwoQuestionsShowInTurnAndTheSecondIsFilledWhenItsTurnComes) {
    UIPopUp* first = Ask({}, {}, true, u"First");
    UIPopUp* second = Ask({}, {}, true, u"Second");
    // The waiting popup's object and label already exist, but its start callback has not run, so
    // the title is empty and not "(none)".
    EXPECT_EQ(Shown(second, "Title"), u"") << "not yet set up";
    Step(10);
    // The no action is empty, so this answer does nothing but dismiss the first popup and let the
    // second one start.
    first->GetGameObject().GetComponent<StandardConfirmPopup>()->DoNo();
    Step(10);
    EXPECT_EQ(manager->ActivePopup(), second);
    EXPECT_EQ(Shown(second, "Title"), u"Second");
}

// A question answered twice (two answers before its hide has ended) runs one action and
// dismisses only itself, never the popup queued behind it.
TEST_F(StandardPopupHelperTest, AQuestionIsAnsweredOnceAndNeverDismissesTheNextPopup) {
    UIPopUp* first = Ask([this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); }, true, u"First");
    UIPopUp* second = Ask({}, {}, true, u"Second");
    Step(10);
    auto* confirm = first->GetGameObject().GetComponent<StandardConfirmPopup>();
    // No step between the three answers, so the later two reach a popup that is already answered
    // but not yet gone.
    confirm->DoYes();
    confirm->DoNo();
    confirm->DoYes();
    // One entry proves that neither the no nor the second yes ran its action.
    EXPECT_EQ(answers, (std::vector<std::string>{"yes"}));
    Step(10);
    // Had a late answer dismissed whatever was current, the second question would be gone by now.
    EXPECT_EQ(manager->ActivePopup(), second);
    EXPECT_TRUE(manager->IsCurrentlyShowingPopup());
}

TEST_F(StandardPopupHelperTest, APopupAskedForByAnAnswerShowsAfterTheDismissal) {
    UIPopUp* first = Ask(
        [this] {
            // Runs inside DoYes, while the question is still current. The notice therefore queues
            // behind it, and the name recorded next is still "StandardPopup".
            helper->ShowStandardPopupOKOnly(Text(u"Next"), Text(u"Follow-up"), Text(u"OK"), {});
            answers.push_back(manager->ActivePopup()->GetGameObject().GetName());
        },
        {}, true);
    Step(10);
    first->GetGameObject().GetComponent<StandardConfirmPopup>()->DoYes();
    EXPECT_EQ(answers, (std::vector<std::string>{"StandardPopup"})) << "the follow-up waits behind the current one";
    Step(10);
    ASSERT_NE(manager->ActivePopup(), nullptr);
    // The dismissal that follows the action must remove the question and not the notice queued
    // during it.
    EXPECT_EQ(manager->ActivePopup()->GetGameObject().GetName(), "StandardPopupOKOnly");
}

TEST_F(StandardPopupHelperTest, TheQueueServiceDismissesExactlyThePopupItWasGiven) {
    auto* service = runtime.FindGameObject("System")->AddComponent<UIPopupQueueService>();
    EXPECT_FALSE(service->IsShowingOrQueuedPopup());
    // One text per language for each key. The request below sets only the title and confirm keys;
    // the service shows an empty key as empty text.
    UseLanguages({{"dlc_title", {u"New content", u"新"}}, {"dlc_yes", {u"Restart", u"はい"}}});
    // Handles are kept, not pointers, because the last dismissal is made after the popup's object
    // has gone.
    const engine::Handle<engine::GameObject> loading =
        service->QueuePopup(*content.Load<engine::Template>("templates/popups/DLCLoadingPopup.json"));
    ASSERT_TRUE(loading);
    TwoButtonPopupRequest request;
    request.m_titleKey = "dlc_title";
    request.m_confirmKey = "dlc_yes";
    const engine::Handle<engine::GameObject> question = service->QueueTwoButtonPopup(request);
    ASSERT_TRUE(question);
    EXPECT_TRUE(service->IsShowingOrQueuedPopup());
    Step(10);
    // The question waits; dismissing it takes it out of the queue and leaves the loading popup up.
    service->DismissPopup(question);
    Step(10);
    EXPECT_EQ(&manager->ActivePopup()->GetGameObject(), loading.Get());
    // The count leaves out the popup on display: it is 0 here although the loading popup is still
    // up.
    EXPECT_EQ(manager->GetQueuedCount(), 0u);
    service->DismissPopup(loading);
    Step(10);
    EXPECT_FALSE(service->IsShowingOrQueuedPopup());
    service->DismissPopup(loading);  // gone: nothing happens
}

}  // namespace
}  // namespace interface_test
