// Objectives on the enemy mothership: destroying it (its bar shows the engine core's health) and
// bringing down its shield generators (counted; complete whenever none stands).
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class EnemyMothership;

// Its completion is latched: once the destroyed event has arrived, nothing here clears it.
class MissionObjectiveDestroyMothership : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    float GetHealthBar() const override;
    // Stays null unless an area was authored or assigned; there is no fallback to the current one.
    AreaData* GetAssociatedArea() const override { return m_area; }
    ProcessedStringPtr GetText() const override { return m_cachedText; }
    // This flag and the two below all follow m_optional: an optional objective neither has to be
    // completed nor holds back the return to base.
    bool IsCompletionRequired() const override { return !m_optional; }
    bool StopsReturnToBaseObjective() const override { return !m_optional; }
    bool CategoriseAsOptional() const override { return m_optional; }

    // Read in Start for the subscription, in OnDestroy to detach and by the health bar, and may
    // resolve to null in each.
    engine::Handle<EnemyMothership> m_mothership;
    AreaData* m_area = nullptr;
    std::string m_mothershipObjectiveText = "mission_objective_destroy_mothership";
    bool m_optional = false;
    // Not among the visited fields: it is runtime state set by the event.
    bool m_complete = false;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_complete ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    void OnMothershipDestroyed() { m_complete = true; }
    ProcessedStringPtr m_cachedText;
};

// Shares no base with the destruction objective beyond MissionObjectiveBase, so changes to the
// optional rules or the text handling have to be made in both.
class MissionObjectiveDestroyMothershipGenerators : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::ObjectCount;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override { return m_cachedText; }
    bool IsCompletionRequired() const override { return !m_optional; }
    bool StopsReturnToBaseObjective() const override { return !m_optional; }
    bool CategoriseAsOptional() const override { return m_optional; }
    int32_t GetProgressMaxValue() const override;
    int32_t GetProgressValue() const override;

    engine::Handle<EnemyMothership> m_mothership;
    std::string m_mothershipObjectiveText = "mission_objective_destroy_mothership_generators";
    bool m_optional = false;
    // Records the mothership's destruction, not the loss of the generators, so it can stay false
    // while the state reads complete.
    bool m_complete = false;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    // Destroying the whole ship also completes this objective, even if generators were still
    // active at that moment.
    void OnMothershipDestroyed() { m_complete = true; }
    ProcessedStringPtr m_cachedText;
};
