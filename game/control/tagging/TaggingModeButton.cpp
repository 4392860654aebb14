/*
 * Turns a click on the linked button into a tagging mode toggle on the mission's hub. Start
 * subscribes once and OnDestroy undoes it.
 */
#include "game/control/tagging/TaggingModeButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

VX_REGISTER_COMPONENT(TaggingModeButton);

void TaggingModeButton::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_button", m_button); }

void TaggingModeButton::Start() {
    UISelectable* button = m_button.Get();
    // The second test keeps a repeated Start from subscribing again, which would toggle twice per
    // press.
    if (!button || m_subscribed) return;
    m_subscription = button->OnClick.Subscribe(this, &TaggingModeButton::OnPressed);
    m_subscribed = button;
}

void TaggingModeButton::OnDestroy() {
    // Unsubscribes from the button remembered at Start, since m_button may have been reassigned.
    if (UISelectable* button = m_subscribed.Get()) button->OnClick.Unsubscribe(m_subscription);
    m_subscribed.Reset();
}

void TaggingModeButton::OnPressed() {
    ContextControl* hub = ContextControl::Instance();
    // The button sits outside the tagging input that a feature block hides, so it asks the block.
    if (!hub || GameFeatureBlockSettings::Current().m_blockTagging) return;
    hub->ToggleTaggingModeIfEligible();
    // Read back after the call, so a refused toggle logs the unchanged mode.
    DebugLogWrapper::Log(std::string("[CONTROL] Tagging mode ") + (hub->IsInTaggingMode() ? "on" : "off"), this);
}
