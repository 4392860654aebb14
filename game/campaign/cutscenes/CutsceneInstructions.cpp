/*
 * Carries out the steps of a hub cutscene, mostly by passing a step's own fields on to the hub's
 * singletons for flow, navigation, screens and top bar. DoBegin does the work or sets a counter,
 * Run says whether the step is over, and DoFinish, where it does anything, undoes or completes
 * what DoBegin began. Singletons and handles are tested before use, so a step whose target is
 * absent still finishes and the cutscene moves on. The ambient fighters that the start step hides
 * come back in the finish step, and so does the music unless the credits follow.
 */
#include "game/campaign/cutscenes/CutsceneInstructions.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationCrewNPCSpawner.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/base/BattleStationScreenHooks.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/interface/screens/UIScreenManager.h"

// Each concrete step kind has its own line here, and a new one needs one too. The shared instant
// and counted bases have none, as they only serve to be derived from.
VX_REGISTER_COMPONENT(CutsceneInstructionStart);
VX_REGISTER_COMPONENT(CutsceneInstructionWait);
VX_REGISTER_COMPONENT(CutsceneInstructionAudioEvent);
VX_REGISTER_COMPONENT(CutsceneInstructionSendAudioEvent);
VX_REGISTER_COMPONENT(CutsceneInstructionChangeEnvironment);
VX_REGISTER_COMPONENT(CutsceneInstructionCommanderSpeech);
VX_REGISTER_COMPONENT(CutsceneInstructionDoAreaArrive);
VX_REGISTER_COMPONENT(CutsceneInstructionEnableCameras);
VX_REGISTER_COMPONENT(CutsceneInstructionHideBattlestation);
VX_REGISTER_COMPONENT(CutsceneInstructionHideWormholeDrive);
VX_REGISTER_COMPONENT(CutsceneInstructionLetterBox);
VX_REGISTER_COMPONENT(CutsceneInstructionPlayAnimation);
VX_REGISTER_COMPONENT(CutsceneInstructionSetBriefingRoomMap);
VX_REGISTER_COMPONENT(CutsceneInstructionSetHologram);
VX_REGISTER_COMPONENT(CutsceneInstructionSetText);
VX_REGISTER_COMPONENT(CutsceneSetNumberedCamera);
VX_REGISTER_COMPONENT(CutsceneSetObjects);
VX_REGISTER_COMPONENT(CutsceneInstructionFinish);

namespace {
// Looked up afresh on each call and null when there is no flow, so callers test the result before
// using it.
BattleStationGameFlow* Flow() { return BattleStationGameFlow::Instance(); }
}  // namespace

// Subtracts before it tests, so the tick that runs first already counts against the wait. With a
// counter of 0.05 and frames of 1/30 s, the first tick leaves about 0.017 and keeps running, and
// the second leaves about -0.017 and finishes. A counter of exactly 0 after the subtraction still
// runs on.
InstructionBaseRunResult CutsceneCountedInstruction::Run() {
    m_counter -= static_cast<float>(engine::Time::DeltaTime());
    return m_counter < 0.0f ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}

// Clears the stage for the cutscene: no screen, no current area, no ambient fighters, the
// letterbox on and the music stopped. The letterbox can be changed later by a letterbox step,
// while the fighters stay hidden until the finish step.
void CutsceneInstructionStart::DoBegin() {
    if (UIScreenManager* screens = UIScreenManager::Instance()) {
        screens->ShowScreen(c_disableScreen);
        screens->ShowNoScreen();
    }
    if (BattleStationNavigation* navigation = BattleStationNavigation::Instance()) navigation->SetAtNoArea();
    if (BattleStationGameFlow* flow = Flow()) {
        flow->HideAmbientFighters(true);
        flow->SetLetterBoxEnabled(true);
    }
    engine::Audio::PostEvent(BattleStationGameFlow::c_musicStopEvent);
}

void CutsceneInstructionWait::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_time", m_time); }

void CutsceneInstructionAudioEvent::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_eventName", m_eventName);
}
// The step's own object goes along with the event, unlike the music events of the start and finish
// steps, which are posted without one.
void CutsceneInstructionAudioEvent::DoBegin() { engine::Audio::PostEvent(m_eventName, &GetGameObject()); }

void CutsceneInstructionSendAudioEvent::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_audioEventName", m_audioEventName);
}
void CutsceneInstructionSendAudioEvent::DoBegin() { engine::Audio::PostEvent(m_audioEventName, &GetGameObject()); }

void CutsceneInstructionChangeEnvironment::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetArea", m_targetArea);
}
void CutsceneInstructionChangeEnvironment::DoBegin() {
    // The area is an enum value that the flow turns into an environment; this step holds no
    // reference to the environment object itself.
    if (BattleStationGameFlow* flow = Flow()) flow->SetEnvironment(m_targetArea);
}

