// A console's "signed out" prompt, carried by scenes shared with console builds; nothing on this
// platform shows it. Shown, it pauses the game behind its first window; the return button asks for
// confirmation, cancel goes back, confirm leaves for the main menu.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class TextSetter;
class UISelectable;

class XboxOneSignedOutPrompt : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void ShowConfirmation();
    void CancelConfirmation();
    void ConfirmReturnToMainMenu();
    int32_t GetStage() const { return m_stage; }

    engine::Handle<engine::GameObject> m_mainWindowHierarchy;
    engine::Handle<engine::GameObject> m_secondPromptHierarchy;
    engine::Handle<TextSetter> m_mainWindowTextSetter;
    engine::Handle<UISelectable> m_returnToMainMenuButton;
    engine::Handle<UISelectable> m_returnToMainMenuConfirm;
    engine::Handle<UISelectable> m_returnToMainMenuCancel;

private:
    void ShowStage(int32_t stage);
    void RefreshText();

    int32_t m_stage = 0;
    uint64_t m_returnSubscription = 0, m_confirmSubscription = 0, m_cancelSubscription = 0;
};
