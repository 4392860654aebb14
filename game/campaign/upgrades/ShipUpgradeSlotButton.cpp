/*
 * Shows a slot's title and its item's title, and passes clicks on to the action given by the
 * screen. SetUp may run many times on one button: it subscribes to the click once and replaces the
 * slot, action and texts, which Clicked reads when the click comes.
 */
#include "game/campaign/upgrades/ShipUpgradeSlotButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(ShipUpgradeSlotButton);

namespace {
void Show(const engine::Handle<TextSetter>& setter, const std::string& text) {
    if (TextSetter* s = setter.Get()) s->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(text)));
}
}  // namespace

void ShipUpgradeSlotButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_titleText", m_titleText);
    engine::Field(v, "m_contentsText", m_contentsText);
    engine::Field(v, "m_selectable", m_selectable);
}

void ShipUpgradeSlotButton::OnDestroy() {
    // The click callback captures this, so it must be gone from the button before this component
    // is.
    if (TwoStateButton* button = m_selectable.Get(); button && m_subscribed)
        button->OnClick.Unsubscribe(m_clickSubscription);
    m_subscribed = false;
}

void ShipUpgradeSlotButton::SetUp(const std::string& titleText, const std::string& contentsText, const Slot* specSlot,
                                  Action selectAction) {
    TwoStateButton* button = m_selectable.Get();
    if (button) {
        // A pooled button may come back still pressed from its last use.
        if (button->IsDown()) button->Release();
        // A second subscription would run the action twice for each click.
        if (!m_subscribed) {
            m_clickSubscription = button->OnClick.Subscribe([this] { Clicked(); });
            m_subscribed = true;
        }
    }
    m_specSlot = specSlot;
    m_action = std::move(selectAction);
    Show(m_titleText, titleText);
    SetItem(contentsText);
}

// Changes the item's title alone; the slot and the action stay as SetUp left them.
void ShipUpgradeSlotButton::SetItem(const std::string& contentsText) { Show(m_contentsText, contentsText); }

void ShipUpgradeSlotButton::Clicked() {
    // Calling an empty std::function throws, so a slot set up without an action ignores clicks.
    if (m_action) m_action(m_specSlot, m_selectable.Get());
}
