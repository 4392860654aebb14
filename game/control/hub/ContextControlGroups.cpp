// The hub's away-team groups: the additive selection rule, group selection, the member that takes
// a group's use order, the formation walk, and the path previews of the ship and of the away team.
#include <limits>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/Navigation.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionPathPreview.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/Station.h"

namespace {

// A null member, or one without a health state, counts as not healthy, so callers may pass
// unchecked pointers.
bool IsHealthy(const CharacterAvatar* member) {
    const CharacterHealthState* health = member ? member->GetHealthState() : nullptr;
    return health && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
}

// Null while there is no save access or no campaign data; callers test the result before they set
// a flag.
SaveData* CampaignSave() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    return access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
}

// The path is worked out just for its validity and then dropped; a member without a movement
// controller cannot walk.
bool CanWalkTo(CharacterAvatar& member, const engine::Vector3& target, NavMeshArea* area) {
    CharacterMovementController* movement = member.GetMovementController();
    if (movement == nullptr) return false;
    CharacterMovementController::WalkPath path;
    return movement->GetWalkPath(target, area, path).m_isValid;
}

// The slower cost of a member that must first finish what it does.
float Busy(float d, float extra) { return d * 1.25f + extra; }

}  // namespace

std::vector<CharacterAvatar*> ContextControl::AwayTeam() const {
    return MissionAwayTeamServices::Get().GetCrewToTake();
}

// Null entries stay in the list on purpose: the position in it is matched with a member's select
// group index in DoShowPath, so dropping one would shift the later previews to the wrong members.
std::vector<MissionPathPreview*> ContextControl::AwayTeamPreviews() const {
    std::vector<MissionPathPreview*> previews;
    for (const auto& handle : m_pathPreviewAwayTeamMulti)
        previews.push_back(dynamic_cast<MissionPathPreview*>(handle.Get()));
    return previews;
}

MissionPathPreview* ContextControl::GetPathPreview() const {
    return dynamic_cast<MissionPathPreview*>(m_pathPreview.Get());
}

MissionPathPreview* ContextControl::GetPathPreviewOther() const {
    return dynamic_cast<MissionPathPreview*>(m_pathPreviewOther.Get());
}

// Hiding and flashing are separate: a caller that passes false hides the paths but leaves a
// running flash alone.
void ContextControl::HideAwayTeamPreviews(bool stopFlashing) {
    for (MissionPathPreview* preview : AwayTeamPreviews()) {
        if (!preview) continue;
        preview->SetShowingPath(false);
        if (stopFlashing) preview->StopFlashing();
    }
}

bool ContextControl::IsAddSelect() const {
    return m_additiveSelectHeld > 0 && MissionAwayTeamServices::Get().IsAwayTeamMode();
}

// Health is tested at each call, so a member that stops being healthy drops out of the group's
// orders and previews while the group type itself stays as it was.
bool ContextControl::IsCharacterSelectedMultiSelect(const CharacterAvatar* member) const {
    return IsHealthy(member) && member->IsPartOfSelectGroup(m_currentSelectGroupType);
}

bool ContextControl::IsCharacterCurrentlySelectedByAnyMethod(const CharacterAvatar* member) const {
    return member != nullptr &&
           (member == GetCurrentlySelectedCrewCharacter() || IsCharacterSelectedMultiSelect(member));
}

CharacterAvatar* ContextControl::GetAwayTeamCharacterWithSelectGroupIndex(int index) const {
    for (CharacterAvatar* member : AwayTeam())
        if (member && member->GetSelectGroupIndex() == index) return member;
    return nullptr;
}

