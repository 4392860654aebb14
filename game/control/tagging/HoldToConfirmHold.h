// The shared hold of the hold-to-confirm filters: the hold starts by pressing the pressable down,
// a broken hold lets it go without a click, and a hold longer than the hold time lets it click. A
// radial sprite empties as the hold goes on, and the button's voice hears start, confirm and
// cancel events and the hold's progress.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class RadialFillSprite;
class UISelectable;

class HoldToConfirmHold : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnEnterInputStack() override {}
    void OnLeaveInputStack() override;

    // One step of the hold; `dt` is the hold's own time for the frame.
    void PressStep(bool checkEnabled);
    void HeldStep(float dt, bool checkEnabled);
    void ReleaseStep();
    // A button event's step over `dt` seconds of hold time: down, held, or anything else as up.
    void HandleButton(UIInteractionStack::ButtonPressType type, float dt);

    float GetHeldCounter() const { return m_heldCounter; }
    bool IsDown() const { return m_isDown; }
    bool HasBeenPressed() const { return m_hasBeenPressed; }
    // Held counter over hold time, 0 to 1 (a hold time of 0 is full as soon as anything is held).
    float Progress() const;
    // The game's frame time with the time scale taken out, or the real frame time while paused:
    // a hold runs on in slow motion and in a pause.
    static float UnscaledHoldTime();

    engine::Handle<UISelectable> m_clickButton;
    UIInteractionStack::PressedButton m_holdButton = UIInteractionStack::PressedButton::ConfirmButton;
    engine::Handle<RadialFillSprite> m_radialSpriteForButtonPress;
    float m_holdTime = 1.0f;
    std::string m_audioStartEvent;
    std::string m_audioConfirmEvent;
    std::string m_audioCancelEvent;
    std::string m_audioProgressParameter;
    engine::Handle<engine::GameObject> m_audioVoice;

protected:
    // What the purchase button does differently.
    virtual void ShowRadial(bool show) {}
    virtual bool KeepsCounterOnConfirm() const { return false; }
    void Cancel();
    void Post(const std::string& event) const;
    void WriteProgress() const;
    const engine::GameObject* Voice() const;

    float m_heldCounter = 0.0f;
    bool m_isDown = false;
    bool m_hasBeenPressed = false;
};
