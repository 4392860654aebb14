/*
 * Builds the area bar and runs the moves between areas. Refresh fills m_createdNavButtons, the
 * list that badges, highlights and button lookups all go through. A click calls GoToArea, which
 * starts the DoGoToArea routine and keeps its id in m_transition. During the move the target is in
 * m_currentlyTransitioningTo and m_currentArea is empty; on arrival the target becomes the current
 * area and its screen is shown. Skipping only raises a flag that the routine reads on its next
 * frame.
 */
#include "game/campaign/base/BattleStationNavigation.h"

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/flight/motion/IDecayingAudioParameter.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/interface/widgets/AlertNotificationDisplay.h"

VX_REGISTER_COMPONENT(BattleStationNavigation);

namespace {
// Accepts nullptr and returns nullptr for it, so the result of an empty handle can be passed
// straight in.
TwoStateButton* ButtonOf(const engine::GameObject* object) {
    return object ? object->GetComponentInChildren<TwoStateButton>(true) : nullptr;
}
}  // namespace

void BattleStationNavigation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_selectableAreas", m_selectableAreas);
    engine::Field(v, "m_navButtonPrefabs", m_navButtonPrefabs);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_battleStationCameraAnimator", m_battleStationCameraAnimator);
    engine::Field(v, "m_enableWhileTransitioning", m_enableWhileTransitioning);
    engine::Field(v, "m_hookToEvent", m_hookToEvent);
    engine::Field(v, "m_ambientAudioRefresh", m_ambientAudioRefresh);
    engine::Field(v, "m_uiCamera", m_uiCamera);
    engine::Field(v, "m_navigationBar", m_navigationBar);
    engine::Field(v, "m_bshouldForceScreenUnlocks", m_bshouldForceScreenUnlocks);
}

void BattleStationNavigation::Start() {
    if (UIInteractionFilterHookToEvent* hook = m_hookToEvent.Get()) {
        m_skipSubscription = hook->OnAction.Subscribe([this] { SkipCurrentTransition(); });
        // Records that a subscription exists, so OnDestroy need not read a meaning into the id's
        // value.
        m_subscribedToSkip = true;
    }
    Refresh();
}

// The subscribed callback captures this, so it must be removed before the object goes, or a hook
// that lives longer would call into a destroyed navigation.
void BattleStationNavigation::OnDestroy() {
    if (UIInteractionFilterHookToEvent* hook = m_hookToEvent.Get(); hook && m_subscribedToSkip)
        hook->OnAction.Unsubscribe(m_skipSubscription);
    m_subscribedToSkip = false;
}

// Only the current area's badge is kept up to date every frame. The others are brought up to date
// by Refresh, GoToArea and SetAtNoArea.
void BattleStationNavigation::Update() {
    if (const BattleStationArea* area = m_currentArea.Get()) SetAlertForArea(area);
}

// The buttons are destroyed at once, so the old ones are gone before Refresh adds new ones and
// lays out the grid.
void BattleStationNavigation::DestroyButtons() {
    for (auto& [area, button] : m_createdNavButtons)
        if (engine::GameObject* object = button.Get()) engine::Runtime::Current().DestroyImmediate(object);
    m_createdNavButtons.clear();
}

void BattleStationNavigation::Refresh() {
    DestroyButtons();
    std::vector<BattleStationArea*> shown;
    for (const auto& handle : m_selectableAreas)
        if (BattleStationArea* area = handle.Get(); area && (m_bshouldForceScreenUnlocks || area->IsUnlocked()))
            shown.push_back(area);
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    LayoutGrid* grid = m_layoutGrid.Get();
    for (size_t i = 0; i < shown.size(); ++i) {
        // Picks the first, middle or last template. Four areas give 0, 1, 1, 2; two give 0, 2; a
        // single area counts as first and gives 0.
        const size_t which = i == 0 ? 0 : (i + 1 == shown.size() ? 2 : 1);
        engine::Template* prefab = which < m_navButtonPrefabs.size() ? m_navButtonPrefabs[which] : nullptr;
        if (prefab == nullptr || content == nullptr) {
            DebugLogWrapper::LogError("[NAVIGATION] No bar button template for the area bar", this);
            // Stops the building but not the method: buttons already made stay and are still laid
            // out below.
            break;
        }
        engine::GameObject* object =
            content->Instantiate(*prefab, grid ? &grid->GetGameObject() : &GetGameObject(), GetGameObject().GetScene());
        if (object == nullptr) continue;
        BattleStationArea* area = shown[i];
        // Must come before SetAlertForArea, which finds the badge through this list.
        m_createdNavButtons.emplace_back(area, object);
        if (TwoStateButton* button = ButtonOf(object)) {
            button->SetText(area->GetNamedText());
            // The click holds a handle rather than the raw pointer, so a click after the area is
            // gone does nothing.
            engine::Handle<BattleStationArea> target(area);
            button->OnClick.Subscribe([this, target] {
                if (BattleStationArea* to = target.Get()) GoToArea(to);
            });
        }
        SetAlertForArea(area);
    }
    if (grid) grid->RepositionChildren();
}

