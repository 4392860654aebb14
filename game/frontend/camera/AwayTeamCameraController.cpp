/*
 * Each update reads the hub's selection into a remembered group, then either frames the override
 * nodes or applies the current mode. The team modes turn the living members into a bit mask that
 * picks one subset camera, whose own target group was filled on enable; the level mode and
 * overrides fill the one shared target group and turn on the level camera. The team must therefore
 * be chosen before the view is enabled, while deaths, selection changes and newly revealed rooms
 * are picked up frame by frame.
 */
#include "game/frontend/camera/AwayTeamCameraController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/frame/rendering/CameraTargetGroupBase.h"

VX_REGISTER_COMPONENT(AwayTeamCameraController);

namespace {
using Mode = AwayTeamCameraController::CameraMode;

// The active state is compared first because the views are reapplied every frame, and an unchanged
// camera should not be switched again.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get(); o && o->GetActiveSelf() != active) o->SetActive(active);
}

// An empty team slot counts as dead, so it never sets a bit in the mask; a member without a health
// state counts as alive.
bool IsDead(const CharacterAvatar* member) {
    const CharacterHealthState* health = member ? member->GetHealthState() : nullptr;
    return !member || (health && health->GetCurrentState() == CharacterHealthState::CharacterState::Dead);
}
}  // namespace

void AwayTeamCameraController::VisitFields(engine::FieldVisitor& v) {
    CameraController::VisitFields(v);
    engine::Field(v, "m_targetGroup", m_targetGroup);
    engine::Field(v, "m_fitLevelCamera", m_fitLevelCamera);
    engine::Field(v, "m_crewMemberRadius", m_crewMemberRadius);
    engine::Field(v, "m_selectionCameras", m_selectionCameras);
    engine::Field(v, "m_targetGroups", m_targetGroups);
    engine::Field(v, "m_currentCameraMode", m_currentCameraMode);
    engine::Field(v, "m_lastSelectedGroup", m_lastSelectedGroup);
    engine::Field(v, "m_cameraOverrideNodes", m_cameraOverrideNodes);
    engine::Field(v, "m_cameraOverrideRadius", m_cameraOverrideRadius);
}

// Null when there is no manager. Callers treat that as a team with no members to frame.
const std::vector<engine::Handle<CharacterAvatar>>* AwayTeamCameraController::Team() const {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    return manager ? &manager->GetCurrentTeamSelection() : nullptr;
}

bool AwayTeamCameraController::IsSelected(const CharacterAvatar* member) const {
    const ContextControl* hub = ContextControl::Instance();
    return hub && hub->IsCharacterCurrentlySelectedByAnyMethod(member);
}

bool AwayTeamCameraController::IsWholeTeamSelected() const {
    const ContextControl* hub = ContextControl::Instance();
    return hub && hub->GetMultiSelectType() == SelectGroupType::All;
}

void AwayTeamCameraController::OnEnable() {
    // The level's scripted framings reach this view through the manager.
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->SetCameraController(this);
    // Every excursion starts on the whole team as selected, framed by its own subset camera.
    m_lastSelectedGroup = {true, true, true};
    SetActive(m_fitLevelCamera, false);
    FillSubsetGroups();
    // When the mode is already the selected-members one, no camera is switched here; the next
    // update does it.
    if (m_currentCameraMode != Mode::FitSelectedCrewMembers) {
        m_currentCameraMode = Mode::FitSelectedCrewMembers;
        InitialiseMode();
    }
}

// Group i serves the subset whose mask is i + 1, with bit k standing for team member k. Group 4
// has mask 5, binary 101, and so holds members 0 and 2. The groups are not refilled when someone
// dies: UpdateCrew moves to the camera of a smaller subset instead.
void AwayTeamCameraController::FillSubsetGroups() {
    const auto* team = Team();
    for (int i = 0; i < static_cast<int>(m_targetGroups.size()); ++i) {
        CameraTargetGroupBase* group = m_targetGroups[i].Get();
        if (!group) continue;
        std::vector<CameraTargetGroupBase::Target> targets;
        for (int k = 0; team && k < c_teamSize && k < static_cast<int>(team->size()); ++k)
            if (((i + 1) >> k) & 1)
                if (CharacterAvatar* member = (*team)[k].Get())
                    targets.push_back({&member->GetTransform(), 1.0f, m_crewMemberRadius});
        // Set even when the list is empty, so targets from an earlier team do not linger.
        group->SetTargets(std::move(targets));
    }
}

void AwayTeamCameraController::SetCameraMode(CameraMode mode) {
    if (mode == m_currentCameraMode) return;
    m_currentCameraMode = mode;
    InitialiseMode();
}

// The chain runs from the level through all members to the selected ones as the view zooms in, and
// each end returns itself. With everyone selected, the two team views would frame the same
// members, so one step crosses between team and level.
AwayTeamCameraController::CameraMode AwayTeamCameraController::NextZoomMode(CameraMode current, bool zoomIn,
                                                                            bool allSelected) {
    if (allSelected) return zoomIn ? Mode::FitSelectedCrewMembers : Mode::FitLevel;
    if (zoomIn) return current == Mode::FitLevel ? Mode::FitAllCrewMembers : Mode::FitSelectedCrewMembers;
    return current == Mode::FitSelectedCrewMembers ? Mode::FitAllCrewMembers : Mode::FitLevel;
}

