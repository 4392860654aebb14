// Takes a character through an airlock to the walkable area on its other side. Waits while
// another character is passing (or the airlock's busy time runs), then plays the crossing locked
// in place beside the airlock and comes out on the far side's mesh: on the hull going out, walking
// aboard coming in. A walk that reaches an airlock queues one of these ahead of itself.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/CharacterInstructionBase.h"

class ShipTraversableAirlock;

class CharacterInstructionTraverseAirlock : public CharacterInstructionBase {
public:
    CharacterInstructionTraverseAirlock(CharacterAvatar* characterAvatar, ShipTraversableAirlock* airlock);
    // A crossing dropped from the queue unfinished (a total reset skips it, since it cannot be
    // cancelled) still frees its airlock for the others.
    ~CharacterInstructionTraverseAirlock() override;

    ShipTraversableAirlock* GetAirlock() const;
    bool IsMovingToOutside() const { return m_movingToOutside; }
    bool IsWaitingOnAnimation() const { return m_waitingOnAnimation; }

    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    // The crossing animation's length and the blend onto the airlock's side at its start.
    static constexpr float c_crossingTime = 1.0f;
    static constexpr float c_lerpTime = 0.25f;

private:
    void FinishState();

    engine::Handle<ShipTraversableAirlock> m_airlock;
    bool m_movingToOutside = false;
    bool m_waitingOnAnimation = false;
    bool m_started = false;
    bool m_ended = false;
    float m_crossingTimer = 0.0f;
};
