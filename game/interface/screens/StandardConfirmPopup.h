// The component on both standard popup templates: fills in the title, message and answer labels
// when the popup starts to show, and runs the chosen answer's action before asking the popup
// manager to dismiss the popup (so the next queued popup starts during that dismissal).
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

class TextSetter;
class UISelectable;

class StandardConfirmPopup : public engine::Component {
public:
    using Action = std::function<void()>;

    void VisitFields(engine::FieldVisitor& v) override;
    // When the copy first becomes active, before its start callback.
    void Awake() override;
    void OnDestroy() override;

    // The two-button form; the controller highlight starts on the confirm answer when yesIsDefault,
    // else on the cancel answer.
    void SetUp(Action onYes, Action onNo, ProcessedStringPtr title, ProcessedStringPtr message, ProcessedStringPtr yes,
               ProcessedStringPtr no, bool yesIsDefault);
    // The one-button form; the cancel button and the default hints are not touched.
    void SetUp(Action onYes, ProcessedStringPtr title, ProcessedStringPtr message, ProcessedStringPtr yes);

    // Each runs at most once per question, whichever comes first.
    void DoYes();
    void DoNo();

    UISelectable* GetYesButton() const;
    UISelectable* GetNoButton() const;

private:
    static void Show(const engine::Handle<TextSetter>& target, ProcessedStringPtr text);

    engine::Handle<UISelectable> m_yesButton;
    engine::Handle<UISelectable> m_noButton;
    engine::Handle<TextSetter> m_message;
    engine::Handle<TextSetter> m_header;
    engine::Handle<TextSetter> m_yesButtonText;
    engine::Handle<TextSetter> m_noButtonText;
    Action m_yes;
    Action m_no;
    engine::SubscriptionId m_yesSubscription = 0;
    engine::SubscriptionId m_noSubscription = 0;
    bool m_answered = false;
};
