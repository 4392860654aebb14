// A small group of ships that fly in formation behind a leader (its first member) and break
// formation to attack. Shared by its members; it lives as long as one of them refers to it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

class FighterWingMember;

class FighterWing {
public:
    enum class WingFormationState : int32_t { Formed = 0, FormedAttacking = 1, BreakFormation = 2 };

    void Add(FighterWingMember* member);
    void Remove(FighterWingMember* member);
    // None for an empty wing.
    FighterWingMember* GetLeadMember() const;
    int GetNumInWing() const { return static_cast<int>(m_allWingMembers.size()); }
    // -1 for a ship that is not in the wing.
    int GetIndex(const FighterWingMember* member) const;
    void SetWingFormationState(WingFormationState state) { m_formationState = state; }
    WingFormationState GetFormationState() const { return m_formationState; }

private:
    std::vector<engine::Handle<FighterWingMember>> m_allWingMembers;
    WingFormationState m_formationState = WingFormationState::Formed;
};
