// Crew selection on a gamepad: while the back button is held, each tilt of the stick presses the
// next crew member's selectable (or, with the away team out, the next group selector), so the
// member's own tap rule selects it; letting go without a tilt clears the single selection. Game
// time slows for as long as the button is held.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/interface/filters/UIInteractionFilter.h"

namespace engine {
class Animator;
}
class CharacterAvatar;
enum class SelectGroupType : int32_t;

class UIInteractionFilterSelectCrewGamepad : public UIInteractionFilter {
public:
    UIInteractionFilterSelectCrewGamepad();

    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendHighlightPass() override {
        return m_isDown ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
    }
    void SendHighlightBlock() override { EndHold(); }
    void OnEnterInputStack() override { EndHold(); }
    void OnLeaveInputStack() override { EndHold(); }

    bool IsDown() const { return m_isDown; }

    // The order of a sideways step: left to right by screen x. Members at the same x keep their
    // list order, so the order is the same on every call (a comparison that treats members less
    // than half a pixel apart as equal is not an ordering a sort may rely on).
    static std::vector<size_t> OrderByScreenX(const std::vector<float>& screenX);
    // From `start`, steps of `step` with wrap-around, at most `count` of them: the first position
    // `accept` takes, or none.
    static std::optional<int> NextAccepted(int start, int step, int count, const std::function<bool(int)>& accept);
    // The slot after `memberCount` members that stands for a group's selector (-1 for none).
    static int SlotOfGroup(SelectGroupType group, int memberCount);

private:
    void StepSelection(engine::Vector2Int direction);
    void EndHold();
    void ShowBump(bool on);

    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_timeModifierWhileSelecting;
    std::vector<engine::Handle<engine::Animator>> m_showBumpAnimator;
    engine::Handle<CharacterAvatar> m_currentlySelectedAvatar;
    bool m_hasMoved = false;
    bool m_isDown = false;
};
