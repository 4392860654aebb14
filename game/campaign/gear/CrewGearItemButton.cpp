/*
 * Shows one catalogue item as a list button and reports clicks and colour changes through
 * OnSelectItem. SetUp binds the item, after which SetEquipped supplies the member's variant and
 * the worn or affordable state, and SetHighlighted marks the selection. The item and variant index
 * are shared by all of these: the icon is drawn from them and the event carries them.
 */
#include "game/campaign/gear/CrewGearItemButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/campaign/CampaignContext.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(CrewGearItemButton);

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// Only the handles go to the visitor; the item, variant and highlight are run-time state.
void CrewGearItemButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_itemIcon", m_itemIcon);
    engine::Field(v, "m_propertySprites", m_propertySprites);
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_equippedHierarchy", m_equippedHierarchy);
    engine::Field(v, "m_notEquippedHierarchy", m_notEquippedHierarchy);
    engine::Field(v, "m_notEquippedHierarchyUnaffordable", m_notEquippedHierarchyUnaffordable);
    engine::Field(v, "m_highlightButton", m_highlightButton);
    engine::Field(v, "m_tmpText", m_tmpText);
    engine::Field(v, "m_markText", m_markText);
}

void CrewGearItemButton::Awake() {
    // A second call must not subscribe again, or one click would raise OnSelectItem twice.
    if (m_subscribed) return;
    m_subscribed = true;
    if (UISelectable* button = m_button.Get())
        button->OnClick.Subscribe([this] {
            // The item and variant are read at click time, so this one subscription stays right
            // when SetUp gives the button another item.
            if (m_currentItem) OnSelectItem.Invoke(m_currentItem, m_variantIndex);
        });
}

void CrewGearItemButton::ShowIcon() {
    engine::Renderer* renderer = m_itemIcon.Get();
    if (!renderer || !m_currentItem) return;
    engine::Texture* icon = m_currentItem->GetIcon();
    // The variant's icon is tried when the item has several textures or no base icon. If there is
    // none for this index, the base icon stays.
    if (m_currentItem->GetHasMultipleTextures() || !icon)
        if (engine::Texture* variant = m_currentItem->GetIconVariant(m_variantIndex)) icon = variant;
    // The renderer's own material instance: every button shows another icon.
    if (engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(icon);
}

void CrewGearItemButton::SetUp(CrewEquipmentCatalogueItem* item) {
    m_currentItem = item;
    // Variant 0 holds until SetEquipped or CycleVariantIndex changes it, so an index from the
    // previous item is not carried over.
    m_variantIndex = 0;
    if (!item) return;
    ShowIcon();
    // Set before the title and the mark text, which both read the processed number.
    m_markNumber.SetValue(item->GetMarkIndex());
    if (TextSetter* title = m_tmpText.Get())
        title->SetText(campaign_context::Text(item->GetNamedTextTitle(), {m_markNumber.GetProcessed()}));
    // Mark index 0 shows no mark text, though the title is still given the number.
    if (TextSetter* mark = m_markText.Get())
        mark->SetText(item->GetMarkIndex() == 0 ? ProcessedString::Empty() : m_markNumber.GetProcessed());
    const auto& badges = item->GetPropertySprites();
    // Slots without a badge are hidden, since an earlier item may have filled them: with 4 slots
    // and 2 badges, slots 0 and 1 show and 2 and 3 go dark. Badges beyond the last slot are not
    // shown.
    for (size_t i = 0; i < m_propertySprites.size(); ++i) {
        engine::Sprite* sprite = m_propertySprites[i].Get();
        if (!sprite) continue;
        sprite->GetGameObject().SetActive(i < badges.size());
        if (i < badges.size()) sprite->SetSprite(badges[i]);
    }
}

void CrewGearItemButton::SetEquipped(bool equipped, int32_t variantIndex, bool affordable) {
    m_variantIndex = variantIndex;
    // The variant may just have changed, and for items with several textures the icon depends on
    // it.
    if (m_currentItem && m_currentItem->GetHasMultipleTextures()) ShowIcon();
    // At most one of the three hierarchies is shown; a worn item counts as equipped whatever its
    // affordability.
    Show(m_equippedHierarchy, equipped);
    Show(m_notEquippedHierarchy, !equipped && affordable);
    Show(m_notEquippedHierarchyUnaffordable, !equipped && !affordable);
}

void CrewGearItemButton::SetHighlighted(bool highlighted) {
    m_isHighlighted = highlighted;
    if (TwoStateButton* button = m_highlightButton.Get()) button->SetHighlighted(highlighted);
    if (UISelectable* button = m_button.Get()) button->SetIsDefault(highlighted);
}

void CrewGearItemButton::CycleVariantIndex() {
    // Also keeps the modulo below from dividing by zero.
    if (!m_currentItem || m_currentItem->GetNumberOfVariants() <= 0) return;
    // Wraps round at the end: with 3 variants the index goes 0, 1, 2 and back to 0.
    m_variantIndex = (m_variantIndex + 1) % m_currentItem->GetNumberOfVariants();
    ShowIcon();
    // Raises the same event as a click, so listeners treat a new colour as a new selection.
    OnSelectItem.Invoke(m_currentItem, m_variantIndex);
}
