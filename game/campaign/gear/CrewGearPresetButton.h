// One outfit in the gear panel's outfit list: an icon place per gear type showing the outfit's
// item of that type, the items' property badges, its title, and whether the selected member
// wears the whole outfit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Renderer;
class Sprite;
}  // namespace engine
class CrewEquipmentCatalogueItem;
class CrewEquipmentCataloguePreset;
class LayoutGrid;
class TextSetter;
class TwoStateButton;
class UISelectable;

class CrewGearPresetButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetUp(CrewEquipmentCataloguePreset* preset);
    CrewEquipmentCataloguePreset* GetPreset() const { return m_currentItem; }
    void SetEquipped(bool equipped);
    bool IsEquipped() const { return m_equipped; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_highlighted; }
    static void SetTexture(engine::Renderer& renderer, const CrewEquipmentCatalogueItem& item, int32_t variantIndex);
    // The icon place for an item's type (the suit shows clothing), or null.
    engine::Renderer* IconPlaceFor(const CrewEquipmentCatalogueItem& item) const;

    engine::Event<CrewEquipmentCataloguePreset*> OnSelectItem;

    std::vector<engine::Handle<engine::Sprite>> m_propertySprites;
    engine::Handle<UISelectable> m_button;
    engine::Handle<engine::GameObject> m_equippedHierarchy;
    engine::Handle<TwoStateButton> m_highlightButton;
    std::vector<engine::Handle<LayoutGrid>> m_layoutGrids;
    engine::Handle<engine::Renderer> m_headgear;
    engine::Handle<engine::Renderer> m_suit;
    engine::Handle<engine::Renderer> m_gloves;
    engine::Handle<engine::Renderer> m_boots;
    engine::Handle<engine::Renderer> m_holster;
    engine::Handle<TextSetter> m_titleText;

private:
    CrewEquipmentCataloguePreset* m_currentItem = nullptr;
    bool m_equipped = false;
    bool m_highlighted = false;
    bool m_subscribed = false;
};