// Needs a non-null target, since its group index is read at once. Indexes 0, 1 and 2 are the ones
// the groups are built from. Group changes are carried out here through SelectAll; a change to a
// single member is handed back to the caller in continueWith.
ContextControl::AdditiveResult ContextControl::ApplyAdditiveRule(CharacterAvatar* target) {
    const int t = target->GetSelectGroupIndex();
    auto select = [this](SelectGroupType type) {
        // The last argument switches off SelectAll's own widening. Without it, tapping member 0
        // while all are selected would ask for Group12, which SelectAll would turn back into All,
        // and the tap could not take anyone out.
        SelectAll(type, true, true);
        return AdditiveResult{true, nullptr};
    };
    auto continueWith = [this](int index) {
        // The lookup gives null when no team member has that index, and the call then goes on with
        // no member at all.
        return AdditiveResult{false, GetAwayTeamCharacterWithSelectGroupIndex(index)};
    };
    switch (m_currentSelectGroupType) {
        case SelectGroupType::NoneOrSingle: {
            CharacterAvatar* single = GetCurrentlySelectedCrewCharacter();
            if (single == nullptr) return {false, target};
            // A second tap on the single selection hands back no member, which clears it.
            if (single == target) return {false, nullptr};
            const int s = single->GetSelectGroupIndex();
            if ((s == 0 && t == 1) || (s == 1 && t == 0)) return select(SelectGroupType::Group01);
            if ((s == 0 && t == 2) || (s == 2 && t == 0)) return select(SelectGroupType::Group02);
            if ((s == 1 && t == 2) || (s == 2 && t == 1)) return select(SelectGroupType::Group12);
            // Reached when the two indexes form none of the three pairs, for example when one lies
            // outside 0 to 2; the tap then changes nothing.
            return {true, nullptr};
        }
        // Tapping a member of the full group leaves the other two: index 1 gives Group02. Any
        // index other than 0 or 1 is treated as 2.
        case SelectGroupType::All:
            if (t == 0) return select(SelectGroupType::Group12);
            if (t == 1) return select(SelectGroupType::Group02);
            return select(SelectGroupType::Group01);
        default:
            break;
    }
    // With a pair selected, a tap on the member outside it completes the group.
    if (!target->IsPartOfSelectGroup(m_currentSelectGroupType)) return select(SelectGroupType::All);
    // Tapping one of a pair leaves the other one selected.
    switch (m_currentSelectGroupType) {
        case SelectGroupType::Group01:
            return continueWith(t == 1 ? 0 : 1);
        case SelectGroupType::Group12:
            return continueWith(t == 2 ? 1 : 2);
        // Group02 is the remaining pair here: tapping 2 keeps 0, tapping 0 keeps 2.
        default:
            return continueWith(t == 2 ? 0 : 2);
    }
}

// The order matters: old outlines go first, then the additive widening reads the old selection,
// and after that the single member and the group type are replaced.
void ContextControl::SelectAll(SelectGroupType type, bool audio, bool noAdditive) {
    const std::vector<CharacterAvatar*> team = AwayTeam();
    // Must run before any state changes, because the test reads the current single member and
    // group type; later it would miss the members that are being deselected.
    for (CharacterAvatar* member : team)
        if (IsCharacterCurrentlySelectedByAnyMethod(member)) SetOutlineSelected(member, false);
    // With additive select held, a different group is merged with the present selection. Group01
    // followed by Group12 gives All, and so does single member 1 followed by Group02. Single
    // member 0 followed by Group01 stays Group01, as the pair already contains it.
    if (IsAddSelect() && !noAdditive) {
        if (IsMultiSelect()) {
            if (type != m_currentSelectGroupType) type = SelectGroupType::All;
        } else if (const CharacterAvatar* single = GetCurrentlySelectedCrewCharacter()) {
            const int s = single->GetSelectGroupIndex();
            if ((type == SelectGroupType::Group02 && s == 1) || (type == SelectGroupType::Group12 && s == 0) ||
                (type == SelectGroupType::Group01 && s == 2))
                type = SelectGroupType::All;
        }
    }
    m_currentlySelectedAvatar = nullptr;
    // Compared before the type is overwritten, so previews are hidden and stop flashing on a real
    // change of group and stay when the same group is chosen again.
    if (type != m_currentSelectGroupType && MissionAwayTeamServices::Get().IsAwayTeamMode()) HideAwayTeamPreviews(true);
    m_currentSelectGroupType = type;
    if (type != SelectGroupType::NoneOrSingle)
        if (SaveData* save = CampaignSave()) save->SetMultiSelectActive();
    int selected = 0;
    for (CharacterAvatar* member : team)
        if (IsCharacterSelectedMultiSelect(member)) {
            SetOutlineSelected(member, true);
            ++selected;
        }
    // The group may have no healthy member left. The call then ends as a plain deselection,
    // skipping the select sound and the selected nodes below.
    if (selected == 0) {
        SelectCrewCharacter(nullptr);
        return;
    }
    if (audio) engine::Audio::PostEvent(c_selectEvent);
    ShowSelectionNodes(true);
}

