/*
 * Runs the tutorial steps that speak to the player or switch the top bar's voices. Each step
 * follows the same path: DoBegin puts up its line, sound, objective or switch, Run is polled until
 * it reports IsFinished, and DoFinish takes down what belongs to the step alone. Steps with a
 * feature mask push it in DoBegin and pop the same mask in DoFinish, so the two calls must stay
 * paired. Objectives and voice switches are left standing on purpose by DoFinish and last until
 * another step changes them. Singletons are fetched at each use and may be null, in which case
 * that part of the step is passed over.
 */
#include "game/missions/tutorial/TutorialSpeechInstructions.h"

#include <climits>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"

VX_REGISTER_COMPONENT(TutorialInstructionCommanderSpeech);
VX_REGISTER_COMPONENT(TutorialInstructionBaseCommanderSpeech);
VX_REGISTER_COMPONENT(TutorialInstructionBaseSetCutsceneTextOnly);
VX_REGISTER_COMPONENT(TutorialInstructionTextDuration);
VX_REGISTER_COMPONENT(TutorialInstructionAudioEvent);
VX_REGISTER_COMPONENT(TutorialInstructionCreateObjective);
VX_REGISTER_COMPONENT(TutorialInstructionCompleteObjective);
VX_REGISTER_COMPONENT(TutorialInstructionSetGenericTopBarHints);
VX_REGISTER_COMPONENT(TutorialInstructionSetShipSpeech);

namespace {

// With no interaction stack this answers false, so a controller-only line is then skipped rather
// than shown.
bool ControllerInUse() {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    return stack && stack->IsControllerStack();
}

}  // namespace

// --- Commander line ---

void TutorialInstructionCommanderSpeech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_promptNamedText", m_promptNamedText);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_pointAt", m_pointAt);
    engine::Field(v, "m_useContinueButton", m_useContinueButton);
}

// Builds the request without registering it, so both commander steps can share it and decide for
// themselves what else happens in DoBegin. It also works with no queue or no Jabberer: the speaker
// is then null, the jabber text empty and the speech setting default-constructed.
TopBarRequestPtr TutorialInstructionCommanderSpeech::MakeLine() const {
    const TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    JabberSpeechSetting setting;
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    TopBarRequestPtr line =
        TopBarRequest::Speech(Named(m_promptNamedText), queue ? queue->GetCommandSpeaker() : nullptr,
                              "SPEECH_SHIP_EXTERNAL_START", queue ? queue->GetCommandJabberText() : std::string(),
                              "SPEECH_SHIP_EXTERNAL_STOP", setting, true, m_useContinueButton, 0.0f, true);
    AddPointerHints(*line, m_pointAt);
    return line;
}

void TutorialInstructionCommanderSpeech::DoBegin() {
    // The ship computer's hyperjump lines would talk over the commander.
    if (ShipComputerSpeechHooks* computer = ShipComputerSpeechHooks::Instance()) computer->CancelHyperjumpSpeech();
    // The request is kept as a member because RunLine polls its button and DoFinish removes it.
    m_thisRequest = MakeLine();
    RegisterRequest(m_thisRequest);
    PushMask(m_blockFeatures);
}

// There are two separate ways to end. With a continue button only the press counts and m_minTime
// is ignored; a null request counts as not pressed. Without one, frame time is added up until it
// is strictly above m_minTime: with 3.0, a total of exactly 3.0 still runs and the next frame ends
// it.
InstructionBaseRunResult TutorialInstructionCommanderSpeech::RunLine() {
    if (m_useContinueButton)
        return m_thisRequest && m_thisRequest->IsButtonPressed() ? InstructionBaseRunResult::IsFinished
                                                                 : InstructionBaseRunResult::IsStillRunning;
    m_waitTime += FrameTime();
    return m_waitTime > m_minTime ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}

InstructionBaseRunResult TutorialInstructionCommanderSpeech::Run() { return RunLine(); }

