/*
 * Works out each frame whether the marker should be taggable, from the main tag and the outpost's
 * generator count and hack state, and touches the marker only when that differs from m_isTaggable.
 */
#include "game/missions/capital/ReravidOutpostTaggableItem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/missions/capital/ReravidOutpost.h"

VX_REGISTER_COMPONENT(ReravidOutpostTaggableItem);

void ReravidOutpostTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_copyFromTag", m_copyFromTag);
    engine::Field(v, "m_outpost", m_outpost);
    engine::Field(v, "m_isReactor", m_isReactor);
}

void ReravidOutpostTaggableItem::Awake() {
    if (TaggableItem* marker = m_taggableItem.Get()) marker->SetTaggable(false);
}

void ReravidOutpostTaggableItem::Update() { Refresh(); }

void ReravidOutpostTaggableItem::Refresh() {
    const TaggableItem* main = m_copyFromTag.Get();
    const ReravidOutpost* outpost = m_outpost.Get();
    bool wanted = main && main->IsFullyTagged() && outpost;
    // With one generator standing and no hack, only the non-reactor markers qualify; a hack swaps
    // the two. Once all generators have fallen without a hack, both kinds qualify.
    if (wanted)
        wanted = m_isReactor ? outpost->GetNumberShieldGeneratorsAlive() == 0 || outpost->GetShieldsHacked()
                             : !outpost->GetShieldsHacked();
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