// Goes through the selected members that have an interaction with the item and a valid path to it,
// and returns the one with the lowest UseOrderCost. On equal costs the earlier team member wins;
// null means nobody can take the order.
CharacterAvatar* ContextControl::GetNearestSelectedAwayTeamFor(InteractiveItem& item) const {
    float best = std::numeric_limits<float>::max();
    CharacterAvatar* answer = nullptr;
    const bool locker = dynamic_cast<const LockerStation*>(&item) != nullptr;
    for (CharacterAvatar* member : AwayTeam()) {
        if (!IsCharacterSelectedMultiSelect(member) || item.GetInteraction(member) == nullptr) continue;
        // The start position is asked for with each member's own location, so two members may be
        // measured to different places at the same item.
        const InteractionPosition* start =
            item.GetInteractionStartPosition(member->GetGameObject().GetTransform().GetPosition());
        CharacterMovementController* movement = member->GetMovementController();
        if (start == nullptr || movement == nullptr) continue;
        CharacterMovementController::WalkPath path;
        if (!movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(start->GetPosition()), path).m_isValid)
            continue;
        UseOrderCostInputs in;
        in.pathLength = path.GetPathLength();
        const CharacterInMissionController* controller = member->GetInMissionController();
        in.prefersEmptyHanded = item.PreferredByEmptyHanded();
        in.carrying = controller && controller->GetCarriedItem();
        in.lockerItem = locker;
        const InstructionRunner* runner = member->GetInstructionRunner();
        // A member without an instruction runner counts as idle.
        in.idle = runner == nullptr || runner->IsIdle();
        const Station* at = controller ? controller->GetCurrentStation() : nullptr;
        in.atStation = at != nullptr;
        in.atLocker = dynamic_cast<const LockerStation*>(at) != nullptr;
        const float cost = UseOrderCost(in);
        if (cost < best) {
            best = cost;
            answer = member;
        }
    }
    return answer;
}

// Costs are in path length. For an ordinary item, a path of 20 costs 20 when idle and 20 * 1.25 +
// 10 = 35 when busy; carrying something to an item that prefers empty hands adds the same step
// again, giving 53.75 for both.
float ContextControl::UseOrderCost(const UseOrderCostInputs& in) {
    float d = in.pathLength;
    if (in.prefersEmptyHanded && in.carrying) d = Busy(d, 10);
    if (!in.lockerItem) return in.idle ? d : Busy(d, 10);
    // For a locker, being at a station decides before idleness does: a path of 20 costs 35, or 65
    // if that station is itself a locker. Away from any station a busy member pays 20 * 1.25 + 20
    // = 45.
    if (in.atStation) return Busy(d, 10) + (in.atLocker ? 30.0f : 0.0f);
    return in.idle ? d : Busy(d, 20);
}

// When nothing is found in range the point comes back unchanged, so callers still need a path
// check, as DoAwayTeamWalk does with CanWalkTo.
engine::Vector3 ContextControl::SnapToNavMesh(const engine::Vector3& point) {
    engine::NavMeshHit hit;
    if (engine::Navigation::SamplePosition(point, hit, c_navMeshSnapDistance)) return hit.position;
    return point;
}

