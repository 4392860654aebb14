// A push button that acts only after being held down: its radial fill grows with the time held
// (unscaled, so a paused or slowed game still fills it) and OnChargeFinish is raised once when the
// hold time is reached. Letting go earlier, or the button turning disabled, resets it.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/interface/buttons/StandardButton.h"

class RadialFillSprite;

class HoldDownProgressButton : public StandardButton {
public:
    using StandardButton::PressDown;
    using StandardButton::PressUp;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnInteractionEnabledChange(bool enabled) override;
    void PressDown() override;
    void PressUp() override;
    void Release() override;

    // One frame of holding (the update's step, reachable for tests).
    void AdvanceHold(float unscaledSeconds);
    bool IsHeldDown() const { return m_isDown; }
    float GetProgress() const { return m_progress; }

    engine::Handle<RadialFillSprite> m_radialSpriteForButtonPress;
    float m_holdTime = 1.5f;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Event<> OnChargeFinish;

    static constexpr const char* c_startEvent = "HOLDDOWN_BUTTON_START";
    static constexpr const char* c_completeEvent = "HOLDDOWN_BUTTON_COMPLETE";
    static constexpr const char* c_stopEvent = "HOLDDOWN_BUTTON_STOP";

private:
    void ResetHold(bool early);
    void ShowFill();
    const engine::GameObject* Voice() const;

    bool m_isDown = false;
    float m_progress = 0.0f;
    bool m_didActivate = false;
};
