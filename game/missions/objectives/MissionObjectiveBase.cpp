/*
 * Lets an objective go on answering after its component is gone. Each component makes a record
 * that points back to it and gives that record to the objective manager when enabled. While the
 * component lives, the record forwards questions to it; the destroy step copies the answers into
 * the record and cuts the link. The abort and destruction rules sit in one function that both the
 * live component and the detached record go through, so the two cannot drift apart.
 */
#include "game/missions/objectives/MissionObjectiveBase.h"

#include "engine/content/FieldVisitor.h"
#include "game/control/hub/ContextControl.h"
#include "game/missions/objectives/ObjectiveManager.h"

void OptionalObjectiveCompletion::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_research", m_research);
    engine::Field(v, "m_credits", m_credits);
    engine::Field(v, "m_shouldUnlockScavengerAchievement", m_shouldUnlockScavengerAchievement);
}

bool IsMissionAbortRequested() {
    const ContextControl* control = ContextControl::Instance();
    return control && control->HasRequestedAbortMission();
}

// Answers for the component while it lives, and its last answers once it is gone.
class MissionObjectiveBase::Record : public MissionObjective {
public:
    explicit Record(MissionObjectiveBase* owner) : m_owner(owner) {}

    // Keeps what the component answers now; from here on nothing reaches the component.
    void Detach(bool takeAnswers) {
        // The destructor detaches again after a normal destroy step; the owner is null by then, so
        // the answers already taken are not overwritten.
        if (m_owner && takeAnswers) {
            const MissionObjectiveBase& o = *m_owner;
            // Stored without the abort and destroyed rules, which are applied on each read. The
            // field can therefore hold InProgress while readers see Failed.
            m_state = o.GetCurrentObjectiveStateInternal();
            m_displayType = o.GetDisplayType();
            m_progressMax = o.GetProgressMaxValue();
            m_progress = o.GetProgressValue();
            m_area = o.GetAssociatedArea();
            m_timer = o.GetTimer();
            m_text = o.GetText();
            m_returnToBase = o.IsReturnToBaseObjective();
            m_required = o.IsCompletionRequired();
            m_healthBar = o.GetHealthBar();
            m_mandatoryReturn = o.IsFollowUpReturnToBaseObjectiveMandatory();
            m_stopsReturn = o.StopsReturnToBaseObjective();
            m_optional = o.CategoriseAsOptional();
            m_canHide = o.CanHide();
            // Both variants are taken, since the caller's landed flag is not known yet: slot 0 is
            // for not landed, slot 1 for landed.
            m_rescued[0] = o.GetRescuedCrew(false);
            m_rescued[1] = o.GetRescuedCrew(true);
            m_reward[0] = o.GetOptionalObjectiveCompletion(false);
            m_reward[1] = o.GetOptionalObjectiveCompletion(true);
            m_blocksEvents = o.BlockEventsWhileActive();
            m_forceHide = o.ForceHide();
        }
        m_owner = nullptr;
    }

