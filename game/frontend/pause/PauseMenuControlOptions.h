// The pause menu's controls page: switches for the inversions, hints, camera shake, the alternate
// mouse scheme and the keyboard-only waypoint, and three sensitivity sliders. The sliders show and
// set the sensitivities of the active input kind; when the player changes kind (mouse to pad or
// back) while the page is open they are reloaded from the new kind, so neither kind's values are
// overwritten by the other's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class LayoutGrid;
class SliderBar;
class SystemData;
class TwoStateButton;

class PauseMenuControlOptions : public engine::Component {
public:
    // Screens this high or lower cannot switch to the small interface.
    static constexpr int c_smallUIMaxScreenHeight = 720;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Operations of the motion-aiming switches, for their event bindings; not connected here.
    void ToggleMotionAiming();
    void ToggleInvertYMotionAiming();

    engine::Handle<TwoStateButton> m_invertYButton;
    engine::Handle<TwoStateButton> m_invertHScrollZoomed;
    engine::Handle<TwoStateButton> m_showHints;
    engine::Handle<TwoStateButton> m_allowVibration;
    engine::Handle<TwoStateButton> m_allowMotionAiming;
    engine::Handle<TwoStateButton> m_invertYMotionAiming;
    engine::Handle<TwoStateButton> m_cameraShake;
    engine::Handle<TwoStateButton> m_smallUIButton;
    engine::Handle<TwoStateButton> m_keyboardOnlyCustomWaypoint;
    engine::Handle<TwoStateButton> m_altMouseControls;
    engine::Handle<SliderBar> m_sliderTargeting;
    engine::Handle<SliderBar> m_sliderCamera;
    engine::Handle<SliderBar> m_sliderInternalCamera;
    std::vector<engine::Handle<engine::GameObject>> m_motionAimHierarchy;
    engine::Handle<LayoutGrid> m_layoutGrid;
    int32_t m_noMotionAimGridRowPadding = 0;

private:
    void Connect(const engine::Handle<TwoStateButton>& button, void (PauseMenuControlOptions::*press)());
    void Highlight(const engine::Handle<TwoStateButton>& button, bool on);
    void LoadSliders(const SystemData& data);
    void ForceSmallUIOff();

    void PressInvertY();
    void PressHorizontalZoomedFlip();
    void PressShowHints();
    void PressVibration();
    void PressCameraShake();
    void PressAltMouse();
    void PressKeyboardOnlyWaypoint();

    bool m_started = false;
    bool m_inControllerStack = false;
    std::vector<std::pair<engine::Handle<TwoStateButton>, engine::SubscriptionId>> m_subscriptions;
};