void ContextControl::DoAwayTeamWalk(const engine::Vector3& target, NavMeshArea* area) {
    // A single selection takes precedence and gets the exact target, with no path check here.
    if (CharacterAvatar* single = GetCurrentlySelectedCrewCharacter()) {
        if (CharacterInMissionController* controller = single->GetInMissionController())
            controller->GiveAwayTeamWalkOrder(target, area);
        return;
    }
    if (!IsMultiSelect()) return;
    if (SaveData* save = CampaignSave()) save->SetMultiSelectCommandActive();
    const std::vector<CharacterAvatar*> team = AwayTeam();
    // Counted ahead of the orders because a lone member of the group walks to the target itself
    // instead of to a formation place.
    int n = 0;
    for (CharacterAvatar* member : team)
        if (IsCharacterSelectedMultiSelect(member)) ++n;
    size_t k = 0;
    for (CharacterAvatar* member : team) {
        if (!IsCharacterSelectedMultiSelect(member)) continue;
        CharacterInMissionController* controller = member->GetInMissionController();
        if (n == 1) {
            if (controller && CanWalkTo(*member, target, area)) controller->GiveAwayTeamWalkOrder(target, area);
            continue;
        }
        // A member without a path still takes up its place in the formation.
        const engine::Vector3 offset = k < m_multiSelectOffsets.size() ? m_multiSelectOffsets[k] : engine::Vector3{};
        // For a target at (10, 0, 10) the three places before snapping are (9.45, 0, 10.55),
        // (10.55, 0, 10.55) and (10, 0, 9.25). Members beyond the list of offsets get the target
        // itself.
        const engine::Vector3 point = SnapToNavMesh(target + offset);
        if (controller && CanWalkTo(*member, point, area)) controller->GiveAwayTeamWalkOrder(point, area);
        ++k;
    }
}

void ContextControl::DoShowPath(const engine::Vector3& target, NavMeshArea* area, const engine::Vector3& cursor,
                                bool flash) {
    PathRequest request;
    request.point = target;
    request.area = area;
    request.cursor = cursor;
    request.flash = flash;
    DoShowPath(request);
}

