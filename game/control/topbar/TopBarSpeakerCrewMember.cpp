/*
 * Finds a living crew member for the scene's role and passes the bar's questions and speech marks
 * to the TopBarSpeakerAvatar on that member's object. Each call goes through GetMember, which
 * keeps its choice in m_member and searches again only when that member is gone or dead. With
 * nobody to ask, the name is empty, the portrait is nullptr and the voice is the scene's own.
 */
#include "game/control/topbar/TopBarSpeakerCrewMember.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/topbar/TopBarSpeakerAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(TopBarSpeakerCrewMember);

namespace {

// A member without a health state counts as alive; only the Dead state rules one out.
bool IsAlive(const CharacterAvatar& member) {
    const CharacterHealthState* health = member.GetHealthState();
    return !health || health->GetCurrentState() != CharacterHealthState::CharacterState::Dead;
}

bool HasPrimaryRole(const CharacterAvatar& member, const std::string& role) {
    const CrewMemberData* record = member.GetCrewMemberData();
    const CrewMemberRoleData* primary = record ? record->GetRolePrimary() : nullptr;
    return primary && primary->GetRoleType() == role;
}

}  // namespace

void TopBarSpeakerCrewMember::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_roleIdentifier", m_roleIdentifier);
}

CharacterAvatar* TopBarSpeakerCrewMember::GetMember() {
    if (CharacterAvatar* kept = m_member.Get(); kept && IsAlive(*kept)) return kept;
    m_member = {};
    const CrewSpawner* crew = MissionSceneParts::Crew();
    if (!crew) return nullptr;
    CharacterAvatar* anyone = nullptr;
    for (const engine::Handle<CharacterAvatar>& handle : crew->GetSpawnedCrew()) {
        CharacterAvatar* member = handle.Get();
        if (!member || !IsAlive(*member)) continue;
        if (HasPrimaryRole(*member, m_roleIdentifier)) {
            anyone = member;
            break;
        }
        if (!anyone) anyone = member;
    }
    m_member = anyone;
    return anyone;
}

TopBarSpeaker* TopBarSpeakerCrewMember::GetMemberSpeaker() {
    CharacterAvatar* member = GetMember();
    // Also nullptr when the member's object carries no such speaker, so callers check the result
    // and not just the crew.
    return member ? member->GetGameObject().GetComponent<TopBarSpeakerAvatar>() : nullptr;
}

ProcessedStringPtr TopBarSpeakerCrewMember::GetName() {
    TopBarSpeaker* speaker = GetMemberSpeaker();
    return speaker ? speaker->GetName() : ProcessedString::Empty();
}

engine::Texture* TopBarSpeakerCrewMember::GetTexture() {
    TopBarSpeaker* speaker = GetMemberSpeaker();
    return speaker ? speaker->GetTexture() : nullptr;
}

void TopBarSpeakerCrewMember::SetSpeechStart() {
    if (TopBarSpeaker* speaker = GetMemberSpeaker()) speaker->SetSpeechStart();
}

void TopBarSpeakerCrewMember::SetSpeechFinish() {
    if (TopBarSpeaker* speaker = GetMemberSpeaker()) speaker->SetSpeechFinish();
}

std::string TopBarSpeakerCrewMember::GetJabberSound() {
    TopBarSpeaker* speaker = GetMemberSpeaker();
    return speaker ? speaker->GetJabberSound() : TopBarSpeaker::GetJabberSound();
}
