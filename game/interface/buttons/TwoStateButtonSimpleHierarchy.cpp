/*
 * Keeps down and highlighted flags and shows state by activating child objects, with optional
 * sounds on press and click. Hover and highlight switch separate objects, so both can show at
 * once, while being down has no look of its own.
 */
#include "game/interface/buttons/TwoStateButtonSimpleHierarchy.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TwoStateButtonSimpleHierarchy);

void TwoStateButtonSimpleHierarchy::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
    engine::Field(v, "m_selectedHierarchy", m_selectedHierarchy);
    engine::Field(v, "m_audioEventOnDownPress", m_audioEventOnDownPress);
    engine::Field(v, "m_audioEventOnSuccessfulClick", m_audioEventOnSuccessfulClick);
}

void TwoStateButtonSimpleHierarchy::SetHighlighted(bool highlighted) {
    // An unchanged value leaves the child untouched. The flag starts false, so the selected child
    // has to start inactive in the scene: SetHighlighted(false) on a new button won't hide it.
    if (highlighted == m_isHighlighted) return;
    m_isHighlighted = highlighted;
    if (engine::GameObject* selected = m_selectedHierarchy.Get()) selected->SetActive(highlighted);
}

void TwoStateButtonSimpleHierarchy::PressDown() {
    m_isDown = true;
    if (!m_audioEventOnDownPress.empty()) engine::Audio::PostEvent(m_audioEventOnDownPress, &GetGameObject());
}

void TwoStateButtonSimpleHierarchy::PressUp() {
    m_isDown = false;
    if (!m_audioEventOnSuccessfulClick.empty())
        engine::Audio::PostEvent(m_audioEventOnSuccessfulClick, &GetGameObject());
    // Listeners run last, so they already read IsDown() as false and no member is used after them.
    OnClick.Invoke();
}

void TwoStateButtonSimpleHierarchy::HoverOver() {
    OnHoverBegin.Invoke();
    if (engine::GameObject* hover = m_hoverHierarchy.Get()) hover->SetActive(true);
}

void TwoStateButtonSimpleHierarchy::HoverOff() {
    OnHoverEnd.Invoke();
    if (engine::GameObject* hover = m_hoverHierarchy.Get()) hover->SetActive(false);
}

void TwoStateButtonSimpleHierarchy::OnInteractionEnabledChange(bool enabled) {
    // Hides the hover child on enabling as well as disabling; it shows again at the next
    // HoverOver. OnHoverEnd is not raised here.
    if (engine::GameObject* hover = m_hoverHierarchy.Get()) hover->SetActive(false);
}
