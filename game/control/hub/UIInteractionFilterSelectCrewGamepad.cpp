/*
 * Turns a held back button and stick tilts into crew selection. The press remembers the currently
 * selected member and slows the game; each tilt builds the list of candidates afresh, finds the
 * next enabled one from the remembered position and taps its selectable. The hub owns the
 * selection, so the filter reads the result back from it after tapping a member. Every way out of
 * a hold goes through EndHold, which undoes what the press switched on.
 */
#include "game/control/hub/UIInteractionFilterSelectCrewGamepad.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(UIInteractionFilterSelectCrewGamepad);

using Stack = UIInteractionStack;

namespace {

constexpr const char* kBumpParameter = "IsBumpOn";
// The group selectors in slot order after the members.
constexpr SelectGroupType kGroupSlots[] = {SelectGroupType::All, SelectGroupType::Group01, SelectGroupType::Group12,
                                           SelectGroupType::Group02};

// A complete tap, so no selectable is left held down between two tilts.
void Press(UISelectable& selectable) {
    selectable.PressDown();
    selectable.PressUp();
}

}  // namespace

// One modifier object lives as long as the filter, and the same pointer is handed to both the add
// and the remove call.
UIInteractionFilterSelectCrewGamepad::UIInteractionFilterSelectCrewGamepad()
    : m_timeModifierWhileSelecting(std::make_shared<GameSpeedTimeManager::TimeModifier>(0.25f, false)) {}

void UIInteractionFilterSelectCrewGamepad::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    // Dereferenced without a check, which holds because the constructor creates the modifier and
    // nothing here resets it.
    engine::Field(v, "m_timeModifierWhileSelecting", *m_timeModifierWhileSelecting);
    engine::Field(v, "m_showBumpAnimator", m_showBumpAnimator);
}

// Returns indices, not coordinates: {300, 100, 200} gives {1, 2, 0}.
std::vector<size_t> UIInteractionFilterSelectCrewGamepad::OrderByScreenX(const std::vector<float>& screenX) {
    std::vector<size_t> order(screenX.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return screenX[a] < screenX[b]; });
    return order;
}

// The start itself is tried last: from 1 with step 1 and count 3 the order is 2, 0, 1, so a lone
// candidate can be chosen again. A start just outside the range is allowed: -1 going forward
// begins at 0, and `count` going backward begins at count - 1. Wrapping jumps to the end of the
// range and drops any excess, which suits steps of 1 and -1.
std::optional<int> UIInteractionFilterSelectCrewGamepad::NextAccepted(int start, int step, int count,
                                                                      const std::function<bool(int)>& accept) {
    if (count <= 0 || step == 0) return std::nullopt;
    int position = start;
    for (int i = 0; i < count; ++i) {
        position += step;
        if (position < 0) position = count - 1;
        if (position >= count) position = 0;
        if (accept(position)) return position;
    }
    return std::nullopt;
}

// With 3 members, All is slot 3 and Group02 is slot 6. The 4 must match the length of kGroupSlots
// and the 4 added to the count in StepSelection.
int UIInteractionFilterSelectCrewGamepad::SlotOfGroup(SelectGroupType group, int memberCount) {
    for (int i = 0; i < 4; ++i)
        if (kGroupSlots[i] == group) return memberCount + i;
    return -1;
}

void UIInteractionFilterSelectCrewGamepad::ShowBump(bool on) {
    for (const auto& handle : m_showBumpAnimator)
        if (engine::Animator* animator = handle.Get()) animator->SetBool(kBumpParameter, on);
}

// Also runs on entering and leaving the stack and on a highlight block, often with no hold active,
// so each step here has to tolerate having nothing to undo. The remembered member and m_hasMoved
// stay as they are; the next press sets both anew.
void UIInteractionFilterSelectCrewGamepad::EndHold() {
    m_isDown = false;
    ShowBump(false);
    if (GameSpeedTimeManager* speed = GameSpeedTimeManager::Instance())
        speed->RemoveTimeModifier(m_timeModifierWhileSelecting);
    if (ContextControl* hub = ContextControl::Instance()) hub->SetIsInSelectionMode(false);
}

