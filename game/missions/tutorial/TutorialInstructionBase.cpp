/*
 * Carries out what a waiting tutorial step raises and withdraws: prompts, objectives and feature
 * masks. The step keeps its own list of each kind next to the shared queue or manager that
 * receives it, so it can take back exactly what it registered. The managers are looked up at each
 * call and may be absent; the step's lists are then still kept up. Withdrawal is mostly the step's
 * own job, since OnDisable pops masks but leaves requests and objectives alone. The static checks
 * append readable lines to a problem list instead of stopping at the first one.
 */
#include "game/missions/tutorial/TutorialInstructionBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/tutorial/TutorialPlaylist.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/objectives/ObjectiveManager.h"

namespace {

// Without a catalogue this answers the Missing text rather than null, because Named dereferences
// the result at once.
PreProcessedStringPtr Preprocessed(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
}

}  // namespace

TutorialInstructionBase::MissionObjectiveTutorial::MissionObjectiveTutorial(
    MissionObjectiveInProgressDisplayType displayType, int32_t maxValue, ProcessedStringPtr text)
    : m_displayType(displayType), m_maxValue(maxValue), m_text(std::move(text)) {}

// Looked up at each call, so the objective follows the player from area to area; null while there
// is no area manager.
AreaData* TutorialInstructionBase::MissionObjectiveTutorial::GetAssociatedArea() const {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

ProcessedStringPtr TutorialInstructionBase::Named(const std::string& key) { return Preprocessed(key)->GetProcessed(); }

// Blanks around a name are kept as part of it. "A,,B" adds A and B, since the empty middle piece
// is skipped. For "A," the second round starts at 2, which equals the size: substr still accepts
// that position and yields an empty piece, and the missing comma then ends the loop.
void TutorialInstructionBase::AddPointerHints(TopBarRequest& request, const std::string& names) {
    size_t start = 0;
    while (start <= names.size()) {
        const size_t comma = names.find(',', start);
        const std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty()) request.AddPointerHint(TopBarPointerHint(name));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

float TutorialInstructionBase::FrameTime() { return static_cast<float>(engine::Time::DeltaTime()); }

// PopMask takes one entry off m_pushedMasks at each call, which is what lets this loop end. The
// mask is passed as the object pointed to, not as a list entry, so erasing the entry leaves the
// reference valid.
void TutorialInstructionBase::OnDisable() {
    // Taken down while it waits (the mission ends): nothing it raised may outlive it.
    while (!m_pushedMasks.empty()) PopMask(*m_pushedMasks.back());
}

void TutorialInstructionBase::RegisterRequest(const TopBarRequestPtr& request) {
    m_currentRequests.push_back(request);
    if (TopBarInfoQueue* queue = TopBarInfoQueue::Instance()) queue->RegisterRequest(request);
}

// The queue is told even when the request is not in this step's own list.
void TutorialInstructionBase::RemoveRequest(const TopBarRequestPtr& request) {
    const auto it = std::find(m_currentRequests.begin(), m_currentRequests.end(), request);
    if (it != m_currentRequests.end()) m_currentRequests.erase(it);
    if (TopBarInfoQueue* queue = TopBarInfoQueue::Instance()) queue->RemoveRequest(request);
}

void TutorialInstructionBase::ClearAllRequests() {
    TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    for (const TopBarRequestPtr& request : m_currentRequests)
        if (queue) queue->RemoveRequest(request);
    m_currentRequests.clear();
}

void TutorialInstructionBase::RegisterObjective(const ObjectivePtr& objective) {
    m_missionObjectives.push_back(objective);
    if (ObjectiveManager* objectives = ObjectiveManager::Instance()) objectives->RegisterObjective(objective);
}

void TutorialInstructionBase::RegisterSimpleObjective(ProcessedStringPtr text) {
    RegisterObjective(
        std::make_shared<MissionObjectiveTutorial>(MissionObjectiveInProgressDisplayType::Blank, 1, std::move(text)));
}

// Acts only on a single objective, as with two it could not tell which one is meant. The value 1
// completes an objective made by RegisterSimpleObjective, whose maximum is 1; one with a maximum
// of 3 would stay in progress.
void TutorialInstructionBase::CompleteSimpleObjective() {
    if (m_missionObjectives.size() == 1) m_missionObjectives.front()->SetValue(1);
}

void TutorialInstructionBase::ClearObjective() {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    for (const ObjectivePtr& objective : m_missionObjectives)
        if (objectives) objectives->RemoveObjective(objective.get());
    m_missionObjectives.clear();
}

// Spreads the prompts over time by giving each a later start. Three prompts get preShow 0, 10 and
// 20, show 10 and noRepeat 20, so one prompt's turn and its pause add up to the 30 seconds of a
// full round. A lone prompt gets 0 for all three. When waiting for a button, preShow and show are
// 0 for each prompt.
std::vector<TopBarRequestPtr> TutorialInstructionBase::RegisterPrompts(
    const std::vector<std::string>& mouse, const std::vector<std::string>& controller,
    const std::function<void(size_t, TopBarRequest&)>& decorate, bool waitForButton) {
    std::vector<TopBarRequestPtr> made;
    const size_t n = mouse.size();
    const float noRepeat = c_promptTurn * static_cast<float>(n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < n; ++i) {
        const PreProcessedStringPtr text = Preprocessed(mouse[i]);
        // A controller list shorter than the mouse list is caught by the content check; here the
        // mouse text stands in.
        const bool hasController = i < controller.size() && !controller[i].empty();
        const PreProcessedStringPtr textController = hasController ? Preprocessed(controller[i]) : text;
        const float preShow = waitForButton ? 0.0f : c_promptTurn * static_cast<float>(i);
        const float show = waitForButton || n == 1 ? 0.0f : c_promptTurn;
        TopBarRequestPtr request =
            TopBarRequest::Standard(text, textController, "", preShow, show, noRepeat, c_promptPriority);
        if (waitForButton) request->SetIsWaitForButton();
        // Must come before RegisterRequest, so the queue receives the request with its hints and
        // settings already in place.
        if (decorate) decorate(i, *request);
        RegisterRequest(request);
        made.push_back(std::move(request));
    }
    return made;
}

// Stores the mask's address, so the mask must stay alive and in place until it is popped; a member
// of the step meets this.
void TutorialInstructionBase::PushMask(const GameFeatureBlockSettingsMask& mask) {
    m_pushedMasks.push_back(&mask);
    if (GameFeatureBlockSettings* settings = GameFeatureBlockSettings::Instance()) settings->PushSettings(mask);
}

// Matches by address, not by content: an equal copy of the pushed mask would find nothing and
// leave the block standing.
void TutorialInstructionBase::PopMask(const GameFeatureBlockSettingsMask& mask) {
    const auto it = std::find(m_pushedMasks.begin(), m_pushedMasks.end(), &mask);
    if (it == m_pushedMasks.end()) return;  // the same step twice in a row finishes twice
    m_pushedMasks.erase(it);
    if (GameFeatureBlockSettings* settings = GameFeatureBlockSettings::Instance()) settings->PopSettings(mask);
}

void TutorialInstructionBase::CheckPrompts(const std::vector<std::string>& mouse,
                                           const std::vector<std::string>& controller,
                                           std::vector<std::string>& problems) {
    for (size_t i = 0; i < mouse.size(); ++i)
        if (mouse[i].empty()) problems.push_back("m_promptNamedTextsMouse[" + std::to_string(i) + "]: names no text");
    // An empty controller list is allowed, and so is a longer one. Two controller texts for three
    // mouse prompts are reported.
    if (!controller.empty() && controller.size() < mouse.size())
        problems.push_back("m_promptNamedTextsController: " + std::to_string(controller.size()) + " texts for " +
                           std::to_string(mouse.size()) + " mouse prompts");
}

// Splits the names through AddPointerHints on a throwaway request, so the check sees the same
// names as the running step. Names with neither prefix pass unchecked.
void TutorialInstructionBase::CheckPointerNames(const std::string& names, const std::string& field,
                                                const std::set<std::string>& roles,
                                                std::vector<std::string>& problems) {
    TopBarRequest probe;
    AddPointerHints(probe, names);
    for (const TopBarPointerHint& hint : probe.GetPointerHints()) {
        const std::string& name = hint.m_pointerHintName;
        for (const std::string prefix : {"CrewMember_CrewRole_", "Panel_CrewRole_"}) {
            if (name.rfind(prefix, 0) != 0) continue;
            // Keeps "CrewRole_" as part of the role: "Panel_CrewRole_X" has a prefix of 15
            // characters, 15 - 9 = 6, and the rest from there is "CrewRole_X", the form looked up
            // in the set.
            const std::string role = name.substr(prefix.size() - std::string("CrewRole_").size());
            if (!roles.count(role)) problems.push_back(field + ": \"" + name + "\" names no crew role");
        }
    }
}

InstructionBaseRunResult TutorialInstructionBase::WindBack(const engine::Handle<TutorialPlaylist>& playlist,
                                                           const engine::Handle<TutorialInstructionBase>& to) {
    if (TutorialPlaylist* list = playlist.Get()) list->WindBackTo(to.Get());
    return InstructionBaseRunResult::IsFinished;
}

// The flag is not reset here, so a step begun again after a wind-back is skipped again without a
// second error line.
InstructionBaseRunResult TutorialInstructionBase::SkipMissing(const std::string& what) {
    if (!m_reportedMissing)
        DebugLogWrapper::LogError(
            "[TUTORIAL] " + GetGameObject().GetName() + " (" + GetTypeName() + ") skipped: the mission has no " + what,
            this);
    m_reportedMissing = true;
    return InstructionBaseRunResult::IsFinished;
}

void TutorialInstructionBase::CheckRole(const std::string& role, const std::string& field,
                                        const std::set<std::string>& roles, std::vector<std::string>& problems) {
    if (role.empty())
        problems.push_back(field + ": names no crew role");
    else if (!roles.count(role))
        problems.push_back(field + ": \"" + role + "\" names no crew role");
}

// Compares the addresses of both lists, so callers must pass lasting lists, not temporaries.
// ClearAllRequests does not reset the remembered pair: a step that clears its prompts itself has
// to call ForgetPrompts before the same set can show again.
void TutorialInstructionPromptSets::SwitchToPrompts(const std::vector<std::string>& mouse,
                                                    const std::vector<std::string>& controller,
                                                    const Decorate& decorate) {
    if (m_currentMouse == &mouse && m_currentController == &controller) return;
    ClearAllRequests();
    RegisterPrompts(mouse, controller, decorate);
    m_currentMouse = &mouse;
    m_currentController = &controller;
}
