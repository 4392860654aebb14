/*
 * Turns the player's clicks on crew, floors and items into a selection and into orders for the
 * selected character. Start connects the ship's floors and stations, Update connects crew as they
 * appear, and items are added and dropped through RegisterInteractive and RemoveInteractive. Each
 * frame, Update lets items and floors react according to whether the selected character is free,
 * ends a flashing path preview and picks the station panel. The click handlers all read the same
 * current selection, and callbacks hold handles, so a click on behalf of a destroyed object does
 * nothing.
 */
#include "game/control/ContextControl.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/control/CrewSpawner.h"
#include "game/control/StationPanelSwitcher.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/crew/hub/CharacterSelectable.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/interaction/InteractiveItemUser.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameModeData.h"

VX_REGISTER_COMPONENT(ContextControl);

namespace {

// Short info lines, so that a scripted run reads as what the player did.
std::string CrewName(InteractiveItemUser* user) {
    // Uses the crew record's full name if there is one, then the object's name, then "nobody", so
    // a log line can always be written.
    const CharacterAvatar* avatar = CharacterAvatar::From(user);
    CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    if (record) return record->GetFullName();
    return user ? user->GetGameObject().GetName() : std::string("nobody");
}

std::string PointText(const engine::Vector3& p) {
    char text[64];
    // One decimal is enough for a log: (1.5, 0, -3) reads "(1.5, 0.0, -3.0)". snprintf cuts off
    // text that would overrun the buffer.
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

ContextControl::~ContextControl() = default;

void ContextControl::Awake() { QuickFindSingleton(this); }

// Floors and stations are collected once, here, so the ship should already exist. Crew may spawn
// later, which is why Update looks for them instead.
void ContextControl::Start() {
    LogMissionStart();
    if (engine::GameObject* ship = GetPlayerShipSystemsObject()) {
        std::vector<WalkCollider*> floors;
        ship->GetComponentsInChildren(floors, true);
        for (WalkCollider* floor : floors) AddWalkCollider(*floor);
        std::vector<Station*> stations;
        ship->GetComponentsInChildren(stations, true);
        for (Station* station : stations) LogStationVisits(*station);
    }
    // A preview requested before Start is kept; otherwise the line is switched off so it does not
    // show without a path.
    if (!m_pathPreview) HidePathPreview();
}

void ContextControl::LogMissionStart() const {
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    // `info` can be set only when `state` is, so `state` needs no check of its own. Outside a
    // mission nothing is logged.
    if (!info || state->GetModeHint() != CurrentGameState::ModeHint::InMission) return;
    std::string name = "an unnamed mission";
    // Campaign data wins when both kinds are present.
    if (info->m_campaignMissionData)
        name = info->m_campaignMissionData->GetIdentifierName();
    else if (info->m_missionData)
        name = info->m_missionData->GetIdentifierName();
    DebugLogWrapper::Log("[MISSION] Starting " + name + " (seed " + std::to_string(info->m_seed) + ")");
}

void ContextControl::LogStationVisits(Station& station) {
    // The callbacks hold a handle rather than the reference, so they do nothing once the station
    // is gone.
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

void ContextControl::AddWalkCollider(WalkCollider& floor) {
    // A floor already in the list is skipped; a second subscription would give the walk order
    // twice for one click.
    for (const auto& known : m_walkColliders)
        if (known.Get() == &floor) return;
    m_walkColliders.emplace_back(&floor);
    engine::Handle<ContextControl> self(this);
    engine::Handle<WalkCollider> handle(&floor);
    // The floor's area is read at the time of the click, not when subscribing.
    floor.OnClickWalk.Subscribe([self, handle](const engine::Vector3& point) {
        if (self && handle) self->ClickWalk(point, handle->GetNavMeshArea());
    });
}

// Update calls this every frame for each spawned crew member that has a selectable. The search for
// a known entry is what keeps subscriptions from piling up, one per frame.
void ContextControl::AddCrewSelectable(CharacterSelectable& selectable) {
    for (const auto& known : m_crewSelectables)
        if (known.Get() == &selectable) return;
    m_crewSelectables.emplace_back(&selectable);
    engine::Handle<ContextControl> self(this);
    engine::Handle<CharacterSelectable> handle(&selectable);
    selectable.OnClick.Subscribe([self, handle] {
        if (self && handle && handle->GetCharacter()) self->SelectCharacter(handle->GetCharacter());
    });
}

// False with nobody selected, true for a character at no station, and otherwise up to the station,
// which may hold its occupant.
bool ContextControl::IsSelectedFree() const {
    const CharacterAvatar* avatar = CharacterAvatar::From(GetSelectedCharacter());
    if (avatar == nullptr) return false;
    const Station* station = avatar->GetCurrentStation();
    return station == nullptr || station->CanLeaveStation();
}

void ContextControl::Update() {
    if (const CrewSpawner* crew = GetCrewSpawner())
        for (const auto& avatar : crew->GetSpawnedCrew())
            if (avatar)
                if (auto* selectable = avatar->GetGameObject().GetComponent<CharacterSelectable>())
                    AddCrewSelectable(*selectable);
    // Drops crew that have been destroyed, so the search in AddCrewSelectable stays short.
    std::erase_if(m_crewSelectables, [](const engine::Handle<CharacterSelectable>& h) { return !h; });

    // Read once, so that items and floors get the same answer within a frame.
    const bool free = IsSelectedFree();
    InteractiveItemUser* selected = GetSelectedCharacter();
    // Items may leave the list while switched (a disabled item removes itself): walk a copy.
    const std::vector<engine::Handle<InteractiveItem>> items = m_interactives;
    for (const auto& item : items) {
        // Switching an earlier item may have destroyed this one, and the copy still lists it.
        if (!item) continue;
        if (free)
            item->SetInteractive(selected);
        else
            item->SetNotInteractive();
    }
    // Only a flashing preview ends by itself; a plain one stays until it is replaced or hidden.
    // DoShowPath sets the timer back to zero, so each flash gets its full time.
    if (m_pathPreview && m_pathPreview->flash) {
        m_confirmFlashTimer += static_cast<float>(engine::Time::DeltaTime());
        if (m_confirmFlashTimer >= c_confirmFlashSeconds) HidePathPreview();
    }

    // Must come before the next loop, which uses the handles without checking them.
    std::erase_if(m_walkColliders, [](const engine::Handle<WalkCollider>& h) { return !h; });
    for (const auto& floor : m_walkColliders) floor->SetCanWalk(free);

    if (StationPanelSwitcher* panels = m_stationPanelSwitcher.Get()) {
        // Runs on every frame, also with nobody selected: the switcher then gets an empty name and
        // a null member.
        CharacterAvatar* member = CharacterAvatar::From(selected);
        panels->SetCurrentStationPanel(CurrentStationPanelName(member), member);
    }
}

std::string ContextControl::CurrentStationPanelName(const CharacterAvatar* member) const {
    // The away team's panels and the return-to-stations bar come with their own missions and bar.
    const CharacterInMissionController* controller = member ? member->GetInMissionController() : nullptr;
    if (!controller) return {};
    // The station comes before a carried item, and counts only once the character is fully seated,
    // so its panel does not appear while they are still walking up. An empty name means no panel.
    if (const Station* station = controller->GetCurrentStationFullySeated()) return station->GetUIPanelReference();
    if (const CarryableItem* item = controller->GetCarriedItem()) return item->GetUIPanelReference();
    return {};
}

// Does nothing for an item already listed. The subscription's id is stored beside the item's
// handle because RemoveInteractive needs it to unsubscribe.
void ContextControl::RegisterInteractive(InteractiveItem& item) {
    for (const auto& known : m_interactives)
        if (known.Get() == &item) return;
    m_interactives.emplace_back(&item);
    engine::Handle<ContextControl> self(this);
    const engine::SubscriptionId id = item.OnClick.Subscribe([self](InteractiveItem* clicked) {
        if (self) self->ClickInteractive(clicked);
    });
    m_clickSubscriptions.emplace_back(engine::Handle<InteractiveItem>(&item), id);
}

void ContextControl::RemoveInteractive(InteractiveItem& item) {
    // Also clears out handles of destroyed items along the way.
    std::erase_if(m_interactives,
                  [&](const engine::Handle<InteractiveItem>& known) { return !known || known.Get() == &item; });
    // An item registers again each time it is enabled: one subscription at a time, or one tap
    // would order it twice.
    std::erase_if(m_clickSubscriptions, [&](const auto& entry) {
        // Three cases: another live item's entry is kept, a destroyed item's entry is dropped with
        // nothing left to unsubscribe from, and this item's entry is unsubscribed and dropped.
        if (entry.first && entry.first.Get() != &item) return false;
        if (entry.first) item.OnClick.Unsubscribe(entry.second);
        return true;
    });
}

// The item chooses the interaction for the selected character and makes a contract, which the
// character's controller then carries out. If any link is missing the click is ignored, and the
// order is logged only once a contract exists.
void ContextControl::ClickInteractive(InteractiveItem* item) {
    CharacterAvatar* avatar = CharacterAvatar::From(GetSelectedCharacter());
    if (item == nullptr || avatar == nullptr) return;
    const InteractiveItem::InteractionOption* option = item->GetInteraction(avatar);
    CharacterInMissionController* controller = avatar->GetInMissionController();
    if (option == nullptr || controller == nullptr) return;
    InteractiveItem::ContractPtr contract = item->CreateContract(avatar, *option);
    if (!contract) return;
    DebugLogWrapper::Log("[CONTROL] Order: " + CrewName(avatar) + " to " + item->GetGameObject().GetName());
    controller->GiveInteractionOrder(contract);
}

// Without a selected character that has an in-mission controller, the click is ignored.
void ContextControl::ClickWalk(const engine::Vector3& worldPoint, NavMeshArea* area) {
    CharacterAvatar* avatar = CharacterAvatar::From(GetSelectedCharacter());
    CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
    if (!controller) return;
    DebugLogWrapper::Log("[CONTROL] Order: " + CrewName(avatar) + " to walk to " + PointText(worldPoint));
    controller->GiveWalkOrder(worldPoint, area);
}

void ContextControl::DoShowPath(const PathRequest& request) {
    // The request is stored before any check, so it counts as the current preview even when no
    // line can be drawn; a flashing one still times out in Update.
    m_pathPreview = request;
    m_confirmFlashTimer = 0.0f;
    engine::LineRenderer* line = m_pathPreviewLine.Get();
    if (line == nullptr) return;
    // A forced character takes precedence over the selection, so a path can be shown for someone
    // who is not selected.
    CharacterAvatar* avatar =
        CharacterAvatar::From(request.forcedCharacter ? request.forcedCharacter : GetSelectedCharacter());
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (movement == nullptr) {
        line->SetEnabled(false);
        return;
    }
    CharacterMovementController::WalkPath path;
    movement->GetWalkPath(request.point, request.area, path);
    // The line is switched off rather than left alone, or the previous request's path would stay
    // on screen.
    if (!path.m_isValid || path.m_simpleWalkPath.empty()) {
        line->SetEnabled(false);
        return;
    }
    std::vector<engine::Vector3> points;
    points.reserve(path.m_simpleWalkPath.size());
    // A hair above the floor, so the line is not lost in it.
    for (const engine::Vector3& p : path.m_simpleWalkPath)
        points.push_back(PositionConverter::NavMeshToWorldPoint(p) + engine::Vector3{0, 0.05f, 0});
    // The points were converted from nav mesh to world coordinates above, so the line must not
    // apply its own transform to them.
    line->SetUseWorldSpace(true);
    line->SetPositions(points);
    line->SetEnabled(true);
}

void ContextControl::HidePathPreview() {
    m_pathPreview.reset();
    if (engine::LineRenderer* line = m_pathPreviewLine.Get()) line->SetEnabled(false);
}

InteractiveItemUser* ContextControl::GetRelevantInteractionCrewCharacter(const InteractiveItem&) {
    return GetSelectedCharacter();
}

InteractiveItemUser* ContextControl::GetSelectedCharacter() const {
    // The handle holds a more general component, hence the cast. Nobody selected and a selected
    // character since destroyed both give null.
    return dynamic_cast<InteractiveItemUser*>(m_currentlySelectedAvatar.Get());
}

bool ContextControl::IsSelectedCrewCharacter(const InteractiveItemUser* character) const {
    // Without the null check, a null character would count as selected whenever nobody is.
    return character != nullptr && character == GetSelectedCharacter();
}

void ContextControl::SetOutlineSelected(engine::Component* avatar, bool selected) {
    if (avatar == nullptr) return;
    if (CharacterOutlines* outlines = avatar->GetGameObject().GetComponent<CharacterOutlines>())
        outlines->SetSelected(selected);
}

void ContextControl::SelectCharacter(InteractiveItemUser* character) {
    if (character == nullptr) {
        DeselectActiveCharacter();
        return;
    }
    // Selecting the same character again raises no event and logs nothing.
    if (character == GetSelectedCharacter()) return;
    // The old outline goes off before the handle is replaced, since afterwards nothing here refers
    // to the old character. OnSelectCharacter comes last, so listeners already see the new
    // selection. Going straight from one character to another does not raise OnDeselectCharacter.
    SetOutlineSelected(m_currentlySelectedAvatar.Get(), false);
    m_currentlySelectedAvatar = character;
    DebugLogWrapper::Log("[CONTROL] Selected " + CrewName(character));
    SetOutlineSelected(character, true);
    OnSelectCharacter.Invoke(character);
}

void ContextControl::DeselectActiveCharacter() {
    if (!m_currentlySelectedAvatar) return;
    // Raised before the handle is cleared, so listeners can still ask who was selected.
    OnDeselectCharacter.Invoke();
    SetOutlineSelected(m_currentlySelectedAvatar.Get(), false);
    m_currentlySelectedAvatar = {};
    HidePathPreview();
}

void ContextControl::ShowSecondPath(InteractiveItemUser&, const engine::Vector3&, NavMeshArea*,
                                    const engine::Vector3&) {
    m_secondPathShown = true;
}

void ContextControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainCamera", m_mainCamera);
    engine::Field(v, "m_main2DUICamera", m_main2DUICamera);
    engine::Field(v, "m_shipSpawner", m_shipSpawner);
    engine::Field(v, "m_crewSpawner", m_crewSpawner);
    engine::Field(v, "m_stationPanelSwitcher", m_stationPanelSwitcher);
    engine::Field(v, "m_pathPreviewLine", m_pathPreviewLine);
}

CrewSpawner* ContextControl::GetCrewSpawner() const { return m_crewSpawner.Get(); }

void ContextControl::SetBlockControls(bool block) {
    // Requests are counted, so several callers can block at once: block, block, release leaves 1
    // and the controls stay blocked. The floor of 0 keeps a surplus release from cancelling a
    // later block.
    m_gameControlBlockReqs = std::max(0, m_gameControlBlockReqs + (block ? 1 : -1));
}

// Counted the same way as SetBlockControls, so the UI returns when the last request is withdrawn.
void ContextControl::SetHideUI(bool hide) { m_hideUIRequests = std::max(0, m_hideUIRequests + (hide ? 1 : -1)); }

PlayerShipSource* ContextControl::GetShipSpawner() const {
    // Null when no spawner is set or the one set does not implement PlayerShipSource.
    return dynamic_cast<PlayerShipSource*>(m_shipSpawner.Get());
}

// Null until the spawner has a ship, so callers must check, as Start does.
engine::GameObject* ContextControl::GetPlayerShipSystemsObject() const {
    PlayerShipSource* spawner = GetShipSpawner();
    ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    return ship ? &ship->GetGameObject() : nullptr;
}

namespace {
MissionInputState* FindHub() { return ContextControl::InstanceDontFetch(); }
// The comma expression installs the finder during static initialisation and yields true merely to
// give the constant a value. The finder looks up the instance at each call, so it can be installed
// before a ContextControl exists. The two pairs below do the same for the other interfaces.
const bool s_finderInstalled = (MissionInputState::SetFinder(&FindHub), true);
const MissionWorldView* FindWorldView() { return ContextControl::InstanceDontFetch(); }
const bool s_worldViewFinderInstalled = (MissionWorldView::SetFinder(&FindWorldView), true);
ShipInteractionHub* FindShipHub() { return ContextControl::InstanceDontFetch(); }
const bool s_shipHubFinderInstalled = (ShipInteractionHub::SetFinder(&FindShipHub), true);
}  // namespace
