/*
 * Ties the sector map's whole session to the object being enabled and disabled. OnEnable picks the
 * route display for the mission's start area, fills in the route texts, adds a pause, locks the
 * ship camera view and listens for a click on the background; OnDisable undoes the last three.
 * Flags and a stored handle remember what was really taken, so that only that is given back. Route
 * displays report a selected area through ShowHighlightedArea, which also shows the current area
 * when the map opens.
 */
#include "game/campaign/briefing/InMissionMapDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionAreaDifficultyInformation.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(InMissionMapDisplay);

namespace {
// Falls back to the missing-text object when there is no catalogue, because callers chain
// GetProcessed onto the result without a check.
PreProcessedStringPtr Named(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
}
ProcessedStringPtr Utf8(const std::string& text) { return ProcessedString::Make(engine::Utf16::FromUtf8(text)); }
void Set(const engine::Handle<TextSetter>& setter, ProcessedStringPtr text) {
    if (TextSetter* t = setter.Get()) t->SetText(std::move(text));
}
void Show(const engine::Handle<SetActiveWrapper>& group, bool shown) {
    if (SetActiveWrapper* g = group.Get()) g->SetActiveFast(shown);
}
// An area counts as having enemies when its spawning hierarchy holds a
// MissionAreaDifficultyInformation. Without a manager, an area or a hierarchy the answer is no.
bool HasEnemiesSetUp(const AreaData* area) {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* hierarchy = areas && area ? areas->GetSpawningHierarchy(area, true) : nullptr;
    return hierarchy && hierarchy->GetComponentInChildren<MissionAreaDifficultyInformation>(true);
}
// Every link from the context control to the cameras may be absent, and the first one that is ends
// the chain with null.
ShipCCTVCameras* Cameras() {
    ContextControl* control = ContextControl::Instance();
    PlayerShipSource* source = control ? control->GetShipSpawner() : nullptr;
    ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    return ship ? ship->GetCCTV() : nullptr;
}
}  // namespace

void InMissionMapDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mapRouteDisplay", m_mapRouteDisplay);
    engine::Field(v, "m_mapTitleDisplay", m_mapTitleDisplay);
    engine::Field(v, "m_sectorNameCurrent", m_sectorNameCurrent);
    engine::Field(v, "m_sectorHazardCurrent", m_sectorHazardCurrent);
    engine::Field(v, "m_safestRouteSectorName", m_safestRouteSectorName);
    engine::Field(v, "m_safestRouteText", m_safestRouteText);
    engine::Field(v, "m_safestRoute", m_safestRoute);
    engine::Field(v, "m_fastestRouteSectorName", m_fastestRouteSectorName);
    engine::Field(v, "m_fastestRouteText", m_fastestRouteText);
    engine::Field(v, "m_fastestRoute", m_fastestRoute);
    engine::Field(v, "m_onlyRouteSectorName", m_onlyRouteSectorName);
    engine::Field(v, "m_onlyRouteText", m_onlyRouteText);
    engine::Field(v, "m_onlyRoute", m_onlyRoute);
    engine::Field(v, "m_jumpsFormat", m_jumpsFormat);
    engine::Field(v, "m_jumpsFormatMulti", m_jumpsFormatMulti);
    engine::Field(v, "m_routeInfo", m_routeInfo);
    engine::Field(v, "m_atDestination", m_atDestination);
    engine::Field(v, "m_hazardTextFastest", m_hazardTextFastest);
    engine::Field(v, "m_hazardTextSafest", m_hazardTextSafest);
    engine::Field(v, "m_hazardTextOnly", m_hazardTextOnly);
    engine::Field(v, "m_hazardFastest", m_hazardFastest);
    engine::Field(v, "m_hazardSafest", m_hazardSafest);
    engine::Field(v, "m_hazardOnly", m_hazardOnly);
    engine::Field(v, "m_cctvCameraIndex", m_cctvCameraIndex);
    engine::Field(v, "m_backButtonMobileBackground", m_backButtonMobileBackground);
}

void InMissionMapDisplay::Awake() {
    // Pushes one id per entry, with 0 for an empty handle, so that ids and displays share the same
    // index. OnDestroy relies on that to pair them up.
    for (const auto& display : m_mapRouteDisplay)
        if (CampaignMapRoutePreviewDisplay* d = display.Get())
            m_areaSelectSubscriptions.push_back(
                d->OnAreaSelect.Subscribe(this, &InMissionMapDisplay::ShowHighlightedArea));
        else
            m_areaSelectSubscriptions.push_back(0);
}

