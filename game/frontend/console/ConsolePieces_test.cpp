// The console pieces scenes may carry: inert on this platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frontend/console/ControllerDisconnectMessageDisplay.h"
#include "game/frontend/console/PlatformSpecificFlowPS4.h"
#include "game/frontend/console/PlatformSpecificFlowSwitch.h"
#include "game/frontend/console/PlatformSpecificFlowXboxOne.h"
#include "game/frontend/console/XboxOneSignedOutPrompt.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/LanguageSelection.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/TextSetter.h"

namespace {

// One object carries all three steps, and the loop uses them through LoadableSystem pointers, so
// just the shared interface is exercised. The names are compared as one ordered list: the order of
// the components in the initialiser list must match the order of the expected strings, brackets
// included.
TEST(ConsolePieces, TheStartUpStepsAreCompleteAtOnceWithTheirNamesAndNoDependencies) {
    engine::Runtime runtime;
    engine::GameObject* object = runtime.CreateGameObject("Platform");
    std::vector<LoadableSystem*> steps{object->AddComponent<PlatformSpecificFlowPS4>(),
                                       object->AddComponent<PlatformSpecificFlowSwitch>(),
                                       object->AddComponent<PlatformSpecificFlowXboxOne>()};
    std::vector<std::string> names;
    for (LoadableSystem* step : steps) {
        step->StartLoad();
        step->ContinueLoad();
        EXPECT_TRUE(step->IsLoadComplete());
        EXPECT_TRUE(step->GetDependencies().empty());
        names.push_back(step->GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PS4_SPECIFIC", "[SWITCH_SPECIFIC]", "PLATFORM_XBOXONE"}));
}

// Covers two unrelated components in one runtime. The prompt gets no text setter, so its
// RefreshText returns early, and no buttons, so the test changes stage by calling the methods
// directly.
TEST(ConsolePieces, TheDisconnectMessageStaysHiddenAndThePromptPausesAndWalksItsStages) {
    engine::Runtime runtime;
    engine::AudioLayer audio;
    engine::GameObject* message = runtime.CreateGameObject("DisconnectMessage");
    engine::GameObject* display = runtime.CreateGameObject("DisconnectDisplay");
    // The object is inactive while the component is added, so the message handle is already set
    // when the component is first enabled and updated.
    display->SetActive(false);
    display->AddComponent<ControllerDisconnectMessageDisplay>()->m_controllerDisconnectedMessage = message;
    display->SetActive(true);
    runtime.Step(1.0 / 30);
    EXPECT_FALSE(message->GetActiveSelf());
    // Showing the message by hand proves that Update hides it again on the next step, not just
    // once at the start.
    message->SetActive(true);
    runtime.Step(1.0 / 30);
    EXPECT_FALSE(message->GetActiveSelf()) << "hidden every frame";

    engine::GameObject* first = runtime.CreateGameObject("FirstWindow");
    engine::GameObject* second = runtime.CreateGameObject("Confirmation");
    engine::GameObject* object = runtime.CreateGameObject("SignedOut");
    // Kept inactive until both windows are assigned, because OnEnable calls ShowStage(0) at once
    // and a window assigned after that would keep its old active state.
    object->SetActive(false);
    auto* prompt = object->AddComponent<XboxOneSignedOutPrompt>();
    prompt->m_mainWindowHierarchy = first;
    prompt->m_secondPromptHierarchy = second;
    object->SetActive(true);
    // No step has run since activation, so stage 0 and the visible first window come from OnEnable
    // alone.
    EXPECT_EQ(prompt->GetStage(), 0);
    EXPECT_TRUE(first->GetActiveSelf());
    EXPECT_FALSE(second->GetActiveSelf());
    prompt->ShowConfirmation();
    EXPECT_EQ(prompt->GetStage(), 1);
    EXPECT_FALSE(first->GetActiveSelf());
    EXPECT_TRUE(second->GetActiveSelf());
    prompt->CancelConfirmation();
    EXPECT_EQ(prompt->GetStage(), 0);
    // Deactivating the object runs OnDisable, which posts the second event. The exact list also
    // shows that moving between the stages posts nothing and does not pause the game twice.
    object->SetActive(false);
    EXPECT_EQ(audio.GetPostedEventNames(), (std::vector<std::string>{"GAME_PAUSE", "GAME_UNPAUSE"}));
}

// Keeps the last text it was given.
class KeptText : public TextSetter {
public:
    // A null text is recorded as an empty string, so a test can compare shown without checking a
    // pointer first.
    void SetText(ProcessedStringPtr text) override { shown = text ? text->GetString() : u""; }
    void SetColor(const engine::Color&) override {}
    std::u16string shown;
};

// Follows one named text from the catalogue through the prompt to a recording setter, first in
// English and then after a switch to French.
TEST(ConsolePieces, ThePromptNamesTheEditorPlaceholderAndFollowsALanguageChange) {
    engine::Runtime runtime;
    engine::AudioLayer audio;
    auto* catalogue = runtime.CreateGameObject("SystemPrefab")->AddComponent<LanguageCatalogue>();
    auto chunk = std::make_unique<ProcessedLanguageData>();
    chunk->SetIdentifierName("Console");
    chunk->GetLanguageCreate("en").SetAllStrings({std::make_shared<PreProcessedString>(
        "consolesystem_xbox_signed_out", u"{0} signed out.", nullptr, 1, 0, nullptr, 0)});
    chunk->GetLanguageCreate("fr").SetAllStrings({std::make_shared<PreProcessedString>(
        "consolesystem_xbox_signed_out", u"{0} est parti.", nullptr, 1, 0, nullptr, 0)});
    LanguageSelection::SupportedLanguage en, fr;
    en.m_languageToken = "en";
    en.m_cultureInfoString = "en-GB";
    fr.m_languageToken = "fr";
    fr.m_cultureInfoString = "fr-FR";
    // English is current before the chunk is added. The chunk holds both languages, so the later
    // switch needs no further data.
    catalogue->SetLanguage("en", &en);
    // The catalogue is given a raw pointer while the unique_ptr keeps ownership, so the chunk must
    // stay alive for as long as texts are looked up in it.
    catalogue->AddLanguageData(chunk.get());

    engine::GameObject* object = runtime.CreateGameObject("SignedOut");
    object->SetActive(false);
    auto* prompt = object->AddComponent<XboxOneSignedOutPrompt>();
    auto* text = object->AddComponent<KeptText>();
    prompt->m_mainWindowTextSetter = text;
    object->SetActive(true);
    // Read before any step, so this text was set by OnEnable: {0} in the English string is
    // replaced by the placeholder.
    EXPECT_EQ(text->shown, u"[EDITORNAME] signed out.");
    catalogue->SetLanguage("fr", &fr);
    // The prompt does not listen for the language change; the step runs Update, which looks the
    // text up again under the new language.
    runtime.Step(1.0 / 30);
    EXPECT_EQ(text->shown, u"[EDITORNAME] est parti.") << "refreshed every frame";
}

}  // namespace
