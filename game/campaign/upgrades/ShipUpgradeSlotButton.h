// One slot of the ship on the upgrade screen's slot list: the slot's title and the title of the
// item in it. A click hands the slot and its button to the screen.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/startup/ShipUpgradeLayout.h"

class TextSetter;
class TwoStateButton;

class ShipUpgradeSlotButton : public engine::Component {
public:
    using Slot = ShipUpgradeLayout::ShipSlotLayout;
    using Action = std::function<void(const Slot*, TwoStateButton*)>;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void SetUp(const std::string& titleText, const std::string& contentsText, const Slot* specSlot,
               Action selectAction);
    void SetItem(const std::string& contentsText);
    const Slot* GetSlot() const { return m_specSlot; }
    TwoStateButton* GetSelectable() const { return m_selectable.Get(); }

    engine::Handle<TextSetter> m_titleText;
    engine::Handle<TextSetter> m_contentsText;
    engine::Handle<TwoStateButton> m_selectable;

private:
    void Clicked();

    // The layout's slot: slot layouts live with the game mode, longer than any screen.
    const Slot* m_specSlot = nullptr;
    Action m_action;
    engine::SubscriptionId m_clickSubscription = 0;
    bool m_subscribed = false;
};
