// Writes a log line whenever the popup manager shows or dismisses a popup ("[POPUP] Shown: <name>",
// "[POPUP] Dismissed: <name>"), so headless runs and their tests can follow the popup queue.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace OstervaineCommon {

class UIPopupManager;

class PopupEventLog : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<UIPopupManager> m_manager;
    engine::SubscriptionId m_shown = 0;
    engine::SubscriptionId m_dismissed = 0;
};

}  // namespace OstervaineCommon
