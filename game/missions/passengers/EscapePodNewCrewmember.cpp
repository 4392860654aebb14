/*
 * Ties a generated crew member to an escape pod and later has the commander speak of them in the
 * top bar. Awake fetches the generator's record, gives it to the pod and keeps the pointer for the
 * announcement. Update then polls the watched objective until it is complete, sets a flag that
 * ends the polling, and calls Announce, which builds the line and queues it.
 */
#include "game/missions/passengers/EscapePodNewCrewmember.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/passengers/RescuablePassengerGenerator.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"

VX_REGISTER_COMPONENT(EscapePodNewCrewmember);

namespace {
// Names are ready text and not text keys, so they are wrapped as they are, while the role title
// goes through ObjectiveQueries::Text.
ProcessedStringPtr Plain(const std::string& utf8) { return ProcessedString::Make(engine::Utf16::FromUtf8(utf8)); }
}  // namespace

void EscapePodNewCrewmember::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_escapePod", m_escapePod);
    engine::Field(v, "m_missionObjectiveToMonitor", m_missionObjectiveToMonitor);
    engine::Field(v, "m_missionSpeech", m_missionSpeech);
    engine::Field(v, "m_passengerGenerator", m_passengerGenerator);
}

// Before the pod starts and spawns its passenger.
void EscapePodNewCrewmember::Awake() {
    RescuablePassengerGenerator* generator = m_passengerGenerator.Get();
    // Without a generator the pod is handed null too, and Announce later finds no record and stays
    // silent.
    m_crewMemberData = generator ? generator->GetCrewMemberData() : nullptr;
    if (TractorBeamEscapePod* pod = m_escapePod.Get()) pod->SetCrewMemberData(m_crewMemberData);
}

void EscapePodNewCrewmember::Update() {
    if (m_hasAnnounced) return;
    const MissionObjectiveBase* objective = m_missionObjectiveToMonitor.Get();
    // An objective that is unset or already destroyed counts as not complete, so nothing is
    // announced for it.
    if (!objective || objective->GetCurrentObjectiveState() != MissionObjectiveState::Complete) return;
    // Set before Announce runs, so the one chance is spent even if there is no queue or record at
    // that moment; it is not tried again.
    m_hasAnnounced = true;
    Announce();
}

void EscapePodNewCrewmember::Announce() {
    TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    CrewMemberData* record = m_crewMemberData;
    if (!queue || !record) return;
    // Stays unset if the catalogue, the primary role or its entry is missing. The line is still
    // queued, with both names in place.
    std::string roleTitle;
    if (const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance(); roles && record->GetRolePrimary())
        if (const CrewRoleTypeData* role = roles->GetCrewRole(record->GetRolePrimary()->GetRoleType()))
            roleTitle = role->GetNamedTextTitle();
    ProcessedStringPtr text = ObjectiveQueries::Text(
        m_missionSpeech,
        {ObjectiveQueries::Text(roleTitle), Plain(record->GetFirstName()), Plain(record->GetSecondName())});
    // Without a Jabberer the default-constructed setting is used, so the speech is queued all the
    // same.
    JabberSpeechSetting setting;
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    queue->RegisterRequest(TopBarRequest::Speech(text, queue->GetCommandSpeaker(), "SPEECH_SHIP_EXTERNAL_START",
                                                 queue->GetCommandJabberText(), "SPEECH_SHIP_EXTERNAL_STOP", setting,
                                                 false, false, 5.0f, false));
}
