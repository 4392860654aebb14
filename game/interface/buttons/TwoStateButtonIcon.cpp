/*
 * Places a button's icon and label along x through handles filled from the scene fields or by
 * SetUp. SetIconVisible reads the button's width at the moment of the call and nothing here
 * follows later resizing, so after a size change it has to be called again for the icon to keep to
 * the left edge. Each handle is checked on its own, so an absent part doesn't stop the rest.
 */
#include "game/interface/buttons/TwoStateButtonIcon.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/buttons/TwoStateButton.h"

VX_REGISTER_COMPONENT(TwoStateButtonIcon);

void TwoStateButtonIcon::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_icon", m_icon);
    engine::Field(v, "m_textTransform", m_textTransform);
    engine::Field(v, "m_iconTransform", m_iconTransform);
    engine::Field(v, "m_iconOffset", m_iconOffset);
    engine::Field(v, "m_button", m_button);
}

void TwoStateButtonIcon::SetUp(engine::Sprite* icon, engine::Transform* text, engine::Transform* iconTransform,
                               float offset, TwoStateButton* button) {
    m_icon = icon;
    m_textTransform = text;
    m_iconTransform = iconTransform;
    m_iconOffset = offset;
    m_button = button;
}

void TwoStateButtonIcon::SetIconVisible(bool isVisible) {
    if (engine::Sprite* icon = m_icon.Get()) icon->GetGameObject().SetActive(isVisible);
    if (isVisible) {
        // Half the width turns the offset into a distance from the left edge: width 200 and offset
        // 30 give the icon 30 - 100 = -70 and the label 30.
        const float halfWidth = m_button ? m_button->GetSize().x * 0.5f : 0.0f;
        if (engine::Transform* icon = m_iconTransform.Get()) icon->SetLocalPosition({m_iconOffset - halfWidth, 0, 0});
        if (engine::Transform* text = m_textTransform.Get()) text->SetLocalPosition({m_iconOffset, 0, 0});
    } else if (engine::Transform* text = m_textTransform.Get()) {
        text->SetLocalPosition({0, 0, 0});
    }
}

void TwoStateButtonIcon::SetIcon(const std::string& spriteId) {
    if (engine::Sprite* icon = m_icon.Get()) icon->SetSprite(spriteId);
}
