// The base of every non-player ship behaviour: a long-lived component on the ship that the ship's
// playlist queues again each time its turn comes. Each behaviour therefore resets its per-run
// state in DoBegin; what deliberately survives a run is said where the behaviour keeps it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/frame/core/InstructionBase.h"

class InstructionRunner;

class NonPlayerShipInstructionBase : public engine::Component, public InstructionBase {
public:
    std::string GetDebugInfo() override { return {}; }
    void OnRunnerEnabled() override {}
    void OnRunnerDisabled() override {}
    // True while the behaviour forbids a champion's trick animation.
    virtual bool IsBlockingTricks() const { return false; }
    // Whether a champion's trick animation may start now: with nothing running, or with a
    // behaviour at the head that may be cancelled and does not block tricks.
    static bool AllowsTrick(const InstructionRunner& runner);

    // The runner's reference to this component. It shares no ownership: the ship object owns its
    // behaviours and its runner alike, so the queue never outlives what it holds.
    std::shared_ptr<InstructionBase> AsQueued() { return {std::shared_ptr<void>(), this}; }
};
