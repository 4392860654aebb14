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
    if (UISelectable* button = m_button.Get()) button->OnClick.Subscribe(this, &CarryableItemActionButton::OnClick);
}

void CarryableItemActionButton::Update() {
    UISelectable* button = m_button.Get();
    if (!button) return;
    const CarryableItemPanel* panel = m_panel.Get();
    const CharacterAvatar* character = panel ? panel->GetCharacter() : nullptr;
    const bool available = character && IsAvailable(*character);
    if (button->IsInteractionEnabled() != available) button->SetInteractionEnabled(available);
}

void CarryableItemActionButton::OnClick() {
    const CarryableItemPanel* panel = m_panel.Get();
    CharacterAvatar* character = panel ? panel->GetCharacter() : nullptr;
    InstructionRunner* runner = character ? character->GetInstructionRunner() : nullptr;
    if (!runner || !IsAvailable(*character)) return;
    if (std::shared_ptr<InstructionBase> order = MakeOrder(*character)) runner->QueueAction(std::move(order), true);
}
