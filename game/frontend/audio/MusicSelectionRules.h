// The mission's soundtrack. Game code raises and lowers named music triggers (boarders aboard, the
// reactor critical, the character of the current area); the rules keep a count per trigger, and
// each frame pick the best music selection that may start. A new pick must stay the best for 3 s
// before the soundtrack switches to it, so a trigger that flickers does not restart the music;
// a selection marked interrupt-any skips the wait. The rules also play the mission's completion
// and failure stings.
//
// Raising code keeps every Trigger paired with an Untrigger; a count that goes negative reads as
// off. Main thread only.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/frame/core/Singleton.h"
#include "game/frontend/audio/AudioPlaybackServices.h"
#include "game/frontend/audio/MusicSelection.h"

class MusicSelectionRuleTriggerName;

class MusicSelectionRules : public OstervaineCommon::Singleton<MusicSelectionRules> {
public:
    using MusicPriority = ::MusicPriority;

    // How long a new best pick must stay the best before the soundtrack switches to it (seconds).
    static constexpr float c_stabilityTime = 3.0f;
    // The dynamic difficulty's adjustment above which the mission is going badly.
    static constexpr float c_goingBadlyAdjust = 0.2f;
    // How long the objectives show completion or failure before its sting plays (seconds).
    static constexpr float c_stingDelay = 0.5f;

    struct MusicSelectionLive {
        const MusicSelection* m_selectionRule = nullptr;
        bool m_canStart = false;
        bool m_canContinue = false;
    };
    struct ActiveTimedTrigger {
        std::string m_trigger;  // hash name
        float m_timer = 0.0f;
    };

    MusicSelectionRules();

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Counts the trigger up (a name never counted starts from 0); nothing for no trigger.
    void Trigger(const std::string& hashName);
    void Trigger(const MusicSelectionRuleTriggerName* trigger);
    // Counts it down, below 0 too.
    void Untrigger(const std::string& hashName);
    void Untrigger(const MusicSelectionRuleTriggerName* trigger);
    // For states that are set rather than counted: the count becomes 1, or 0.
    void TriggerNonSymmettrical(const std::string& hashName);
    void TriggerNonSymmettrical(const MusicSelectionRuleTriggerName* trigger);
    void UntriggerNonSymmettrical(const std::string& hashName);
    void UntriggerNonSymmettrical(const MusicSelectionRuleTriggerName* trigger);
    // Trigger now, Untrigger once `time` seconds of game time have passed.
    void TriggerTimed(const std::string& hashName, float time);
    void TriggerTimed(const MusicSelectionRuleTriggerName* trigger, float time);

    // While held no selection starts, stops or restarts and the music's timers stand still.
    void Hold(bool shouldHold) { m_shouldHold = shouldHold; }
    // The same hold for the rest of the scene (the mission's end, the reactor's explosion).
    void End() { m_shouldEnd = true; }

    void TriggerHyperjumpStandard();
    void TriggerHyperjumpAlien();
    void TriggerHyperjumpMysterious();
    void TriggerHyperjumpAction();
    void TriggerHyperjumpHazardous();
    void TriggerHyperjumpGood();

    // The count of a trigger (0 for one never counted).
    int GetTriggerCount(const std::string& hashName) const;
    const MusicSelection* GetCurrentlyPlaying() const { return Selection(m_currentlyPlaying); }
    const MusicSelection* GetLastPlayed() const { return Selection(m_lastPlayed); }
    const std::vector<MusicSelectionLive>& GetLiveSelections() const { return m_allMusicSelectionsLive; }
    // The debug overlay's lines: the current selection's may-continue flag, every other one's
    // may-start flag.
    std::vector<std::string> GetDebugLines() const;

    bool m_debug = false;
    MusicSelectionRuleTriggerName* m_areaIsHuman = nullptr;
    MusicSelectionRuleTriggerName* m_areaIsAlien = nullptr;
    MusicSelectionRuleTriggerName* m_areaIsMysterious = nullptr;
    MusicSelectionRuleTriggerName* m_areaIsHazardous = nullptr;
    MusicSelectionRuleTriggerName* m_areaIsSafe = nullptr;
    MusicSelectionRuleTriggerName* m_onReturnJourneyGood = nullptr;
    MusicSelectionRuleTriggerName* m_goingBadly = nullptr;

private:
    static constexpr int c_none = -1;

    void SetUp();
    void Frame(float dt);
    void UpdateInternalRules(float dt);
    void UpdateAreaRules();
    void UpdateStings();
    void RefreshValidity();
    int Pick() const;
    void StartSelection(int index);
    void SetCount(const std::string& hashName, int count);
    void SetBuiltIn(const MusicSelectionRuleTriggerName* trigger, bool on);
    const MusicSelection* Selection(int index) const {
        return index == c_none ? nullptr : m_allMusicSelectionsLive[index].m_selectionRule;
    }

    bool m_isSetUp = false;
    std::vector<MusicSelectionLive> m_allMusicSelectionsLive;
    // Indices into the live records, c_none for none.
    int m_currentlyPlaying = c_none;
    int m_toNextPlayingStable = c_none;
    int m_lastPlayed = c_none;

    float m_stabilityTimer = 0.0f;
    float m_timeSinceMusic = 0.0f;
    float m_beenPlayingFor = 0.0f;
    float m_beenPlayingForLoopable = 0.0f;
    float m_timeInMission = 0.0f;

    bool m_internalRuleHumanArea = false;
    bool m_internalRuleAlienArea = false;
    bool m_internalRuleMysteriousArea = false;
    bool m_internalRuleStandard = false;
    bool m_internalRuleSafe = false;
    bool m_internalRuleHazardous = false;
    bool m_internalRuleReturnJourneyGood = false;
    bool m_internalRuleGoingBadly = false;
    bool m_hasPlayedCompleteString = false;
    bool m_hasPlayedFailSting = false;

    bool m_shouldHold = false;
    bool m_shouldEnd = false;

    std::unordered_map<std::string, int> m_currentTriggerPoints;
    std::vector<ActiveTimedTrigger> m_activeTriggers;
    std::vector<size_t> m_cachedToRemove;
    // The first frame evaluates too, so a mission that never changes a trigger still gets the
    // music whose conditions hold from the start.
    bool m_shouldRefreshValid = true;

    WatchedSoundGroup m_musicGroupInfo{{"MainMixer", "MusicMixer", "Soundtrack"}};
};
