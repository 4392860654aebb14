// A purchase confirmed by holding a button, with its price beside it: the hold runs on scaled game
// time (slow motion slows it, a pause stops it), the radial sprite shows only while held, and the
// pressable takes presses only while the price can be afforded.
#pragma once

#include "game/control/tagging/HoldToConfirmHold.h"

class SetActiveWrapper;
class TextSetter;

class PurchaseEquipButton : public HoldToConfirmHold {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;

    // The price shows as a whole number without its sign, grouped in the language's culture.
    void SetPrice(int price, bool canAfford);
    bool HasPrice() const { return m_setPrice; }

    engine::Handle<SetActiveWrapper> m_radialSpriteActive;
    engine::Handle<TextSetter> m_priceText;

protected:
    void ShowRadial(bool show) override;
    bool KeepsCounterOnConfirm() const override { return true; }

private:
    bool m_setPrice = false;
};
