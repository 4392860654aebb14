// A freed passenger makes for safety: after its release delay, standing still, it walks to a free
// escape pod of the level, books it, climbs in and launches it, or, when it may not take a pod, to
// its rescue position on the level, which counts as reaching the ship. With no free pod it waits
// where it stands. It cannot be cancelled.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/interaction/InteractiveItem.h"

class AwayTeamRescuablePassengerDefaultBehaviour;
class EscapePodStation;
class TopBarRequest;

class CharacterInstructionAwayTeamRescuablePassengerEscape : public CharacterInstructionBase {
public:
    static constexpr float c_arrival = 0.2f;

    CharacterInstructionAwayTeamRescuablePassengerEscape(CharacterAvatar* character,
                                                         AwayTeamRescuablePassengerDefaultBehaviour* behaviour,
                                                         bool doRescueSpeech, float delay, int index);

    // The lines a freed passenger may say: thanks first, then where it is heading.
    static constexpr const char* c_rescueLines[] = {
        "awayteam_speech_rescue_speech_01", "awayteam_speech_rescue_speech_02", "awayteam_speech_rescue_speech_03",
        "awayteam_speech_rescue_speech_04", "awayteam_speech_rescue_speech_05", "awayteam_speech_rescue_speech_06",
        "awayteam_speech_rescue_speech_07"};
    static constexpr const char* c_escapeViaShipLines[] = {
        "awayteam_speech_rescue_ship_01", "awayteam_speech_rescue_ship_02", "awayteam_speech_rescue_ship_03",
        "awayteam_speech_rescue_ship_04"};
    static constexpr const char* c_escapeViaPodLines[] = {
        "awayteam_speech_rescue_escape_pod_01", "awayteam_speech_rescue_escape_pod_02",
        "awayteam_speech_rescue_escape_pod_03", "awayteam_speech_rescue_escape_pod_04",
        "awayteam_speech_rescue_escape_pod_05"};

    bool CanCancel() override { return false; }
    // The speaker's line goes up on the top bar, above ordinary speech.
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);
    // Cut off (the passenger gone or reset), it gives its pod back.
    void DoCancel() override { CancelContract(); }
    void DoFinish() override { CancelContract(); }

    // The first pod of the level in its normal state that nobody uses; none when all are taken.
    static EscapePodStation* FindFreePod();

    CharacterMovementController::WalkPath m_walkPath;
    engine::Handle<AwayTeamRescuablePassengerDefaultBehaviour> m_behaviour;
    int m_index = 0;
    float m_delay = 0.0f;
    float m_t = 0.0f;
    bool m_hasStartedInteraction = false;
    engine::Handle<EscapePodStation> m_escapePod;
    // The booking of the pod it makes for; none while it has no pod.
    InteractiveItem::ContractPtr m_contract;
    bool m_doRescueSpeech = false;
    // The line this passenger put up, none when it kept quiet.
    std::shared_ptr<TopBarRequest> m_speech;

private:
    // Keeps a booking that still holds; otherwise books the first free pod, if any.
    void UpdateContract(CharacterAvatar& avatar);
    void CancelContract();
    InstructionBaseRunResult RunByPod(CharacterAvatar& avatar, AwayTeamRescuablePassengerDefaultBehaviour& behaviour);
    InstructionBaseRunResult RunByShip(CharacterAvatar& avatar, AwayTeamRescuablePassengerDefaultBehaviour& behaviour);
};
