// The mission's one control hub. At start it has the crew spawned and wires the crew, the ship's
// walk floors and the clear-selection inputs to itself; from then on it holds the player's
// selection (one crew member, or on an away-team level a group of the away team), turns taps into
// walk and use orders, and each frame decides which items the selection may use, whether the
// floors take taps and which station panel shows. It also owns the mission-wide modes and counted
// requests (tagging, letter-box, hidden interface, control block, outlines, abort) and the path
// previews. The interface reaches it through MissionInputState and MissionWorldView, the ship
// through ShipInteractionHub.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/control/hub/MissionEndSource.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/mission/MissionWorldView.h"
#include "game/ship/interaction/ShipInteractionHub.h"
#include "game/ship/systems/CachedInterface.h"

#include "engine/render/Camera.h"

namespace engine {
class ClipPlayer;
}
class CharacterSelectable;
class CrewSpawner;
class InteractiveItem;
class MissionPathPreview;
class Station;
class StationPanel;
class StationPanelSwitcher;
class TagManager;
class UIInteractionFilterButtonHoldEvent;
class UIInteractionFilterHookToEvent;
class UISelectable;
class WalkCollider;

class ContextControl : public OstervaineCommon::Singleton<ContextControl>,
                       public MissionInputState,
                       public MissionWorldView,
                       public ShipInteractionHub {
public:
    // How far a formation point may move to reach the navigation mesh.
    static constexpr float c_navMeshSnapDistance = 2.5f;

    ContextControl();
    ~ContextControl() override;
    // Registers itself, so that the interface's lookup without searching finds it.
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // --- Selection and orders ---
    // The member as the single selection, or none; with additive select held on an away-team
    // level the group rule decides first.
    void SelectCrewCharacter(CharacterAvatar* target);
    // A tap on a crew member's touch target: toggles it as the single selection.
    void TapCrewMember(CharacterAvatar* member);
    CharacterAvatar* GetCurrentlySelectedCrewCharacter() const { return m_currentlySelectedAvatar.Get(); }
    // A tap on a walk floor (a world point): the single selection walks there.
    void ClickWalk(const engine::Vector3& worldPoint, WalkCollider& floor);
    // A tap on a usable item: the selection (or the fitting group members) is ordered to use it.
    void ClickInteractive(InteractiveItem* item);
    void ShowReturnToStationBar();
    // Return to stations (done by the ReturnToStations beside the hub; nothing without one).
    void SaveCurrentStations();
    void DoReturnToStations(bool idleOnly, bool loadedStations);
    void SetReturnToStationsBarAllowed(bool allowed) { m_allowReturnToStationsBar = allowed; }
    // Null or empty clears the override.
    void SetCarryableItemOverride(const std::string& panelName) { m_carryableItemPanelOverride = panelName; }
    // Raised before a tap clears or replaces the single selection.
    static engine::Event<> OnDeselectActiveCharacter;

    // --- Getters and setters of the hub's own state ---
    PlayerShipSource* GetShipSpawner() const;
    CrewSpawner* GetCrewSpawner() const;
    MissionEndSource* GetMissionEndDetection() const;
    engine::Camera* GetMainUICamera() const { return m_main2DUICamera.Get(); }
    MissionPathPreview* GetPathPreview() const;
    MissionPathPreview* GetPathPreviewOther() const;
    engine::Transform* GetTagMarkerHierarchy() const;
    // The markers of things in space sit apart from the crew's overlays, so that away play can
    // hide them alone; without its own hierarchy they sit with the rest.
    engine::Transform* GetSpaceTagMarkerHierarchy() const;
    void SetSpaceTagMarkersShown(bool shown);
    TagManager* GetTaggingManager() const;
    bool GetIsDragging() const { return m_isDragging; }
    void SetIsDragging(bool dragging) { m_isDragging = dragging; }
    bool IsInMovementMode() const { return m_isInMovementMode; }
    void SetIsInMovementMode(bool on) { m_isInMovementMode = on; }
    bool IsInSelectionMode() const { return m_isInSelectionMode; }
    void SetIsInSelectionMode(bool on) { m_isInSelectionMode = on; }
    bool GetShouldShowUIOverlays() const { return m_shouldShowUIOverlays; }
    void SetShouldShowUIOverlays(bool show) { m_shouldShowUIOverlays = show; }
    bool GetShouldShowSystemUIOverlays() const { return m_shouldShowSystemUIOverlays; }
    void SetShouldShowSystemUIOverlays(bool show) { m_shouldShowSystemUIOverlays = show; }
    int GetGameControlBlockReqs() const { return m_gameControlBlockReqs; }
    int GetTaggingLockCount() const { return m_lockTaggingRequests; }
    bool IsStationPanelShowing() const;
    // The alert strip lifts itself above an expanded panel (the return-to-stations bar included).
    bool IsStationPanelExpanded() const;
    StationPanel* GetExpandedStationPanel() const;
    StationPanelSwitcher* GetStationPanelSwitcher() const;
    const std::vector<engine::Handle<InteractiveItem>>& GetInteractives() const { return m_allInteractiveItems; }

    // --- Modes and counted requests ---
    // Refused while a tagging lock is held; nothing when already in that mode.
    void SetTaggingMode(bool on) override;
    // The same without the lock check (still nothing when already in that mode).
    void ForceSetTaggingMode(bool on);
    void ToggleTaggingMode() override { SetTaggingMode(!m_isInTaggingMode); }
    void ToggleTaggingModeIfEligible();
    bool IsInTaggingMode() const override { return m_isInTaggingMode; }
    // Locks count up and down unclamped; `source` names the caller.
    void LockTaggingMode(bool lock, const std::string& source);
    int GetAdjustedTaggingLockCount() const;
    // The letter-box follows in the next frame; the interface hides at once.
    void SetCinematicMode(bool on);
    bool IsCinematicMode() const { return m_isInCinematicMode; }
    // Counted: the interface shows exactly while the count is 0 or less.
    void SetHideUI(bool hide);
    int GetHideUIRequests() const { return m_hideUICounter; }
    // Counted: the blocker hides only when the last request (a count of exactly 1) goes.
    void SetBlockControls(bool block);
    void SetShouldShowOutlines(bool show);
    void ShowInGameCutsceneHiddenUI(bool show);
    void DoScreenFlash();
    bool HasRequestedAbortMission() const { return m_hasRequestedAbortMission; }
    void ToggleAbortMission();

    // --- Away-team groups and path previews ---
    bool IsMultiSelect() const { return m_currentSelectGroupType != SelectGroupType::NoneOrSingle; }
    SelectGroupType GetMultiSelectType() const { return m_currentSelectGroupType; }
    bool IsAddSelect() const;
    bool IsCharacterSelectedMultiSelect(const CharacterAvatar* member) const;
    bool IsCharacterCurrentlySelectedByAnyMethod(const CharacterAvatar* member) const;
    CharacterAvatar* GetAwayTeamCharacterWithSelectGroupIndex(int index) const;
    void SelectAll(SelectGroupType type, bool audio, bool noAdditive);
    CharacterAvatar* GetNearestSelectedAwayTeamFor(InteractiveItem& item) const;
    // What a use order costs a group member: its walk, made dearer while it is busy, seated or
    // (for an item that prefers empty hands) carrying something.
    struct UseOrderCostInputs {
        float pathLength = 0.0f;
        bool prefersEmptyHanded = false;
        bool carrying = false;
        bool lockerItem = false;
        bool idle = true;
        bool atStation = false;
        bool atLocker = false;
    };
    static float UseOrderCost(const UseOrderCostInputs& in);
    void DoAwayTeamWalk(const engine::Vector3& target, NavMeshArea* area);
    // The short form: no forced member, offsets used, no attack cursor, no follow target.
    void DoShowPath(const engine::Vector3& target, NavMeshArea* area, const engine::Vector3& cursor, bool flash);
    void DoShowPath(const PathRequest& request) override;
    void HidePathPreview() override;
    void SetAwayTeamPathPreviews(bool awayTeam);
    bool IsAwayTeamPathPreview() const { return m_isAwayTeamPathPreview; }
    // The nearest point of any navigation mesh within the snap distance, else the point itself.
    static engine::Vector3 SnapToNavMesh(const engine::Vector3& point);

    // --- The interface's and the ship's side ---
    bool IsTaggingModeDrag() const override { return m_isInTaggingMode && m_isDragging; }
    bool HasSelectedCrewMember() const override { return static_cast<bool>(m_currentlySelectedAvatar); }
    int GetGameControlBlockRequests() const override { return m_gameControlBlockReqs; }
    int GetLockTaggingRequests() const override { return m_lockTaggingRequests; }
    bool IsInCinematicMode() const override { return m_isInCinematicMode; }
    void ClearCrewSelection() override { SelectCrewCharacter(nullptr); }
    void SetDragging(bool dragging) override { m_isDragging = dragging; }
    MissionTagManager* GetTagManager() const override;
    MissionCustomWaypoints* GetCustomWaypointManager() const override;
    engine::GameObject* GetPlayerShipSystemsObject() const override;
    // The ship's camera, or while the ship is put away (away play) the active main-tagged one.
    engine::Camera* GetMainCamera() const override;
    engine::Camera* GetInterfaceCamera() const override { return m_main2DUICamera.Get(); }
    void RegisterInteractive(InteractiveItem& item) override;
    void RemoveInteractive(InteractiveItem& item) override;
    InteractiveItemUser* GetRelevantInteractionCrewCharacter(const InteractiveItem& item) override;
    bool IsSelectedCrewCharacter(const InteractiveItemUser* character) const override;
    void DeselectActiveCharacter() override;
    void ShowSecondPath(InteractiveItemUser& character, const engine::Vector3& target, NavMeshArea* area,
                        const engine::Vector3& cursor) override;
    void HideSecondPathPreview() override;

    // The panel name the per-frame choice gives now, with the member it concerns; empty for none.
    // The panel's name views this hub's own strings (or a station's reference kept for the call),
    // so choosing each frame allocates nothing.
    std::pair<std::string_view, CharacterAvatar*> ChooseStationPanel() const;

    // Scene references (none of them owned).
    engine::Handle<engine::GameObject> m_crewmanIsSelectedNode;
    engine::Handle<engine::GameObject> m_noCrewmanIsSelectedNode;
    engine::Handle<engine::GameObject> m_taggingModeEnable;
    engine::Handle<engine::Component> m_shipSpawner;          // a PlayerShipSource
    engine::Handle<engine::Component> m_missionEndDetection;  // a MissionEndSource
    // Asked for the player's ship many times a frame, by the UI and the ship's parts alike.
    CachedInterface<PlayerShipSource> m_shipSpawnerCast;
    CachedInterface<MissionEndSource> m_missionEndCast;
    engine::Handle<CrewSpawner> m_crewSpawner;
    engine::Handle<UIInteractionFilterHookToEvent> m_rightClickEventHook;
    engine::Handle<UIInteractionFilterHookToEvent> m_leftClickEventHook;
    engine::Handle<engine::Camera> m_mainCamera;
    engine::Handle<engine::Camera> m_main2DUICamera;
    engine::Handle<StationPanelSwitcher> m_stationPanelDisplay;
    // MissionPathPreview components: the ship's, the ship's second one, one per away-team member.
    engine::Handle<engine::Component> m_pathPreview;
    engine::Handle<engine::Component> m_pathPreviewOther;
    std::vector<engine::Handle<engine::Component>> m_pathPreviewAwayTeamMulti;
    engine::Handle<engine::GameObject> m_taggingModeEnableHierarchy;
    engine::Handle<engine::GameObject> m_taggingModeDisableHierarchy;
    engine::Handle<engine::GameObject> m_blockGameControls;
    engine::Handle<engine::Transform> m_tagMarkerHierarchy;
    engine::Handle<engine::Transform> m_spaceTagMarkerHierarchy;
    engine::Handle<TagManager> m_tagManager;
    engine::Handle<engine::GameObject> m_uiHideHierarchy;
    std::vector<engine::Handle<engine::GameObject>> m_hideElementsWhileInCutscene;
    engine::Handle<engine::Camera> m_mainOutlineCamera;
    int32_t m_outlineLayer = 0;
    engine::Handle<engine::GameObject> m_cinematicLetterBoxOverlay;
    engine::Handle<engine::ClipPlayer> m_screenFlashAnimation;
    // The return-to-stations bar is a panel of the switcher by this name.
    std::vector<engine::Handle<UIInteractionFilterHookToEvent>> m_stationPanelNoneShortcut;
    std::string m_stationPanelAwayTeamName = "DLC03_StationPanelAwayTeam_DepartShip";
    std::string m_stationPanelAwayTeamReturnToShipName = "DLC03_StationPanelAwayTeam_ReturnToShip";
    // The formation of a group walk and of its previews, in the order members are handled.
    std::vector<engine::Vector3> m_multiSelectOffsets{{-0.55f, 0, 0.55f}, {0.55f, 0, 0.55f}, {0, 0, -0.75f}};
    std::vector<engine::Handle<UIInteractionFilterButtonHoldEvent>> m_multiSelectEventInput;
    engine::Handle<UISelectable> m_ReturnToStationButton;

    // The hub's own state.
    engine::Handle<CharacterAvatar> m_currentlySelectedAvatar;
    bool m_isInTaggingMode = false;
    int m_lockTaggingRequests = 0;
    bool m_hasRequestedAbortMission = false;
    int m_gameControlBlockReqs = 0;
    bool m_isInMovementMode = false;
    bool m_isInSelectionMode = false;
    bool m_shouldShowUIOverlays = false;
    // System overlays show only while true; the ship's loss hides them.
    bool m_shouldShowSystemUIOverlays = true;
    ShipCameraMode m_lastCameraMode = ShipCameraMode::Interior;
    std::string m_carryableItemPanelOverride;
    // The chosen station's panel reference, which stations give by value.
    mutable std::string m_chosenStationPanel;
    bool m_isInCinematicMode = false;
    bool m_shouldBeInCinematicMode = false;
    SelectGroupType m_currentSelectGroupType = SelectGroupType::NoneOrSingle;
    int m_hideUICounter = 0;
    bool m_allowReturnToStationsBar = true;
    bool m_isAwayTeamPathPreview = false;
    int m_additiveSelectHeld = 0;
    // A drag of the tagging mode is in progress.
    bool m_isDragging = false;
    std::set<std::string> m_activeTaggingLocks;

    static constexpr const char* c_stationPanelNoneName = "StationPanelNone";
    static constexpr const char* c_selectEvent = "CLICK_SELECT_CREW";
    static constexpr const char* c_deselectEvent = "CLICK_DESELECT_CREW";

private:
    // What the additive rule makes of a tap on `target`: a group was chosen (or nothing changes)
    // and the call ends, or the call goes on with the member it names (possibly none).
    struct AdditiveResult {
        bool ends = false;
        CharacterAvatar* continueWith = nullptr;
    };
    AdditiveResult ApplyAdditiveRule(CharacterAvatar* target);
    void SetOutlineSelected(CharacterAvatar* avatar, bool selected);
    void ShowSelectionNodes(bool selected);
    void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
    std::vector<CharacterAvatar*> AwayTeam() const;
    std::vector<MissionPathPreview*> AwayTeamPreviews() const;
    void HideAwayTeamPreviews(bool stopFlashing);
    // A selected member not held by a station it may not leave.
    bool IsSelectionFree(const CharacterAvatar& member) const;
    // Subscribes the tap rule to the member's touch target.
    void AddCrewSelectable(CharacterAvatar& member);
    void AddWalkCollider(WalkCollider& floor);
    void UpdateItemsAndFloors();
    // The mission's name and seed, once it starts.
    void LogMissionStart() const;
    // Logs who sits down at the station and who leaves it.
    void LogStationVisits(Station& station);

    std::vector<engine::Handle<InteractiveItem>> m_allInteractiveItems;
    // The copy of the items that each frame's switching walks.
    std::vector<engine::Handle<InteractiveItem>> m_itemsWalked;
    std::vector<std::pair<engine::Handle<InteractiveItem>, engine::SubscriptionId>> m_clickSubscriptions;
    std::vector<engine::Handle<WalkCollider>> m_walkColliders;
    std::vector<engine::Handle<CharacterAvatar>> m_wiredCrew;
};
