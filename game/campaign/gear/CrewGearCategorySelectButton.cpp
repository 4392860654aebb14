/*
 * Announces its gear category when pressed and shows that category's icon, highlight and unlock
 * mark. A press and the panel's own call both end in ForceSelect, whose event the panel answers by
 * setting the highlights; the mark is polled from the save instead.
 */
#include "game/campaign/gear/CrewGearCategorySelectButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/campaign/CampaignContext.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/buttons/TwoStateButton.h"

VX_REGISTER_COMPONENT(CrewGearCategorySelectButton);

void CrewGearCategorySelectButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_selectionType", m_selectionType);
    engine::Field(v, "m_categoryTitle", m_categoryTitle);
    engine::Field(v, "m_imageQuad", m_imageQuad);
    engine::Field(v, "m_alertDisplay", m_alertDisplay);
}

void CrewGearCategorySelectButton::Start() {
    if (m_subscribed) return;
    m_subscribed = true;
    if (TwoStateButton* button = m_button.Get()) button->OnClick.Subscribe([this] { ForceSelect(); });
}

// The alert is switched only when its state differs from the save's, which spares a SetActive on
// each update. Without a save it keeps its last state.
void CrewGearCategorySelectButton::Update() {
    engine::GameObject* alert = m_alertDisplay.Get();
    const SaveData* save = campaign_context::CurrentSave();
    if (alert && save) {
        const bool marked = save->IsCrewGearCategoryUnlocked(static_cast<int32_t>(m_selectionType));
        if (alert->GetActiveSelf() != marked) alert->SetActive(marked);
    }
}

void CrewGearCategorySelectButton::ForceSelect() { OnSelectGearType.Invoke(m_selectionType, m_categoryTitle); }

// The item's own icon wins; the worn variant's icon is used only when there is none. An empty slot
// sets a null texture, so the previous member's picture does not linger.
void CrewGearCategorySelectButton::RefreshIcon(CrewMemberData& member) {
    engine::Renderer* quad = m_imageQuad.Get();
    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
    if (!quad || !gear) return;
    const CrewEquipmentCatalogueItem* item = gear->GetItem(m_selectionType);
    engine::Texture* icon = item ? item->GetIcon() : nullptr;
    if (item && !icon) icon = item->GetIconVariant(gear->GetVariantIndex(m_selectionType));
    if (engine::Material* material = quad->GetMaterial()) material->SetMainTexture(icon);
}

void CrewGearCategorySelectButton::SetHighlighted(bool highlighted) {
    if (TwoStateButton* button = m_button.Get()) {
        button->SetHighlighted(highlighted);
        button->SetIsDefault(highlighted);
    }
}
