// Eases a mission after a good run and hardens it after losses: when created it rates the crew and
// ships lost in the campaign's last missions into its influencer's value. An easing value (below
// 0) holds only until the first crew death, or until two crew members are down at once; then the
// value becomes 0 for the rest of the mission.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/health/CharacterHealthState.h"

class BalanceReactionInfluencer;

class RecentDeathsDifficultyModifier : public engine::Component {
public:
    using CharacterState = CharacterHealthState::CharacterState;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // The value for crew lost in the last five and last two missions and ships lost likewise.
    static float RecentLossesValue(int32_t crewLost5, int32_t crewLost2, int32_t shipsLost5, int32_t shipsLost2);
    // A crew member dead, or exactly two incapacitated: the easing ends.
    static bool CrewEndsEasing(const std::vector<CharacterState>& crew);

    // Rates the campaign save's history and sets the influencer (active when the value eases).
    void Evaluate();
    // Ends the easing when the crew's states call for it.
    void Watch(const std::vector<CharacterState>& crew);
    bool IsActive() const { return m_active; }

    engine::Handle<BalanceReactionInfluencer> m_influencer;

private:
    void SetValue(float value);

    bool m_active = false;
    // The crew's states of this frame, kept so that reading them allocates nothing.
    std::vector<CharacterState> m_states;
};
