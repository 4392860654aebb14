/*
 * Builds a crew record from the scene's look and the passenger role when the portrait is first
 * asked for, and takes the portrait from it. The name does not come from that record but from the
 * language catalogue, so it works without a look or role.
 */
#include "game/control/topbar/TopBarSpeakerCharacterWithName.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/topbar/TopBarPassengerRole.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TopBarSpeakerCharacterWithName);

// Defined here because destroying the unique_ptr needs the full CrewMemberData type, which the
// header only declares.
TopBarSpeakerCharacterWithName::TopBarSpeakerCharacterWithName() = default;
TopBarSpeakerCharacterWithName::~TopBarSpeakerCharacterWithName() = default;

void TopBarSpeakerCharacterWithName::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_appearance", m_appearance);
    engine::Field(v, "m_fullName", m_fullName);
}

CrewMemberData* TopBarSpeakerCharacterWithName::GetCrewData() {
    // A failed build is not remembered, so a role that turns up later still gives a record.
    if (!m_crewData && m_appearance) {
        if (const CrewRoleTypeData* role = TopBarPassengerRole::Find())
            m_crewData = std::make_unique<CrewMemberData>(*role, *m_appearance);
    }
    return m_crewData.get();
}

ProcessedStringPtr TopBarSpeakerCharacterWithName::GetName() {
    if (!m_cachedText) {
        LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        // Without a catalogue the missing text is processed and kept in the same way as a found
        // one.
        m_cachedText =
            (catalogue ? catalogue->GetNamedText(m_fullName) : PreProcessedString::Missing())->GetProcessed();
    }
    return m_cachedText;
}

engine::Texture* TopBarSpeakerCharacterWithName::GetTexture() { return m_activeTexture.Get(GetCrewData()); }
