/*
 * Sends button clicks, holds and releases to the mission's waypoint and tag managers, and turns
 * two quick taps into leaving tagging mode. The hub and its managers are looked up at each use,
 * and a missing one makes the action do nothing. Update counts taps before it matches the buttons
 * to the mode, so a double tap hides them in the same frame.
 */
#include "game/interface/mission/TaggingModeMobileUI.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/mission/MissionCustomWaypoints.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/mission/MissionTagManager.h"
#include "game/interface/screens/PauseMenuPages.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(TaggingModeMobileUI);

namespace {
MissionCustomWaypoints* Waypoints() {
    const MissionInputState* hub = MissionInputState::Find();
    return hub ? hub->GetCustomWaypointManager() : nullptr;
}
}  // namespace

void TaggingModeMobileUI::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_customWaypointButton", m_customWaypointButton);
    engine::Field(v, "m_priorityTargetButton", m_priorityTargetButton);
}

void TaggingModeMobileUI::SetButtons(TwoStateButton* customWaypoint, TwoStateButton* priorityTarget) {
    m_customWaypointButton = customWaypoint;
    m_priorityTargetButton = priorityTarget;
}

void TaggingModeMobileUI::Start() {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    // Without a stack the camera stays null, and every tap then counts as being off the interface.
    m_interactionCamera = stack ? stack->GetCameraFor(GetGameObject().GetLayer()) : nullptr;
}

void TaggingModeMobileUI::OnEnable() { Subscribe(true); }

void TaggingModeMobileUI::OnDisable() { Subscribe(false); }

// Subscriptions are removed by object and method, so each pair added in an on branch needs its
// match in the off branch.
void TaggingModeMobileUI::Subscribe(bool on) {
    if (TwoStateButton* b = m_customWaypointButton.Get()) {
        if (on) {
            b->OnClick.Subscribe(this, &TaggingModeMobileUI::OnCustomWaypointButtonClick);
            b->OnHold.Subscribe(this, &TaggingModeMobileUI::OnCustomWaypointButtonHold);
            b->OnRelease.Subscribe(this, &TaggingModeMobileUI::OnCustomWaypointButtonRelease);
        } else {
            b->OnClick.Unsubscribe(this, &TaggingModeMobileUI::OnCustomWaypointButtonClick);
            b->OnHold.Unsubscribe(this, &TaggingModeMobileUI::OnCustomWaypointButtonHold);
            b->OnRelease.Unsubscribe(this, &TaggingModeMobileUI::OnCustomWaypointButtonRelease);
        }
    }
    if (TwoStateButton* b = m_priorityTargetButton.Get()) {
        if (on)
            b->OnClick.Subscribe(this, &TaggingModeMobileUI::OnPriorityTargetButtonClick);
        else
            b->OnClick.Unsubscribe(this, &TaggingModeMobileUI::OnPriorityTargetButtonClick);
    }
}

void TaggingModeMobileUI::OnCustomWaypointButtonClick() {
    if (MissionCustomWaypoints* waypoints = Waypoints()) {
        // The cancel has to come first; the other way round, the click would cancel the waypoint
        // it had just made.
        waypoints->CancelCurrentWaypoint(false);
        waypoints->CreateOrUpdateCurrentWaypoint();
    }
}

void TaggingModeMobileUI::OnCustomWaypointButtonHold() {
    if (MissionCustomWaypoints* waypoints = Waypoints()) waypoints->TickWP();
}

void TaggingModeMobileUI::OnCustomWaypointButtonRelease() {
    if (MissionCustomWaypoints* waypoints = Waypoints()) waypoints->CancelCurrentWaypoint(true);
}

void TaggingModeMobileUI::OnPriorityTargetButtonClick() {
    const MissionInputState* hub = MissionInputState::Find();
    if (MissionTagManager* tags = hub ? hub->GetTagManager() : nullptr) tags->TriggerManualPriorityTarget();
}

// A missing popup manager or loading indicator does not block counting, and neither does a popup
// without the pause menu's pages.
bool TaggingModeMobileUI::MayCountTaps() {
    if (const OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance()) {
        const OstervaineCommon::UIPopUp* popup = popups->ActivePopup();
        if (popup && PauseMenuPages::On(popup->GetGameObject())) return false;
    }
    if (const LoadingIndicator* loading = LoadingIndicator::InstanceDontFetch(); loading && loading->IsLoading())
        return false;
    // Exactly one touch also rules out zero, so CountTaps can read touch 0.
    return engine::Input::GetTouchCount() == 1;
}

void TaggingModeMobileUI::CountTaps() {
    if (!MayCountTaps()) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    // Only the frame in which the finger lifts counts, so a press of any length is one tap.
    if (touch.phase != engine::TouchPhase::Ended) return;
    engine::RaycastHit hit;
    const UIInteractionCamera* camera = m_interactionCamera.Get();
    const engine::Collider* collider =
        camera && camera->Raycast(touch.position, engine::LayerMask::kEverything, hit) ? hit.GetCollider() : nullptr;
    const bool onInterface = collider && collider->GetGameObject().GetLayer() == engine::LayerMask::NameToLayer("UI");

    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // Lifts at 10.0 and 10.35 s are 0.35 s apart and make a pair; a second lift at 10.5 s starts a
    // new count instead. After a reset to -1 the difference is at least 1 s, so the next tap is
    // always a first one.
    if (now - m_lastTapTime <= m_doubleTapThresholdSeconds) {
        MissionInputState* hub = MissionInputState::Find();
        if (hub && !onInterface && hub->IsInTaggingMode()) {
            DebugLogWrapper::Log("Double tap: leaving tagging mode");
            hub->SetTaggingMode(false);
        }
        // The pair is used up even when it did not leave the mode, for instance because the second
        // tap hit the interface.
        m_lastTapTime = -1.0f;
    } else {
        m_lastTapTime = now;
    }
}

void TaggingModeMobileUI::Update() {
    CountTaps();
    if (const MissionInputState* hub = MissionInputState::Find()) {
        const bool taggingMode = hub->IsInTaggingMode();
        // Without a hub the buttons keep their state. The comparison limits SetActive to real
        // changes.
        for (const engine::Handle<TwoStateButton>* button : {&m_customWaypointButton, &m_priorityTargetButton})
            if (TwoStateButton* b = button->Get(); b && b->GetGameObject().GetActiveSelf() != taggingMode)
                b->GetGameObject().SetActive(taggingMode);
    }
}
