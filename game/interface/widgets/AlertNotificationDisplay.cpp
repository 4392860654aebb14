/*
 * Switches a root object and a list of picture objects on and off, and remembers the last request
 * even if the handles no longer resolve.
 */
#include "game/interface/widgets/AlertNotificationDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AlertNotificationDisplay);

void AlertNotificationDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchy", m_hierarchy);
    engine::Field(v, "m_sprites", m_sprites);
}

void AlertNotificationDisplay::Show(int spriteIndex) {
    m_isShowing = true;
    m_spriteIndex = spriteIndex;
    if (engine::GameObject* hierarchy = m_hierarchy.Get()) hierarchy->SetActive(true);
    // An index outside the list, such as -1, matches no entry, so the live pictures are all
    // switched off.
    for (size_t i = 0; i < m_sprites.size(); ++i)
        if (engine::GameObject* sprite = m_sprites[i].Get()) sprite->SetActive(static_cast<int>(i) == spriteIndex);
}

void AlertNotificationDisplay::Hide() {
    m_isShowing = false;
    m_spriteIndex = -1;
    if (engine::GameObject* hierarchy = m_hierarchy.Get()) hierarchy->SetActive(false);
}
