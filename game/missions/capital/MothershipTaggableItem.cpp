/*
 * Polls the main tag each frame and pushes a change to the marker only when the wanted state
 * differs from m_setTaggable, the last one set. Awake's untaggable marker matches that flag's
 * starting false.
 */
#include "game/missions/capital/MothershipTaggableItem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/missions/capital/EnemyMothership.h"

VX_REGISTER_COMPONENT(MothershipTaggableItem);

void MothershipTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_onlyTaggableAfterGeneratorsDestroyed", m_onlyTaggableAfterGeneratorsDestroyed);
    engine::Field(v, "m_mothership", m_mothership);
    engine::Field(v, "m_copyTagStatus", m_copyTagStatus);
}

void MothershipTaggableItem::Awake() {
    if (TaggableItem* marker = m_taggableItem.Get()) marker->SetTaggable(false);
}

void MothershipTaggableItem::Update() { Refresh(); }

void MothershipTaggableItem::Refresh() {
    const TaggableItem* main = m_copyTagStatus.Get();
    const EnemyMothership* mothership = m_mothership.Get();
    bool wanted = main && main->IsFullyTagged();
    // With the generator condition on, a mothership handle that yields null keeps the marker
    // untaggable.
    if (m_onlyTaggableAfterGeneratorsDestroyed)
        wanted = wanted && mothership && mothership->GetActiveShieldGeneratorCount() == 0;
    // Acting on changes alone keeps InstantTag and ClearTag from being called again each frame.
    if (wanted == m_setTaggable) return;
    m_setTaggable = wanted;
    TaggableItem* marker = m_taggableItem.Get();
    if (!marker) return;
    marker->SetTaggable(wanted);
    if (wanted)
        marker->InstantTag();
    else
        marker->ClearTag();
}