    MissionObjectiveState GetCurrentObjectiveState() const override {
        // A record without an owner counts as destroyed, hence the fixed true: a stored InProgress
        // reads Failed, and a stored Complete stays Complete.
        return m_owner ? m_owner->GetCurrentObjectiveState() : ApplyRules(m_state, true);
    }
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return m_owner ? m_owner->GetDisplayType() : m_displayType;
    }
    void RunUpdateCheck() override {
        // Does nothing once detached, so the manager can go on stepping a listed record whose
        // component is gone.
        if (m_owner) m_owner->RunUpdateCheck();
    }
    int32_t GetProgressMaxValue() const override { return m_owner ? m_owner->GetProgressMaxValue() : m_progressMax; }
    AreaData* GetAssociatedArea() const override { return m_owner ? m_owner->GetAssociatedArea() : m_area; }
    int32_t GetProgressValue() const override { return m_owner ? m_owner->GetProgressValue() : m_progress; }
    int32_t GetTimer() const override { return m_owner ? m_owner->GetTimer() : m_timer; }
    ProcessedStringPtr GetText() const override { return m_owner ? m_owner->GetText() : m_text; }
    bool IsReturnToBaseObjective() const override {
        return m_owner ? m_owner->IsReturnToBaseObjective() : m_returnToBase;
    }
    bool IsCompletionRequired() const override { return m_owner ? m_owner->IsCompletionRequired() : m_required; }
    float GetHealthBar() const override { return m_owner ? m_owner->GetHealthBar() : m_healthBar; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override {
        return m_owner ? m_owner->IsFollowUpReturnToBaseObjectiveMandatory() : m_mandatoryReturn;
    }
    bool StopsReturnToBaseObjective() const override {
        return m_owner ? m_owner->StopsReturnToBaseObjective() : m_stopsReturn;
    }
    bool CategoriseAsOptional() const override { return m_owner ? m_owner->CategoriseAsOptional() : m_optional; }
    bool CanHide() const override { return m_owner ? m_owner->CanHide() : m_canHide; }
    CrewMemberData* GetRescuedCrew(bool landed) const override {
        return m_owner ? m_owner->GetRescuedCrew(landed) : m_rescued[landed ? 1 : 0];
    }
    // The component base answers the champion questions with the same constants in final methods,
    // so there is nothing to forward or to store.
    const engine::Asset* GetChampion() const override { return nullptr; }
    bool GetChampionWasDefeated() const override { return false; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool landed) const override {
        return m_owner ? m_owner->GetOptionalObjectiveCompletion(landed) : m_reward[landed ? 1 : 0];
    }
    bool BlockEventsWhileActive() const override {
        return m_owner ? m_owner->BlockEventsWhileActive() : m_blocksEvents;
    }
    bool ForceHide() const override { return m_owner ? m_owner->ForceHide() : m_forceHide; }

private:
    // Not owning: the component holds the record. Detach must clear this before the component's
    // memory goes, as every forwarded answer tests it.
    MissionObjectiveBase* m_owner;
    // Without answers taken (a component deleted without its destroy step) an objective reads
    // as a failed, required one: never as done.
    MissionObjectiveState m_state = MissionObjectiveState::InProgress;
    MissionObjectiveInProgressDisplayType m_displayType = MissionObjectiveInProgressDisplayType::Blank;
    // With no answers taken, progress reads 0 of 1, the same as the base class gives for an
    // unfinished objective.
    int32_t m_progressMax = 1;
    int32_t m_progress = 0;
    AreaData* m_area = nullptr;
    int32_t m_timer = 0;
    ProcessedStringPtr m_text = ProcessedString::Empty();
    bool m_returnToBase = false;
    bool m_required = true;
    float m_healthBar = 0.0f;
    bool m_mandatoryReturn = false;
    bool m_stopsReturn = true;
    bool m_optional = false;
    bool m_canHide = false;
    CrewMemberData* m_rescued[2] = {nullptr, nullptr};
    std::optional<OptionalObjectiveCompletion> m_reward[2];
    bool m_blocksEvents = false;
    bool m_forceHide = false;
};

// Keeps two pointers to one object: the shared one, typed as the interface, is what others hold,
// and the raw one reaches Detach, which the interface lacks. The raw pointer stays valid because
// m_record keeps the object alive.
MissionObjectiveBase::MissionObjectiveBase() {
    auto record = std::make_shared<Record>(this);
    // Must come before the move, which leaves the local pointer empty.
    m_recordImpl = record.get();
    m_record = std::move(record);
}

// No answers can be taken here: the derived part is already destroyed and the internal state
// getter is pure virtual at this level. Cutting the link still matters, because others may hold
// the record for longer.
MissionObjectiveBase::~MissionObjectiveBase() { m_recordImpl->Detach(false); }

void MissionObjectiveBase::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_removeObjectiveOnDisable", m_removeObjectiveOnDisable);
}

// May run many times in a component's life. It passes the same record each time, which lets the
// manager recognise an objective it already lists.
void MissionObjectiveBase::OnEnable() {
    if (ObjectiveManager* manager = ObjectiveManager::Instance()) manager->RegisterObjective(m_record);
}

// By default a disabled objective stays listed and its record goes on forwarding to the component,
// which is still alive.
void MissionObjectiveBase::OnDisable() {
    if (!m_removeObjectiveOnDisable) return;
    if (ObjectiveManager* manager = ObjectiveManager::Instance()) manager->RemoveObjective(m_record.get());
}

// The derived object is still whole here, so its virtual answers can be copied. A kind that
// overrides this calls the base first so that the copy is made before its own teardown changes
// those answers.
void MissionObjectiveBase::OnDestroy() {
    m_isDestroyed = true;
    m_recordImpl->Detach(true);
}

// Works out the visible state on each read and stores nothing, so an abort can be undone: a live
// InProgress reads Failed during the request and InProgress again after it is withdrawn. A
// destroyed InProgress reads Failed in both cases, and Complete survives both rules.
MissionObjectiveState MissionObjectiveBase::ApplyRules(MissionObjectiveState internal, bool destroyed) {
    if (IsMissionAbortRequested())
        return internal == MissionObjectiveState::Complete ? MissionObjectiveState::Complete
                                                           : MissionObjectiveState::Failed;
    if (destroyed && internal == MissionObjectiveState::InProgress) return MissionObjectiveState::Failed;
    return internal;
}

MissionObjectiveState MissionObjectiveBase::GetCurrentObjectiveState() const {
    return ApplyRules(GetCurrentObjectiveStateInternal(), m_isDestroyed);
}
