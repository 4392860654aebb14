/*
 * Runs tutorial steps that involve the ship's cameras, the interface, an animation, an object, the
 * music or the sky. DoBegin applies a step's effect or registers its objectives and prompts; Run,
 * where a step defines one here, reports whether it is done. Steps with an m_blockFeatures mask
 * push it in DoBegin and pop it in DoFinish, so the field must not change in between. Effects on
 * the view, interface, objects, music and sky are not undone by DoFinish here and outlast their
 * step.
 */
#include "game/missions/tutorial/TutorialCameraInstructions.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionCameraPanServices.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/missions/hazards/HazardSkyServices.h"
#include "game/missions/hazards/SkyboxFaderAsset.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(TutorialInstructionMoveCamera);
VX_REGISTER_COMPONENT(TutorialInstructionZoomCamera);
VX_REGISTER_COMPONENT(TutorialInstructionCCTVCamera);
VX_REGISTER_COMPONENT(TutorialInstructionSwitchToInternalView);
VX_REGISTER_COMPONENT(TutorialInstructionSetUIHidden);
VX_REGISTER_COMPONENT(TutorialInstructionPlayAnimation);
VX_REGISTER_COMPONENT(TutorialInstructionSetObjectEnabled);
VX_REGISTER_COMPONENT(TutorialInstructionSetMusic);
VX_REGISTER_COMPONENT(TutorialInstructionSkyboxFader);

namespace {

// Compares enum order, so exterior modes must stay contiguous between ExteriorLanded and
// Exterior04; a mode added outside that range would not count.
bool IsExterior(ShipCameraMode mode) {
    return mode >= ShipCameraMode::ExteriorLanded && mode <= ShipCameraMode::Exterior04;
}

// Follows the chain from hub to ship afresh at each call and gives null when a link is absent.
ShipCCTVCameras* CCTV() {
    const ContextControl* control = ContextControl::Instance();
    const PlayerShipSource* source = control ? control->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    return ship ? ship->GetCCTV() : nullptr;
}

using Result = InstructionBaseRunResult;

}  // namespace

// --- Camera pan ---

void TutorialInstructionMoveCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_minCameraMovement", m_minCameraMovement);
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

// Run uses both objectives without a null check, so they must be made here first. The zoom-out is
// either done or not, while the turning shows its progress in a health bar.
void TutorialInstructionMoveCamera::DoBegin() {
    m_zoomOutObjective = std::make_shared<MissionObjectiveTutorial>(MissionObjectiveInProgressDisplayType::Blank, 1,
                                                                    Named("tutorial_objective_zoom_out"));
    m_rotateCameraObjective = std::make_shared<MissionObjectiveTutorial>(
        MissionObjectiveInProgressDisplayType::HealthBar, 1, Named("tutorial_objective_rotate_camera"));
    RegisterObjective(m_zoomOutObjective);
    RegisterObjective(m_rotateCameraObjective);
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    PushMask(m_blockFeatures);
}

// Adds up camera panning seen from outside the ship and finishes when both the time and the
// movement exceed their minimums. With a minimum movement of 100, a sum of 50 shows half a bar;
// exactly 100 shows a full bar but does not yet finish the step.
Result TutorialInstructionMoveCamera::Run() {
    m_waitTime += FrameTime();
    const ShipCameraMode camera = MissionPresentationServices::Get().GetShipCameraMode();
    // A frame in which the mode differs from the last one counts no panning and leaves both
    // objectives as they were.
    if (m_previousCamera == camera) {
        if (IsExterior(camera)) {
            m_cameraMovement += MissionCameraPanServices::Get().ConsumeCameraPanMotion().Magnitude();
            m_zoomOutObjective->SetValue(1);
            // A zero distance would fill the bar with a division by zero; any pan fills it.
            m_rotateCameraObjective->SetHealthBar(m_minCameraMovement > 0.0f ? m_cameraMovement / m_minCameraMovement
                                                                             : 1.0f);
            if (m_cameraMovement > m_minCameraMovement) m_rotateCameraObjective->SetValue(1);
        } else {
            // Going back inside undoes the zoom-out objective, while the movement gathered so far
            // is kept.
            m_zoomOutObjective->SetValue(0);
        }
    }
    m_previousCamera = camera;
    // The zoom-out needs no test of its own, as movement grows in exterior modes alone.
    return m_waitTime > m_minTime && m_cameraMovement > m_minCameraMovement ? Result::IsFinished
                                                                            : Result::IsStillRunning;
}

