/*
 * Steps an ability through its run and its recharge and holds a reactor-driven system full during
 * the run. StartSkill loads both timers and borrows the power; the run then ends either in Update
 * or in CancelSkill, and both give the power back before raising their event. The recharge ends in
 * Update or SkipRecharge. Calls made in the wrong state are ignored.
 */
#include "game/ship/stations/SystemTimedSkill.h"

#include "engine/content/FieldVisitor.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"

void SystemTimedSkill::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_reactorDrivenSystemForSkill", m_reactorDrivenSystemForSkill);
    engine::Field(v, "m_cancelOnReactorNotFull", m_cancelOnReactorNotFull);
}

void SystemTimedSkill::SetReactorDrivenSystem(ReactorDrivenSystem* rds, bool cancelIfNotFull) {
    m_reactorDrivenSystemForSkill = rds;
    m_cancelOnReactorNotFull = cancelIfNotFull;
}

// StartSkill does not ask this itself, so the caller has to check it first. A skill with neither a
// held system nor a condition can start.
bool SystemTimedSkill::CanStart() const {
    if (const ReactorDrivenSystem* rds = m_reactorDrivenSystemForSkill.Get(); rds && !rds->CanAllocateFull())
        return false;
    return !CanStartCondition || CanStartCondition();
}

void SystemTimedSkill::ReturnBorrowedPower() {
    if (ReactorDrivenSystem* rds = m_reactorDrivenSystemForSkill.Get()) rds->ReturnFullUnborrow();
}

void SystemTimedSkill::StartSkill(float runTimer, float rechargeTimer, const CrewSkillAbilityBool* startingSkill) {
    if (m_skillState != SkillState::Ready) return;
    m_skillStartedFrom = startingSkill;
    if (ReactorDrivenSystem* rds = m_reactorDrivenSystemForSkill.Get()) rds->AllocateFullWithBorrowing();
    m_isInfinite = runTimer < 0.0f;
    m_runTimer = m_runTimerMax = runTimer;
    m_rechargeTimer = m_rechargeTimerMax = rechargeTimer;
    m_skillState = SkillState::Running;
    // Assumed full until an update measures it; with no held system it simply stays true.
    m_reactorDrivenIsFull = true;
    OnStart.Invoke();
}

// The recharge timer was loaded by StartSkill and does not tick during a run, so a cancelled skill
// recharges in full.
void SystemTimedSkill::CancelSkill() {
    if (m_skillState != SkillState::Running) return;
    ReturnBorrowedPower();
    m_skillState = SkillState::Recharging;
    m_runTimer = 0.0f;
    OnCancel.Invoke();
}

void SystemTimedSkill::SkipRecharge() {
    if (m_skillState != SkillState::Recharging) return;
    m_rechargeTimer = 0.0f;
    m_skillState = SkillState::Ready;
    OnRecharge.Invoke(m_skillStartedFrom);
}

void SystemTimedSkill::Update(float deltaTime) {
    if (m_skillState == SkillState::Running) {
        if (ReactorDrivenSystem* rds = m_reactorDrivenSystemForSkill.Get()) {
            // Tries to refill the system before judging it, so a loss that can be made good does
            // not cancel the skill.
            m_reactorDrivenIsFull = rds->IsFullReallocateIfPossible();
            if (!m_reactorDrivenIsFull && m_cancelOnReactorNotFull) {
                CancelSkill();
                return;
            }
        }
        if (m_isInfinite) return;
        // A start with no run time at all ends on its first update instead of running forever.
        if (m_runTimer > 0.0f) m_runTimer -= deltaTime;
        if (m_runTimer <= 0.0f) {
            m_skillState = SkillState::Recharging;
            m_runTimer = 0.0f;
            ReturnBorrowedPower();
            OnFinish.Invoke();
        }
    } else if (m_skillState == SkillState::Recharging && m_rechargeTimer >= 0.0f) {
        m_rechargeTimer -= deltaTime;
        // Strictly below zero, so a recharge of 0 still takes one update: 0 less 0.1 is -0.1, then
        // Ready.
        if (m_rechargeTimer < 0.0f) {
            m_rechargeTimer = 0.0f;
            m_skillState = SkillState::Ready;
            OnRecharge.Invoke(m_skillStartedFrom);
        }
    }
}

float SystemTimedSkill::GetRunTimerNormalised() const {
    if (m_isInfinite) return 1.0f;
    return m_runTimerMax > 0.0f ? m_runTimer / m_runTimerMax : 0.0f;
}

float SystemTimedSkill::GetRechargeTimerNormalised() const {
    return m_rechargeTimerMax > 0.0f ? m_rechargeTimer / m_rechargeTimerMax : 0.0f;
}
