// Objectives on an enemy frigate: destroying it (its bar shows the engine core's health) and
// bringing down its shield generators (counted down). Both are optional unless authored otherwise.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class ReravidFrigate;

// What both share: the frigate, its optional flag, the text and the area when first asked.
class MissionObjectiveFrigateBase : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    // Both this and CategoriseAsOptional derive from m_isOptional, so an objective is either
    // required or listed as optional, not both.
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    bool CanHide() const override { return true; }

    // Must be set before Start runs: the derived classes subscribe there once and do not retry if
    // the handle is empty.
    engine::Handle<ReravidFrigate> m_frigate;
    bool m_isOptional = true;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override { return m_objectiveState; }
    // GetText keeps the first result, so a key that changed later would have no effect.
    virtual const char* TextKey() const = 0;
    // Undoes what the derived Start subscribed. OnDestroy calls it only while the frigate still
    // resolves.
    virtual void Unsubscribe(ReravidFrigate& frigate) = 0;
    // One-way: none of these classes sets the state back to InProgress.
    void SetComplete() { m_objectiveState = MissionObjectiveState::Complete; }

    MissionObjectiveState m_objectiveState = MissionObjectiveState::InProgress;

private:
    // Mutable because the const getters fill these on first use.
    mutable ProcessedStringPtr m_cachedString;
    mutable AreaData* m_area = nullptr;
    // Kept apart from m_area because null is a possible answer and cannot double as "not asked
    // yet".
    mutable bool m_areaCached = false;
};

class MissionObjectiveDestroyFrigate : public MissionObjectiveFrigateBase {
public:
    static constexpr const char* c_textKey = "mission_objective_destroy_frigate";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    float GetHealthBar() const override;
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;

    // Handed out by GetOptionalObjectiveCompletion only while m_isOptional is true.
    OptionalObjectiveCompletion m_completionReward;

protected:
    const char* TextKey() const override { return c_textKey; }
    void Unsubscribe(ReravidFrigate& frigate) override;

private:
    // Completion comes from this event, so a health bar at zero does not by itself complete the
    // objective.
    void OnFrigateDestroyed() { SetComplete(); }
};

// Adds no fields of its own, so the base VisitFields covers it.
class MissionObjectiveDestroyFrigateGenerators : public MissionObjectiveFrigateBase {
public:
    static constexpr const char* c_textKey = "mission_objective_reravid_outpost_shields";

    void Start() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::ObjectCount;
    }
    int32_t GetProgressMaxValue() const override;
    int32_t GetProgressValue() const override;

protected:
    const char* TextKey() const override { return c_textKey; }
    void Unsubscribe(ReravidFrigate& frigate) override;

private:
    // The frigate decides when its shields count as disabled; the progress count is not compared
    // with its maximum here.
    void OnShieldsDisabled() { SetComplete(); }
};
