/*
 * Shows a crew member's rarity on their button by switching on one of three marker objects and
 * switching off the others.
 */
#include "game/frontend/pause/PauseMenuCrewButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PauseMenuCrewButton);

void PauseMenuCrewButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rare", m_rare);
    engine::Field(v, "m_ultraRare", m_ultraRare);
    engine::Field(v, "m_legendary", m_legendary);
}

// Each call sets all three markers, so no earlier marker lingers. A rarity outside these three
// hides them all.
void PauseMenuCrewButton::SetRarity(CrewMemberData::Rarity rarity) {
    auto show = [](const engine::Handle<engine::GameObject>& marker, bool shown) {
        if (engine::GameObject* object = marker.Get()) object->SetActive(shown);
    };
    show(m_rare, rarity == CrewMemberData::Rarity::Rare);
    show(m_ultraRare, rarity == CrewMemberData::Rarity::UltraRare);
    show(m_legendary, rarity == CrewMemberData::Rarity::Legendary);
}
