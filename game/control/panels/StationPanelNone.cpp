#include "game/control/panels/StationPanelNone.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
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
    for (const auto& hook : m_eventHooks)
        if (UIInteractionFilterHookToEvent* h = hook.Get())
            m_hookSubscriptions.emplace_back(hook, h->OnAction.Subscribe(this, &StationPanelNone::ToggleShowPanel));
}

void StationPanelNone::OnDestroy() {
    StationPanel::OnDestroy();
    for (auto& [hook, id] : m_hookSubscriptions)
        if (UIInteractionFilterHookToEvent* h = hook.Get()) h->OnAction.Unsubscribe(id);
    m_hookSubscriptions.clear();
}

void StationPanelNone::Update() {
    if (m_isShowing == m_animIsShowing) return;
    engine::ClipPlayer* player = m_playAnimation.Get();
    if (player && player->IsPlaying()) return;
    m_animIsShowing = m_isShowing;
    if (player) player->Play(m_isShowing ? m_showAnim : m_hideAnim);
}
