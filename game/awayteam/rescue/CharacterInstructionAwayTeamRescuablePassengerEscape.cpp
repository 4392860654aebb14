/*
 * Takes a freed passenger from its release to safety, one step per call of Run. DoBegin puts up
 * the spoken line if this passenger is the speaker; Run then lets the delay pass and hands over to
 * the pod route or the ship route, as the behaviour allows. The pod route rests on the booking in
 * m_contract, which is checked on each step and replaced when it no longer holds. Both routes walk
 * with the shared m_walkPath and report success through SetRescued on the behaviour. Anything
 * missing on the way mostly means waiting and trying again on the next call.
 */
#include "game/awayteam/rescue/CharacterInstructionAwayTeamRescuablePassengerEscape.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/rescue/AwayTeamRescuablePassengerDefaultBehaviour.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionLaunchEscapePod.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/EscapePodStation.h"

CharacterInstructionAwayTeamRescuablePassengerEscape::CharacterInstructionAwayTeamRescuablePassengerEscape(
    CharacterAvatar* character, AwayTeamRescuablePassengerDefaultBehaviour* behaviour, bool doRescueSpeech, float delay,
    int index)
    : CharacterInstructionBase(character),
      m_behaviour(behaviour),
      m_index(index),
      m_delay(delay),
      m_doRescueSpeech(doRescueSpeech) {}

namespace {
// The array size is deduced, so a line added to a table is drawn too. The upper bound has to be
// exclusive: seven lines give indices 0 to 6.
template <size_t N>
const char* Draw(const char* const (&lines)[N]) {
    return lines[engine::SharedRandom::Range(0, static_cast<int32_t>(N))];
}

// Gives an empty text, not a null pointer, when the catalogue or the key is missing, so the result
// can go straight into a format.
ProcessedStringPtr TextOf(const char* key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(key) : nullptr;
    return text ? text->GetProcessed() : ProcessedString::Empty();
}
}  // namespace

void CharacterInstructionAwayTeamRescuablePassengerEscape::DoBegin() {
    // The thanks is drawn whether or not it is said, so the shared sequence does not depend on who speaks.
    const char* thanks = Draw(c_rescueLines);
    AwayTeamRescuablePassengerDefaultBehaviour* behaviour = m_behaviour.Get();
    if (!m_doRescueSpeech || !behaviour) return;
    const char* heading =
        behaviour->GetCanEscapeViaEscapePod() ? Draw(c_escapeViaPodLines) : Draw(c_escapeViaShipLines);
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr format = catalogue ? catalogue->GetNamedText("util_formatting_0_linebreak_1") : nullptr;
    // The format joins thanks and heading; without it only the thanks is shown.
    ProcessedStringPtr text = format ? format->GetProcessed({TextOf(thanks), TextOf(heading)}) : TextOf(thanks);
    std::string jabber;
    const CharacterAvatar* avatar = GetAvatar();
    CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    // The jabber event stays empty when the passenger has no record or its appearance is of
    // another type; the line still goes up.
    if (auto* looks = record ? dynamic_cast<CharacterAppearanceSetUp*>(&record->GetAppearance()) : nullptr)
        jabber = looks->GetJabberEvent();
    JabberSpeechSetting setting;
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    m_speech = TopBarRequest::Speech(text, behaviour->GetTopBarSpeaker(), "SPEECH_SHIP_EXTERNAL_START", jabber,
                                     "SPEECH_SHIP_EXTERNAL_STOP", setting, false, false, 0.0f, false);
    // Raised before the request is registered, so the queue does not meet it at the ordinary
    // speech priority.
    m_speech->m_priority += 1;
    if (TopBarRequestQueue* queue = TopBarRequestQueue::Find()) queue->RegisterRequest(m_speech);
}

EscapePodStation* CharacterInstructionAwayTeamRescuablePassengerEscape::FindFreePod() {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    const AwayTeamLevel* level = manager ? manager->GetLevel() : nullptr;
    if (!level) return nullptr;
    std::vector<EscapePodStation*> pods;
    level->GetGameObject().GetComponentsInChildren(pods);
    // A pod in its normal state may already be booked by someone still walking to it; the contract
    // count rules that one out.
    for (EscapePodStation* pod : pods)
        if (pod->GetState() == IEscapePod::State::Normal && pod->GetNumCurrentContracts() == 0) return pod;
    return nullptr;
}

InstructionBaseRunResult CharacterInstructionAwayTeamRescuablePassengerEscape::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

// Takes the time step as an argument, so it can be driven without the engine clock. If the avatar
// or the behaviour is gone there is nobody to move, and it finishes without a rescue.
InstructionBaseRunResult CharacterInstructionAwayTeamRescuablePassengerEscape::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    AwayTeamRescuablePassengerDefaultBehaviour* behaviour = m_behaviour.Get();
    if (!avatar || !behaviour) return InstructionBaseRunResult::IsFinished;
    // It stands still for its release delay, taking in its rescue.
    if (m_t < m_delay) {
        // The call that uses up the delay still returns here, so movement starts on the next one.
        // A delay of zero skips the wait altogether.
        m_t += deltaTime;
        return InstructionBaseRunResult::IsStillRunning;
    }
    return behaviour->GetCanEscapeViaEscapePod() ? RunByPod(*avatar, *behaviour) : RunByShip(*avatar, *behaviour);
}

// Can be called with no booking, and does nothing then. The item is told before the contract is
// dropped; if the item is already gone, only the contract is let go.
void CharacterInstructionAwayTeamRescuablePassengerEscape::CancelContract() {
    if (!m_contract) return;
    if (InteractiveItem* item = m_contract->m_forItem.Get()) item->CancelContract(*m_contract);
    m_contract.reset();
}