// The mask popped here must be the one DoBegin pushed, so m_blockFeatures must not change while
// the step runs.
void TutorialInstructionCommanderSpeech::DoFinish() {
    if (m_thisRequest) RemoveRequest(m_thisRequest);
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// Problems are appended and checking goes on, so one pass can report both an empty text and bad
// pointer names.
void TutorialInstructionCommanderSpeech::CheckContent(const std::set<std::string>& roles,
                                                      std::vector<std::string>& problems) const {
    if (m_promptNamedText.empty()) problems.push_back("m_promptNamedText: names no text");
    CheckPointerNames(m_pointAt, "m_pointAt", roles, problems);
}

// --- Base commander line ---

void TutorialInstructionBaseCommanderSpeech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_promptNamedText", m_promptNamedText);
    engine::Field(v, "m_pointAt", m_pointAt);
    engine::Field(v, "m_useContinueButton", m_useContinueButton);
    engine::Field(v, "m_controllerOnly", m_controllerOnly);
}

void TutorialInstructionBaseCommanderSpeech::DoBegin() {
    // The input device is read once per begin. Switching to or from a controller while the step
    // runs neither hides a line already shown nor brings up a skipped one.
    m_skipped = m_controllerOnly && !ControllerInUse();
    if (m_skipped) return;
    m_thisRequest = MakeLine();
    RegisterRequest(m_thisRequest);
}

// A skipped line must finish here at once: it has no request, so with a continue button RunLine
// would wait for a press that cannot come.
InstructionBaseRunResult TutorialInstructionBaseCommanderSpeech::Run() {
    return m_skipped ? InstructionBaseRunResult::IsFinished : RunLine();
}

void TutorialInstructionBaseCommanderSpeech::DoFinish() {
    if (m_thisRequest) RemoveRequest(m_thisRequest);
    // Dropping the pointer makes GetRequest return null once the step is over. The check above is
    // needed because a skipped step may have no request at all.
    m_thisRequest.reset();
    ClearAllRequests();
}

// --- Cutscene lines only ---

void TutorialInstructionBaseSetCutsceneTextOnly::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_setOn", m_setOn);
}

// The minimum priority is either c_cutsceneOnlyPriority or INT32_MIN, the lowest 32-bit value,
// which holds back no 32-bit priority. DoFinish does nothing, so the setting outlasts this step
// until it is set again, for example by a second step with m_setOn false.
void TutorialInstructionBaseSetCutsceneTextOnly::DoBegin() {
    if (TopBarInfoQueue* queue = TopBarInfoQueue::Instance())
        queue->SetMinimumPriority(m_setOn ? c_cutsceneOnlyPriority : INT32_MIN);
}

// --- Timed or click-through prompts ---

void TutorialInstructionTextDuration::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_pointerHints", m_pointerHints);
    engine::Field(v, "m_doContinueButton", m_doContinueButton);
}

// The callback is given each prompt's index and adds the arrows of the same entry in
// m_pointerHints. The hint list may be shorter than the prompt list: with three prompts and one
// entry, prompts 1 and 2 get no arrows.
void TutorialInstructionTextDuration::DoBegin() {
    m_requests = RegisterPrompts(
        m_promptNamedTextsMouse, m_promptNamedTextsController,
        [this](size_t i, TopBarRequest& request) {
            if (i < m_pointerHints.size()) AddPointerHints(request, m_pointerHints[i]);
        },
        m_doContinueButton);
    PushMask(m_blockFeatures);
}

InstructionBaseRunResult TutorialInstructionTextDuration::Run() {
    // In click-through mode the time is ignored and every prompt must report its button pressed;
    // the first one that does not keeps the step running. With no prompts the loop has nothing to
    // wait for and the step finishes on its first Run.
    if (m_doContinueButton) {
        for (const TopBarRequestPtr& request : m_requests)
            if (!request->IsButtonPressed()) return InstructionBaseRunResult::IsStillRunning;
        return InstructionBaseRunResult::IsFinished;
    }
    // The allowance lowers the threshold: a minimum of 2.0 ends once the total passes 1.75. A
    // minimum of 0.25 or less gives a threshold of zero or below, so the first frame with any time
    // in it ends the step.
    m_waitTime += FrameTime();
    return m_waitTime > m_minTime - c_timeAllowance ? InstructionBaseRunResult::IsFinished
                                                    : InstructionBaseRunResult::IsStillRunning;
}

