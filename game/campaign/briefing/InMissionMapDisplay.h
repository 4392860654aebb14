// The sector map a player opens during a mission: it pauses the game, draws the mission on the
// route map made for its start area, names the next jump of the safest and the fastest route to
// the objectives' target (or the one route when both agree) with the number of jumps and a
// warning for each, and names the sector the pointer is on. Closing it lifts its pause.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class GameObject;
}
class AreaData;
class CampaignMapRoutePreviewDisplay;
class SetActiveWrapper;
class TextSetter;
class UISelectable;

class InMissionMapDisplay : public engine::Component {
public:
    static constexpr const char* c_enemiesWarningKey = "area_display_warning_enemies";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateRouteInformation();
    void ShowHighlightedArea(AreaData* area);
    void HideMapDisplay();

    // The warning for an area as a route's next jump: enemies set up there, else its arrival
    // warning; nullptr when it has neither.
    static ProcessedStringPtr WarningFor(const AreaData* area);

    std::vector<engine::Handle<CampaignMapRoutePreviewDisplay>> m_mapRouteDisplay;
    std::vector<engine::Handle<engine::GameObject>> m_mapTitleDisplay;
    engine::Handle<TextSetter> m_sectorNameCurrent;
    engine::Handle<TextSetter> m_sectorHazardCurrent;
    engine::Handle<TextSetter> m_safestRouteSectorName;
    engine::Handle<TextSetter> m_safestRouteText;
    engine::Handle<SetActiveWrapper> m_safestRoute;
    engine::Handle<TextSetter> m_fastestRouteSectorName;
    engine::Handle<TextSetter> m_fastestRouteText;
    engine::Handle<SetActiveWrapper> m_fastestRoute;
    engine::Handle<TextSetter> m_onlyRouteSectorName;
    engine::Handle<TextSetter> m_onlyRouteText;
    engine::Handle<SetActiveWrapper> m_onlyRoute;
    std::string m_jumpsFormat;
    std::string m_jumpsFormatMulti;
    engine::Handle<SetActiveWrapper> m_routeInfo;
    engine::Handle<SetActiveWrapper> m_atDestination;
    engine::Handle<TextSetter> m_hazardTextFastest;
    engine::Handle<TextSetter> m_hazardTextSafest;
    engine::Handle<TextSetter> m_hazardTextOnly;
    engine::Handle<SetActiveWrapper> m_hazardFastest;
    engine::Handle<SetActiveWrapper> m_hazardSafest;
    engine::Handle<SetActiveWrapper> m_hazardOnly;
    int m_cctvCameraIndex = 1;
    engine::Handle<UISelectable> m_backButtonMobileBackground;

private:
    void ShowWarning(const AreaData* area, const engine::Handle<TextSetter>& text,
                     const engine::Handle<SetActiveWrapper>& group);
    void LockCamera(bool on);

    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_jumpsLine1;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_jumpsLine2;
    std::vector<engine::SubscriptionId> m_areaSelectSubscriptions;
    engine::SubscriptionId m_backgroundSubscription = 0;
    engine::Handle<UISelectable> m_subscribedBackground;
    bool m_paused = false;
    bool m_cameraLocked = false;
};
