// One entry of a gear category's list: the item's icon (of the colour in view), title with its
// mark, property badges, and whether the selected member wears it or could have it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
class Renderer;
class Sprite;
}  // namespace engine
class CrewEquipmentCatalogueItem;
class TextSetter;
class TwoStateButton;
class UISelectable;

// Call SetUp before the other setters, as the icon and both uses of OnSelectItem need an item. The
// button keeps no link to a crew member; whoever owns the list passes in the worn state.
class CrewGearItemButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetUp(CrewEquipmentCatalogueItem* item);
    CrewEquipmentCatalogueItem* GetItem() const { return m_currentItem; }
    void SetEquipped(bool equipped, int32_t variantIndex, bool affordable);
    void SetHighlighted(bool highlighted);
    // True after SetHighlighted(true), not after a click as such: the click only raises the event,
    // and its listener decides the highlight.
    bool IsSelected() const { return m_isHighlighted; }
    int32_t GetVariantIndex() const { return m_variantIndex; }
    void CycleVariantIndex();

    // Carries the item and the variant index in view, from a click or from CycleVariantIndex.
    engine::Event<CrewEquipmentCatalogueItem*, int32_t> OnSelectItem;

    engine::Handle<engine::Renderer> m_itemIcon;
    // Badge slots, filled in order from the item's property sprites; empty handles are skipped.
    std::vector<engine::Handle<engine::Sprite>> m_propertySprites;
    engine::Handle<UISelectable> m_button;
    engine::Handle<engine::GameObject> m_equippedHierarchy;
    engine::Handle<engine::GameObject> m_notEquippedHierarchy;
    engine::Handle<engine::GameObject> m_notEquippedHierarchyUnaffordable;
    engine::Handle<TwoStateButton> m_highlightButton;
    engine::Handle<TextSetter> m_tmpText;
    engine::Handle<TextSetter> m_markText;

private:
    void ShowIcon();

    bool m_isHighlighted = false;
    int32_t m_variantIndex = 0;
    // Null until SetUp, and while it is null clicks and cycling do nothing.
    CrewEquipmentCatalogueItem* m_currentItem = nullptr;
    ProcessedLanguageDataHelpers::ProcessedLanguageRomanInt m_markNumber;
    bool m_subscribed = false;
};
