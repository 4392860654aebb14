// Scene wiring of a button that asks a question: a click queues a standard popup with the given
// language keys (two buttons, or one when there is no cancel key), and the answer is logged
// ("[UI] Popup answer: confirm" / "cancel"). Confirming may end the application (a quit question),
// once the popup has gone.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISelectable;

class StandardPopupLink : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void Ask();

private:
    engine::Handle<UISelectable> m_button;
    std::string m_titleKey;
    std::string m_messageKey;
    std::string m_confirmKey;
    std::string m_cancelKey;
    bool m_yesIsDefault = false;
    bool m_quitOnConfirm = false;
    engine::SubscriptionId m_subscription = 0;
};
