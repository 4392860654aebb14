/*
 * Fills one outfit row from a preset and reports clicks on it. SetUp stores the preset, puts each
 * item's icon on the renderer IconPlaceFor picks for its type, and gathers the items' badges; the
 * click handler from Awake later hands that stored preset to OnSelectItem. The worn mark and the
 * highlight are set separately by SetEquipped and SetHighlighted, so SetUp leaves both as they
 * were, which matters when a row is used again for another outfit.
 */
#include "game/campaign/gear/CrewGearPresetButton.h"

#include <algorithm>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(CrewGearPresetButton);

void CrewGearPresetButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_propertySprites", m_propertySprites);
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_equippedHierarchy", m_equippedHierarchy);
    engine::Field(v, "m_highlightButton", m_highlightButton);
    engine::Field(v, "m_layoutGrids", m_layoutGrids);
    engine::Field(v, "m_headgear", m_headgear);
    engine::Field(v, "m_suit", m_suit);
    engine::Field(v, "m_gloves", m_gloves);
    engine::Field(v, "m_boots", m_boots);
    engine::Field(v, "m_holster", m_holster);
    engine::Field(v, "m_titleText", m_titleText);
}

void CrewGearPresetButton::Awake() {
    // Keeps the handler single: with a second subscription one click would raise OnSelectItem
    // twice.
    if (m_subscribed) return;
    m_subscribed = true;
    if (UISelectable* button = m_button.Get())
        button->OnClick.Subscribe([this] {
            // The preset is read at click time, so one subscription serves whatever SetUp puts
            // here later. A row without a preset stays silent.
            if (m_currentItem) OnSelectItem.Invoke(m_currentItem);
        });
}

engine::Renderer* CrewGearPresetButton::IconPlaceFor(const CrewEquipmentCatalogueItem& item) const {
    using Type = CrewEquipmentCatalogueItem::CrewEquipmentType;
    switch (item.GetCrewEquipmentType()) {
        case Type::Headgear:
            return m_headgear.Get();
        case Type::Clothing:
            return m_suit.Get();
        case Type::Gloves:
            return m_gloves.Get();
        case Type::Boots:
            return m_boots.Get();
        case Type::HolsterItem:
            return m_holster.Get();
    }
    // Any other type has no place: SetUp shows no icon for it but still collects its badges.
    return nullptr;
}

void CrewGearPresetButton::SetTexture(engine::Renderer& renderer, const CrewEquipmentCatalogueItem& item,
                                      int32_t variantIndex) {
    engine::Texture* icon = item.GetIcon();
    // The item's own icon wins; variantIndex counts only when there is none.
    if (!icon) icon = item.GetIconVariant(variantIndex);
    // The renderer's own material instance: every place shows another icon.
    if (engine::Material* material = renderer.GetMaterial()) material->SetMainTexture(icon);
}

void CrewGearPresetButton::SetUp(CrewEquipmentCataloguePreset* preset) {
    m_currentItem = preset;
    // All places go dark first, or a type the new outfit lacks would keep the previous outfit's
    // icon.
    for (engine::Renderer* place : {m_headgear.Get(), m_suit.Get(), m_gloves.Get(), m_boots.Get(), m_holster.Get()})
        if (place) place->GetGameObject().SetActive(false);
    if (!preset) return;
    if (TextSetter* title = m_titleText.Get())
        title->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(preset->GetNameTitle())));
    std::vector<std::string> badges;
    for (const auto& pair : preset->GetAllPresetItems()) {
        // An outfit naming gear the catalogue no longer has shows what it still has.
        if (!pair.m_item) continue;
        if (engine::Renderer* place = IconPlaceFor(*pair.m_item)) {
            // Two items of one type share a place, and the later one's icon stays.
            place->GetGameObject().SetActive(true);
            SetTexture(*place, *pair.m_item, pair.m_variantIndex);
        }
        // A badge is kept once, in order of first appearance: items with {a, b} and {b, c} give a,
        // b, c.
        for (const std::string& badge : pair.m_item->GetPropertySprites())
            if (std::find(badges.begin(), badges.end(), badge) == badges.end()) badges.push_back(badge);
    }
    // Badges fill the sprites from the front and spare sprites are hidden: with four sprites and
    // three badges, index 3 goes dark. Badges beyond the last sprite are not shown.
    for (size_t i = 0; i < m_propertySprites.size(); ++i) {
        engine::Sprite* sprite = m_propertySprites[i].Get();
        if (!sprite) continue;
        sprite->GetGameObject().SetActive(i < badges.size());
        if (i < badges.size()) sprite->SetSprite(badges[i]);
    }
    // Laid out last, once it is settled which icon places and badges are active.
    for (const auto& handle : m_layoutGrids)
        if (LayoutGrid* grid = handle.Get()) grid->RepositionChildren();
}

void CrewGearPresetButton::SetEquipped(bool equipped) {
    m_equipped = equipped;
    if (engine::GameObject* o = m_equippedHierarchy.Get()) o->SetActive(equipped);
}

void CrewGearPresetButton::SetHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    if (TwoStateButton* button = m_highlightButton.Get()) button->SetHighlighted(highlighted);
    if (UISelectable* button = m_button.Get()) button->SetIsDefault(highlighted);
}