// Ship mode uses one preview for the single selection. Away-team mode uses one preview per group
// index for a group, or the first preview for a single member.
void ContextControl::DoShowPath(const PathRequest& request) {
    CharacterAvatar* single = GetCurrentlySelectedCrewCharacter();
    // The ship's preview ignores the request's follow target, attack cursor and forced member;
    // with no single selection the call does nothing.
    if (!m_isAwayTeamPathPreview) {
        MissionPathPreview* preview = GetPathPreview();
        if (single == nullptr || preview == nullptr) return;
        if (request.flash)
            preview->DoFlash(*single, request.point, request.area, request.cursor, nullptr, false);
        else
            preview->SetPath(*single, request.point, request.area, request.cursor);
        return;
    }
    const std::vector<MissionPathPreview*> previews = AwayTeamPreviews();
    if (IsMultiSelect()) {
        const CharacterAvatar* forced = CharacterAvatar::From(request.forcedCharacter);
        // A forced member narrows the preview to that one, and it must still be selected and
        // healthy; without one, all selected members qualify.
        auto qualifies = [&](const CharacterAvatar* member) {
            return IsCharacterSelectedMultiSelect(member) && (forced == nullptr || member == forced);
        };
        int n = 0;
        for (CharacterAvatar* member : AwayTeam())
            if (qualifies(member)) ++n;
        // One qualifying member is shown going to the exact point, matching the walk order for a
        // group of one.
        const bool noOffsets = request.ignoreOffsets || n == 1;
        size_t k = 0;
        int shown = 0;
        for (size_t j = 0; j < previews.size(); ++j) {
            MissionPathPreview* preview = previews[j];
            if (preview == nullptr) continue;
            // The preview's place in the list is the select group index it serves, whatever order
            // the team list has.
            CharacterAvatar* member = GetAwayTeamCharacterWithSelectGroupIndex(static_cast<int>(j));
            if (member == nullptr || !qualifies(member)) {
                preview->SetShowingPath(false);
                continue;
            }
            const engine::Vector3 offset =
                noOffsets || k >= m_multiSelectOffsets.size() ? engine::Vector3{} : m_multiSelectOffsets[k];
            const bool accepted = request.flash
                                      ? preview->DoFlash(*member, request.point, request.area, request.cursor,
                                                         request.followTransform, request.isFollowType, &offset)
                                      : preview->SetPath(*member, request.point, request.area, request.cursor, &offset);
            if (accepted) {
                preview->SetIsAttackCursorType(request.isAttackCursorType);
                // The cursor is shown on the first accepted path, so several members share one. A
                // refused path does not count as shown, which leaves the cursor to the next
                // member.
                preview->SetShowCursor(shown == 0);
                ++shown;
            }
            // Advances for refused paths too, but not for slots skipped above: with members 0 and
            // 2 selected, slot 2 takes the second offset.
            ++k;
        }
        for (MissionPathPreview* preview : previews)
            if (preview) preview->SetIsMulti(n > 1);
        return;
    }
    // A single member uses the first preview whatever its own group index is. If that preview or
    // the member is missing, the call returns and leaves the other previews as they are.
    if (previews.empty() || previews[0] == nullptr || single == nullptr) return;
    MissionPathPreview& first = *previews[0];
    if (request.flash) {
        first.DoFlash(*single, request.point, request.area, request.cursor, request.followTransform,
                      request.isFollowType);
        // A flash sets the cursor type regardless of its result, while a plain path below sets it
        // just when the path is accepted.
        first.SetIsAttackCursorType(request.isAttackCursorType);
    } else if (first.SetPath(*single, request.point, request.area, request.cursor)) {
        first.SetIsAttackCursorType(request.isAttackCursorType);
    }
    first.SetShowCursor(true);
    // Clears the paths and the multi flag that an earlier group preview may have left on the other
    // slots.
    for (size_t j = 1; j < previews.size(); ++j)
        if (previews[j]) previews[j]->SetShowingPath(false);
    for (MissionPathPreview* preview : previews)
        if (preview) preview->SetIsMulti(false);
}

// Acts on the previews of the current mode; flashes of the away-team previews are not stopped
// here.
void ContextControl::HidePathPreview() {
    if (m_isAwayTeamPathPreview) {
        HideAwayTeamPreviews(false);
        return;
    }
    for (MissionPathPreview* preview : {GetPathPreview(), GetPathPreviewOther()})
        if (preview) preview->SetShowingPath(false);
}

// Both sets are hidden before the mode changes, since HidePathPreview afterwards reaches just the
// new mode's set and a path of the old one would stay on screen.
void ContextControl::SetAwayTeamPathPreviews(bool awayTeam) {
    for (MissionPathPreview* preview : {GetPathPreview(), GetPathPreviewOther()})
        if (preview) preview->SetShowingPath(false);
    HideAwayTeamPreviews(false);
    m_isAwayTeamPathPreview = awayTeam;
}

// Works on the ship's second preview in either mode and leaves the first untouched. A user that is
// not a CharacterAvatar shows nothing.
void ContextControl::ShowSecondPath(InteractiveItemUser& character, const engine::Vector3& target, NavMeshArea* area,
                                    const engine::Vector3& cursor) {
    MissionPathPreview* preview = GetPathPreviewOther();
    CharacterAvatar* avatar = CharacterAvatar::From(&character);
    if (preview && avatar) preview->SetPath(*avatar, target, area, cursor);
}

void ContextControl::HideSecondPathPreview() {
    if (MissionPathPreview* preview = GetPathPreviewOther()) preview->SetShowingPath(false);
}
