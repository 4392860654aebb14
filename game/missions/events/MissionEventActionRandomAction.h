// The mission event actions that branch: a choice drawn by weight, a chance that depends on how
// often the campaign has taken it before, and a choice by the campaign's research progress.
#pragma once

#include <string>
#include <vector>

#include "game/frame/util/RandomWeighting.h"
#include "game/missions/events/MissionEventAction.h"

class MissionEventActionRandomAction : public MissionEventAction {
public:
    // One weighted option. GetRandomWeighting exposes m_chance as a relative weight, so the
    // chances in a list need not add up to 1.
    struct EventAction : RandomWeighting::IRandomWeighting {
        Actions m_eventAction;
        float m_chance = 0.0f;
        std::string m_debugName;
        void VisitFields(engine::FieldVisitor& v);
        float GetRandomWeighting() const override { return m_chance; }
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<EventAction> m_choices;
};

class MissionEventActionRandomChanceHistory : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    Actions m_toFire;
    // Key of the counter in the campaign save. Actions that use the same name share one count and
    // so move each other's chances along.
    std::string m_historyEventName;
    // Indexed by that counter; the chosen value is compared with a random draw, and the last one
    // serves all higher counts.
    std::vector<float> m_chanceBasedOnHistory;
    float m_minDelay = 15.0f;
    float m_maxDelay = 25.0f;

private:
    engine::Routine FireAfter(float seconds);
};

class MissionEventActionSelectActionFromCampaignProgress : public MissionEventAction {
public:
    struct EventAction {
        Actions m_eventAction;
        // Research at which the entry becomes eligible; reaching it exactly is enough.
        int m_minResearch = 0;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    // An event without an amount runs the chosen actions with 1.
    void PerformAction() override { PerformAction(1.0f); }
    void PerformAction(float amt) override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<EventAction> m_choices;
};
