/*
 * Holds the player's crew selection in a mission and turns clicks into orders. Start spawns the
 * crew and wires crew, floors and input hooks to this object, while items register themselves as
 * they come and go. A tap on a member runs through TapCrewMember to SelectCrewCharacter; later
 * clicks on floors and items become orders for whoever is selected. Update reads the same
 * selection each frame to switch items and floors and to choose the station panel. The finders at
 * the end let other code reach this object through its interfaces.
 */
#include "game/control/hub/ContextControl.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "game/control/stations/ReturnToStations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/control/panels/StationPanelNone.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionDataServices.h"
#include "game/control/services/MissionPathPreview.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/tagging/TagManager.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/hub/CharacterSelectable.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameModeData.h"
#include "game/interface/filters/UIInteractionFilterButtonHoldEvent.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/mission/MissionCustomWaypoints.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

VX_REGISTER_COMPONENT(ContextControl);

// TapCrewMember and DeselectActiveCharacter raise this before the selection changes.
// SelectCrewCharacter does not raise it, so the click hooks in Start deselect without it.
engine::Event<> ContextControl::OnDeselectActiveCharacter;

namespace {

// Short info lines, so that a scripted run reads as what the player did.
std::string CrewName(const InteractiveItemUser* user) {
    // Takes the crew record's full name first, then the object's name, and "nobody" for null. A
    // dynamic_cast of a null pointer gives null, so an empty station's occupant can be passed in.
    const CharacterAvatar* avatar = dynamic_cast<const CharacterAvatar*>(user);
    CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    if (record) return record->GetFullName();
    return user ? user->GetGameObject().GetName() : std::string("nobody");
}

std::string PointText(const engine::Vector3& p) {
    // One decimal per axis, so (2.34, 0, -3) reads "(2.3, 0.0, -3.0)". snprintf cuts a longer text
    // to the buffer instead of writing past it.
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

// Does nothing when the item offers this member no interaction, the member has no in-mission
// controller or no contract can be made. The log line comes after these checks, so it appears only
// for an order that is handed over.
void GiveUseOrder(InteractiveItem& item, CharacterAvatar& member) {
    const InteractiveItem::InteractionOption* option = item.GetInteraction(&member);
    CharacterInMissionController* controller = member.GetInMissionController();
    if (option == nullptr || controller == nullptr) return;
    InteractiveItem::ContractPtr contract = item.CreateContract(&member, *option);
    if (!contract) return;
    DebugLogWrapper::Log("[CONTROL] Order: " + CrewName(&member) + " to " + item.GetGameObject().GetName());
    controller->GiveInteractionOrder(contract);
}

}  // namespace

ContextControl::ContextControl() = default;
ContextControl::~ContextControl() = default;

void ContextControl::Awake() { QuickFindSingleton(this); }

void ContextControl::Start() {
    LogMissionStart();
    SetActive(m_taggingModeEnableHierarchy, false);
    SetActive(m_taggingModeDisableHierarchy, true);
    ShowSelectionNodes(false);

    // The crew must be spawned before the list is read, because each member found there gets its
    // tap wired.
    if (CrewSpawner* crew = GetCrewSpawner()) {
        crew->Spawn(GetShipSpawner());
        for (const auto& member : crew->GetAllCrew())
            if (member) AddCrewSelectable(*member);
    }
    // With no ship yet, no floors or station logs are wired here.
    if (engine::GameObject* ship = GetPlayerShipSystemsObject()) {
        std::vector<WalkCollider*> floors;
        ship->GetComponentsInChildren(floors, true);
        for (WalkCollider* floor : floors) AddWalkCollider(*floor);
        std::vector<Station*> stations;
        ship->GetComponentsInChildren(stations, true);
        for (Station* station : stations) LogStationVisits(*station);
    }

    // The callbacks hold a handle instead of `this` and test it at each call, so an event raised
    // after this object is gone does nothing.
    engine::Handle<ContextControl> self(this);
    if (UIInteractionFilterHookToEvent* right = m_rightClickEventHook.Get())
        right->OnAction.Subscribe([self] {
            if (self) self->SelectCrewCharacter(nullptr);
        });
    if (UIInteractionFilterHookToEvent* left = m_leftClickEventHook.Get())
        left->OnAction.Subscribe([self] {
            // A left click clears the selection only while no additive-select input is held, so a
            // group being put together is not lost.
            if (self && self->m_additiveSelectHeld == 0) self->SelectCrewCharacter(nullptr);
        });
    for (const auto& hook : m_stationPanelNoneShortcut)
        if (hook)
            hook->OnAction.Subscribe([self] {
                if (self) self->ShowReturnToStationBar();
            });
    if (UISelectable* button = m_ReturnToStationButton.Get())
        button->OnClick.Subscribe([self] {
            if (self) self->ShowReturnToStationBar();
        });
    // Held inputs are counted, not flagged: with two held the count is 2, and letting go of one
    // leaves 1, so additive selection stays on until both are released.
    for (const auto& input : m_multiSelectEventInput) {
        if (!input) continue;
        input->OnPress.Subscribe([self] {
            if (self) ++self->m_additiveSelectHeld;
        });
        input->OnRelease.Subscribe([self] {
            if (self) --self->m_additiveSelectHeld;
        });
    }
    HidePathPreview();
}

void ContextControl::LogMissionStart() const {
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    // A missing state leaves `info` null, and that test comes first, so `state` is not followed
    // when it is null.
    if (!info || state->GetModeHint() != CurrentGameState::ModeHint::InMission) return;
    std::string name = "an unnamed mission";
    // Campaign data takes precedence when both kinds of mission data are set.
    if (info->m_campaignMissionData)
        name = info->m_campaignMissionData->GetIdentifierName();
    else if (info->m_missionData)
        name = info->m_missionData->GetIdentifierName();
    DebugLogWrapper::Log("[MISSION] Starting " + name + " (seed " + std::to_string(info->m_seed) + ")");
}

void ContextControl::LogStationVisits(Station& station) {
    engine::Handle<Station> handle(&station);
    // Seated (at once or after sitting down) and standing up: the occupant is still the station's.
    station.OnFinishEnterStation.Subscribe([handle] {
        if (Station* s = handle.Get())
            DebugLogWrapper::Log("[CREW] " + CrewName(s->GetOccupiedBy()) + " is at the station " +
                                 s->GetGameObject().GetName());
    });
    station.OnStartExitStation.Subscribe([handle] {
        if (Station* s = handle.Get())
            DebugLogWrapper::Log("[CREW] " + CrewName(s->GetOccupiedBy()) + " is leaving the station " +
                                 s->GetGameObject().GetName());
    });
}

// A floor already known is left alone: a second subscription would turn one click into two walk
// orders.
void ContextControl::AddWalkCollider(WalkCollider& floor) {
    for (const auto& known : m_walkColliders)
        if (known.Get() == &floor) return;
    m_walkColliders.emplace_back(&floor);
    engine::Handle<ContextControl> self(this);
    engine::Handle<WalkCollider> handle(&floor);
    // The event carries only the point, so the floor is captured with it; ClickWalk needs the
    // floor for its navigation area.
    floor.OnClickWalk.Subscribe([self, handle](const engine::Vector3& point) {
        if (self && handle) self->ClickWalk(point, *handle);
    });
}

void ContextControl::AddCrewSelectable(CharacterAvatar& member) {
    for (const auto& known : m_wiredCrew)
        if (known.Get() == &member) return;
    // The member's own selectable is preferred, with the component on its object as fallback. A
    // member with neither is not recorded, so a later call can still wire it.
    UISelectable* selectable = member.GetSelectable();
    if (selectable == nullptr) selectable = member.GetGameObject().GetComponent<CharacterSelectable>();
    if (selectable == nullptr) return;
    m_wiredCrew.emplace_back(&member);
    engine::Handle<ContextControl> self(this);
    engine::Handle<CharacterAvatar> handle(&member);
    selectable->OnClick.Subscribe([self, handle] {
        if (self && handle) self->TapCrewMember(handle.Get());
    });
}

// ReturnToStations is an optional component on this same object; without it, saving and returning
// do nothing.
void ContextControl::SaveCurrentStations() {
    if (ReturnToStations* stations = GetGameObject().GetComponent<ReturnToStations>()) stations->SaveCurrentStations();
}

void ContextControl::DoReturnToStations(bool idleOnly, bool loadedStations) {
    if (ReturnToStations* stations = GetGameObject().GetComponent<ReturnToStations>())
        stations->DoReturnToStations(idleOnly, loadedStations);
}

// A tap works as a toggle: on the selected member it deselects, on another it moves the selection
// there.
void ContextControl::TapCrewMember(CharacterAvatar* member) {
    // The crew cards are the blockable selection object; a tap on the crew member itself asks here.
    if (member == nullptr || GameFeatureBlockSettings::Current().m_blockCharacterSelect) return;
    if (member == GetCurrentlySelectedCrewCharacter()) {
        OnDeselectActiveCharacter.Invoke();
        SelectCrewCharacter(nullptr);
        return;
    }
    // Raised ahead of the change, so listeners still find the previous member selected.
    if (m_currentlySelectedAvatar) OnDeselectActiveCharacter.Invoke();
    SelectCrewCharacter(member);
}

void ContextControl::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Keeps the two nodes opposite: one is on whenever the other is off.
void ContextControl::ShowSelectionNodes(bool selected) {
    SetActive(m_crewmanIsSelectedNode, selected);
    SetActive(m_noCrewmanIsSelectedNode, !selected);
}

void ContextControl::SetOutlineSelected(CharacterAvatar* avatar, bool selected) {
    // Null is expected here, as the caller passes the previous selection even when there was none.
    if (avatar == nullptr) return;
    if (CharacterOutlines* outlines = avatar->GetGameObject().GetComponent<CharacterOutlines>())
        outlines->SetSelected(selected);
}

// Makes `target` the single selection, or clears the selection when it is null. It drops a
// selected group, moves the outline, plays the sound and updates the nodes, and it ends by
// resetting the group type.
void ContextControl::SelectCrewCharacter(CharacterAvatar* target) {
    if (target != nullptr && IsAddSelect()) {
        // With additive selection the rule decides first. It may finish the whole change itself,
        // or hand back the member with whom the ordinary path goes on, which may differ from the
        // one tapped.
        const AdditiveResult rule = ApplyAdditiveRule(target);
        if (rule.ends) return;
        target = rule.continueWith;
    }
    // Remembered up front because the branches below still need it, and the group type is reset at
    // the end.
    const bool groupWasSelected = IsMultiSelect();
    if (groupWasSelected) {
        for (CharacterAvatar* member : AwayTeam())
            if (IsCharacterSelectedMultiSelect(member)) SetOutlineSelected(member, false);
        ShowSelectionNodes(false);
    }
    CharacterAvatar* current = GetCurrentlySelectedCrewCharacter();
    // Selecting the member who is already selected gets no sound and no new outline; so does
    // clearing an empty selection, unless a group was selected.
    if (target != current) {
        if (MissionPathPreview* preview = GetPathPreview()) {
            preview->SetShowingPath(false);
            preview->StopFlashing();
        }
        if (MissionAwayTeamServices::Get().IsAwayTeamMode()) HideAwayTeamPreviews(true);
        // The old outline goes off before the handle is overwritten, while `current` still names
        // its owner.
        SetOutlineSelected(current, false);
        m_currentlySelectedAvatar = target;
        if (target != nullptr) {
            DebugLogWrapper::Log("[CONTROL] Selected " + CrewName(target));
            engine::Audio::PostEvent(c_selectEvent);
            SetOutlineSelected(target, true);
            ShowSelectionNodes(true);
        } else {
            engine::Audio::PostEvent(c_deselectEvent);
            ShowSelectionNodes(false);
            HidePathPreview();
        }
    } else if (groupWasSelected) {
        // Dropping a group can leave the single selection unchanged, as when it was null and the
        // target is null too. The sound, nodes and preview then have to be handled here, since the
        // branch above was not taken.
        engine::Audio::PostEvent(c_deselectEvent);
        ShowSelectionNodes(false);
        HidePathPreview();
    }
    m_currentSelectGroupType = SelectGroupType::NoneOrSingle;
}

// The event is raised only for a single selected member, but the call after it also clears a
// group.
void ContextControl::DeselectActiveCharacter() {
    if (m_currentlySelectedAvatar) OnDeselectActiveCharacter.Invoke();
    SelectCrewCharacter(nullptr);
}

void ContextControl::ShowReturnToStationBar() {
    if (!m_allowReturnToStationsBar) return;
    // With nothing selected the per-frame choice shows the bar's panel.
    SelectCrewCharacter(nullptr);
    // The toggle needs the switcher, a panel under that name and a StationPanelNone on it; if one
    // is absent, only the deselection takes effect.
    const StationPanelSwitcher* panels = m_stationPanelDisplay.Get();
    engine::GameObject* bar = panels ? panels->FindStationPanel(c_stationPanelNoneName) : nullptr;
    if (StationPanelNone* none = bar ? bar->GetComponent<StationPanelNone>() : nullptr) none->ToggleShowPanel();
}

// Walk orders go to the single selection. With none, or with a member who has no in-mission
// controller, the click is ignored.
void ContextControl::ClickWalk(const engine::Vector3& worldPoint, WalkCollider& floor) {
    CharacterAvatar* avatar = GetCurrentlySelectedCrewCharacter();
    CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
    if (!controller) return;
    DebugLogWrapper::Log("[CONTROL] Order: " + CrewName(avatar) + " to walk to " + PointText(worldPoint));
    controller->GiveWalkOrder(worldPoint, floor.GetNavMeshArea());
}

// A single selection takes the order before a group is considered. For a group, the item's type
// decides: with three members selected, an all-interact item can give three orders, and another
// item gives one, to the nearest member.
void ContextControl::ClickInteractive(InteractiveItem* item) {
    if (item == nullptr) return;
    if (CharacterAvatar* selected = GetCurrentlySelectedCrewCharacter()) {
        GiveUseOrder(*item, *selected);
        return;
    }
    if (!IsMultiSelect()) return;
    if (item->IsAllInteractType()) {
        // Each member gets a contract of its own.
        for (CharacterAvatar* member : AwayTeam())
            if (IsCharacterSelectedMultiSelect(member)) GiveUseOrder(*item, *member);
        return;
    }
    if (CharacterAvatar* nearest = GetNearestSelectedAwayTeamFor(*item)) GiveUseOrder(*item, *nearest);
}

void ContextControl::RegisterInteractive(InteractiveItem& item) {
    // A repeated registration stops here, before it could add a second click subscription.
    for (const auto& known : m_allInteractiveItems)
        if (known.Get() == &item) return;
    m_allInteractiveItems.emplace_back(&item);
    engine::Handle<ContextControl> self(this);
    const engine::SubscriptionId id = item.OnClick.Subscribe([self](InteractiveItem* clicked) {
        if (self) self->ClickInteractive(clicked);
    });
    // The id is kept with its item because RemoveInteractive needs it to unsubscribe.
    m_clickSubscriptions.emplace_back(engine::Handle<InteractiveItem>(&item), id);
}

void ContextControl::RemoveInteractive(InteractiveItem& item) {
    const auto first = std::find_if(m_allInteractiveItems.begin(), m_allInteractiveItems.end(),
                                    [&](const engine::Handle<InteractiveItem>& known) { return known.Get() == &item; });
    if (first != m_allInteractiveItems.end()) m_allInteractiveItems.erase(first);
    // Handles of destroyed items are swept out in the same pass, so they do not pile up.
    std::erase_if(m_allInteractiveItems, [](const engine::Handle<InteractiveItem>& known) { return !known; });
    // An item registers again each time it is enabled: one subscription at a time, or one tap
    // would order it twice.
    std::erase_if(m_clickSubscriptions, [&](const auto& entry) {
        // Three cases: an entry of another live item stays, an entry whose item is gone is dropped
        // with nothing to unsubscribe from, and this item's entry is unsubscribed and dropped.
        if (entry.first && entry.first.Get() != &item) return false;
        if (entry.first) item.OnClick.Unsubscribe(entry.second);
        return true;
    });
}

// Tells whether the member may be sent elsewhere. Without a controller or a station nothing holds
// them; at a station, it must allow leaving and the controller must not be locked to it.
bool ContextControl::IsSelectionFree(const CharacterAvatar& member) const {
    const CharacterInMissionController* controller = member.GetInMissionController();
    const Station* station = controller ? controller->GetCurrentStation() : nullptr;
    if (station == nullptr) return true;
    // A non-null station can only have come from the controller, so the controller needs no check
    // here.
    return station->CanLeaveStation() && !controller->IsLockedToStation();
}

// The order matters: a member who can no longer be selected is dropped first, so the items, the
// floors and the panel below are set for the selection that remains.
void ContextControl::Update() {
    // The wanted mode is compared with the applied one, so the overlay is switched once per change
    // and not in each frame.
    if (m_shouldBeInCinematicMode != m_isInCinematicMode) {
        m_isInCinematicMode = m_shouldBeInCinematicMode;
        if (engine::GameObject* overlay = m_cinematicLetterBoxOverlay.Get())
            Common::ActivationExtensions::CustomActivate(*overlay, m_isInCinematicMode);
    }
    if (CharacterAvatar* selected = GetCurrentlySelectedCrewCharacter(); selected && !selected->CanSelect())
        SelectCrewCharacter(nullptr);
    if (m_hasRequestedAbortMission && MissionDataServices::Get().DoesCurrentAreaBlockCallInSkills())
        ToggleAbortMission();
    UpdateItemsAndFloors();
    if (StationPanelSwitcher* panels = m_stationPanelDisplay.Get()) {
        const auto [name, member] = ChooseStationPanel();
        panels->SetCurrentStationPanel(name, member);
    }
}

void ContextControl::UpdateItemsAndFloors() {
    // Items may leave the list while switched (a disabled item removes itself): walk a copy, kept
    // between frames so that copying allocates nothing.
    std::vector<engine::Handle<InteractiveItem>>& items = m_itemsWalked;
    // Grown with the list's own room, not one item at a time as items register.
    if (items.capacity() < m_allInteractiveItems.size()) items.reserve(m_allInteractiveItems.capacity());
    items = m_allInteractiveItems;
    // Floors that are gone are removed first, which is why the loops below use the handles without
    // testing them.
    std::erase_if(m_walkColliders, [](const engine::Handle<WalkCollider>& h) { return !h; });
    // The outside views (landed and the four orbits) show the hull, not the decks: there a touch
    // on the screen pans the camera instead of ordering the crew.
    const ShipCameraMode view = MissionPresentationServices::Get().GetShipCameraMode();
    // A range test: it relies on the exterior modes lying next to each other in the enum, from
    // ExteriorLanded to Exterior04. A mode inserted between them would count as an outside view.
    const bool decksInView = view < ShipCameraMode::ExteriorLanded || view > ShipCameraMode::Exterior04;
    for (const auto& floor : m_walkColliders)
        if (floor->IsInteractionEnabled() != decksInView) floor->SetInteractionEnabled(decksInView);
    if (CharacterAvatar* selected = GetCurrentlySelectedCrewCharacter()) {
        // One answer serves all items and floors. A member held at a station gets no usable item
        // and no walkable floor.
        const bool free = IsSelectionFree(*selected);
        for (const auto& handle : items) {
            InteractiveItem* item = handle.Get();  // looked up once per item: this runs every frame
            if (!item) continue;
            if (free)
                item->SetInteractive(selected);
            else
                item->SetNotInteractive();
        }
        const bool externalBlocked = GameFeatureBlockSettings::Current().m_blockExternalMovement;
        for (const auto& floor : m_walkColliders) {
            const NavMeshArea* area = floor->GetNavMeshArea();
            const bool external = area && area->IsExternalToShip();
            // A free member can walk on each inside floor; a floor outside the ship is refused
            // only while external movement is blocked. A floor without a navigation area counts as
            // inside.
            floor->SetCanWalk(free && !(external && externalBlocked));
        }
        return;
    }
    // With no single selection the floors keep their last setting.
    const std::vector<CharacterAvatar*> team = IsMultiSelect() ? AwayTeam() : std::vector<CharacterAvatar*>{};
    for (const auto& handle : items) {
        InteractiveItem* item = handle.Get();
        if (!item) continue;
        // An item is usable when at least one selected member has an interaction with it. Without
        // a group `team` is empty, any_of gives false and each item is switched off.
        const bool usable = std::any_of(team.begin(), team.end(), [&](CharacterAvatar* member) {
            return IsCharacterCurrentlySelectedByAnyMethod(member) && item->GetInteraction(member) != nullptr;
        });
        if (usable)
            item->SetInteractive();
        else
            item->SetNotInteractive();
    }
}

// Returns the panel's name and the member it is for, first match wins. The name is a view into
// strings owned by this object or by the carried item, so it has to be used before those change;
// Update passes it on at once.
std::pair<std::string_view, CharacterAvatar*> ContextControl::ChooseStationPanel() const {
    const MissionAwayTeamServices& away = MissionAwayTeamServices::Get();
    const bool awayMode = away.IsAwayTeamMode();
    // The reference return type is needed: by default the lambda would return a copy, and the view
    // made from that temporary would dangle.
    auto carriedPanel = [this](const CarryableItem& item) -> const std::string& {
        return m_carryableItemPanelOverride.empty() ? item.GetUIPanelReference() : m_carryableItemPanelOverride;
    };
    if (CharacterAvatar* selected = GetCurrentlySelectedCrewCharacter()) {
        const CharacterInMissionController* controller = selected->GetInMissionController();
        const CarryableItem* carried = controller ? controller->GetCarriedItem() : nullptr;
        // Only a fully seated member gets the station's panel, so while they are still sitting
        // down the choices below apply.
        if (const Station* seated = controller ? controller->GetCurrentStationFullySeated() : nullptr) {
            // Copied into a member so that the returned view points at text which outlives this
            // call; the next choice of a station panel overwrites it.
            m_chosenStationPanel = seated->GetUIPanelReference();
            return {m_chosenStationPanel, selected};
        }
        if (awayMode && away.IsInReturnToShipArea(*selected)) {
            // In the return area a carried medical kit keeps its own panel, while any other
            // carried item gives way to the return panel. Outside that area any carried item shows
            // its panel.
            if (carried && carried->GetItemCategory() == CarryableItem::CarryableItemCategory::MedicalKit)
                return {carriedPanel(*carried), selected};
            return {m_stationPanelAwayTeamReturnToShipName, selected};
        }
        if (carried) return {carriedPanel(*carried), selected};
        if (away.CanGoToAwayTeam()) return {m_stationPanelAwayTeamName, selected};
        if (awayMode) return {m_stationPanelAwayTeamReturnToShipName, selected};
        return {std::string_view(), selected};
    }
    if (away.CanGoToAwayTeam()) return {m_stationPanelAwayTeamName, nullptr};
    // Comes before the group check, so outside away mode a group's station panel can be reached
    // only when the return bar is not allowed.
    if (m_allowReturnToStationsBar && !awayMode) return {c_stationPanelNoneName, nullptr};
    if (IsMultiSelect()) {
        CharacterAvatar* seatedMember = nullptr;
        const Station* station = nullptr;
        int seated = 0;
        // Counts the selected members who have a station. This uses the current station, not the
        // fully seated one asked for above, so a member still sitting down is counted too.
        for (CharacterAvatar* member : AwayTeam()) {
            const CharacterInMissionController* controller = member ? member->GetInMissionController() : nullptr;
            const Station* at = controller ? controller->GetCurrentStation() : nullptr;
            if (!IsCharacterSelectedMultiSelect(member) || at == nullptr) continue;
            ++seated;
            seatedMember = member;
            station = at;
        }
        // Only a count of exactly 1 names one clear panel. With two members at stations the choice
        // falls through to the away panel or to an empty name.
        if (seated == 1) {
            m_chosenStationPanel = station->GetUIPanelReference();
            return {m_chosenStationPanel, seatedMember};
        }
    }
    if (awayMode) return {m_stationPanelAwayTeamReturnToShipName, nullptr};
    return {std::string_view(), nullptr};
}

bool ContextControl::IsStationPanelShowing() const {
    const StationPanelSwitcher* panels = m_stationPanelDisplay.Get();
    return panels && panels->IsStationPanelShowing();
}

StationPanelSwitcher* ContextControl::GetStationPanelSwitcher() const { return m_stationPanelDisplay.Get(); }

bool ContextControl::IsStationPanelExpanded() const {
    const StationPanelSwitcher* panels = m_stationPanelDisplay.Get();
    return panels && panels->IsStationPanelExpanded();
}

StationPanel* ContextControl::GetExpandedStationPanel() const {
    const StationPanelSwitcher* panels = m_stationPanelDisplay.Get();
    return panels ? panels->GetExpandedStationPanel() : nullptr;
}

// For a group the answer depends on the item, as the nearest selected member is taken; otherwise
// it is the single selection, which may be null.
InteractiveItemUser* ContextControl::GetRelevantInteractionCrewCharacter(const InteractiveItem& item) {
    if (IsMultiSelect()) return GetNearestSelectedAwayTeamFor(const_cast<InteractiveItem&>(item));
    return GetCurrentlySelectedCrewCharacter();
}

bool ContextControl::IsSelectedCrewCharacter(const InteractiveItemUser* character) const {
    // The null test matters: with nobody selected, null would otherwise equal the empty selection
    // and count as selected.
    return character != nullptr && character == GetCurrentlySelectedCrewCharacter();
}

// The linked camera is used while it is active. While it is not, the engine's main camera stands
// in, and if there is none the inactive linked one is returned. With no linked camera the result
// is null, even if a main camera exists.
engine::Camera* ContextControl::GetMainCamera() const {
    engine::Camera* ship = m_mainCamera.Get();
    if (!ship || ship->IsActiveAndEnabled()) return ship;
    engine::Camera* main = engine::Camera::GetMain();
    return main ? main : ship;
}

void ContextControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewmanIsSelectedNode", m_crewmanIsSelectedNode);
    engine::Field(v, "m_noCrewmanIsSelectedNode", m_noCrewmanIsSelectedNode);
    engine::Field(v, "m_taggingModeEnable", m_taggingModeEnable);
    engine::Field(v, "m_shipSpawner", m_shipSpawner);
    engine::Field(v, "m_crewSpawner", m_crewSpawner);
    engine::Field(v, "m_missionEndDetection", m_missionEndDetection);
    engine::Field(v, "m_rightClickEventHook", m_rightClickEventHook);
    engine::Field(v, "m_leftClickEventHook", m_leftClickEventHook);
    engine::Field(v, "m_mainCamera", m_mainCamera);
    engine::Field(v, "m_main2DUICamera", m_main2DUICamera);
    engine::Field(v, "m_stationPanelDisplay", m_stationPanelDisplay);
    engine::Field(v, "m_pathPreview", m_pathPreview);
    engine::Field(v, "m_pathPreviewOther", m_pathPreviewOther);
    engine::Field(v, "m_pathPreviewAwayTeamMulti", m_pathPreviewAwayTeamMulti);
    engine::Field(v, "m_taggingModeEnableHierarchy", m_taggingModeEnableHierarchy);
    engine::Field(v, "m_taggingModeDisableHierarchy", m_taggingModeDisableHierarchy);
    engine::Field(v, "m_blockGameControls", m_blockGameControls);
    engine::Field(v, "m_tagMarkerHierarchy", m_tagMarkerHierarchy);
    engine::Field(v, "m_spaceTagMarkerHierarchy", m_spaceTagMarkerHierarchy);
    engine::Field(v, "m_tagManager", m_tagManager);
    engine::Field(v, "m_uiHideHierarchy", m_uiHideHierarchy);
    engine::Field(v, "m_hideElementsWhileInCutscene", m_hideElementsWhileInCutscene);
    engine::Field(v, "m_mainOutlineCamera", m_mainOutlineCamera);
    engine::Field(v, "m_outlineLayer", m_outlineLayer);
    engine::Field(v, "m_cinematicLetterBoxOverlay", m_cinematicLetterBoxOverlay);
    engine::Field(v, "m_screenFlashAnimation", m_screenFlashAnimation);
    engine::Field(v, "m_stationPanelNoneShortcut", m_stationPanelNoneShortcut);
    engine::Field(v, "m_stationPanelAwayTeamName", m_stationPanelAwayTeamName);
    engine::Field(v, "m_stationPanelAwayTeamReturnToShipName", m_stationPanelAwayTeamReturnToShipName);
    engine::Field(v, "m_multiSelectOffsets", m_multiSelectOffsets);
    engine::Field(v, "m_multiSelectEventInput", m_multiSelectEventInput);
    engine::Field(v, "m_ReturnToStationButton", m_ReturnToStationButton);
}

