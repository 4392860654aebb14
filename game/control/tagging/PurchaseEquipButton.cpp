/*
 * Adds a price and a switchable radial to the shared hold. SetPrice writes the text and turns the
 * pressable's interaction on or off, and the shared steps read that flag, so affordability reaches
 * the hold without a check of its own here. Button events go to HandleButton with the scaled frame
 * time.
 */
#include "game/control/tagging/PurchaseEquipButton.h"

#include <cstdint>
#include <cstdlib>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/culture/NumberFormatter.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(PurchaseEquipButton);

void PurchaseEquipButton::VisitFields(engine::FieldVisitor& v) {
    HoldToConfirmHold::VisitFields(v);
    engine::Field(v, "m_radialSpriteActive", m_radialSpriteActive);
    engine::Field(v, "m_priceText", m_priceText);
}

void PurchaseEquipButton::Start() {
    // A price set before Start is kept; otherwise the button would fall back to 0 and refuse
    // presses.
    if (!m_setPrice) SetPrice(0, false);
    ShowRadial(false);
}

UIInteractionFilter::EventResponse PurchaseEquipButton::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed != m_holdButton) return EventResponse::PassEventThrough;
    // In a pause this is 0, so an open hold stays where it is and goes on afterwards.
    HandleButton(event.m_actionType, static_cast<float>(engine::Time::DeltaTime()));
    return EventResponse::BlockEventPass;
}

void PurchaseEquipButton::SetPrice(int price, bool canAfford) {
    m_setPrice = true;
    // Widened first: the absolute value of the lowest int does not fit an int.
    const int64_t shown = std::llabs(static_cast<int64_t>(price));
    if (TextSetter* text = m_priceText.Get())
        text->SetText(ProcessedString::Make(
            engine::NumberFormatter::FormatN0(shown, LanguageCatalogue::GetCurrentCultureInfo())));
    // Turning this off in the middle of a hold cancels it on the next held step.
    if (UISelectable* click = m_clickButton.Get()) click->SetInteractionEnabled(canAfford);
}

void PurchaseEquipButton::ShowRadial(bool show) {
    if (SetActiveWrapper* radial = m_radialSpriteActive.Get()) radial->SetActiveFast(show);
}
