/*
 * Ties the switches and sliders of the controls page to the current system data. Start connects
 * the buttons, shows the stored settings and hides what does not apply here; after that a press
 * flips its setting and refreshes its own highlight. The sliders have no callbacks: Update copies
 * their values into the system data every frame, except on the frame where the input kind changes,
 * when it loads them instead. Every access fetches the system data anew and does nothing if there
 * is none.
 */
#include "game/frontend/pause/PauseMenuControlOptions.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/buttons/SliderBar.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/layout/LayoutGrid.h"

VX_REGISTER_COMPONENT(PauseMenuControlOptions);

namespace {
// A missing interaction stack counts as mouse and keyboard.
bool ControllerStackActive() {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    return stack && stack->IsControllerStack();
}
// Keeps a stored sensitivity inside the slider's range: 1.3 becomes 1.0 and -0.2 becomes 0.0.
float Clamped(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void PauseMenuControlOptions::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_invertYButton", m_invertYButton);
    engine::Field(v, "m_invertHScrollZoomed", m_invertHScrollZoomed);
    engine::Field(v, "m_showHints", m_showHints);
    engine::Field(v, "m_allowVibration", m_allowVibration);
    engine::Field(v, "m_allowMotionAiming", m_allowMotionAiming);
    engine::Field(v, "m_invertYMotionAiming", m_invertYMotionAiming);
    engine::Field(v, "m_cameraShake", m_cameraShake);
    engine::Field(v, "m_smallUIButton", m_smallUIButton);
    engine::Field(v, "m_keyboardOnlyCustomWaypoint", m_keyboardOnlyCustomWaypoint);
    engine::Field(v, "m_altMouseControls", m_altMouseControls);
    engine::Field(v, "m_sliderTargeting", m_sliderTargeting);
    engine::Field(v, "m_sliderCamera", m_sliderCamera);
    engine::Field(v, "m_sliderInternalCamera", m_sliderInternalCamera);
    engine::Field(v, "m_motionAimHierarchy", m_motionAimHierarchy);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_noMotionAimGridRowPadding", m_noMotionAimGridRowPadding);
}

void PauseMenuControlOptions::Start() {
    SystemData* data = SaveTypeAccess::CurrentSystemData();
    // Leaving here keeps m_started false, so nothing is connected and Update stays idle.
    if (!data) return;
    Connect(m_invertYButton, &PauseMenuControlOptions::PressInvertY);
    Connect(m_invertHScrollZoomed, &PauseMenuControlOptions::PressHorizontalZoomedFlip);
    Connect(m_showHints, &PauseMenuControlOptions::PressShowHints);
    Connect(m_allowVibration, &PauseMenuControlOptions::PressVibration);
    Connect(m_cameraShake, &PauseMenuControlOptions::PressCameraShake);
    Connect(m_smallUIButton, &PauseMenuControlOptions::ForceSmallUIOff);
    Connect(m_altMouseControls, &PauseMenuControlOptions::PressAltMouse);
    Connect(m_keyboardOnlyCustomWaypoint, &PauseMenuControlOptions::PressKeyboardOnlyWaypoint);
    Highlight(m_invertYButton, data->GetInvert());
    Highlight(m_invertHScrollZoomed, data->GetHorizontalZoomedFlip());
    // The stored flag says hints are blocked while the switch says they are shown, hence the
    // negation here and in PressShowHints.
    Highlight(m_showHints, !data->BlockHints());
    Highlight(m_allowVibration, data->AllowVibration());
    Highlight(m_cameraShake, data->AllowCameraShake());
    Highlight(m_smallUIButton, !data->GetSmallUI());
    Highlight(m_altMouseControls, data->UseAltMouseClicks());
    Highlight(m_keyboardOnlyCustomWaypoint, data->GetKeyboardOnlyWaypoint());

    // The sliders must hold the stored values before m_started is set, or the first Update would
    // write their initial positions over the player's sensitivities.
    LoadSliders(*data);
    // Records which input kind the sliders were just loaded for; Update compares against it.
    m_inControllerStack = ControllerStackActive();
    // The limit itself is included: at a height of 720 the button is disabled, at 721 it stays
    // usable.
    if (TwoStateButton* small = m_smallUIButton.Get(); small && engine::Screen::GetHeight() <= c_smallUIMaxScreenHeight)
        small->SetInteractionEnabled(false);
    // This platform has no motion aiming: its rows go and the grid closes up.
    for (const auto& object : m_motionAimHierarchy)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    // The padding is set first because the repositioning lays the remaining rows out with it.
    if (LayoutGrid* grid = m_layoutGrid.Get()) {
        grid->SetPaddingBetweenRows(static_cast<float>(m_noMotionAimGridRowPadding));
        grid->RepositionChildren();
    }
    // Runs after the highlights above, so the small interface switch ends up unlit whatever was
    // stored.
    ForceSmallUIOff();
    // Hidden although it was connected above; the stored vibration setting is not changed by this.
    if (TwoStateButton* vibration = m_allowVibration.Get()) vibration->GetGameObject().SetActive(false);
    m_started = true;
}

void PauseMenuControlOptions::OnDestroy() {
    // The callbacks hold a raw pointer to this page, so they are removed before it goes. Buttons
    // already destroyed are skipped.
    for (auto& [button, id] : m_subscriptions)
        if (TwoStateButton* b = button.Get()) b->OnClick.Unsubscribe(id);
    m_subscriptions.clear();
}

void PauseMenuControlOptions::Update() {
    SystemData* data = SaveTypeAccess::CurrentSystemData();
    if (!data || !m_started) return;
    const bool controller = ControllerStackActive();
    // On the frame of a change the sliders still show the old kind's values, and writing them
    // would store them under the new kind. If the mouse uses 0.3 and the pad 0.7, picking up the
    // pad first loads 0.7; writing resumes on the next frame.
    if (controller == m_inControllerStack) {
        if (const SliderBar* s = m_sliderTargeting.Get()) data->SetSensitivityTargeting(s->GetValue());
        if (const SliderBar* s = m_sliderInternalCamera.Get()) data->SetSensitivityInternalCamera(s->GetValue());
        if (const SliderBar* s = m_sliderCamera.Get()) data->SetSensitivityCamera(s->GetValue());
    } else {
        LoadSliders(*data);
    }
    m_inControllerStack = controller;
    // Checked every frame, so the button is hidden again if something else turns it back on.
    if (TwoStateButton* small = m_smallUIButton.Get(); small && small->GetGameObject().GetActiveSelf())
        small->GetGameObject().SetActive(false);
}

// Used by Start and by Update on a change of input kind. A missing slider is passed over, and
// Update then leaves its sensitivity alone too.
void PauseMenuControlOptions::LoadSliders(const SystemData& data) {
    if (SliderBar* s = m_sliderTargeting.Get()) s->SetValue(Clamped(data.GetSensitivityTargetingNormalised()));
    if (SliderBar* s = m_sliderCamera.Get()) s->SetValue(Clamped(data.GetSensitivityCameraNormalised()));
    if (SliderBar* s = m_sliderInternalCamera.Get())
        s->SetValue(Clamped(data.GetSensitivityInternalCameraNormalised()));
}

// Keeps the handle beside the subscription id, as OnDestroy needs both to unsubscribe.
void PauseMenuControlOptions::Connect(const engine::Handle<TwoStateButton>& button,
                                      void (PauseMenuControlOptions::*press)()) {
    TwoStateButton* b = button.Get();
    if (!b) return;
    m_subscriptions.emplace_back(button, b->OnClick.Subscribe([this, press] { (this->*press)(); }));
}

void PauseMenuControlOptions::Highlight(const engine::Handle<TwoStateButton>& button, bool on) {
    if (TwoStateButton* b = button.Get()) b->SetHighlighted(on);
}

// Serves both Start and the button's own press, so pressing that button never turns the small
// interface on.
void PauseMenuControlOptions::ForceSmallUIOff() {
    SystemData* data = SaveTypeAccess::CurrentSystemData();
    if (!data) return;
    // Only a real change marks the system data, so opening the page alone writes no file.
    if (data->GetSmallUI()) data->SetSmallUI(false);
    Highlight(m_smallUIButton, false);
}

void PauseMenuControlOptions::PressInvertY() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        data->SetInvert(!data->GetInvert());
        // The highlight is read back from the system data instead of being worked out from the
        // press, so it shows what was stored. The other press handlers do the same.
        Highlight(m_invertYButton, data->GetInvert());
    }
}

