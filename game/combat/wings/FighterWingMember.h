// A ship's place in its wing. Spawners assign the wing; a ship that has none flies as a wing of
// one. A destroyed member leaves its wing, so the next member leads.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/combat/wings/FighterWing.h"

class FighterWingMember : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override { RemoveFromWing(); }

    void AddToWing(const std::shared_ptr<FighterWing>& wing);
    // The member's wing; without one it logs an error and makes a wing of this member alone.
    FighterWing& GetFighterWing();
    // The wing as assigned, or none; makes nothing.
    const FighterWing* GetAssignedWing() const { return m_fighterWing.get(); }
    // The ship this member flies (its object when none was set).
    engine::GameObject& GetShip() const;
    int GetIndex() const { return m_fighterWing ? m_fighterWing->GetIndex(this) : -1; }
    void RemoveFromWing();
    void SetStateAny(FighterWing::WingFormationState state) { GetFighterWing().SetWingFormationState(state); }
    void SetStateIfLeader(FighterWing::WingFormationState state);
    // The speed of the ship's target record.
    float GetVelocity() const;

    engine::Handle<engine::GameObject> m_ship;

private:
    std::shared_ptr<FighterWing> m_fighterWing;
};
