/*
 * Polls the item's tag state on each tick and switches m_hierarchy only when it changes, with
 * m_tagged as the state last applied.
 */
#include "game/control/tagging/SetEnabledWhenTagged.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableItem.h"

VX_REGISTER_COMPONENT(SetEnabledWhenTagged);

void SetEnabledWhenTagged::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_hierarchy", m_hierarchy);
}

void SetEnabledWhenTagged::OnEnable() {
    UpdateList::RegisterUpdate(this);
    // Tick acts only on a change, so without this a hierarchy that starts active would stay
    // visible while untagged.
    if (engine::GameObject* hierarchy = m_hierarchy.Get()) hierarchy->SetActive(m_tagged);
}

void SetEnabledWhenTagged::Tick() {
    const TaggableItem* item = m_taggableItem.Get();
    // No item counts as untagged.
    const bool tagged = item && item->IsTagComplete();
    if (tagged == m_tagged) return;
    m_tagged = tagged;
    if (engine::GameObject* hierarchy = m_hierarchy.Get()) hierarchy->SetActive(tagged);
}