void CutsceneInstructionCommanderSpeech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_text", m_text);
    engine::Field(v, "m_textLength", m_textLength);
    engine::Field(v, "m_delay", m_delay);
}
void CutsceneInstructionCommanderSpeech::DoBegin() {
    // Set before the queue is tested, so the step keeps its delay, and the cutscene its timing,
    // even when there is no top bar to speak on.
    m_counter = m_delay;
    TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    if (queue == nullptr) return;
    // Keeps its default values when there is no Jabberer to supply the standard external setting.
    JabberSpeechSetting setting;
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    TopBarRequestPtr request = TopBarRequest::Speech(campaign_context::Text(m_text), queue->GetCommandSpeaker(),
                                                     "SPEECH_SHIP_EXTERNAL_START", queue->GetCommandJabberText(),
                                                     "SPEECH_SHIP_EXTERNAL_STOP", setting, false, false, 0.0f, true);
    // How long the line lasts is separate from how long the step waits. With the defaults of 4 for
    // the text and 0 for the delay, the step is over in its first tick and the line outlives it.
    request->m_expiryTime = m_textLength;
    queue->RegisterRequest(request);
}

void CutsceneInstructionDoAreaArrive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_countdown", m_countdown);
    engine::Field(v, "m_targetObject", m_targetObject);
}
// Shows the target for the length of the countdown: it is activated here and deactivated in
// DoFinish. The text is set first, so the target does not appear with the previous wording.
void CutsceneInstructionDoAreaArrive::DoBegin() {
    if (TextSetter* text = m_textSetter.Get()) text->SetText(campaign_context::Text(m_namedText));
    m_counter = m_countdown;
    if (engine::GameObject* target = m_targetObject.Get()) Common::ActivationExtensions::CustomActivate(*target, true);
}
void CutsceneInstructionDoAreaArrive::DoFinish() {
    // The handle is read again because the target may have been destroyed during the countdown.
    if (engine::GameObject* target = m_targetObject.Get()) Common::ActivationExtensions::CustomActivate(*target, false);
}

void CutsceneInstructionEnableCameras::DoBegin() {
    if (BattleStationGameFlow* flow = Flow()) flow->SetCameraEnabled(true);
}

void CutsceneInstructionHideBattlestation::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_hide", m_hide); }
void CutsceneInstructionHideBattlestation::DoBegin() {
    if (BattleStationGameFlow* flow = Flow()) flow->SetBattlestationHidden(m_hide);
}

void CutsceneInstructionHideWormholeDrive::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_hide", m_hide); }
void CutsceneInstructionHideWormholeDrive::DoBegin() {
    // The flow's call takes the opposite sense of the field: m_hide true passes false for enabled.
    // The battlestation step above passes its flag unchanged.
    if (BattleStationGameFlow* flow = Flow()) flow->SetWormholeDriveEnabled(!m_hide);
}

void CutsceneInstructionLetterBox::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_showLetterBox", m_showLetterBox);
}
void CutsceneInstructionLetterBox::DoBegin() {
    if (BattleStationGameFlow* flow = Flow()) flow->SetLetterBoxEnabled(m_showLetterBox);
}

void CutsceneInstructionPlayAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_animationClip", m_animationClip);
    engine::Field(v, "m_waitForFinish", m_waitForFinish);
    engine::Field(v, "m_speedMultiplier", m_speedMultiplier);
    engine::Field(v, "m_audioEvent", m_audioEvent);
}
// The speed is set after Play and for the named clip alone. The audio event does not depend on the
// player, so it is posted even when the animation is missing.
void CutsceneInstructionPlayAnimation::DoBegin() {
    if (engine::ClipPlayer* player = m_animation.Get()) {
        player->Play(m_animationClip);
        player->SetSpeed(m_animationClip, m_speedMultiplier);
    }
    if (!m_audioEvent.empty()) engine::Audio::PostEvent(m_audioEvent, &GetGameObject());
}
// Holds the cutscene only when waiting was asked for and the player is still playing. Without
// m_waitForFinish the step ends in its first tick and the clip runs on under the following steps;
// a missing player counts as not playing, so it cannot stall the playlist.
InstructionBaseRunResult CutsceneInstructionPlayAnimation::Run() {
    const engine::ClipPlayer* player = m_animation.Get();
    const bool playing = player && player->IsPlaying();
    return m_waitForFinish && playing ? InstructionBaseRunResult::IsStillRunning : InstructionBaseRunResult::IsFinished;
}