void TutorialInstructionTextDuration::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionTextDuration::CheckContent(const std::set<std::string>& roles,
                                                   std::vector<std::string>& problems) const {
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
    // The index goes into the field name, so a bad third entry is reported under
    // m_pointerHints[2].
    for (size_t i = 0; i < m_pointerHints.size(); ++i)
        CheckPointerNames(m_pointerHints[i], "m_pointerHints[" + std::to_string(i) + "]", roles, problems);
}

// --- Sound ---

void TutorialInstructionAudioEvent::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_event", m_event);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

// Run finishes on its first call, so the step does not wait for the sound to end. An empty event
// name posts nothing, and the mask is still pushed and popped.
void TutorialInstructionAudioEvent::DoBegin() {
    PushMask(m_blockFeatures);
    if (!m_event.empty()) engine::Audio::PostEvent(m_event, this);
}

void TutorialInstructionAudioEvent::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// --- Objectives ---

void TutorialInstructionCreateObjective::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_objectiveText", m_objectiveText);
}

void TutorialInstructionCreateObjective::DoBegin() {
    RegisterSimpleObjective(Named(m_objectiveText));
    PushMask(m_blockFeatures);
}

// Only the mask is undone. The objective has to outlive this step, so that a later step can
// complete or clear it through a handle to this one.
void TutorialInstructionCreateObjective::DoFinish() { PopMask(m_blockFeatures); }

void TutorialInstructionCreateObjective::CheckContent(const std::set<std::string>&,
                                                      std::vector<std::string>& problems) const {
    if (m_objectiveText.empty()) problems.push_back("m_objectiveText: names no text");
}

void TutorialInstructionCompleteObjective::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_forInstruction", m_forInstruction);
}

// The objective belongs to the step that registered it, so completion is called on that step and
// not on this one. If the handle resolves to nothing, no objective is completed and the step still
// finishes.
void TutorialInstructionCompleteObjective::DoBegin() {
    if (TutorialInstructionBase* step = m_forInstruction.Get()) step->CompleteSimpleObjective();
    PushMask(m_blockFeatures);
}

void TutorialInstructionCompleteObjective::DoFinish() { PopMask(m_blockFeatures); }

void TutorialInstructionCompleteObjective::CheckContent(const std::set<std::string>&,
                                                        std::vector<std::string>& problems) const {
    if (!m_forInstruction) problems.push_back("m_forInstruction: names no step");
}

// --- Switches for the top bar's other voices ---

void TutorialInstructionSetGenericTopBarHints::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockHints", m_blockHints);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

// The flag is passed straight on, so the same step type turns the tips off with true and on again
// with false. DoFinish leaves the setting as it is.
void TutorialInstructionSetGenericTopBarHints::DoBegin() {
    PushMask(m_blockFeatures);
    if (TopBarMissionTipsConstant* tips = TopBarMissionTipsConstant::Instance())
        tips->SetDisabledForMission(m_blockHints);
}

void TutorialInstructionSetGenericTopBarHints::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionSetShipSpeech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockSpeech", m_blockSpeech);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionSetShipSpeech::DoBegin() {
    PushMask(m_blockFeatures);
    // The flag is inverted: m_blockSpeech true makes the computer's speech inactive, false makes
    // it active again. As with the mission tips, DoFinish does not restore it.
    if (ShipComputerSpeechHooks* computer = ShipComputerSpeechHooks::Instance())
        computer->SetComputerSpeechActive(!m_blockSpeech);
}

void TutorialInstructionSetShipSpeech::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}
