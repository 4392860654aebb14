// The hub of a ship in space that the player does not fly. It holds the ship's other parts,
// registers the ship's target record while the ship is active, feeds the dynamic difficulty each
// frame, and removes a ship that stayed away too long once its area is shown again (ships are
// disabled with their area while it is hidden).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/frame/core/UpdateList.h"

class BalanceReactionInfluencer;
class INonPlayerShipHull;
class SoftCollider;
class TargetFinderBase;
class TargetIdentifier;

class NonPlayerShip : public engine::Component, public UpdateList::ManualUpdateable, public INonPlayerShipEmpState {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    NonPlayerShipMovementBehaviour* GetMovementBehaviour() const { return m_movement.Get(); }
    TargetFinderBase* GetTargetFinder() const;
    TargetIdentifier* GetTargetIdentifier() const;
    SoftCollider* GetSoftCollider() const;
    INonPlayerShipHull* GetShipHull() const;
    void SetDifficultyModifier(float amt) { m_currentDifficultyModifier = amt; }
    float GetDifficultyModifier() const { return m_currentDifficultyModifier; }
    // The value the difficulty feed gives now; none without a target record.
    bool ComputeDifficultyValue(float& value) const;

    bool IsDisabledFromEMP() const override;

    engine::Handle<NonPlayerShipMovementBehaviour> m_movement;
    engine::Handle<TargetFinderBase> m_targetFinder;
    engine::Handle<TargetIdentifier> m_targetIdentifier;
    engine::Handle<SoftCollider> m_softCollider;
    // A component that implements INonPlayerShipHull.
    engine::Handle<engine::Component> m_shipHull;
    engine::Handle<BalanceReactionInfluencer> m_balanaceInfluencer;
    bool m_doAreaExpiry = false;
    float m_areaExpiryTime = 30.0f;
    float m_currentDifficultyModifier = 0.0f;
    bool m_hasExitedArea = false;
    double m_exitTime = 0.0;
};
