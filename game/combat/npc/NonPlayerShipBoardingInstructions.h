// Behaviours of the larger ships around a boarding: letting go of the player ship's hull after
// the boarders are out, hanging about the player ship while any boarder is still aboard, and the
// mothership's slow drift in wide circles with a rise and fall of its centre.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/NonPlayerShipAlignmentBookingShare.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"

// Draws away to the release point beside the player ship; lets go (OnDockRelease) once within 25
// of it or after 2.5 s, whichever comes first.
class NonPlayerShipInstructionUndockFromPlayer : public NonPlayerShipCombatInstruction {
public:
    static constexpr float c_releaseDistance = 25.0f;
    static constexpr float c_maxTime = 2.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override {}
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    engine::Vector3 m_alignVector;  // in the player ship's local directions
    engine::Handle<NonPlayerShipAlignmentBookingShare> m_sharedDockingStatus;
    engine::Event<> OnDockRelease;
    float m_time = 0.0f;
};

// Keeps near the player ship, matching its speed, until no enemy is left aboard it.
class NonPlayerShipInstructionMaintainDistanceFromPlayer : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    // Towards the player ship at the wanted range, alongside it when farther, away when nearer.
    void UpdateDirection();

    float m_approxRangeToReach = 600.0f;
    engine::Vector3 m_targetDirection;
};

// The drift shared by the mothership's two orbits: circles `m_centre` at `m_radius` ± 100 while
// the centre rises and falls by up to `m_yModification`.
class NonPlayerShipInstructionMothershipDrift : public NonPlayerShipInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override { m_t = 0.0f; }
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    // The centre's height offset `t` seconds into the drift.
    float HeightAt(float t) const;

    engine::Handle<NonPlayerShipMovementBehaviour> m_movementBehaviour;
    engine::Vector3 m_centre;
    float m_radius = 0.0f;
    float m_yModification = 300.0f;
    float m_capOutYMod = 2.0f;
    float m_yModificationSpeed = 0.01f;
    float m_duration = 15.0f;
    float m_t = 0.0f;

protected:
    virtual float SpeedFraction() const = 0;
    virtual bool EndsAt(float t) const = 0;
};

// The evasive drift: full speed, ends after its duration.
class NonPlayerShipInstructionMothershipDoEvasiveMovements : public NonPlayerShipInstructionMothershipDrift {
protected:
    float SpeedFraction() const override { return 1.0f; }
    bool EndsAt(float t) const override { return t > m_duration; }
};

// The slow patrol: a fifth of full speed; a duration of 0 or less never ends by itself.
class NonPlayerShipInstructionMothershipOrbitArea : public NonPlayerShipInstructionMothershipDrift {
public:
    NonPlayerShipInstructionMothershipOrbitArea() { m_duration = 35.0f; }

protected:
    float SpeedFraction() const override { return 0.2f; }
    bool EndsAt(float t) const override { return m_duration > 0.0f && t > m_duration; }
};
