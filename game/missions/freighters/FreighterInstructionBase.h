// The base of every step a freighter takes: a long-lived component on the freighter that its hub
// or a mission objective queues again and again, so each keeps its own state between runs.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/InstructionBase.h"

class NonPlayerShipFreighterBehaviour;

class FreighterInstructionBase : public engine::Component, public InstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetDebugInfo() override { return {}; }
    void OnRunnerEnabled() override {}
    void OnRunnerDisabled() override {}
    virtual bool IsBlockingTricks() const { return false; }
    NonPlayerShipFreighterBehaviour* GetFreighter() const { return m_freighter.Get(); }

    // The runner's reference: no ownership, the freighter object owns runner and steps alike.
    std::shared_ptr<InstructionBase> AsQueued() { return {std::shared_ptr<void>(), this}; }

    engine::Handle<NonPlayerShipFreighterBehaviour> m_freighter;
};