void CutsceneInstructionSetBriefingRoomMap::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetArea", m_targetArea);
}
void CutsceneInstructionSetBriefingRoomMap::DoBegin() {
    // Both the flow and its briefing screen may be absent, and either case leaves the map as it
    // is.
    if (BattleStationBriefingScreenHook* briefing = Flow() ? Flow()->GetBriefingScreen() : nullptr)
        briefing->ShowRoutePreviewsFor(m_targetArea);
}

void CutsceneInstructionSetHologram::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hologramObject", m_hologramObject);
    engine::Field(v, "m_namedText", m_namedText);
}
void CutsceneInstructionSetHologram::DoBegin() {
    BattleStationBriefingScreenHook* briefing = Flow() ? Flow()->GetBriefingScreen() : nullptr;
    if (briefing == nullptr) return;
    // A step without a hologram object is the way to clear the display: it resets the briefing
    // screen, and m_namedText is then unused.
    if (m_hologramObject)
        briefing->SetHologram(m_hologramObject, m_namedText);
    else
        briefing->Reset();
}

void CutsceneInstructionSetText::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_text", m_text);
}
void CutsceneInstructionSetText::DoBegin() {
    // The field goes through campaign_context::Text first, so the setter receives that call's
    // result and not the field itself.
    if (TextSetter* text = m_textSetter.Get()) text->SetText(campaign_context::Text(m_text));
}

void CutsceneSetNumberedCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_index", m_index);
    engine::Field(v, "m_subIndex", m_subIndex);
    engine::Field(v, "m_switchOffDebriefCamera", m_switchOffDebriefCamera);
}
void CutsceneSetNumberedCamera::DoBegin() {
    // The debriefing screen is asked whether it also has the camera interface; the cast gives null
    // for a screen without it, or for no screen, and the switch-off is skipped. This comes before
    // the navigation picks the numbered camera.
    if (m_switchOffDebriefCamera && Flow())
        if (auto* camera = dynamic_cast<BattleStationDebriefingCameraHook*>(Flow()->GetDebriefingScreen()))
            camera->SwitchCameraOff();
    if (BattleStationNavigation* navigation = BattleStationNavigation::Instance())
        navigation->SetCameraIndex(m_index, m_subIndex);
}

void CutsceneSetObjects::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_toActivate", m_toActivate);
    engine::Field(v, "m_toDeactivate", m_toDeactivate);
    engine::Field(v, "m_useCustomActivate", m_useCustomActivate);
}
// Activation runs before deactivation, so an object named in both lists ends up inactive. Emptied
// handles are passed over, and one flag chooses the way of switching for both lists.
void CutsceneSetObjects::DoBegin() {
    auto set = [this](engine::GameObject& object, bool active) {
        if (m_useCustomActivate)
            Common::ActivationExtensions::CustomActivate(object, active);
        else
            object.SetActive(active);
    };
    for (const auto& object : m_toActivate)
        if (engine::GameObject* o = object.Get()) set(*o, true);
    for (const auto& object : m_toDeactivate)
        if (engine::GameObject* o = object.Get()) set(*o, false);
}

void CutsceneInstructionFinish::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_goToCredits", m_goToCredits);
    engine::Field(v, "m_cutsceneRoot", m_cutsceneRoot);
}
void CutsceneInstructionFinish::DoBegin() {
    DebugLogWrapper::Log(
        std::string("[CUTSCENE] Finished; ") + (m_goToCredits ? "the credits follow" : "the hub starts"), this);
    // The fighters return on both paths, before the hub or the credits take over.
    if (BattleStationGameFlow* flow = Flow()) {
        flow->HideAmbientFighters(false);
        if (m_goToCredits)
            flow->DoCredits();
        else
            flow->StartNormal();
    }
    // The crew and extras are made anew whichever way the flow went, and also when there is no
    // flow.
    if (BattleStationCrewNPCSpawner* extras = BattleStationCrewNPCSpawner::Instance()) extras->Respawn();
    if (BattleStationCrewSpawner* crew = BattleStationCrewSpawner::Instance()) crew->FullRespawn();
}
void CutsceneInstructionFinish::DoFinish() {
    // The fast stop has to precede the start event, or it would cut off the music just started.
    // Before the credits neither is posted, so the music stopped by the start step stays off.
    if (!m_goToCredits) {
        engine::Audio::PostEvent("STOP_MUSIC_FAST");
        engine::Audio::PostEvent(BattleStationGameFlow::c_musicStartEvent);
    }
    // At the end of the frame: the playlist that runs this step lives under the root.
    if (engine::GameObject* root = m_cutsceneRoot.Get()) engine::Runtime::Current().Destroy(root);
}
