/*
 * Draws one bar of the alert strip. Each version of Show activates the object, writes the texts,
 * picks the layout with or without the time field and turns on the bar of the wanted colour; Hide
 * switches the object off again. The showing and layout flags remember what was last applied, so
 * the strip can call Show or Hide every frame without activating the same objects again. Parts
 * that are not assigned are skipped.
 */
#include "game/control/alerts/EventAlertDisplay.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"

VX_REGISTER_COMPONENT(EventAlertDisplay);

void EventAlertDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainText", m_mainText);
    engine::Field(v, "m_progressBar", m_progressBar);
    engine::Field(v, "m_timeText", m_timeText);
    engine::Field(v, "m_withTimer", m_withTimer);
    engine::Field(v, "m_withoutTimer", m_withoutTimer);
    engine::Field(v, "m_blueBar", m_blueBar);
    engine::Field(v, "m_greenBar", m_greenBar);
    engine::Field(v, "m_redBar", m_redBar);
    engine::Field(v, "m_purpleBar", m_purpleBar);
    engine::Field(v, "m_orangeBar", m_orangeBar);
}

// The flag, not the object's active state, decides, so the activation runs once per appearance.
void EventAlertDisplay::EnsureShowing() {
    if (m_isShowing) return;
    m_isShowing = true;
    Common::ActivationExtensions::CustomActivate(GetGameObject(), true);
}

// The flag survives Hide, so a bar that comes back with the same layout switches nothing.
void EventAlertDisplay::SetTimerLayout(bool withTimer) {
    if (m_isShowingTimer == withTimer) return;
    m_isShowingTimer = withTimer;
    if (engine::GameObject* without = m_withoutTimer.Get()) without->SetActive(!withTimer);
    if (engine::GameObject* with = m_withTimer.Get()) with->SetActive(withTimer);
}

// Sets all five bars on every call, so the previous colour goes off without having to be
// remembered.
void EventAlertDisplay::ApplyBackground(BackgroundType background) {
    m_backgroundType = background;
    const auto set = [](const engine::Handle<engine::GameObject>& bar, bool on) {
        if (engine::GameObject* b = bar.Get()) b->SetActive(on);
    };
    set(m_blueBar, background == BackgroundType::Blue);
    set(m_greenBar, background == BackgroundType::Green);
    set(m_redBar, background == BackgroundType::Red);
    set(m_purpleBar, background == BackgroundType::Purple);
    set(m_orangeBar, background == BackgroundType::Orange);
}

// Shared first step of the two versions with a progress bar; the callers write the texts.
void EventAlertDisplay::SetProgressAndText(const ProcessedStringPtr& text, float progress) {
    EnsureShowing();
    if (ScalingProgressBar* bar = m_progressBar.Get()) bar->SetValue(progress);
}

void EventAlertDisplay::Show(const ProcessedStringPtr& text, float progress, float time, BackgroundType background) {
    SetProgressAndText(text, progress);
    // Rounds down to a whole number, so 12.9 is shown as 12. This comes before GetProcessed, which
    // supplies the text for the values just set.
    m_countdownTime.SetTimeValues(static_cast<int>(std::floor(time)));
    if (TextSetter* timeText = m_timeText.Get()) timeText->SetText(m_countdownTime.GetProcessed());
    if (TextSetter* main = m_mainText.Get()) main->SetText(text);
    SetTimerLayout(true);
    ApplyBackground(background);
}

void EventAlertDisplay::Show(const ProcessedStringPtr& text, float progress, BackgroundType background,
                             const ProcessedStringPtr& barText) {
    SetProgressAndText(text, progress);
    // The bar text takes the place of the time, which is why this version also uses the timer
    // layout and IsShowingTimer reports true for it.
    if (TextSetter* timeText = m_timeText.Get()) timeText->SetText(barText);
    if (TextSetter* main = m_mainText.Get()) main->SetText(text);
    SetTimerLayout(true);
    ApplyBackground(background);
}

void EventAlertDisplay::Show(const ProcessedStringPtr& text, BackgroundType background) {
    EnsureShowing();
    SetTimerLayout(false);
    if (TextSetter* main = m_mainText.Get()) main->SetText(text);
    ApplyBackground(background);
}

void EventAlertDisplay::WakeHiddenParts() {
    engine::GameObject& own = GetGameObject();
    const engine::GameObject* parent = own.GetParent();
    // Under an inactive parent, activating this object would not make its parts active in the
    // hierarchy, so there is nothing to gain.
    if (parent && !parent->IsActiveInHierarchy()) return;
    const bool hidden = !own.GetActiveSelf();
    // Switched on only for the loop below and off again after it, so the display ends as it began;
    // the showing flag is not touched.
    if (hidden) own.SetActive(true);
    for (const auto* part :
         {&m_withTimer, &m_withoutTimer, &m_blueBar, &m_greenBar, &m_redBar, &m_purpleBar, &m_orangeBar})
        if (engine::GameObject* object = part->Get()) Common::ActivationExtensions::WakeHidden(*object);
    if (hidden) own.SetActive(false);
}

void EventAlertDisplay::Hide() {
    if (!m_isShowing) return;
    // The custom deactivation is kept for an object that is really active; under an inactive
    // parent the plain switch is enough.
    if (GetGameObject().IsActiveInHierarchy()) {
        Common::ActivationExtensions::CustomActivate(GetGameObject(), false);
    } else {
        GetGameObject().SetActive(false);
    }
    m_isShowing = false;
}
