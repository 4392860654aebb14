// Protect a friendly ship until its attackers are gone: its shield starts empty, and once its area
// has been quiet (no enemy, no spawner at work) for more than 7.5 s after the minimum time, the
// shield is refilled with overdrive on, its turrets join the fight and the objective is done. Losing the ship fails it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class MissionObjectLocator;
class NonPlayerShip;
class ShipStandaloneTurret;
class ShipShieldDamageable;

class MissionObjectiveDefendFriendlyShip : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void RunUpdateCheck() override;
    void Check(float dt);
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    // The ship's hull health, 0 once it is gone.
    float GetHealthBar() const override;
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool StopsReturnToBaseObjective() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;

    float GetCompletionTime() const { return m_completionTime; }

    engine::Handle<NonPlayerShip> m_shipToDefend;
    bool m_isOptional = false;
    engine::Handle<MissionObjectLocator> m_locator;
    std::string m_objectiveText;
    float m_minimumTime = 5.0f;
    engine::Handle<ShipShieldDamageable> m_shield;
    std::vector<engine::Handle<ShipStandaloneTurret>> m_turretsToEnable;
    bool m_doOptionalCompletion = false;
    int32_t m_optionalCompletionRewardResearch = 0;
    int32_t m_optionalCompletionRewardFunds = 0;
    std::string m_optionalCompletionTitle;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    bool ShipIsGone() const;

    bool m_hasBeenCompleted = false;
    float m_completionTime = 0.0f;
    float m_timer = 0.0f;
    bool m_hasStarted = false;
};
