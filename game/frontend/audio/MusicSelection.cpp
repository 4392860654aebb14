/*
 * Registers the selection as an asset type and hands its fields, and those of its trigger pairs,
 * to a field visitor under their names.
 */
#include "game/frontend/audio/MusicSelection.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/audio/MusicSelectionRuleTriggerName.h"

VX_REGISTER_ASSET(MusicSelection);

// Start and continue have separate flags: with m_requiredToStart set and m_requiredToContinue
// clear, a trigger is needed to begin the piece but may drop while it plays.
void MusicSelection::TriggerNamePair::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_triggerName", m_triggerName);
    engine::Field(v, "m_requiredToStart", m_requiredToStart);
    engine::Field(v, "m_requiredOffToStart", m_requiredOffToStart);
    engine::Field(v, "m_requiredToContinue", m_requiredToContinue);
    engine::Field(v, "m_requiredOffToContinue", m_requiredOffToContinue);
}

void MusicSelection::VisitFields(engine::FieldVisitor& v) {
    // The visitor is given the name as a string beside the member, so renaming the member does not
    // rename the field.
    engine::Field(v, "m_respondToTriggers", m_respondToTriggers);
    engine::Field(v, "m_cueToFire", m_cueToFire);
    engine::Field(v, "m_silencePreviousRequired", m_silencePreviousRequired);
    engine::Field(v, "m_timeInMissionRequired", m_timeInMissionRequired);
    engine::Field(v, "m_priority", m_priority);
    engine::Field(v, "m_subPriority", m_subPriority);
    engine::Field(v, "m_minPlayTime", m_minPlayTime);
    engine::Field(v, "m_noRepeats", m_noRepeats);
    engine::Field(v, "m_forceRetriggerAfterTime", m_forceRetriggerAfterTime);
    engine::Field(v, "m_interruptAny", m_interruptAny);
}
