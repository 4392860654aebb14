/*
 * Runs other mission actions picked by chance or by campaign progress. Each action decides in
 * PerformAction and hands the chosen Actions to PerformAll. The history action and the progress
 * action read the campaign save and do nothing without it; the history action also writes to it,
 * so its odds can change from one firing to the next. CheckContent extends to the nested actions
 * through CheckActions.
 */
#include "game/missions/events/MissionEventActionRandomAction.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"

VX_REGISTER_COMPONENT(MissionEventActionRandomAction);
VX_REGISTER_COMPONENT(MissionEventActionRandomChanceHistory);
VX_REGISTER_COMPONENT(MissionEventActionSelectActionFromCampaignProgress);

void MissionEventActionRandomAction::EventAction::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_eventAction", m_eventAction);
    engine::Field(v, "m_chance", m_chance);
    engine::Field(v, "m_debugName", m_debugName);
}

void MissionEventActionRandomAction::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_choices", m_choices); }

void MissionEventActionRandomAction::PerformAction() {
    // The draw returns a reference to an element, so an empty list has to be ruled out first.
    if (m_choices.empty()) return;
    const EventAction& choice = RandomWeighting::GetRandomFromSet(m_choices);
    PerformAll(choice.m_eventAction);
}

void MissionEventActionRandomAction::CheckContent(std::vector<std::string>& problems) const {
    if (m_choices.empty()) problems.push_back("m_choices: is empty");
    for (size_t i = 0; i < m_choices.size(); ++i) {
        const std::string field = "m_choices[" + std::to_string(i) + "]";
        // Written as a negated comparison so that NaN is reported as well as a negative weight.
        if (!(m_choices[i].m_chance >= 0.0f)) problems.push_back(field + ".m_chance: must not be negative");
        CheckActions(m_choices[i].m_eventAction, (field + ".m_eventAction").c_str(), problems);
    }
}

void MissionEventActionRandomChanceHistory::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_toFire", m_toFire);
    engine::Field(v, "m_historyEventName", m_historyEventName);
    engine::Field(v, "m_chanceBasedOnHistory", m_chanceBasedOnHistory);
    engine::Field(v, "m_minDelay", m_minDelay);
    engine::Field(v, "m_maxDelay", m_maxDelay);
}

void MissionEventActionRandomChanceHistory::PerformAction() {
    SaveData* save = MissionSceneParts::CampaignSave();
    // Without chances there is nothing to take (the content check names the empty array).
    if (!save || m_chanceBasedOnHistory.empty()) return;
    // A negative count becomes 0 and uses the first chance; cast as it stands, it would turn into
    // a huge index and be cut to the last one. Past the end the last chance repeats: with chances
    // 1.0, 0.5 and 0.1, counts 0, 1, 2 and 7 give 1.0, 0.5, 0.1 and 0.1.
    const int32_t taken = std::max(save->GetNumTimesRandomEventFired(m_historyEventName), 0);
    const float chance =
        m_chanceBasedOnHistory[std::min(static_cast<size_t>(taken), m_chanceBasedOnHistory.size() - 1)];
    if (chance > engine::SharedRandom::Value()) {
        const float delay = engine::SharedRandom::Range(m_minDelay, m_maxDelay);
        // A zero delay fires within this call and needs no routine, so it works even while the
        // component is inactive. Any other delay needs an active component; otherwise nothing is
        // fired.
        if (delay == 0.0f)
            PerformAll(m_toFire);
        else if (IsActiveAndEnabled())
            StartRoutine(FireAfter(delay));
    }
    // Counts each draw, whether or not the actions fired, so a miss also moves on to the next
    // chance.
    save->IncreaseRandomEventCounter(m_historyEventName);
}

engine::Routine MissionEventActionRandomChanceHistory::FireAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    PerformAll(m_toFire);
}

void MissionEventActionRandomChanceHistory::CheckContent(std::vector<std::string>& problems) const {
    if (m_chanceBasedOnHistory.empty()) problems.push_back("m_chanceBasedOnHistory: is empty");
    if (m_historyEventName.empty()) problems.push_back("m_historyEventName: is empty");
    if (m_maxDelay < m_minDelay) problems.push_back("m_maxDelay: lies below m_minDelay");
    CheckActions(m_toFire, "m_toFire", problems);
}

void MissionEventActionSelectActionFromCampaignProgress::EventAction::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_eventAction", m_eventAction);
    engine::Field(v, "m_minResearch", m_minResearch);
}

void MissionEventActionSelectActionFromCampaignProgress::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_choices", m_choices);
}

// Keeps the last entry whose threshold is reached, in list order rather than by size, so entries
// belong in ascending order. Thresholds 0, 50 and 100 with research at 70 choose the second; if
// research is below them all, nothing runs.
void MissionEventActionSelectActionFromCampaignProgress::PerformAction(float amt) {
    const SaveData* save = MissionSceneParts::CampaignSave();
    if (m_choices.empty() || !save) return;
    const EventAction* chosen = nullptr;
    for (const EventAction& choice : m_choices)
        if (choice.m_minResearch <= save->GetResearch()) chosen = &choice;
    if (chosen) PerformAll(chosen->m_eventAction, amt);
}

void MissionEventActionSelectActionFromCampaignProgress::CheckContent(std::vector<std::string>& problems) const {
    if (m_choices.empty()) problems.push_back("m_choices: is empty");
    for (size_t i = 0; i < m_choices.size(); ++i)
        CheckActions(m_choices[i].m_eventAction, ("m_choices[" + std::to_string(i) + "].m_eventAction").c_str(),
                     problems);
}
