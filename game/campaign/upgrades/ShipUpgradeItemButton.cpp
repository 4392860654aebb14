/*
 * Shows one catalogue item on a grid button and reports clicks on it through OnSelectItem. SetUp
 * must come first and may run again with another item; it keeps the item and both spellings of its
 * mark, so Refresh can redraw without being given the item again. SetEquipped and SetHighlighted
 * show state the item doesn't hold, so the owner calls them when credits, the fitted item or the
 * selection change.
 */
#include "game/campaign/upgrades/ShipUpgradeItemButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/util/Roman.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(ShipUpgradeItemButton);

namespace {
void Show(const engine::Handle<TextSetter>& setter, const std::string& text) {
    if (TextSetter* s = setter.Get()) s->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(text)));
}
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void ShipUpgradeItemButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_itemIcon", m_itemIcon);
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_equippedHierarchy", m_equippedHierarchy);
    engine::Field(v, "m_notEquippedHierarchy", m_notEquippedHierarchy);
    engine::Field(v, "m_notEquippedHierarchyUnaffordable", m_notEquippedHierarchyUnaffordable);
    engine::Field(v, "m_highlightButton", m_highlightButton);
    engine::Field(v, "m_tmpText", m_tmpText);
    engine::Field(v, "m_markNumberText", m_markNumberText);
    engine::Field(v, "m_propertySprites", m_propertySprites);
}

// The click callback captures this object, so it is removed while the selectable still resolves;
// otherwise a later click could call into a destroyed button.
void ShipUpgradeItemButton::OnDestroy() {
    if (UISelectable* button = m_button.Get(); button && m_subscribed) button->OnClick.Unsubscribe(m_clickSubscription);
    m_subscribed = false;
}

void ShipUpgradeItemButton::SetUp(ShipUpgradeEquippableCatalogueItem* item) {
    if (UISelectable* button = m_button.Get()) {
        if (auto* two = dynamic_cast<TwoStateButton*>(button); two && two->IsDown()) two->Release();
        // One subscription is enough however often SetUp runs: the callback reads m_currentItem at
        // the click, so a new item needs no new callback.
        if (!m_subscribed) {
            m_clickSubscription = button->OnClick.Subscribe([this] { OnSelectItem.Invoke(m_currentItem); });
            m_subscribed = true;
        }
    }
    m_currentItem = item;
    if (!item) return;
    const int32_t mark = item->GetMarkIndex();
    m_markNumber = std::to_string(mark);
    m_markNumberRoman = Roman::To(mark);
    ShowIcon();
    ShowTitle(m_markNumber);
    // Mark 3 gives "III"; mark 0, or an item whose IsMarkIndex is true, clears the text a previous
    // item may have left.
    Show(m_markNumberText, mark == 0 || item->IsMarkIndex() ? std::string() : m_markNumberRoman);
    const std::vector<std::string>& names = item->GetPropertySprites();
    // Sprites past the end of the name list, or with an empty name, are hidden, so three sprites
    // and two names leave the third off.
    for (size_t i = 0; i < m_propertySprites.size(); ++i) {
        engine::Sprite* sprite = m_propertySprites[i].Get();
        if (!sprite) continue;
        const bool shown = i < names.size() && !names[i].empty();
        if (shown) sprite->SetSprite(names[i]);
        sprite->GetGameObject().SetActive(shown);
    }
}

void ShipUpgradeItemButton::Refresh() {
    if (!m_currentItem) return;
    ShowIcon();
    ShowTitle(m_markNumberRoman);
}

void ShipUpgradeItemButton::ShowIcon() {
    // Its own copy of the material: every button shows a different icon.
    if (engine::Renderer* icon = m_itemIcon.Get())
        if (engine::Material* material = icon->GetMaterial()) material->SetMainTexture(m_currentItem->GetIcon());
}

void ShipUpgradeItemButton::ShowTitle(const std::string& mark) {
    Show(m_tmpText, NamedTextSource::Text(m_currentItem->GetNamedTextTitle(), {mark}));
}

// Exactly one of the three states is on, and fitted wins: an equipped item ignores the affordable
// flag.
void ShipUpgradeItemButton::SetEquipped(bool equipped, bool affordable) {
    SetActive(m_equippedHierarchy, equipped);
    SetActive(m_notEquippedHierarchy, !equipped && affordable);
    SetActive(m_notEquippedHierarchyUnaffordable, !equipped && !affordable);
}

void ShipUpgradeItemButton::SetHighlighted(bool highlighted) {
    if (TwoStateButton* button = m_highlightButton.Get()) button->SetHighlighted(highlighted);
}
