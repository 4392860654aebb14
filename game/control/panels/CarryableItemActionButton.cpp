/*
 * Ties a button to an order for the panel's character. Update keeps the button enabled only while
 * the subclass calls the order available, and a click has the subclass make an instruction and
 * queues it on the character's runner. The character is looked up through the panel at each use,
 * so a change of character needs no call here.
 */
#include "game/control/panels/CarryableItemActionButton.h"

#include "engine/content/FieldVisitor.h"
#include "game/control/panels/CarryableItemPanel.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/interaction/UISelectable.h"

void CarryableItemActionButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_panel", m_panel);
    engine::Field(v, "m_button", m_button);
}

void CarryableItemActionButton::Start() {
    if (UISelectable* button = m_button.Get()) {
        button->OnClick.Subscribe(this, &CarryableItemActionButton::OnClick);
        button->OnHover.Subscribe(this, &CarryableItemActionButton::OnHover);
        button->OnHoverEnd.Subscribe(this, &CarryableItemActionButton::OnHoverEnd);
    }
}

void CarryableItemActionButton::OnDestroy() {
    if (UISelectable* button = m_button.Get()) {
        button->OnClick.Unsubscribe(this, &CarryableItemActionButton::OnClick);
        button->OnHover.Unsubscribe(this, &CarryableItemActionButton::OnHover);
        button->OnHoverEnd.Unsubscribe(this, &CarryableItemActionButton::OnHoverEnd);
    }
}

CharacterAvatar* CarryableItemActionButton::GetCharacter() const {
    const CarryableItemPanel* panel = m_panel.Get();
    return panel ? panel->GetCharacter() : nullptr;
}

void CarryableItemActionButton::Update() {
    UISelectable* button = m_button.Get();
    if (!button) return;
    const CharacterAvatar* character = GetCharacter();
    const bool available = character && IsAvailable(*character);
    // Without a panel or character the button is disabled; it is written only on a change.
    if (button->IsInteractionEnabled() != available) button->SetInteractionEnabled(available);
}

void CarryableItemActionButton::OnHover() {
    if (CharacterAvatar* character = GetCharacter()) Preview(*character);
}

void CarryableItemActionButton::OnClick() {
    CharacterAvatar* character = GetCharacter();
    InstructionRunner* runner = character ? character->GetInstructionRunner() : nullptr;
    // Availability is asked again, as OnClick is public and can be called without the button.
    if (!runner || !IsAvailable(*character)) return;
    // Runs even if MakeOrder then returns null, so an override cannot count on an order following.
    BeforeOrder(*character);
    if (std::shared_ptr<InstructionBase> order = MakeOrder(*character)) runner->QueueAction(std::move(order), true);
}
