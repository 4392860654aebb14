/*
 * Runs the collapsible bar whose four buttons send crew back to stations or save the layout
 * through the control hub. Hook events and buttons are subscribed in Awake and released in
 * OnDestroy. A toggle only changes the wanted state; Update later compares it with the state last
 * animated and starts the matching clip.
 */
#include "game/control/panels/StationPanelNone.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(StationPanelNone);

void StationPanelNone::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_returnIdle", m_returnIdle);
    engine::Field(v, "m_returnAll", m_returnAll);
    engine::Field(v, "m_loadLayout", m_loadLayout);
    engine::Field(v, "m_saveLayout", m_saveLayout);
    engine::Field(v, "m_eventHooks", m_eventHooks);
    engine::Field(v, "m_showAnim", m_showAnim);
    engine::Field(v, "m_hideAnim", m_hideAnim);
    engine::Field(v, "m_playAnimation", m_playAnimation);
}

void StationPanelNone::Awake() {
    // Each hook is bound to the same toggle, and its handle is stored beside the subscription id
    // so that OnDestroy can find the event again.
    for (const auto& hook : m_eventHooks)
        if (UIInteractionFilterHookToEvent* h = hook.Get())
            m_hookSubscriptions.emplace_back(hook, h->OnAction.Subscribe(this, &StationPanelNone::ToggleShowPanel));
    const std::pair<engine::Handle<UISelectable>*, void (StationPanelNone::*)()> buttons[] = {
        {&m_returnIdle, &StationPanelNone::ReturnIdle},
        {&m_returnAll, &StationPanelNone::ReturnAll},
        {&m_loadLayout, &StationPanelNone::LoadLayout},
        {&m_saveLayout, &StationPanelNone::SaveLayout}};
    for (const auto& [button, handler] : buttons)
        if (UISelectable* b = button->Get())
            m_buttonSubscriptions.emplace_back(*button, b->OnClick.Subscribe(this, handler));
}

// The first flag limits the return to idle crew and the second asks for the saved layout; with
// both false everyone goes back by role.
void StationPanelNone::ReturnIdle() {
    if (ContextControl* hub = ContextControl::InstanceDontFetch()) hub->DoReturnToStations(true, false);
}

void StationPanelNone::ReturnAll() {
    if (ContextControl* hub = ContextControl::InstanceDontFetch()) hub->DoReturnToStations(false, false);
}

void StationPanelNone::LoadLayout() {
    if (ContextControl* hub = ContextControl::InstanceDontFetch()) hub->DoReturnToStations(false, true);
}

void StationPanelNone::SaveLayout() {
    if (ContextControl* hub = ContextControl::InstanceDontFetch()) hub->SaveCurrentStations();
}

void StationPanelNone::OnDestroy() {
    // The base class holds its own broadcast subscription, which this override would otherwise
    // leave in place.
    StationPanel::OnDestroy();
    for (auto& [hook, id] : m_hookSubscriptions)
        if (UIInteractionFilterHookToEvent* h = hook.Get()) h->OnAction.Unsubscribe(id);
    m_hookSubscriptions.clear();
    for (auto& [button, id] : m_buttonSubscriptions)
        if (UISelectable* b = button.Get()) b->OnClick.Unsubscribe(id);
    m_buttonSubscriptions.clear();
}

void StationPanelNone::Update() {
    // Two toggles during one clip cancel out: the wanted state equals the animated one again, and
    // no further clip starts.
    if (m_isShowing == m_animIsShowing) return;
    engine::ClipPlayer* player = m_playAnimation.Get();
    if (player && player->IsPlaying()) return;
    // Set when the clip starts, not when it ends, so IsExpanded changes at once. Without a player
    // the state still flips, just with no animation.
    m_animIsShowing = m_isShowing;
    if (player) player->Play(m_isShowing ? m_showAnim : m_hideAnim);
}