void AwayTeamCameraController::SetZoom(float delta) {
    // Only the sign of the delta counts: any positive amount is one step in, any negative amount
    // one step out.
    if (delta == 0.0f) return;
    const Mode next = NextZoomMode(m_currentCameraMode, delta > 0.0f, IsWholeTeamSelected());
    // A step that lands where it started (the chain's ends) changes nothing.
    if (next == m_currentCameraMode) return;
    m_currentCameraMode = next;
    InitialiseMode();
}

// Nodes and radius are only stored here; the next update frames them. The mode is left as it is,
// so there is a view to go back to. A second override replaces the first.
void AwayTeamCameraController::SetOverride(std::vector<engine::Handle<engine::Transform>> nodes, float radius) {
    m_cameraOverrideNodes = std::move(nodes);
    m_cameraOverrideRadius = radius;
}

void AwayTeamCameraController::RemoveOveride(const std::vector<engine::Handle<engine::Transform>>& nodes) {
    // The list must match the stored one in content and order. An owner whose override has since
    // been replaced therefore cannot remove the newer one.
    if (m_cameraOverrideNodes.empty() || nodes != m_cameraOverrideNodes) return;
    m_cameraOverrideNodes.clear();
    // The mode's own framing comes back at once, without waiting for an update.
    InitialiseMode();
}

void AwayTeamCameraController::InitialiseMode() {
    if (m_currentCameraMode == Mode::FitLevel) {
        FitLevel();
        return;
    }
    UpdateCrew(m_currentCameraMode == Mode::FitSelectedCrewMembers);
    SetActive(m_fitLevelCamera, false);
}

void AwayTeamCameraController::UpdateCrew(bool onlySelected) {
    // The shared group serves the level camera and overrides, so the team views leave it empty.
    if (CameraTargetGroupBase* group = m_targetGroup.Get()) group->SetTargets({});
    // Bit i is set for a living member who is wanted. With members 0 and 2 alive and everyone
    // wanted, the mask is 5 and the camera at index 4 goes live. A mask of 0 matches no camera, so
    // all of them go off.
    int mask = 0;
    if (const auto* team = Team())
        for (int i = 0; i < c_teamSize && i < static_cast<int>(team->size()); ++i)
            if (!IsDead((*team)[i].Get()) && (!onlySelected || m_lastSelectedGroup[i])) mask |= 1 << i;
    for (int j = 0; j < static_cast<int>(m_selectionCameras.size()); ++j)
        SetActive(m_selectionCameras[j], j + 1 == mask);
}

void AwayTeamCameraController::FitLevel() {
    // The list is rebuilt on each call, which is how a room joins the view once its fog stops
    // blocking it.
    std::vector<CameraTargetGroupBase::Target> targets;
    if (const AwayTeamManager* manager = AwayTeamManager::Instance())
        for (const auto& handle : manager->GetRoomAreas()) {
            const AwayTeamRoomArea* room = handle.Get();
            if (!room) continue;
            // A room without a fog region (refused by the content check) has nothing hiding it.
            const AwayTeamFogOfWar* fog = room->GetFogOfWar();
            if (fog && fog->GetLastVisibilityIsBlockedStatus()) continue;
            for (const auto& target : room->GetCameraTargets())
                if (target) targets.push_back({target, 1.0f, room->GetCameraTargetRadius()});
        }
    if (CameraTargetGroupBase* group = m_targetGroup.Get()) group->SetTargets(std::move(targets));
    for (const auto& camera : m_selectionCameras) SetActive(camera, false);
    SetActive(m_fitLevelCamera, true);
}

void AwayTeamCameraController::ReadSelection() {
    const auto* team = Team();
    if (!team) return;
    // Dead members are left out, so picking only a dead member counts as picking nobody. A
    // remembered member who dies stays in the group, and UpdateCrew filters them out.
    std::array<bool, c_teamSize> selected{};
    bool any = false;
    for (int i = 0; i < c_teamSize && i < static_cast<int>(team->size()); ++i) {
        const CharacterAvatar* member = (*team)[i].Get();
        if (member && !IsDead(member) && IsSelected(member)) selected[i] = any = true;
    }
    // Selecting nobody keeps framing the last ones picked.
    if (any) m_lastSelectedGroup = selected;
}

void AwayTeamCameraController::Update() {
    HandlePinchZoom();
    // The selection is read before the override check, so the remembered group is current when the
    // override ends.
    ReadSelection();
    if (!m_cameraOverrideNodes.empty()) {
        std::vector<CameraTargetGroupBase::Target> targets;
        for (const auto& node : m_cameraOverrideNodes)
            if (node) targets.push_back({node, 1.0f, m_cameraOverrideRadius});
        if (CameraTargetGroupBase* group = m_targetGroup.Get()) group->SetTargets(std::move(targets));
        // The level camera is the one that frames the group: without it the override would go unseen
        // behind a subset camera.
        for (const auto& camera : m_selectionCameras) SetActive(camera, false);
        SetActive(m_fitLevelCamera, true);
        return;
    }
    InitialiseMode();
}

// The camera at index j stands for mask j + 1, the same numbering UpdateCrew uses. Only the
// camera's own active flag is read, not its parents'.
int AwayTeamCameraController::GetLiveSelectionMask() const {
    for (int j = 0; j < static_cast<int>(m_selectionCameras.size()); ++j)
        if (const engine::GameObject* camera = m_selectionCameras[j].Get(); camera && camera->GetActiveSelf())
            return j + 1;
    return 0;
}
