/*
 * Compares, once a frame, the state the marker should have with the last one applied, and touches
 * the marker only when they differ. Awake makes the marker untaggable, which matches m_isTaggable
 * starting false, so the first comparison starts from a true picture.
 */
#include "game/combat/capital/ReravidFrigateTaggableObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/control/tagging/TaggableItem.h"

VX_REGISTER_COMPONENT(ReravidFrigateTaggableObject);

void ReravidFrigateTaggableObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_copyFromTag", m_copyFromTag);
    engine::Field(v, "m_frigate", m_frigate);
    engine::Field(v, "m_tagAfterShieldsDestroyed", m_tagAfterShieldsDestroyed);
}

void ReravidFrigateTaggableObject::Awake() {
    if (TaggableItem* marker = m_taggableItem.Get()) marker->SetTaggable(false);
}

void ReravidFrigateTaggableObject::Update() { Refresh(); }

void ReravidFrigateTaggableObject::Refresh() {
    const TaggableItem* main = m_copyFromTag.Get();
    const ReravidFrigate* frigate = m_frigate.Get();
    // A missing main tag counts as not tagged, and below a missing frigate counts as shields still
    // up; either keeps the marker off.
    bool wanted = main && main->IsFullyTagged();
    if (m_tagAfterShieldsDestroyed) wanted = wanted && frigate && frigate->AreShieldsDestroyed();
    if (wanted == m_isTaggable) return;
    m_isTaggable = wanted;
    TaggableItem* marker = m_taggableItem.Get();
    if (!marker) return;
    marker->SetTaggable(wanted);
    if (wanted)
        marker->InstantTag();
    else
        marker->ClearTag();
}