void PauseMenuControlOptions::PressHorizontalZoomedFlip() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        data->SetHorizontalZoomedFlip(!data->GetHorizontalZoomedFlip());
        Highlight(m_invertHScrollZoomed, data->GetHorizontalZoomedFlip());
    }
}

void PauseMenuControlOptions::PressShowHints() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        // Passing the blocked flag as the allowed value is the toggle: if hints are blocked, true
        // is passed and they become allowed; if not, false is passed and they become blocked.
        data->SetHintsAllowed(data->BlockHints());
        Highlight(m_showHints, !data->BlockHints());
    }
}

void PauseMenuControlOptions::PressVibration() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        data->SetAllowVibration(!data->AllowVibration());
        Highlight(m_allowVibration, data->AllowVibration());
    }
}

void PauseMenuControlOptions::PressCameraShake() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        // The system data does the flip itself here, so no new value is passed in.
        data->ToggleCameraShake();
        Highlight(m_cameraShake, data->AllowCameraShake());
    }
}

void PauseMenuControlOptions::PressAltMouse() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        data->SetUseAltMouseClicks(!data->UseAltMouseClicks());
        Highlight(m_altMouseControls, data->UseAltMouseClicks());
    }
}

void PauseMenuControlOptions::PressKeyboardOnlyWaypoint() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        data->SetKeyboardOnlyWaypoint(!data->GetKeyboardOnlyWaypoint());
        Highlight(m_keyboardOnlyCustomWaypoint, data->GetKeyboardOnlyWaypoint());
    }
}

// Follows the same pattern as the press handlers: store the opposite, then highlight from a fresh
// read.
void PauseMenuControlOptions::ToggleMotionAiming() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        data->SetGyroAim(!data->UseGyroAim());
        Highlight(m_allowMotionAiming, data->UseGyroAim());
    }
}

// Does not look at the motion aiming setting, so the inversion can be flipped while motion aiming
// is off.
void PauseMenuControlOptions::ToggleInvertYMotionAiming() {
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) {
        data->SetInvertYMotionAiming(!data->GetInvertYMotionAiming());
        Highlight(m_invertYMotionAiming, data->GetInvertYMotionAiming());
    }
}