void TutorialInstructionMoveCamera::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionMoveCamera::CheckContent(const std::set<std::string>&,
                                                 std::vector<std::string>& problems) const {
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
}

// --- Camera modes ---

void TutorialInstructionZoomCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_minZooms", m_minZooms);
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

// The target is one below m_minZooms because Run shows the count from before the current change,
// so the first change shows 0.
void TutorialInstructionZoomCamera::DoBegin() {
    m_objective = std::make_shared<MissionObjectiveTutorial>(MissionObjectiveInProgressDisplayType::ObjectCount,
                                                             m_minZooms - 1, Named("tutorial_objective_zoom_camera"));
    RegisterObjective(m_objective);
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    PushMask(m_blockFeatures);
}

// Counts changes of camera mode. With m_minZooms at 3, three changes show 0, 1 and 2 of 2, and the
// third brings m_changes to 3, which finishes the step once the time is past. Further changes stay
// at 2 on display.
Result TutorialInstructionZoomCamera::Run() {
    m_waitTime += FrameTime();
    const ShipCameraMode camera = MissionPresentationServices::Get().GetShipCameraMode();
    if (m_previousCamera != camera) {
        m_objective->SetValue(std::min(m_changes, m_minZooms - 1));
        ++m_changes;
        m_previousCamera = camera;
    }
    return m_waitTime > m_minTime && m_changes >= m_minZooms ? Result::IsFinished : Result::IsStillRunning;
}

void TutorialInstructionZoomCamera::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionZoomCamera::CheckContent(const std::set<std::string>&,
                                                 std::vector<std::string>& problems) const {
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
    // A value of 0 would give the objective a target of -1 and need no change at all to finish.
    if (m_minZooms < 1) problems.push_back("m_minZooms: below 1");
}

// --- Security cameras ---

void TutorialInstructionCCTVCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_cctvCameraIndex", m_cctvCameraIndex);
    engine::Field(v, "m_isOn", m_isOn);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionCCTVCamera::DoBegin() {
    // Control blocking follows m_isOn even when the ship has no cameras, and DoFinish leaves it: a
    // later step with m_isOn off lifts it.
    if (ContextControl* control = ContextControl::Instance()) control->SetBlockControls(m_isOn);
    if (ShipCCTVCameras* cameras = CCTV()) {
        if (m_isOn) {
            cameras->SetManuallyEnabled(true, m_cctvCameraIndex);
            cameras->SetLocked(true);
        } else {
            // The lock goes first: a locked view refuses to switch off, and would stay on.
            cameras->SetLocked(false);
            cameras->SetManuallyEnabled(false, m_cctvCameraIndex);
        }
    }
    PushMask(m_blockFeatures);
}

void TutorialInstructionCCTVCamera::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// --- Interior view, hidden interface ---

void TutorialInstructionSwitchToInternalView::DoBegin() {
    // The former mode is not saved, so this step cannot restore it.
    MissionPresentationServices::Get().SetShipCameraMode(ShipCameraMode::Interior);
}

void TutorialInstructionSetUIHidden::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_hideUI", m_hideUI);
    engine::Field(v, "m_doLetterBox", m_doLetterBox);
}

// With m_doLetterBox set, cinematic mode follows m_hideUI, so a step that shows the interface
// again also ends it; without the flag, cinematic mode stays as it was.
void TutorialInstructionSetUIHidden::DoBegin() {
    if (ContextControl* control = ContextControl::Instance()) {
        control->SetHideUI(m_hideUI);
        if (m_doLetterBox) control->SetCinematicMode(m_hideUI);
    }
    PushMask(m_blockFeatures);
}

void TutorialInstructionSetUIHidden::DoFinish() { PopMask(m_blockFeatures); }