// A booking holds while its item exists, has not cancelled it and still finds it valid. Otherwise
// everything tied to the old pod is cleared before a new one is sought, so no path or progress
// carries over.
void CharacterInstructionAwayTeamRescuablePassengerEscape::UpdateContract(CharacterAvatar& avatar) {
    InteractiveItem* item = m_contract ? m_contract->m_forItem.Get() : nullptr;
    if (item && !item->HasContractBeenCancelled(*m_contract) && item->IsContractStillValid(*m_contract)) return;
    CancelContract();
    m_escapePod.Reset();
    m_walkPath.Clear();
    // Without this the next pod's contract would be pumped without ever being started.
    m_hasStartedInteraction = false;
    EscapePodStation* pod = FindFreePod();
    if (!pod) return;
    // A pod that offers this avatar no interaction leaves pod and contract both empty, so the
    // search runs again on the next call.
    if (const InteractiveItem::InteractionOption* option = pod->GetInteraction(&avatar)) {
        m_escapePod = pod;
        m_contract = pod->CreateContract(&avatar, *option);
    }
}

// Each call does one stage: get a booking, walk to the pod, or work the contract until the
// passenger is seated. Only then is it rescued and the launch queued.
InstructionBaseRunResult CharacterInstructionAwayTeamRescuablePassengerEscape::RunByPod(
    CharacterAvatar& avatar, AwayTeamRescuablePassengerDefaultBehaviour& behaviour) {
    UpdateContract(avatar);
    // No free pod: it waits and looks again next time.
    if (!m_contract) return InstructionBaseRunResult::IsStillRunning;
    EscapePodStation* pod = m_escapePod.Get();
    InteractionPosition* at = pod ? pod->GetInteractionStartPosition(avatar.GetTransform().GetPosition()) : nullptr;
    CharacterMovementController* movement = avatar.GetMovementController();
    if (!pod || !at || !movement) return InstructionBaseRunResult::IsStillRunning;
    const engine::Vector3 stand = at->GetTransform().GetPosition();
    // The position's own threshold wins if it is above zero. With 0.5 a passenger 0.4 away has
    // arrived; with 0 the limit is 0.2 and it walks on.
    const float threshold = at->GetNearnessThreshold() > 0.0f ? at->GetNearnessThreshold() : c_arrival;
    if ((stand - avatar.GetTransform().GetPosition()).Magnitude() > threshold) {
        // The result is not used: the distance test above decides on the next call whether it has
        // arrived.
        movement->WalkTowardsWithThresholdIsFinished(
            &movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(stand), m_walkPath), c_arrival, this, false);
        return InstructionBaseRunResult::IsStillRunning;
    }
    bool seated;
    // StartContract runs once per booking and PumpContract on later calls; either may report the
    // passenger seated.
    if (!m_hasStartedInteraction) {
        m_hasStartedInteraction = true;
        seated = pod->StartContract(*m_contract, at);
    } else {
        seated = pod->PumpContract(*m_contract, at);
    }
    if (!seated) return InstructionBaseRunResult::IsStillRunning;
    // The handle is read again because pod was fetched before the contract calls. If the pod has
    // gone meanwhile, it finishes with no rescue recorded.
    if (!m_escapePod.Get()) return InstructionBaseRunResult::IsFinished;
    // Read now, since the contract that holds it is dropped below and the launch needs it.
    Station* previous = m_contract->m_previousStation.Get();
    pod->FinishContract(*m_contract, at);
    // Dropped once finished, so that the CancelContract in DoFinish finds nothing and does not
    // cancel a completed booking.
    m_contract.reset();
    behaviour.SetRescued(true);
    if (InstructionRunner* runner = avatar.GetInstructionRunner())
        runner->QueueAction(std::make_shared<CharacterInstructionLaunchEscapePod>(&avatar, pod, false, previous),
                            false);
    return InstructionBaseRunResult::IsFinished;
}

// Walks to one of the level's rescue positions and counts as rescued on arrival; no pod or booking
// is involved.
InstructionBaseRunResult CharacterInstructionAwayTeamRescuablePassengerEscape::RunByShip(
    CharacterAvatar& avatar, AwayTeamRescuablePassengerDefaultBehaviour& behaviour) {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    const AwayTeamLevel* level = manager ? manager->GetLevel() : nullptr;
    const auto* positions = level ? &level->GetRescuePositions() : nullptr;
    CharacterMovementController* movement = avatar.GetMovementController();
    // A level without rescue positions leaves it waiting: a content fault the level check names.
    if (!positions || positions->empty() || !movement) return InstructionBaseRunResult::IsStillRunning;
    const int count = static_cast<int>(positions->size());
    // Wraps the index so that passengers share the positions when there are more of them. With 3
    // positions, index 4 gives 1, and a negative index stays in range: -1 gives 2.
    const engine::Transform* spot = (*positions)[static_cast<size_t>(((m_index % count) + count) % count)].Get();
    if (!spot) return InstructionBaseRunResult::IsStillRunning;
    movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(spot->GetPosition()), m_walkPath);
    // A path that is not valid leaves it waiting; the path is asked for again on the next call.
    if (!m_walkPath.m_isValid || !movement->WalkTowardsWithThresholdIsFinished(&m_walkPath, c_arrival, this, false))
        return InstructionBaseRunResult::IsStillRunning;
    behaviour.SetRescued(false);
    return InstructionBaseRunResult::IsFinished;
}
