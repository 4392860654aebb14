/*
 * Builds a passenger record on first need and answers both name and portrait from it, so without a
 * look or role both are empty. Speech start and finish go to the tag marker alone and need no
 * record.
 */
#include "game/control/topbar/TopBarSpeakerGenericCharacter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/topbar/TopBarPassengerRole.h"
#include "engine/text/Utf16.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"

VX_REGISTER_COMPONENT(TopBarSpeakerGenericCharacter);

// Defined here because destroying the unique_ptr needs the full CrewMemberData type, which the
// header only declares.
TopBarSpeakerGenericCharacter::TopBarSpeakerGenericCharacter() = default;
TopBarSpeakerGenericCharacter::~TopBarSpeakerGenericCharacter() = default;

void TopBarSpeakerGenericCharacter::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_appearance", m_appearance);
    engine::Field(v, "m_tagMarker", m_tagMarker);
    engine::Field(v, "m_isFriendly", m_isFriendly);
}

CrewMemberData* TopBarSpeakerGenericCharacter::GetCrewData() {
    // Only a finished record is kept; while the look or the role is missing, each call tries
    // again.
    if (!m_crewData && m_appearance) {
        if (const CrewRoleTypeData* role = TopBarPassengerRole::Find())
            m_crewData = std::make_unique<CrewMemberData>(*role, *m_appearance);
    }
    return m_crewData.get();
}

ProcessedStringPtr TopBarSpeakerGenericCharacter::GetName() {
    CrewMemberData* record = GetCrewData();
    if (!record) return ProcessedString::Empty();
    return ProcessedString::Make(engine::Utf16::FromUtf8(record->GetFullName()));
}

engine::Texture* TopBarSpeakerGenericCharacter::GetTexture() { return m_activeTexture.Get(GetCrewData()); }

void TopBarSpeakerGenericCharacter::SetSpeechStart() {
    // The marker is optional: with none set, the line still plays and nothing is marked.
    if (TaggableItem* marker = m_tagMarker.Get()) marker->SetIsSpeaking(true);
}

void TopBarSpeakerGenericCharacter::SetSpeechFinish() {
    if (TaggableItem* marker = m_tagMarker.Get()) marker->SetIsSpeaking(false);
}