TwoStateButton* BattleStationNavigation::GetButtonFor(const BattleStationArea* area) const {
    for (const auto& [itsArea, button] : m_createdNavButtons)
        if (itsArea.Get() == area) return ButtonOf(button.Get());
    return nullptr;
}

std::vector<BattleStationArea*> BattleStationNavigation::GetBarAreas() const {
    std::vector<BattleStationArea*> areas;
    // Entries whose area no longer exists are left out, so the result can be shorter than the bar.
    for (const auto& [area, button] : m_createdNavButtons)
        if (area) areas.push_back(area.Get());
    return areas;
}

// The area must not be null; the callers see to that. An area without a button, or whose button
// has no badge, is left as it is.
void BattleStationNavigation::SetAlertForArea(const BattleStationArea* area) {
    const TwoStateButton* button = GetButtonFor(area);
    AlertNotificationDisplay* badge =
        button ? button->GetGameObject().GetComponentInChildren<AlertNotificationDisplay>(true) : nullptr;
    if (badge == nullptr) return;
    switch (area->GetAlert()) {
        case BattlestationAlertDisplay::AlertType::None:
            badge->Hide();
            break;
        case BattlestationAlertDisplay::AlertType::Major:
            badge->Show(1);
            break;
        case BattlestationAlertDisplay::AlertType::Minor:
            badge->Show(0);
            break;
    }
}

void BattleStationNavigation::RefreshAllAlerts() {
    for (const auto& [area, button] : m_createdNavButtons)
        if (const BattleStationArea* a = area.Get()) SetAlertForArea(a);
}

void BattleStationNavigation::GoToArea(BattleStationArea* area) {
    RefreshAllAlerts();
    // Choosing the current area again does no more than refresh the badges.
    if (area == nullptr || area == m_currentArea.Get()) return;
    if (IDecayingAudioParameter* ambience = m_ambientAudioRefresh.Get()) ambience->Refresh();
    if (m_transition) {
        // Asking again for the area already being moved to acts as a skip. Asking for another
        // stops the routine where it stands: on the way to A, a click on B means A's screen is not
        // shown. The stopped routine does no tidying, and the new one sets the same fields afresh.
        if (m_isInTransition && m_currentlyTransitioningTo.Get() == area) {
            SkipCurrentTransition();
            return;
        }
        StopRoutine(*m_transition);
        m_transition.reset();
    }
    m_transition = StartRoutine(DoGoToArea(area));
}