// --- Animation ---

void TutorialInstructionPlayAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_animationClip", m_animationClip);
    engine::Field(v, "m_waitForFinish", m_waitForFinish);
    engine::Field(v, "m_speedMultiplier", m_speedMultiplier);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionPlayAnimation::DoBegin() {
    PushMask(m_blockFeatures);
    // The mask is already pushed, so DoFinish has one to pop even without a player.
    if (engine::ClipPlayer* player = m_animation.Get()) {
        player->Play(m_animationClip);
        player->SetSpeed(m_animationClip, m_speedMultiplier);
    }
}

// Finishes on the first call when not asked to wait or when the player is gone, so a lost handle
// cannot stall the tutorial. The question goes to the player, without naming m_animationClip; as
// long as it reports playing, the step holds.
Result TutorialInstructionPlayAnimation::Run() {
    const engine::ClipPlayer* player = m_animation.Get();
    return m_waitForFinish && player && player->IsPlaying() ? Result::IsStillRunning : Result::IsFinished;
}

// The clip is not stopped: when the step did not wait, it may play on afterwards.
void TutorialInstructionPlayAnimation::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionPlayAnimation::CheckContent(const std::set<std::string>&,
                                                    std::vector<std::string>& problems) const {
    const engine::ClipPlayer* player = m_animation.Get();
    if (!player)
        problems.push_back("m_animation: names no clip player");
    else if (!player->HasClip(m_animationClip))
        problems.push_back("m_animationClip: \"" + m_animationClip + "\" is not a clip of the player");
}

// --- Objects shown or hidden ---

void TutorialInstructionSetObjectEnabled::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_gameObject", m_gameObject);
    engine::Field(v, "m_enabled", m_enabled);
}

void TutorialInstructionSetObjectEnabled::DoBegin() {
    // A lost object is passed over, yet the mask is pushed regardless, to match the pop in
    // DoFinish.
    if (engine::GameObject* object = m_gameObject.Get())
        Common::ActivationExtensions::CustomActivate(*object, m_enabled);
    PushMask(m_blockFeatures);
}

void TutorialInstructionSetObjectEnabled::DoFinish() { PopMask(m_blockFeatures); }

void TutorialInstructionSetObjectEnabled::CheckContent(const std::set<std::string>&,
                                                       std::vector<std::string>& problems) const {
    if (!m_gameObject) problems.push_back("m_gameObject: names no object");
}

// --- Music ---

void TutorialInstructionSetMusic::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_triggerName", m_triggerName);
    engine::Field(v, "m_isOn", m_isOn);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionSetMusic::DoBegin() {
    PushMask(m_blockFeatures);
    // An empty name sends nothing to the music service; CheckContent reports it.
    if (!m_triggerName.empty()) MissionMusicServices::Get().SetMusicTrigger(m_triggerName, m_isOn);
}

// The trigger keeps its state after the step; a step with the opposite m_isOn changes it back.
void TutorialInstructionSetMusic::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionSetMusic::CheckContent(const std::set<std::string>&, std::vector<std::string>& problems) const {
    if (m_triggerName.empty()) problems.push_back("m_triggerName: names no trigger");
}

void TutorialInstructionSkyboxFader::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skyboxFadeData", m_skyboxFadeData);
    engine::Field(v, "m_register", m_register);
}

void TutorialInstructionSkyboxFader::DoBegin() {
    // Without fade data the step does nothing, and CheckContent is what makes the gap known. A
    // registered fade is not taken out by this step: a later one with m_register off has to hand
    // over the same data.
    if (!m_skyboxFadeData) return;
    if (m_register)
        HazardSkyServices::Get().RegisterFader(m_skyboxFadeData->GetData());
    else
        HazardSkyServices::Get().RemoveFader(m_skyboxFadeData->GetData());
}

void TutorialInstructionSkyboxFader::CheckContent(const std::set<std::string>&,
                                                  std::vector<std::string>& problems) const {
    if (!m_skyboxFadeData) problems.push_back("m_skyboxFadeData: names no sky fade");
}
