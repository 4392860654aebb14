// The home base's navigation: the bar of unlocked areas with their badges, and the move to an
// area: the hub camera is sent to the area's position, and after 1.5 s (or at once when skipped)
// the area's screen shows. A new move to another area abandons the running one.
#pragma once

#include <cstdint>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Template;
}  // namespace engine
class BattleStationArea;
class IDecayingAudioParameter;
class LayoutGrid;
class TwoStateButton;
class UIInteractionFilterHookToEvent;

class BattleStationNavigation : public OstervaineCommon::Singleton<BattleStationNavigation> {
public:
    static constexpr float c_transitionSeconds = 1.5f;
    // The hub camera's animator parameters.
    static constexpr const char* c_locationIndex = "LocationIndex";
    static constexpr const char* c_subCameraIndex = "SubCameraIndex";
    static constexpr const char* c_cutTrigger = "Cut";
    static constexpr int32_t c_subCameraNormal = 1;
    static constexpr int32_t c_subCameraCharacter = 2;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Rebuilds the bar from the unlocked areas (all of them with the force flag).
    void Refresh();
    void GoToArea(BattleStationArea* area);
    // The running move ends on its next frame, the camera cut to its target.
    void SkipCurrentTransition();
    void SetAtNoArea();
    void SetHidden(bool isHidden);
    // The area bar with the options and help beside it; off for the end game, which leaves the hub
    // only for the main menu, so that no area, pause or help opens over the victories and the roll.
    void SetBarShown(bool shown);
    void SetFocusOnCharacter(bool focus);
    void SetCameraIndex(int32_t index, int32_t subIndex);

    BattleStationArea* GetCurrentArea() const;
    BattleStationArea* GetTransitioningTo() const;
    bool IsInTransition() const { return m_isInTransition; }
    // The bar's button of an area; nullptr when the area is not on the bar.
    TwoStateButton* GetButtonFor(const BattleStationArea* area) const;
    std::vector<BattleStationArea*> GetBarAreas() const;
    // What the bar's how-to-play button names while in (or moving to) an area.
    const std::string& GetHowToPlayRef() const { return m_howToPlayRef; }
    // Raised as a move to an area begins: the area, which names its how-to-play page and title.
    engine::Event<BattleStationArea*> OnAreaChanging;

    std::vector<engine::Handle<BattleStationArea>> m_selectableAreas;
    // First, middle and last button of the bar.
    std::vector<engine::Template*> m_navButtonPrefabs;
    engine::Handle<LayoutGrid> m_layoutGrid;
    engine::Handle<engine::Animator> m_battleStationCameraAnimator;
    engine::Handle<engine::GameObject> m_enableWhileTransitioning;
    engine::Handle<UIInteractionFilterHookToEvent> m_hookToEvent;
    // The hub's ambience: swells back up with each move to another area, then fades again.
    engine::Handle<IDecayingAudioParameter> m_ambientAudioRefresh;
    engine::Handle<engine::Camera> m_uiCamera;
    // The options and help buttons beside the bar: they go with it.
    engine::Handle<engine::GameObject> m_navigationBar;
    bool m_bshouldForceScreenUnlocks = false;

private:
    engine::Routine DoGoToArea(BattleStationArea* area);
    void SetAlertForArea(const BattleStationArea* area);
    void RefreshAllAlerts();
    void DestroyButtons();

    // In bar order.
    std::vector<std::pair<engine::Handle<BattleStationArea>, engine::Handle<engine::GameObject>>> m_createdNavButtons;
    bool m_isSkippingTransition = false;
    bool m_isInTransition = false;
    engine::Handle<BattleStationArea> m_currentlyTransitioningTo;
    engine::Handle<BattleStationArea> m_currentArea;
    std::optional<engine::RoutineId> m_transition;
    std::string m_howToPlayRef;
    engine::SubscriptionId m_skipSubscription = 0;
    bool m_subscribedToSkip = false;
};
