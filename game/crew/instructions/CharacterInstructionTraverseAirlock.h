// Takes a character through an airlock to the walkable area on its other side. Waits while
// another character is passing (or the airlock's busy time runs), then queues ahead of itself the
// crossing animation, played locked in place beside the airlock, and comes out on the far side's
// mesh as that animation ends: on the hull going out, walking aboard coming in. A walk that
// reaches an airlock queues one of these ahead of itself.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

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

    // The blend onto the airlock's near side as the crossing starts.
    static constexpr float c_lerpTime = 0.25f;

private:
    // Out on the far side as the crossing animation ends.
    static void FinishState(CharacterAvatar* avatar, ShipTraversableAirlock* airlock, bool movingToOutside);

    engine::Handle<ShipTraversableAirlock> m_airlock;
    bool m_movingToOutside = false;
    bool m_waitingOnAnimation = false;
    bool m_started = false;
    bool m_ended = false;
};
