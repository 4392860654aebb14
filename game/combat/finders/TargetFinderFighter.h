// A non-player ship's finder: it follows its wing leader's choice, or takes the nearest visible
// record of the side it hunts, keeping its current choice unless another is clearly nearer and
// preferring the player ship for about half of a slow swing (period 2 pi / 0.05 s). It chooses
// anew every 0.5 to 1.5 s, from a random start.
#pragma once

#include <cstdint>

#include "game/combat/finders/TargetFinderBase.h"

class FighterWingMember;

class TargetFinderFighter : public TargetFinderBase {
public:
    enum class CurrentState : int32_t { NeverSeen = 0, FoundCurrently = 1, FoundPreviously = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Tick() override;
    void TickFor(float dt);

    bool HasTarget() const override { return m_currentState == CurrentState::FoundCurrently; }
    CurrentState GetTargetState() const { return m_currentState; }
    // The choice is forgotten and made again on the next tick.
    void Clear() override;
    bool ShouldPrioritisePlayer() const;
    bool DoIsFleeingCheck(const TargetIdentifier& ti) const { return !ti.IsFleeingMidDistance(); }
    // Final, so the choosing loop calls it directly.
    bool DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& thisPosition) const final;
    void DoTargetUpdate() override;

    // The nearest-record search alone, without the wing leader or the player-ship-only rule.
    TargetIdentifier* FindNearest(const engine::Vector3& thisPosition) const;

    TargetIdentifier::TargetType m_targetTypeToLookFor = TargetIdentifier::TargetType::PlayerTeam;
    bool m_onlyLookForPlayerShip = false;
    engine::Handle<FighterWingMember> m_wingOptional;
    float m_prioritisePlayerChance = 0.5f;

    CurrentState m_currentState = CurrentState::NeverSeen;
    float m_t = 0.0f;
    float m_refreshTime = 0.0f;

    // Within this distance of the player ship, another player-team ship counts three times as far.
    static constexpr float c_nearPlayerShip = 500.0f;
};
