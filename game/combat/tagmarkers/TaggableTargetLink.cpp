/*
 * Sync compares the item's tag with the value remembered from the last call to tell which side
 * changed, then copies that side's state to the other. Update runs it each frame.
 */
#include "game/combat/tagmarkers/TaggableTargetLink.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/tagging/TaggableItem.h"

VX_REGISTER_COMPONENT(TaggableTargetLink);

void TaggableTargetLink::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
}

void TaggableTargetLink::Update() { Sync(); }

void TaggableTargetLink::Sync() {
    TaggableItem* item = m_taggableItem.Get();
    TargetIdentifier* target = m_targetIdentifier.Get();
    if (!item || !target) return;
    // Taken by reference, so the assignment below changes the target's own record.
    TargetTagState& record = target->GetTaggableItem();
    const bool itemTagged = item->IsFullyTagged();
    // A change on the player's side wins over the record's state of the same frame.
    if (itemTagged != m_lastItemTagged)
        record.m_tagged = itemTagged;
    else if (record.m_tagged && !itemTagged)
        item->InstantTag();
    else if (!record.m_tagged && itemTagged)
        item->ClearTag();
    // The tag is read again because InstantTag or ClearTag may just have changed it. With the
    // older value, the next Sync would take the link's own change for the player's and overwrite
    // the record.
    m_lastItemTagged = item->IsFullyTagged();
}