UIInteractionFilter::EventResponse UIInteractionFilterSelectCrewGamepad::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed != Stack::PressedButton::BackButton) {
        // During a hold only the start button still reaches the filters below.
        const bool swallow = m_isDown && event.m_buttonPressed != Stack::PressedButton::StartButton;
        return swallow ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
    }
    ContextControl* hub = ContextControl::Instance();
    if (event.m_actionType == Stack::ButtonPressType::PressDown) {
        m_hasMoved = false;
        m_isDown = true;
        if (GameSpeedTimeManager* speed = GameSpeedTimeManager::Instance()) {
            // A second press without a release in between must not stack a second slow-down.
            speed->RemoveTimeModifier(m_timeModifierWhileSelecting);
            speed->AddTimeModifier(m_timeModifierWhileSelecting);
        }
        m_currentlySelectedAvatar = hub ? hub->GetCurrentlySelectedCrewCharacter() : nullptr;
        ShowBump(true);
        if (hub) hub->SetIsInSelectionMode(true);
    } else if (event.m_actionType == Stack::ButtonPressType::Release) {
        // Clears only when a member was remembered and no tilt came in between; otherwise the
        // hub's selection stays as it is.
        const bool deselect = !m_hasMoved && m_currentlySelectedAvatar.Get();
        EndHold();
        if (deselect && hub) hub->SelectCrewCharacter(nullptr);
    }
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterSelectCrewGamepad::SendAxisEvent(AxisInputEvent& event) {
    if (!m_isDown || event.m_axis != Stack::StandardAxis::LeftStick) return EventResponse::PassEventThrough;
    // Stick events without the repeat flag do not step, but they are still swallowed during the
    // hold.
    if (event.m_axisValueRepeat) {
        StepSelection(event.m_axisValueDigital);
        // Set even if the step found nobody to press, so a fruitless tilt also keeps the release
        // from clearing the selection.
        m_hasMoved = true;
    }
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterSelectCrewGamepad::StepSelection(engine::Vector2Int direction) {
    ContextControl* hub = ContextControl::Instance();
    CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (!hub || !spawner) return;
    const MissionAwayTeamServices& away = MissionAwayTeamServices::Get();
    const bool awayMode = away.IsAwayTeamMode();

    std::vector<CharacterAvatar*> members;
    if (awayMode) {
        members = away.GetCrewToTake();
    } else {
        for (const auto& handle : spawner->GetSpawnedCrew())
            if (CharacterAvatar* member = handle.Get()) members.push_back(member);
    }
    // Positions below index this list and are dereferenced unchecked, so nulls must go before
    // anything is counted.
    members.erase(std::remove(members.begin(), members.end(), nullptr), members.end());

    int step = 0;
    // An exact diagonal counts as vertical: (1, 1) walks up the list. A zero direction also lands
    // there and returns without a step.
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    if (sideways) {
        std::vector<float> screenX;
        // Without a camera every x is 0, and the stable sort then leaves the list order unchanged.
        const engine::Camera* camera = hub->GetMainCamera();
        for (CharacterAvatar* member : members)
            screenX.push_back(camera ? camera->WorldToScreenPoint(member->GetTransform().GetPosition()).x : 0.0f);
        std::vector<CharacterAvatar*> sorted;
        for (size_t index : OrderByScreenX(screenX)) sorted.push_back(members[index]);
        members = std::move(sorted);
        step = direction.x > 0 ? 1 : -1;
    } else {
        if (direction.y == 0) return;
        step = direction.y > 0 ? -1 : 1;  // down moves forward
    }
    const int memberCount = static_cast<int>(members.size());
    // The group selectors join only the vertical walk, as four slots after the members.
    const int count = memberCount + (awayMode && !sideways ? 4 : 0);

    // -1 serves both directions: forward it begins at 0, and backward it becomes -2, which wraps
    // to the last slot. A remembered member who is no longer in the list therefore starts the walk
    // from an end.
    int start = -1;
    if (CharacterAvatar* remembered = m_currentlySelectedAvatar.Get()) {
        const auto it = std::find(members.begin(), members.end(), remembered);
        start = it == members.end() ? -1 : static_cast<int>(it - members.begin());
    } else if (hub->IsMultiSelect()) {
        start = SlotOfGroup(hub->GetMultiSelectType(), memberCount);
    } else if (step == -1) {
        start = count;
    }

    UISelectable* groupSelector = nullptr;
    // The search stops at the first accepted position, so groupSelector then belongs to that slot
    // if it is a group's.
    const std::optional<int> found = NextAccepted(start, step, count, [&](int position) {
        if (position < memberCount) {
            const UISelectable* selectable = members[position]->GetSelectable();
            return selectable && selectable->IsInteractionEnabled();
        }
        groupSelector = spawner->GetSelectableForMulti(kGroupSlots[position - memberCount]);
        return groupSelector && groupSelector->IsInteractionEnabled();
    });
    if (!found) return;
    if (*found < memberCount) {
        Press(*members[*found]->GetSelectable());
        // Asks the hub instead of storing the pressed member, because the tap itself decides who
        // ends up selected.
        m_currentlySelectedAvatar = hub->GetCurrentlySelectedCrewCharacter();
    } else {
        Press(*groupSelector);
        // With no member remembered, the next tilt takes its start from the hub's multi-select
        // type.
        m_currentlySelectedAvatar.Reset();
    }
}
