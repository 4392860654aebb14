// One step of a tutorial: a component of the mission's objects that the tutorial playlist queues
// on its runner in turn. A step shows its prompts on the top bar, lists small objectives of its
// own and blocks player features with its mask while it waits; whatever it registered it withdraws
// itself. No step can be cancelled, so every begin is followed by exactly one finish.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/InstructionBase.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/missions/objectives/MissionObjective.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

class TutorialPlaylist;

class TutorialInstructionBase : public engine::Component, public InstructionBase {
public:
    // The tutorial's own objective: the steps set its value; complete exactly at its maximum.
    class MissionObjectiveTutorial : public MissionObjective {
    public:
        MissionObjectiveTutorial(MissionObjectiveInProgressDisplayType displayType, int32_t maxValue,
                                 ProcessedStringPtr text);

        MissionObjectiveState GetCurrentObjectiveState() const override {
            return m_value == m_maxValue ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
        }
        MissionObjectiveInProgressDisplayType GetDisplayType() const override { return m_displayType; }
        void RunUpdateCheck() override {}
        int32_t GetProgressMaxValue() const override { return m_maxValue; }
        int32_t GetProgressValue() const override { return m_value; }
        AreaData* GetAssociatedArea() const override;
        int32_t GetTimer() const override { return 0; }
        ProcessedStringPtr GetText() const override { return m_text; }
        bool IsReturnToBaseObjective() const override { return false; }
        bool IsCompletionRequired() const override { return false; }
        float GetHealthBar() const override { return m_healthBar; }
        bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return false; }
        bool StopsReturnToBaseObjective() const override { return true; }
        bool CategoriseAsOptional() const override { return false; }
        bool CanHide() const override { return false; }
        CrewMemberData* GetRescuedCrew(bool) const override { return nullptr; }
        const engine::Asset* GetChampion() const override { return nullptr; }
        bool GetChampionWasDefeated() const override { return false; }
        std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override {
            return std::nullopt;
        }
        bool BlockEventsWhileActive() const override { return false; }
        bool ForceHide() const override { return false; }

        void SetValue(int32_t value) { m_value = value; }
        void Complete() { m_value = m_maxValue; }
        void SetHealthBar(float amount) { m_healthBar = amount; }

    private:
        MissionObjectiveInProgressDisplayType m_displayType;
        int32_t m_value = 0;
        int32_t m_maxValue;
        ProcessedStringPtr m_text;
        float m_healthBar = 0.0f;
    };
    using ObjectivePtr = std::shared_ptr<MissionObjectiveTutorial>;

    // Seconds each prompt of a rotation shows before the next takes its turn.
    static constexpr float c_promptTurn = 10.0f;
    static constexpr int32_t c_promptPriority = 1;

    std::string GetDebugInfo() override { return ""; }
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void OnRunnerDisabled() override {}
    void OnRunnerEnabled() override {}
    void OnDisable() override;

    // Lines for the content check, each naming the field at fault; `roles` are the crew role types
    // the content knows.
    virtual void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const {}

    void RegisterRequest(const TopBarRequestPtr& request);
    void RemoveRequest(const TopBarRequestPtr& request);
    void ClearAllRequests();
    void RegisterObjective(const ObjectivePtr& objective);
    void RegisterSimpleObjective(ProcessedStringPtr text);
    void CompleteSimpleObjective();
    void ClearObjective();

    const std::vector<TopBarRequestPtr>& GetCurrentRequests() const { return m_currentRequests; }
    const std::vector<ObjectivePtr>& GetObjectives() const { return m_missionObjectives; }

    // The text of a language key, processed for display.
    static ProcessedStringPtr Named(const std::string& key);
    // One pointer hint per ","-separated target name (none for an empty list).
    static void AddPointerHints(TopBarRequest& request, const std::string& names);
    // The frame's scaled time.
    static float FrameTime();

protected:
    // The prompt rotation of the two lists (the controller list may be empty), each request
    // handed to `decorate` (index, request) before it is registered; answers the requests.
    std::vector<TopBarRequestPtr> RegisterPrompts(const std::vector<std::string>& mouse,
                                                  const std::vector<std::string>& controller,
                                                  const std::function<void(size_t, TopBarRequest&)>& decorate = {},
                                                  bool waitForButton = false);
    void PushMask(const GameFeatureBlockSettingsMask& mask);
    void PopMask(const GameFeatureBlockSettingsMask& mask);
    // Winds `playlist` back to `to` (nothing without a playlist); the caller then finishes.
    static InstructionBaseRunResult WindBack(const engine::Handle<TutorialPlaylist>& playlist,
                                             const engine::Handle<TutorialInstructionBase>& to);
    // A step whose part of the mission is missing finishes with an error line instead of
    // holding the playlist for ever.
    InstructionBaseRunResult SkipMissing(const std::string& what);
    // The content lines shared by steps with prompt lists.
    static void CheckPrompts(const std::vector<std::string>& mouse, const std::vector<std::string>& controller,
                             std::vector<std::string>& problems);
    // A role field must name a crew role type the content knows.
    static void CheckRole(const std::string& role, const std::string& field, const std::set<std::string>& roles,
                          std::vector<std::string>& problems);
    // A crew member's or crew card's name must carry a role type the content knows.
    static void CheckPointerNames(const std::string& names, const std::string& field,
                                  const std::set<std::string>& roles, std::vector<std::string>& problems);

private:
    bool m_reportedMissing = false;
    std::vector<TopBarRequestPtr> m_currentRequests;
    std::vector<ObjectivePtr> m_missionObjectives;
    // Masks this step has pushed and not popped, so a step taken down mid-wait pops them.
    std::vector<const GameFeatureBlockSettingsMask*> m_pushedMasks;
};

// A step that swaps whole prompt sets as the player makes progress. Sets are compared by identity,
// so the rotation restarts only on a real change of set.
class TutorialInstructionPromptSets : public TutorialInstructionBase {
protected:
    using Decorate = std::function<void(size_t, TopBarRequest&)>;
    // Nothing when that set already shows; otherwise the old prompts go and the set's rotation
    // is registered, each prompt handed to `decorate` first.
    void SwitchToPrompts(const std::vector<std::string>& mouse, const std::vector<std::string>& controller,
                         const Decorate& decorate = {});
    void ForgetPrompts() {
        m_currentMouse = nullptr;
        m_currentController = nullptr;
    }
    bool IsShowing(const std::vector<std::string>& mouse) const { return m_currentMouse == &mouse; }

private:
    const std::vector<std::string>* m_currentMouse = nullptr;
    const std::vector<std::string>* m_currentController = nullptr;
};