engine::Transform* ContextControl::GetTagMarkerHierarchy() const { return m_tagMarkerHierarchy.Get(); }

// Space markers share the ordinary marker parent when they have none of their own.
engine::Transform* ContextControl::GetSpaceTagMarkerHierarchy() const {
    if (engine::Transform* space = m_spaceTagMarkerHierarchy.Get()) return space;
    return GetTagMarkerHierarchy();
}

// Acts on the separate space parent alone and not on the fallback, so hiding space markers cannot
// hide the ordinary ones with them.
void ContextControl::SetSpaceTagMarkersShown(bool shown) {
    if (engine::Transform* space = m_spaceTagMarkerHierarchy.Get()) space->GetGameObject().SetActive(shown);
}

TagManager* ContextControl::GetTaggingManager() const { return m_tagManager.Get(); }

// The same object as GetTaggingManager returns, seen through another type.
MissionTagManager* ContextControl::GetTagManager() const { return m_tagManager.Get(); }

// Null when the spawner, its ship or the ship's manager is missing, and also when that manager is
// not a MissionCustomWaypoints, since the cast is checked.
MissionCustomWaypoints* ContextControl::GetCustomWaypointManager() const {
    PlayerShipSource* spawner = GetShipSpawner();
    ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    return ship ? dynamic_cast<MissionCustomWaypoints*>(ship->GetCustomWaypointManager()) : nullptr;
}

