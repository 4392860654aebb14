/*
 * Holds a slot number and a colour, and turns presses into a callback with that number. The hover
 * mark hides during a press and returns on release only while the pointer is still over the
 * swatch.
 */
#include "game/campaign/upgrades/livery/CustomLiveryRecentColour.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

VX_REGISTER_COMPONENT(CustomLiveryRecentColour);

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void CustomLiveryRecentColour::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_sprite", m_sprite);
    engine::Field(v, "m_activeHierarchy", m_activeHierarchy);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
}

// Also resets the colour to white, so SetData has to follow it, not precede it.
void CustomLiveryRecentColour::Setup(int32_t index, bool active) {
    m_index = index;
    SetActive(active);
    SetData(engine::Color::White);
}

void CustomLiveryRecentColour::SetData(const engine::Color& c) {
    m_color = c;
    if (engine::Sprite* sprite = m_sprite.Get()) sprite->SetColor(c);
}

void CustomLiveryRecentColour::SetActive(bool active) {
    m_shown = active;
    Show(m_activeHierarchy, active);
}

bool CustomLiveryRecentColour::IsShown() const { return m_shown; }

// Leaves m_isHovered alone, since PressUp needs it to decide whether the mark comes back.
void CustomLiveryRecentColour::PressDown() { Show(m_hoverHierarchy, false); }

void CustomLiveryRecentColour::PressUp() {
    // Fires on release whether or not the swatch is hovered; an unset callback is skipped.
    if (OnClickCallback) OnClickCallback(m_index);
    if (m_isHovered) Show(m_hoverHierarchy, true);
}

void CustomLiveryRecentColour::HoverOver() {
    Show(m_hoverHierarchy, true);
    m_isHovered = true;
}

void CustomLiveryRecentColour::HoverOff() {
    Show(m_hoverHierarchy, false);
    m_isHovered = false;
}
