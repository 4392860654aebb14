// The mission's control hub, so far only as much of it as the interface reads and calls: the
// tagging-mode flags, the selected crew member, the control block, tagging lock and cinematic
// states, and the two cameras. The interface reaches it through MissionInputState and
// MissionWorldView. The tag manager and the custom waypoint manager are not part of the hub yet,
// so it answers none of them; the player ship comes from the mission's ship spawner.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/PlayerShipSource.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/mission/MissionWorldView.h"
#include "game/ship/interaction/ShipInteractionHub.h"

#include "engine/render/Camera.h"

namespace engine {
class LineRenderer;
}
class CharacterAvatar;
class CharacterSelectable;
class CrewSpawner;
class Station;
class StationPanelSwitcher;
class WalkCollider;

class ContextControl : public OstervaineCommon::Singleton<ContextControl>,
                       public MissionInputState,
                       public MissionWorldView,
                       public ShipInteractionHub {
public:
    ~ContextControl() override;
    // Registers itself, so that the interface's lookup without searching finds it.
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
    // Takes in newly spawned crew, then switches the touch targets for the selected crew member.
    void Update() override;

    bool IsTaggingModeDrag() const override { return m_isInTaggingMode && m_isDragging; }
    bool HasSelectedCrewMember() const override { return static_cast<bool>(m_currentlySelectedAvatar); }
    bool IsInTaggingMode() const override { return m_isInTaggingMode; }
    int GetGameControlBlockRequests() const override { return m_gameControlBlockReqs; }
    int GetLockTaggingRequests() const override { return m_lockTaggingRequests; }
    bool IsInCinematicMode() const override { return m_isInCinematicMode; }

    // Counted requests: each true adds one, each false withdraws one (never below none). Controls
    // work and the interface shows while none is left.
    void SetBlockControls(bool block);
    void SetHideUI(bool hide);
    int GetHideUIRequests() const { return m_hideUIRequests; }

    void ClearCrewSelection() override { DeselectActiveCharacter(); }
    void SetTaggingMode(bool on) override { m_isInTaggingMode = on; }
    void ToggleTaggingMode() override { SetTaggingMode(!m_isInTaggingMode); }
    void SetDragging(bool dragging) override { m_isDragging = dragging; }

    MissionTagManager* GetTagManager() const override { return nullptr; }
    MissionCustomWaypoints* GetCustomWaypointManager() const override { return nullptr; }
    engine::GameObject* GetPlayerShipSystemsObject() const override;
    // The mission's player ship spawner; nullptr when none is wired.
    PlayerShipSource* GetShipSpawner() const;
    CrewSpawner* GetCrewSpawner() const;

    engine::Camera* GetMainCamera() const override { return m_mainCamera.Get(); }
    engine::Camera* GetInterfaceCamera() const override { return m_main2DUICamera.Get(); }

    // The ship's side: usable items register while enabled; taps are for the selected character.
    void RegisterInteractive(InteractiveItem& item) override;
    void RemoveInteractive(InteractiveItem& item) override;
    const std::vector<engine::Handle<InteractiveItem>>& GetInteractives() const { return m_interactives; }
    InteractiveItemUser* GetRelevantInteractionCrewCharacter(const InteractiveItem& item) override;
    void SelectCharacter(InteractiveItemUser* character);
    InteractiveItemUser* GetSelectedCharacter() const;
    bool IsSelectedCrewCharacter(const InteractiveItemUser* character) const override;
    void DeselectActiveCharacter() override;
    // A tap on a usable item: the selected crew member is ordered to use it when it offers a use.
    void ClickInteractive(InteractiveItem* item);
    // A tap on a walk floor (a world point): the selected crew member walks there.
    void ClickWalk(const engine::Vector3& worldPoint, NavMeshArea* area);
    // Subscribes ClickWalk to the floor's taps (the ship's floors are taken in at start).
    void AddWalkCollider(WalkCollider& floor);
    // The click of a crew member's touch target selects it.
    void AddCrewSelectable(CharacterSelectable& selectable);
    // Draws the selected crew member's walk to the point, when a path line is set.
    void DoShowPath(const PathRequest& request) override;
    void HidePathPreview() override;
    void ShowSecondPath(InteractiveItemUser& character, const engine::Vector3& target, NavMeshArea* area,
                        const engine::Vector3& cursor) override;
    void HideSecondPathPreview() override { m_secondPathShown = false; }
    const std::optional<PathRequest>& GetPathPreview() const { return m_pathPreview; }
    bool IsSecondPathShown() const { return m_secondPathShown; }

    engine::Event<InteractiveItemUser*> OnSelectCharacter;
    engine::Event<> OnDeselectCharacter;

    bool m_isInTaggingMode = false;
    // A drag of the tagging mode is in progress.
    bool m_isDragging = false;
    // The character hub of the selected crew member; empty when none is selected.
    engine::Handle<engine::Component> m_currentlySelectedAvatar;
    int m_gameControlBlockReqs = 0;
    bool m_isInCinematicMode = false;
    // System overlays show only while true; the ship's loss hides them.
    bool m_shouldShowSystemUIOverlays = true;
    int m_lockTaggingRequests = 0;
    // Renders the world.
    engine::Handle<engine::Camera> m_mainCamera;
    // The orthographic interface camera; carries the sprite toolkit's camera.
    engine::Handle<engine::Camera> m_main2DUICamera;
    // The player ship's spawner (a PlayerShipSource).
    engine::Handle<engine::Component> m_shipSpawner;
    std::vector<engine::Handle<InteractiveItem>> m_interactives;
    engine::Handle<CrewSpawner> m_crewSpawner;
    // Shows the panel of the selected crew member's station or carried item; optional.
    engine::Handle<StationPanelSwitcher> m_stationPanelSwitcher;
    // Draws the path preview in world space; none draws nothing.
    engine::Handle<engine::LineRenderer> m_pathPreviewLine;

private:
    void SetOutlineSelected(engine::Component* avatar, bool selected);
    // The mission's name and seed, once it starts.
    void LogMissionStart() const;
    // Logs who sits down at the station and who leaves it.
    void LogStationVisits(Station& station);
    // A selected crew member not held by a station it may not leave.
    bool IsSelectedFree() const;
    // The panel name for the selected crew member, or empty for none.
    std::string CurrentStationPanelName(const CharacterAvatar* member) const;

    std::vector<std::pair<engine::Handle<InteractiveItem>, engine::SubscriptionId>> m_clickSubscriptions;
    std::vector<engine::Handle<WalkCollider>> m_walkColliders;
    std::vector<engine::Handle<CharacterSelectable>> m_crewSelectables;
    std::optional<PathRequest> m_pathPreview;
    // A confirmed order's preview flashes for this long, then hides.
    static constexpr float c_confirmFlashSeconds = 1.0f;
    float m_confirmFlashTimer = 0.0f;
    bool m_secondPathShown = false;
    int m_hideUIRequests = 0;
};
