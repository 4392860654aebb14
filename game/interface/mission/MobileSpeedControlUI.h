// The touch edition's in-mission buttons in place of keyboard and gamepad controls: slow time,
// fast forward, settings (the pause menu at its options page) and tagging mode. Fast forward and
// tagging mode each have a disabled twin in the same place that shows while the mission's control
// hub does not allow them.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
}
class TwoStateButton;

class MobileSpeedControlUI : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowOptions();

    void SetButtons(TwoStateButton* slowTime, TwoStateButton* fastForward, TwoStateButton* fastForwardDisabled,
                    TwoStateButton* settings, TwoStateButton* taggingMode, TwoStateButton* taggingModeDisabled);
    void SetPauseMenuPopup(engine::Template* popup) { m_pauseMenuPopup = popup; }

private:
    void OnSlowTimeClick();
    void OnFastForwardClick();
    void OnTaggingModeClick();
    void Subscribe(bool on);

    engine::Handle<TwoStateButton> m_slowTimeButton;
    engine::Handle<TwoStateButton> m_fastForwardButton;
    engine::Handle<TwoStateButton> m_fastForwardButtonDisabled;
    engine::Handle<TwoStateButton> m_settingsButton;
    engine::Template* m_pauseMenuPopup = nullptr;
    engine::Handle<TwoStateButton> m_taggingModeButton;
    engine::Handle<TwoStateButton> m_taggingModeButtonDisabled;
};
