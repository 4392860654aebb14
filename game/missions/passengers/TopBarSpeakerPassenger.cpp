/*
 * Supplies the name and picture of a passenger who speaks in the top bar, and marks the one
 * speaking in the scene. Name and picture both come from GetCrewData, which keeps the first record
 * it finds. Update works out which mark is wanted and passes on only changes.
 */
#include "game/missions/passengers/TopBarSpeakerPassenger.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/passengers/RescuablePassengerGenerator.h"

VX_REGISTER_COMPONENT(TopBarSpeakerPassenger);

// Defined here, where CrewMemberData is a complete type, because destroying m_ownData needs its
// full definition.
TopBarSpeakerPassenger::TopBarSpeakerPassenger() = default;
TopBarSpeakerPassenger::~TopBarSpeakerPassenger() = default;

void TopBarSpeakerPassenger::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_passengerDetails", m_passengerDetails);
    engine::Field(v, "m_passengerDetailsGetter", m_passengerDetailsGetter);
    engine::Field(v, "m_sourceObjectBeforeOnShip", m_sourceObjectBeforeOnShip);
}

CrewMemberData* TopBarSpeakerPassenger::GetCrewData() {
    if (m_crewData) return m_crewData;
    // Authored details come first: with them set the generator is not asked, even if no role is
    // available. In that case nothing is kept, and the next call tries again.
    if (m_passengerDetails) {
        const PassengerSpawner* spawner = PassengerSpawner::Instance();
        if (const CrewRoleTypeData* role = spawner ? spawner->GetRoleType() : nullptr) {
            m_ownData = std::make_unique<CrewMemberData>(*role, *m_passengerDetails);
            m_crewData = m_ownData.get();
        }
    } else if (RescuablePassengerGenerator* generator = m_passengerDetailsGetter.Get()) {
        // This record still belongs to the generator; only the one made from authored details is
        // owned here.
        m_crewData = generator->GetCrewMemberData();
    }
    return m_crewData;
}

ProcessedStringPtr TopBarSpeakerPassenger::GetName() {
    CrewMemberData* record = GetCrewData();
    if (!record) return ProcessedString::Empty();
    return ProcessedString::Make(engine::Utf16::FromUtf8(record->GetFullName()));
}

engine::Texture* TopBarSpeakerPassenger::GetTexture() { return m_activeTexture.Get(GetCrewData()); }

void TopBarSpeakerPassenger::Update() {
    bool markSource = false;
    bool markAvatar = false;
    if (m_speaking) {
        // Tried on each update while speaking until there is an avatar. If the first listed
        // passenger is gone, its handle is empty and the source object carries the mark.
        if (!m_currentAvatar)
            if (const PassengerSpawner* spawner = PassengerSpawner::Instance())
                if (!spawner->GetAllPassengers().empty()) m_currentAvatar = spawner->GetAllPassengers().front();
        markAvatar = !!m_currentAvatar;
        markSource = !markAvatar;
    }
    // When a passenger comes aboard in mid-speech, the source loses its mark and the avatar gains
    // one in the same update. When speech ends both wanted marks are false, which clears whichever
    // was set.
    if (markSource != m_taggableSetSpeaking) {
        if (TaggableItem* source = m_sourceObjectBeforeOnShip.Get()) source->SetIsSpeaking(markSource);
        m_taggableSetSpeaking = markSource;
    }
    if (markAvatar != m_avatarSetSpeaking) {
        if (CharacterAvatar* avatar = m_currentAvatar.Get())
            if (CharacterInMissionController* controller = avatar->GetInMissionController())
                controller->MarkAsSpeaking(markAvatar);
        m_avatarSetSpeaking = markAvatar;
    }
}
