// The five actions a tractor-beam operation chains on the beam's runner. Each queues its successor
// at the end of its last tick; the grab, the pull to the door and the eject warning can be called
// off, the pull inside and the eject itself always run to their end.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/InstructionBase.h"

class InstructionRunner;
class TractorBeam;
class TractorBeamDeposit;
class TractorBeamGrabbableObject;

class TractorBeamInstructionBase : public InstructionBase {
public:
    TractorBeamInstructionBase(TractorBeam* beam, InstructionRunner* runner, TractorBeamGrabbableObject* object);
    void OnRunnerDisabled() override {}
    void OnRunnerEnabled() override {}
    std::string GetDebugInfo() override { return ""; }

    TractorBeam* GetTractorBeam() const { return m_tractorBeam.Get(); }
    InstructionRunner* GetInstructionRunner() const { return m_instructionRunner.Get(); }
    TractorBeamGrabbableObject* GetGrabbableObject() const { return m_grabbableObject.Get(); }

protected:
    // The beam or its object gone: nothing left to move.
    bool IsBroken() const;
    // The beam's tip onto the object, and the beam drawn.
    void TipFollowsObject() const;
    // Back into space, grabbable again, the beam off.
    void ReturnToSpace() const;

    engine::Handle<TractorBeam> m_tractorBeam;
    engine::Handle<InstructionRunner> m_instructionRunner;
    engine::Handle<TractorBeamGrabbableObject> m_grabbableObject;
    // A cancel before the first tick has nothing of its own to undo.
    bool m_begun = false;
};

class TractorBeamInstructionGrabTarget : public TractorBeamInstructionBase {
public:
    using TractorBeamInstructionBase::TractorBeamInstructionBase;
    bool CanCancel() override { return true; }
    void DoCancel() override;
    void DoBegin() override;
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
};

class TractorBeamInstructionMoveToExternalTransform : public TractorBeamInstructionBase {
public:
    using TractorBeamInstructionBase::TractorBeamInstructionBase;
    bool CanCancel() override { return true; }
    void DoCancel() override;
    void DoBegin() override;
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    bool m_doorsSet = false;
};

class TractorBeamInstructionMoveToInternalTransform : public TractorBeamInstructionBase {
public:
    using TractorBeamInstructionBase::TractorBeamInstructionBase;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
};

class TractorBeamInstructionEjectTargetStart : public TractorBeamInstructionBase {
public:
    TractorBeamInstructionEjectTargetStart(TractorBeam* beam, InstructionRunner* runner,
                                           TractorBeamGrabbableObject* object, TractorBeamDeposit* deposit);
    bool CanCancel() override { return true; }
    void DoCancel() override;
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    float GetTimer() const { return m_timer; }

    engine::Handle<TractorBeamDeposit> m_depositTarget;
    float m_timer = 0.0f;

private:
    void RemoveAlert();
    bool m_alertRaised = false;
};

class TractorBeamInstructionEjectTarget : public TractorBeamInstructionBase {
public:
    TractorBeamInstructionEjectTarget(TractorBeam* beam, InstructionRunner* runner, TractorBeamGrabbableObject* object,
                                      TractorBeamDeposit* deposit);
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    engine::Handle<TractorBeamDeposit> m_depositTarget;
    float m_startDelay = 0.0f;

private:
    bool m_cameraFocused = false;
};
