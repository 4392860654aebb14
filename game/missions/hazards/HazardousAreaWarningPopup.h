// The popup warning of a hazardous area: while it shows the game slows to a stop, and only holding
// its button down (on unscaled time) dismisses it, the game resumes and the campaign remembers
// that the warning was given for the area, so it is not shown there again.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/GameSpeedTimeManager.h"

namespace OstervaineCommon {
class UIPopUp;
}
class HoldDownProgressButton;

class HazardousAreaWarningPopup : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsPausing() const { return m_isPausing; }

    engine::Handle<OstervaineCommon::UIPopUp> m_popup;
    engine::Handle<HoldDownProgressButton> m_dismissButton;

private:
    void OnPopupStart();
    void OnHoldComplete();
    void ReleasePause();

    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_pauseGameModifier =
        std::make_shared<GameSpeedTimeManager::TimeModifier>(0.0f, false);
    bool m_isPausing = false;
    engine::SubscriptionId m_startSubscription = 0;
    engine::SubscriptionId m_holdSubscription = 0;
};
