// The hub's mission-wide modes and counted requests: tagging mode with its locks and camera,
// the letter-box, the hidden interface, the control block, outlines, cutscene-hidden interface,
// the screen flash and the abort request.
#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionDataServices.h"
#include "game/control/tagging/TagManager.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/interface/interaction/UISelectable.h"

// Refuses both entering and leaving while the lock count is non-zero; a refused request is
// dropped, not kept for later.
void ContextControl::SetTaggingMode(bool on) {
    if (m_lockTaggingRequests != 0) return;
    ForceSetTaggingMode(on);
}

// Ignores the locks, so callers must check them first.
void ContextControl::ForceSetTaggingMode(bool on) {
    // Entering twice would store the tagging view as the one to go back to.
    if (on == m_isInTaggingMode) return;
    if (engine::GameObject* enable = m_taggingModeEnableHierarchy.Get())
        Common::ActivationExtensions::CustomActivate(*enable, on);
    if (UISelectable* button = m_ReturnToStationButton.Get()) button->GetGameObject().SetActive(!on);
    SetActive(m_taggingModeDisableHierarchy, !on);
    m_isInTaggingMode = on;
    if (TagManager* tags = m_tagManager.Get()) tags->SetTaggingMode(on);
    SetActive(m_taggingModeEnable, on);
    // Both selection nodes stay hidden while tagging; leaving picks one from the selection as it
    // stands then, not as it was on entry.
    if (on) {
        SetActive(m_crewmanIsSelectedNode, false);
        SetActive(m_noCrewmanIsSelectedNode, false);
    } else {
        ShowSelectionNodes(static_cast<bool>(m_currentlySelectedAvatar));
    }
    MissionPresentationServices& presentation = MissionPresentationServices::Get();
    if (on) {
        // The ship's camera mode has to be read before the next line replaces it, because leaving
        // restores exactly this value.
        m_lastCameraMode = presentation.GetShipCameraMode();
        presentation.SetShipCameraMode(ShipCameraMode::TaggingMode);
    } else {
        presentation.SetShipCameraMode(m_lastCameraMode);
    }
}

// Leaving works even under a lock; entering needs an adjusted count of zero.
void ContextControl::ToggleTaggingModeIfEligible() {
    if (m_isInTaggingMode)
        ForceSetTaggingMode(false);
    else if (GetAdjustedTaggingLockCount() == 0)
        ForceSetTaggingMode(true);
}

// Locks are counted, not told apart by source: two locks need two unlocks.
void ContextControl::LockTaggingMode(bool lock, const std::string& /*source*/) {
    m_lockTaggingRequests += lock ? 1 : -1;
}

// Leaves the station's own lock out of the count: one lock with "LandableStation" active gives 0,
// two give 1, and none gives 0 instead of -1.
int ContextControl::GetAdjustedTaggingLockCount() const {
    const int adjusted = m_lockTaggingRequests - (m_activeTaggingLocks.count("LandableStation") ? 1 : 0);
    return std::max(0, adjusted);
}

void ContextControl::SetCinematicMode(bool on) {
    m_shouldBeInCinematicMode = on;
    SetHideUI(on);
}

// Hide requests add up: after two hides and one show the counter is 1 and the interface stays
// hidden.
void ContextControl::SetHideUI(bool hide) {
    m_hideUICounter += hide ? 1 : -1;
    SetActive(m_uiHideHierarchy, m_hideUICounter <= 0);
}

void ContextControl::SetBlockControls(bool block) {
    if (block) {
        ++m_gameControlBlockReqs;
        SetActive(m_blockGameControls, true);
        return;
    }
    // Read before the decrement, so the blocker goes away on the step from 1 to 0; from 2 to 1 it
    // stays up.
    const bool wasLast = m_gameControlBlockReqs == 1;
    --m_gameControlBlockReqs;
    if (wasLast) SetActive(m_blockGameControls, false);
}

void ContextControl::SetShouldShowOutlines(bool show) {
    // An empty mask makes the camera draw no layer while it stays enabled.
    if (engine::Camera* camera = m_mainOutlineCamera.Get()) camera->SetCullingMask(show ? m_outlineLayer : 0);
}

void ContextControl::ShowInGameCutsceneHiddenUI(bool show) {
    // Checked so that the end of a cutscene does not reveal the tagging hierarchy outside tagging
    // mode.
    if (m_isInTaggingMode) SetActive(m_taggingModeEnableHierarchy, show);
    for (const auto& element : m_hideElementsWhileInCutscene) SetActive(element, show);
}

void ContextControl::DoScreenFlash() {
    if (engine::ClipPlayer* flash = m_screenFlashAnimation.Get()) {
        flash->Rewind();
        flash->Play();
    }
}

void ContextControl::ToggleAbortMission() {
    // Flipped before the objective check, so that the check can see the new request.
    m_hasRequestedAbortMission = !m_hasRequestedAbortMission;
    MissionDataServices::Get().CheckReturnToBaseObjective();
}
