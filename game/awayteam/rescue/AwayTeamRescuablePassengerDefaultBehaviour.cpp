/*
 * Takes a passenger from trapped through released to rescued. SetReleased queues an escape
 * instruction on the avatar's runner, and Update queues another whenever that runner falls idle
 * before the rescue. SetRescued ends this and, unless a pod took the passenger, hands a copy of
 * the crew data to the PassengerSpawner. Setup has to come before the release, since the
 * instruction is given the delay and index when it is created.
 */
#include "game/awayteam/rescue/AwayTeamRescuablePassengerDefaultBehaviour.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/rescue/CharacterInstructionAwayTeamRescuablePassengerEscape.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/missions/passengers/PassengerSpawner.h"

VX_REGISTER_COMPONENT(AwayTeamRescuablePassengerDefaultBehaviour);

void AwayTeamRescuablePassengerDefaultBehaviour::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_topBarSpeaker", m_topBarSpeaker);
}

// The assigned avatar comes first; without one, the avatar on the same game object is used.
CharacterAvatar* AwayTeamRescuablePassengerDefaultBehaviour::GetAvatar() const {
    if (CharacterAvatar* a = m_avatar.Get()) return a;
    return GetGameObject().GetComponent<CharacterAvatar>();
}

TopBarSpeaker* AwayTeamRescuablePassengerDefaultBehaviour::GetTopBarSpeaker() const { return m_topBarSpeaker.Get(); }

CrewMemberData::Rarity AwayTeamRescuablePassengerDefaultBehaviour::GetRarity() const {
    const CharacterAvatar* avatar = GetAvatar();
    const CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr;
    // A passenger without crew data counts as Normal, so it takes part in the choice of speaker
    // without outranking anyone.
    return data ? data->GetRarity() : CrewMemberData::Rarity::Normal;
}

void AwayTeamRescuablePassengerDefaultBehaviour::Start() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsPassenger", true);
}

void AwayTeamRescuablePassengerDefaultBehaviour::Setup(bool canEscapeViaPod, float releaseDelay, int index) {
    m_canEscapeViaPod = canEscapeViaPod;
    m_releaseDelay = releaseDelay;
    m_index = index;
}

void AwayTeamRescuablePassengerDefaultBehaviour::QueueEscape(bool doRescueSpeech) {
    CharacterAvatar* avatar = GetAvatar();
    if (InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr)
        runner->QueueAction(std::make_shared<CharacterInstructionAwayTeamRescuablePassengerEscape>(
                                avatar, this, doRescueSpeech, m_releaseDelay, m_index),
                            true);
}

void AwayTeamRescuablePassengerDefaultBehaviour::SetReleased(bool doRescueSpeech) {
    // The state is set even if no runner is there to take the instruction; Update then queues the
    // escape once it finds an idle one.
    m_state = RescuedState::Released;
    QueueEscape(doRescueSpeech);
}

void AwayTeamRescuablePassengerDefaultBehaviour::Update() {
    if (m_state != RescuedState::Released) return;
    const CharacterAvatar* avatar = GetAvatar();
    const InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    // An idle runner means the escape ended without a rescue, so it is tried again, with false so
    // that the rescue line is not repeated.
    if (runner && runner->IsIdle()) QueueEscape(false);
}

void AwayTeamRescuablePassengerDefaultBehaviour::SetRescued(bool escapedViaPod) {
    // Once only: a second arrival must not seat a second copy aboard.
    if (m_state == RescuedState::Rescued) return;
    // Leaving Released also stops Update from queueing further escapes.
    m_state = RescuedState::Rescued;
    CharacterAvatar* avatar = GetAvatar();
    if (CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr) health->SetNearlyInvincible(true);
    CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr;
    DebugLogWrapper::Log("[AWAY TEAM] " + (data ? data->GetFullName() : GetGameObject().GetName()) + " is rescued" +
                         (escapedViaPod ? ", away in an escape pod" : ", to be seated aboard"));
    // A passenger gone by pod is rescued but must not appear aboard, so this returns before the
    // spawn.
    if (escapedViaPod) return;
    // The spawner is given its own copy, as the original data still belongs to the avatar's side.
    if (PassengerSpawner* spawner = PassengerSpawner::Instance(); spawner && data)
        spawner->SpawnPassenger(std::make_unique<CrewMemberData>(*data), true);
}
