// One item on the upgrade screen's item grid: its icon, title and mark, its property icons, and
// whether it is fitted, affordable or out of reach. A click raises OnSelectItem with the item.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine
class ShipUpgradeEquippableCatalogueItem;
class TextSetter;
class TwoStateButton;
class UISelectable;

class ShipUpgradeItemButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void SetUp(ShipUpgradeEquippableCatalogueItem* item);
    // The icon and title again (a painted livery's picture changes under the same item).
    void Refresh();
    void SetEquipped(bool equipped, bool affordable);
    void SetHighlighted(bool highlighted);
    ShipUpgradeEquippableCatalogueItem* GetItem() const { return m_currentItem; }
    UISelectable* GetButton() const { return m_button.Get(); }

    engine::Event<ShipUpgradeEquippableCatalogueItem*> OnSelectItem;

    engine::Handle<engine::Renderer> m_itemIcon;
    engine::Handle<UISelectable> m_button;
    engine::Handle<engine::GameObject> m_equippedHierarchy;
    engine::Handle<engine::GameObject> m_notEquippedHierarchy;
    engine::Handle<engine::GameObject> m_notEquippedHierarchyUnaffordable;
    engine::Handle<TwoStateButton> m_highlightButton;
    engine::Handle<TextSetter> m_tmpText;
    engine::Handle<TextSetter> m_markNumberText;
    std::vector<engine::Handle<engine::Sprite>> m_propertySprites;

private:
    void ShowIcon();
    void ShowTitle(const std::string& mark);

    // Catalogue items live for the whole run.
    ShipUpgradeEquippableCatalogueItem* m_currentItem = nullptr;
    std::string m_markNumberRoman;
    std::string m_markNumber;
    engine::SubscriptionId m_clickSubscription = 0;
    bool m_subscribed = false;
};