void InMissionMapDisplay::OnDestroy() {
    // Bounded by both lists, so nothing is touched when Awake never filled the ids.
    for (size_t i = 0; i < m_mapRouteDisplay.size() && i < m_areaSelectSubscriptions.size(); ++i)
        if (CampaignMapRoutePreviewDisplay* d = m_mapRouteDisplay[i].Get())
            d->OnAreaSelect.Unsubscribe(m_areaSelectSubscriptions[i]);
    m_areaSelectSubscriptions.clear();
}

// Runs on each opening, so the mission, the current area and the routes are read afresh every
// time.
void InMissionMapDisplay::OnEnable() {
    const MissionManager* missions = MissionManager::Instance();
    MissionData* mission = missions ? missions->GetCurrentMission() : nullptr;
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* here = areas ? areas->GetCurrentArea() : nullptr;
    const AreaData* start = mission ? mission->GetStartArea() : nullptr;
    for (size_t i = 0; i < m_mapRouteDisplay.size(); ++i) {
        CampaignMapRoutePreviewDisplay* display = m_mapRouteDisplay[i].Get();
        // An empty handle counts as unused, which also hides the title at the same index below.
        const bool used = display && display->IsForStartArea(start);
        if (display) {
            // The display is activated before it is given the mission, and displays for other
            // start areas are only switched off.
            display->GetGameObject().SetActive(used);
            if (used) display->SetMission(mission, here);
        }
        // The title list may be shorter than the display list; displays beyond its end simply have
        // no title.
        if (i < m_mapTitleDisplay.size() && m_mapTitleDisplay[i]) m_mapTitleDisplay[i]->SetActive(used);
    }
    UpdateRouteInformation();
    // m_paused is set only when the modifier was really added, so OnDisable never removes a pause
    // this map did not add.
    if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance()) {
        time->AddTimeModifier(GameSpeedTimeManager::TimeModifier::InstantPause());
        m_paused = true;
    }
    LockCamera(true);
    if (UISelectable* background = m_backButtonMobileBackground.Get()) {
        m_backgroundSubscription = background->OnClick.Subscribe(this, &InMissionMapDisplay::HideMapDisplay);
        // Remembers the object subscribed to, apart from the public field, so OnDisable
        // unsubscribes from that same object even if the field has been changed since.
        m_subscribedBackground = background;
    }
}

// Every way of closing the map ends up here, whether by the background click or by another caller
// deactivating the object.
void InMissionMapDisplay::OnDisable() {
    if (UISelectable* background = m_subscribedBackground.Get())
        background->OnClick.Unsubscribe(m_backgroundSubscription);
    m_subscribedBackground = nullptr;
    if (m_paused) {
        if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance())
            time->RemoveTimeModifier(GameSpeedTimeManager::TimeModifier::InstantPause());
        m_paused = false;
    }
    LockCamera(false);
}

// Does nothing without cameras or when the wanted state is already held. If no cameras were found
// on opening, m_cameraLocked stays false and the later release is skipped too, leaving a view this
// map never took alone.
void InMissionMapDisplay::LockCamera(bool on) {
    ShipCCTVCameras* cameras = Cameras();
    if (!cameras || on == m_cameraLocked) return;
    if (on) {
        // The view is chosen before it is locked; the release below runs in the opposite order.
        cameras->SetManuallyEnabled(true, m_cctvCameraIndex);
        cameras->SetLocked(true);
    } else {
        // Unlocked first: a locked view ignores being switched off.
        cameras->SetLocked(false);
        cameras->SetManuallyEnabled(false, m_cctvCameraIndex);
    }
    m_cameraLocked = on;
}

// Deactivating the object is enough, since OnDisable then lifts the pause and frees the camera.
void InMissionMapDisplay::HideMapDisplay() { GetGameObject().SetActive(false); }

