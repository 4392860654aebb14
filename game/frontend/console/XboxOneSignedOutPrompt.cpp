/*
 * Runs a two-window prompt whose visible window follows m_stage. Awake connects the three buttons
 * to the stage methods and OnDestroy disconnects them. Enabling the object resets it to the first
 * window, fills in the text and posts the pause event; disabling it posts the matching unpause.
 * Confirming therefore ends the pause by switching the object off.
 */
#include "game/frontend/console/XboxOneSignedOutPrompt.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(XboxOneSignedOutPrompt);

void XboxOneSignedOutPrompt::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainWindowHierarchy", m_mainWindowHierarchy);
    engine::Field(v, "m_secondPromptHierarchy", m_secondPromptHierarchy);
    engine::Field(v, "m_mainWindowTextSetter", m_mainWindowTextSetter);
    engine::Field(v, "m_returnToMainMenuButton", m_returnToMainMenuButton);
    engine::Field(v, "m_returnToMainMenuConfirm", m_returnToMainMenuConfirm);
    engine::Field(v, "m_returnToMainMenuCancel", m_returnToMainMenuCancel);
    // A visited stage does not outlast activation, since OnEnable sets it back to 0.
    engine::Field(v, "m_stage", m_stage);
}

void XboxOneSignedOutPrompt::Awake() {
    // The callbacks hold a handle instead of a raw this, so a click arriving after the prompt is
    // gone finds nothing and does nothing.
    engine::Handle<XboxOneSignedOutPrompt> self(this);
    auto subscribe = [&](UISelectable* button, void (XboxOneSignedOutPrompt::*action)()) -> uint64_t {
        // A button that is not assigned leaves its subscription id at 0, and the others are still
        // connected.
        if (!button) return 0;
        return button->OnClick.Subscribe([self, action] {
            if (XboxOneSignedOutPrompt* prompt = self.Get()) (prompt->*action)();
        });
    };
    m_returnSubscription = subscribe(m_returnToMainMenuButton.Get(), &XboxOneSignedOutPrompt::ShowConfirmation);
    m_confirmSubscription =
        subscribe(m_returnToMainMenuConfirm.Get(), &XboxOneSignedOutPrompt::ConfirmReturnToMainMenu);
    m_cancelSubscription = subscribe(m_returnToMainMenuCancel.Get(), &XboxOneSignedOutPrompt::CancelConfirmation);
}

// Each handle is resolved again, as a button may have been destroyed before the prompt.
void XboxOneSignedOutPrompt::OnDestroy() {
    if (UISelectable* b = m_returnToMainMenuButton.Get()) b->OnClick.Unsubscribe(m_returnSubscription);
    if (UISelectable* b = m_returnToMainMenuConfirm.Get()) b->OnClick.Unsubscribe(m_confirmSubscription);
    if (UISelectable* b = m_returnToMainMenuCancel.Get()) b->OnClick.Unsubscribe(m_cancelSubscription);
}

void XboxOneSignedOutPrompt::OnEnable() {
    ShowStage(0);
    RefreshText();
    if (UIInteractionStack* stack = UIInteractionStack::Instance(); stack && !stack->IsControllerStack())
        stack->ChangeStack(false);
    engine::Audio::PostEvent("GAME_PAUSE");
}

// Refreshed every frame, so a language change shows at once. No profile name reaches this build:
// the placeholder stands in for it.
void XboxOneSignedOutPrompt::Update() { RefreshText(); }

// Does nothing without both a text setter and a catalogue, so the windows still work when no text
// can be shown.
void XboxOneSignedOutPrompt::RefreshText() {
    TextSetter* text = m_mainWindowTextSetter.Get();
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!text || !catalogue) return;
    // The placeholder is argument 0: "{0} signed out." becomes "[EDITORNAME] signed out."
    text->SetText(catalogue->GetNamedText("consolesystem_xbox_signed_out")
                      ->GetProcessed({ProcessedString::Make(std::u16string(u"[EDITORNAME]"))}));
}

// Pairs with the pause posted in OnEnable, whichever way the object gets disabled.
void XboxOneSignedOutPrompt::OnDisable() { engine::Audio::PostEvent("GAME_UNPAUSE"); }

void XboxOneSignedOutPrompt::ShowConfirmation() { ShowStage(1); }

void XboxOneSignedOutPrompt::CancelConfirmation() { ShowStage(0); }

// The mode hint is set before the load is requested, so it is already in place when LoadToScene
// runs. Either singleton may be absent; the prompt closes regardless.
void XboxOneSignedOutPrompt::ConfirmReturnToMainMenu() {
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->LoadToScene("MainMenu");
    // Switching the object off runs OnDisable, which posts GAME_UNPAUSE, so no unpause is needed
    // here.
    GetGameObject().SetActive(false);
}

// Stage 0 shows the main window and stage 1 the second; any other value would hide both. An
// unassigned window is skipped.
void XboxOneSignedOutPrompt::ShowStage(int32_t stage) {
    m_stage = stage;
    if (engine::GameObject* main = m_mainWindowHierarchy.Get()) main->SetActive(stage == 0);
    if (engine::GameObject* second = m_secondPromptHierarchy.Get()) second->SetActive(stage == 1);
}
