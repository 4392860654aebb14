/*
 * Hands out the master list's selections by reference, with a shared empty list in its place when
 * no master list is set.
 */
#include "game/frontend/audio/MusicSelectionRulesCatalogue.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/audio/MusicSelectionMasterList.h"

VX_REGISTER_COMPONENT(MusicSelectionRulesCatalogue);

void MusicSelectionRulesCatalogue::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_musicSelectionMasterList", m_musicSelectionMasterList);
}

const std::vector<MusicSelection*>& MusicSelectionRulesCatalogue::GetAllSelections() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<MusicSelection*> none;
    return m_musicSelectionMasterList ? m_musicSelectionMasterList->GetMusicSelections() : none;
}