// Asks for the safest and the fastest way from the current area to the objectives' target. Each
// query returns the area to jump to next, not the destination, and writes the number of jumps into
// its last argument. With the ship in A of the test sector, the fastest way gives D and 2, the
// safest B and 3.
void InMissionMapDisplay::UpdateRouteInformation() {
    AreaManager* areas = AreaManager::Instance();
    AreaData* here = areas ? areas->GetCurrentArea() : nullptr;
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    const AreaData* target = objectives ? objectives->GetTargetArea() : nullptr;
    int safestLength = 0;
    int fastestLength = 0;
    // The routes are queried only when both areas are known and differ; otherwise the results stay
    // null and the lengths 0.
    AreaData* safest = here && target && here != target ? areas->GetSafestRoute(here, target, safestLength) : nullptr;
    AreaData* fastest =
        here && target && here != target ? areas->GetFastestRoute(here, target, fastestLength) : nullptr;
    // No route to show: at the target, or nowhere to go.
    const bool atDestination = here == target || !safest || !fastest;
    // Two null areas compare equal, so having neither a position nor a target also shows the
    // destination group. The two groups are always set to opposite states.
    Show(m_atDestination, atDestination);
    Show(m_routeInfo, !atDestination);
    if (!atDestination) {
        // Compares only the next jump, not the whole way, so two routes that part later still
        // count as one here and may differ in length.
        const bool onlyRoute = safest == fastest;
        Show(m_onlyRoute, onlyRoute);
        Show(m_safestRoute, !onlyRoute);
        Show(m_fastestRoute, !onlyRoute);
        m_jumpsLine1.SetValue(fastestLength);
        m_jumpsLine2.SetValue(safestLength);
        if (onlyRoute) {
            // Equal lengths need one number, unequal ones need both. From S in the test sector the
            // next jump is A either way, but the lengths are 3 and 4, so the two-number format is
            // used with the fastest first.
            Set(m_onlyRouteText, fastestLength == safestLength
                                     ? Named(m_jumpsFormat)->GetProcessed({m_jumpsLine1.GetProcessed()})
                                     : Named(m_jumpsFormatMulti)
                                           ->GetProcessed({m_jumpsLine1.GetProcessed(), m_jumpsLine2.GetProcessed()}));
            // Both pointers name the same area in this branch, so using fastest for the name and
            // warning covers safest as well.
            Set(m_onlyRouteSectorName, Utf8(fastest->GetFullNameFormattedInlineShortForm()));
            ShowWarning(fastest, m_hazardTextOnly, m_hazardOnly);
        } else {
            Set(m_fastestRouteText, Named(m_jumpsFormat)->GetProcessed({m_jumpsLine1.GetProcessed()}));
            Set(m_safestRouteText, Named(m_jumpsFormat)->GetProcessed({m_jumpsLine2.GetProcessed()}));
            Set(m_fastestRouteSectorName, Utf8(fastest->GetFullNameFormattedInlineShortForm()));
            Set(m_safestRouteSectorName, Utf8(safest->GetFullNameFormattedInlineShortForm()));
            ShowWarning(fastest, m_hazardTextFastest, m_hazardFastest);
            ShowWarning(safest, m_hazardTextSafest, m_hazardSafest);
        }
    }
    // Runs at the destination too, so the sector name is filled in before the pointer has picked
    // anything.
    ShowHighlightedArea(here);
}

ProcessedStringPtr InMissionMapDisplay::WarningFor(const AreaData* area) {
    if (!area) return nullptr;
    // Enemies are tested first and hide the area's own text: an area with both, such as D in the
    // test sector, shows only the enemies warning.
    if (HasEnemiesSetUp(area)) return Named(c_enemiesWarningKey)->GetProcessed();
    if (area->ShowWarningOnEnter()) return Utf8(area->GetWarningText());
    return nullptr;
}

void InMissionMapDisplay::ShowWarning(const AreaData* area, const engine::Handle<TextSetter>& text,
                                      const engine::Handle<SetActiveWrapper>& group) {
    // Without a warning the group is hidden and its text left as it was, since the next warning
    // overwrites it before it matters.
    ProcessedStringPtr warning = WarningFor(area);
    Show(group, warning != nullptr);
    if (warning) Set(text, std::move(warning));
}

void InMissionMapDisplay::ShowHighlightedArea(AreaData* area) {
    // A null area keeps the sector shown last.
    if (!area) return;
    Set(m_sectorNameCurrent, Utf8(area->GetFullNameFormattedInline()));
    ProcessedStringPtr warning = WarningFor(area);
    // An empty text is written when there is no warning, because this field has no group to hide
    // and would otherwise keep the previous sector's warning.
    Set(m_sectorHazardCurrent, warning ? warning : ProcessedString::Empty());
}
