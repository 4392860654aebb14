// One slot of the alert strip: a coloured bar with its main line and, in the timer layout, a
// progress fill with a countdown or a bar text. It changes only what differs from its last state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class GameObject;
}
class ScalingProgressBar;
class TextSetter;

class EventAlertDisplay : public engine::Component {
public:
    enum class BackgroundType { Blue = 0, Red = 1, Green = 2, Purple = 3, Orange = 4 };

    void VisitFields(engine::FieldVisitor& v) override;

    // With progress and a countdown of `time` seconds.
    void Show(const ProcessedStringPtr& text, float progress, float time, BackgroundType background);
    // With progress and a bar text in place of the time.
    void Show(const ProcessedStringPtr& text, float progress, BackgroundType background,
              const ProcessedStringPtr& barText);
    // Text only.
    void Show(const ProcessedStringPtr& text, BackgroundType background);
    void Hide();
    // Switches the hidden slot and its hidden layouts and bars on and off once, so their texts and
    // sprites build at set-up rather than when the first alert shows.
    void WakeHiddenParts();

    bool IsShowing() const { return m_isShowing; }
    bool IsShowingTimer() const { return m_isShowingTimer; }
    BackgroundType GetBackgroundType() const { return m_backgroundType; }

    engine::Handle<TextSetter> m_mainText;
    engine::Handle<ScalingProgressBar> m_progressBar;
    engine::Handle<TextSetter> m_timeText;
    engine::Handle<engine::GameObject> m_withTimer;
    engine::Handle<engine::GameObject> m_withoutTimer;
    engine::Handle<engine::GameObject> m_blueBar;
    engine::Handle<engine::GameObject> m_greenBar;
    engine::Handle<engine::GameObject> m_redBar;
    engine::Handle<engine::GameObject> m_purpleBar;
    engine::Handle<engine::GameObject> m_orangeBar;

private:
    void EnsureShowing();
    void SetTimerLayout(bool withTimer);
    void ApplyBackground(BackgroundType background);
    void SetProgressAndText(const ProcessedStringPtr& text, float progress);

    bool m_isShowing = false;
    bool m_isShowingTimer = false;
    BackgroundType m_backgroundType = BackgroundType::Red;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_countdownTime{true};
};
