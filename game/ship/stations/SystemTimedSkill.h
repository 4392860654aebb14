// The timer behind a station's active ability: Ready, Running for the ability's duration (or until
// cancelled when started with a negative run time), Recharging, Ready again, with an event at each
// step. Owned by its station, which updates it once per update; it never ticks by itself. A skill
// can hold a reactor-driven system at full power while it runs, borrowing units from the other
// systems and giving them back when it stops.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"

class CrewSkillAbilityBool;
namespace engine {
class FieldVisitor;
}

class SystemTimedSkill {
public:
    enum class SkillState : int32_t { Ready = 0, Running = 1, Recharging = 2 };

    // The owner's scene data may set the held system and its cancel flag.
    void VisitFields(engine::FieldVisitor& v);

    void SetReactorDrivenSystem(ReactorDrivenSystem* rds, bool cancelIfNotFull);
    ReactorDrivenSystem* GetReactorDrivenSystem() const { return m_reactorDrivenSystemForSkill.Get(); }
    void SetStartCondition(std::function<bool()> condition) { CanStartCondition = std::move(condition); }
    // The held system can be filled and the owner's condition (if any) agrees.
    bool CanStart() const;
    void StartSkill(float runTimer, float rechargeTimer, const CrewSkillAbilityBool* startingSkill);
    void CancelSkill();
    void SkipRecharge();
    void Update(float deltaTime);

    SkillState GetCurrentState() const { return m_skillState; }
    bool CanCancel() const { return m_skillState == SkillState::Running; }
    float GetRunTimerMax() const { return m_runTimerMax; }
    const CrewSkillAbilityBool* GetStartedFromSkill() const { return m_skillStartedFrom; }
    bool IsReactorDrivenStateFull() const { return m_reactorDrivenIsFull; }
    float GetRunTimerNormalised() const;
    float GetRechargeTimerNormalised() const;

    engine::Event<> OnStart;
    engine::Event<> OnCancel;
    engine::Event<> OnFinish;
    engine::Event<const CrewSkillAbilityBool*> OnRecharge;
    std::function<bool()> CanStartCondition;
    engine::Handle<ReactorDrivenSystem> m_reactorDrivenSystemForSkill;

    SkillState m_skillState = SkillState::Ready;
    float m_runTimer = 0.0f;
    float m_rechargeTimer = 0.0f;
    float m_runTimerMax = 1.0f;
    float m_rechargeTimerMax = 1.0f;
    bool m_reactorDrivenIsFull = false;
    bool m_cancelOnReactorNotFull = false;
    bool m_isInfinite = false;
    const CrewSkillAbilityBool* m_skillStartedFrom = nullptr;

private:
    void ReturnBorrowedPower();
};