CrewSpawner* ContextControl::GetCrewSpawner() const { return m_crewSpawner.Get(); }

MissionEndSource* ContextControl::GetMissionEndDetection() const { return m_missionEndCast.Get(m_missionEndDetection); }

PlayerShipSource* ContextControl::GetShipSpawner() const { return m_shipSpawnerCast.Get(m_shipSpawner); }

// Null while there is no spawner or it has no ship; Start then skips the wiring of floors and
// stations.
engine::GameObject* ContextControl::GetPlayerShipSystemsObject() const {
    PlayerShipSource* spawner = GetShipSpawner();
    ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    return ship ? &ship->GetGameObject() : nullptr;
}

namespace {
// Each finder returns the same hub converted to a different base type, so each interface needs a
// function of its own. The lookup happens at each call and can give null.
MissionInputState* FindHub() { return ContextControl::InstanceDontFetch(); }
// The comma expression runs SetFinder during static initialisation and then yields true; the
// constant exists only to carry that call.
const bool s_finderInstalled = (MissionInputState::SetFinder(&FindHub), true);
const MissionWorldView* FindWorldView() { return ContextControl::InstanceDontFetch(); }
const bool s_worldViewFinderInstalled = (MissionWorldView::SetFinder(&FindWorldView), true);
ShipInteractionHub* FindShipHub() { return ContextControl::InstanceDontFetch(); }
const bool s_shipHubFinderInstalled = (ShipInteractionHub::SetFinder(&FindShipHub), true);
}  // namespace