// The raw pointer is used only before the first wait. After it the target is read from
// m_currentlyTransitioningTo, since the area may have been destroyed in the meantime.
engine::Routine BattleStationNavigation::DoGoToArea(BattleStationArea* area) {
    // Emptied at the start, so that the area being left can be chosen again during the move.
    // Otherwise GoToArea would take it for the current one and return.
    m_currentArea = nullptr;
    if (engine::GameObject* shown = m_enableWhileTransitioning.Get()) shown->SetActive(true);
    m_currentlyTransitioningTo = area;
    m_howToPlayRef = area->GetHowToPlayRef();
    OnAreaChanging.Invoke(area);
    m_isSkippingTransition = false;
    m_isInTransition = true;
    if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowNoScreen();
    for (const auto& [itsArea, object] : m_createdNavButtons)
        if (TwoStateButton* button = ButtonOf(object.Get())) {
            // The pad's selection starts from the area being moved to.
            button->SetHighlighted(itsArea.Get() == area);
            button->SetIsDefault(itsArea.Get() == area);
        }
    if (engine::Animator* camera = m_battleStationCameraAnimator.Get()) {
        // Undoes a character close-up from SetFocusOnCharacter. Clearing the cut trigger keeps an
        // earlier skip from cutting this move too.
        camera->SetInteger(c_subCameraIndex, c_subCameraNormal);
        camera->ResetTrigger(c_cutTrigger);
        camera->SetInteger(c_locationIndex, area->GetTargetCameraIndex());
    }
    float timer = 0.0f;
    // This wait comes before any check, so the routine cannot finish inside StartRoutine. GoToArea
    // has therefore stored the id before it is reset below.
    co_await engine::NextFrame();
    for (;;) {
        timer += static_cast<float>(engine::Time::DeltaTime());
        // The time must exceed 1.5 s, not just reach it. With frames of 0.5 s the sum is 1.5 on
        // the third pass, and the loop ends on the fourth at 2.0.
        if (timer > c_transitionSeconds || m_isSkippingTransition) break;
        co_await engine::NextFrame();
    }
    if (engine::GameObject* shown = m_enableWhileTransitioning.Get()) shown->SetActive(false);
    m_isInTransition = false;
    m_isSkippingTransition = false;
    // Read before the handle is cleared. If the area has been destroyed this is nullptr, and the
    // move ends with no current area and no screen.
    BattleStationArea* arrived = m_currentlyTransitioningTo.Get();
    m_currentlyTransitioningTo = nullptr;
    m_currentArea = arrived;
    // The move's state is settled before the screen is shown, so anything that ShowScreen sets off
    // sees it as over and can begin another.
    m_transition.reset();
    if (arrived)
        if (const UIScreen* screen = arrived->GetScreen())
            if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowScreen(*screen);
}

// May also be called with no move running, as the hook's action does not check. DoGoToArea clears
// both the flag and the trigger at its start, so such a call does not shorten the next move.
void BattleStationNavigation::SkipCurrentTransition() {
    m_isSkippingTransition = true;
    if (engine::Animator* camera = m_battleStationCameraAnimator.Get()) camera->SetTrigger(c_cutTrigger);
}

// With no current area the per-frame badge update stops, and GoToArea to the area just left runs a
// full move again.
void BattleStationNavigation::SetAtNoArea() {
    RefreshAllAlerts();
    m_currentArea = nullptr;
}

// Only the camera is switched; the buttons, the badges and a running move carry on.
void BattleStationNavigation::SetHidden(bool isHidden) {
    if (engine::Camera* camera = m_uiCamera.Get()) camera->SetEnabled(!isHidden);
}

// Deactivates the objects without destroying the buttons, so showing the bar again needs no
// Refresh.
void BattleStationNavigation::SetBarShown(bool shown) {
    if (LayoutGrid* grid = m_layoutGrid.Get()) grid->GetGameObject().SetActive(shown);
    if (engine::GameObject* bar = m_navigationBar.Get()) bar->SetActive(shown);
}

void BattleStationNavigation::SetFocusOnCharacter(bool focus) {
    if (engine::Animator* camera = m_battleStationCameraAnimator.Get())
        camera->SetInteger(c_subCameraIndex, focus ? c_subCameraCharacter : c_subCameraNormal);
}

// Sets the camera directly: the current area, the screens and the highlights stay as they are. The
// next DoGoToArea overwrites both values.
void BattleStationNavigation::SetCameraIndex(int32_t index, int32_t subIndex) {
    if (engine::Animator* camera = m_battleStationCameraAnimator.Get()) {
        camera->SetInteger(c_locationIndex, index);
        camera->SetInteger(c_subCameraIndex, subIndex);
    }
}

// Gives nullptr during a move and after SetAtNoArea; GetTransitioningTo has the target while a
// move runs.
BattleStationArea* BattleStationNavigation::GetCurrentArea() const { return m_currentArea.Get(); }

BattleStationArea* BattleStationNavigation::GetTransitioningTo() const { return m_currentlyTransitioningTo.Get(); }
