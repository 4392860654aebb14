/*
 * Switches one text line between a default and the tooltip of the hovered control. Awake binds a
 * pair of hover handlers to each link, and those handlers call ShowTooltip and HideTooltip.
 * OnEnable starts a countdown that Step runs down each frame; while it lasts under a controller, a
 * hover is only remembered, and Step shows it when the time has passed. The current and the
 * waiting link are both pointers into the tooltip list.
 */
#include "game/control/panels/widgets/ToolTipText.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(ToolTipText);

namespace {

// Under a controller, hovers in the first moments after the panel opens wait this long.
constexpr float c_controllerDelaySeconds = 2.0f;

}  // namespace

void ToolTipText::ToolTipLink::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_toolTip", m_toolTip);
    engine::Field(v, "m_selectable", m_selectable);
}

void ToolTipText::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_tooltips", m_tooltips);
    engine::Field(v, "m_defaultText", m_defaultText);
}

// The handlers capture the address of each link, so the tooltip list must not grow or be
// reassigned once they are bound. Links without a control are skipped and get no binding.
void ToolTipText::Awake() {
    ShowText(m_defaultText);
    for (const ToolTipLink& link : m_tooltips) {
        UISelectable* selectable = link.m_selectable.Get();
        if (!selectable) continue;
        const ToolTipLink* l = &link;
        Binding binding{selectable};
        binding.begin = selectable->OnHoverBegin.Subscribe([this, l] { ShowTooltip(l); });
        binding.end = selectable->OnHoverEnd.Subscribe([this, l] { HideTooltip(l); });
        m_bindings.push_back(binding);
    }
}

// The handlers hold this object's pointer, so they are removed from every control that still
// exists before the object goes.
void ToolTipText::OnDestroy() {
    for (const Binding& binding : m_bindings)
        if (UISelectable* selectable = binding.selectable.Get()) {
            selectable->OnHoverBegin.Unsubscribe(binding.begin);
            selectable->OnHoverEnd.Unsubscribe(binding.end);
        }
    m_bindings.clear();
}

// Restarts the delay and drops both links, so a reopened panel begins with its default text
// instead of the tooltip it had when it closed.
void ToolTipText::OnEnable() {
    m_countdown = c_controllerDelaySeconds;
    if (m_current) {
        m_current = nullptr;
        ShowText(m_defaultText);
    }
    m_showAfterCountdown = nullptr;
}

bool ToolTipText::IsControllerStack() {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    return stack && stack->IsControllerStack();
}

void ToolTipText::Update() { Step(static_cast<float>(engine::Time::DeltaTime()), IsControllerStack()); }

void ToolTipText::Step(float dt, bool underController) {
    if (!underController) {
        // Without a controller the delay ends at once, and a later change to a controller does not
        // bring it back until the panel is enabled again.
        m_countdown = 0.0f;
        return;
    }
    if (m_countdown <= 0.0f) return;
    m_countdown -= dt;
    // In steps of 0.3 seconds, the two-second delay stands at about 0.2 after six steps and drops
    // below zero on the seventh, which shows the waiting tooltip.
    if (m_countdown < 0.0f && m_showAfterCountdown) {
        const ToolTipLink* waiting = m_showAfterCountdown;
        m_showAfterCountdown = nullptr;
        m_current = waiting;
        ShowText(waiting->m_toolTip);
    }
}

void ToolTipText::ShowTooltip(const ToolTipLink* link) {
    if (IsControllerStack() && m_countdown > 0.0f) {
        // A newer hover replaces the waiting one, so the latest is shown when the delay ends.
        m_showAfterCountdown = link;
        m_current = nullptr;
        ShowText(m_defaultText);
        return;
    }
    if (link == m_current) return;
    m_current = link;
    ShowText(link->m_toolTip);
}

void ToolTipText::HideTooltip(const ToolTipLink* link) {
    // When one control's hover begins before the previous one's ends, the late end belongs to a
    // link that is no longer current and must not clear the new tooltip.
    if (link != m_current) return;
    m_current = nullptr;
    ShowText(m_defaultText);
}

// An empty key, a missing catalogue or a key without text clears the line, so an old tooltip does
// not stay on screen.
void ToolTipText::ShowText(const std::string& key) {
    TextSetter* text = m_textSetter.Get();
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    PreProcessedStringPtr named = language && !key.empty() ? language->GetNamedText(key) : nullptr;
    if (text) text->SetText(named ? named->GetProcessed() : ProcessedString::Empty());
}
