/*
 * Registers the master list as an asset type and hands its one field, the ordered selection
 * pointers, to the field visitor.
 */
#include "game/frontend/audio/MusicSelectionMasterList.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/audio/MusicSelection.h"

VX_REGISTER_ASSET(MusicSelectionMasterList);

void MusicSelectionMasterList::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allMusicSelections", m_allMusicSelections);
}
