// The mission's top bar: every system hands its lines here and the queue shows one at a time,
// the highest priority first (the earliest registered among equals), each after its pre-show
// wait, until it expires, its continue button is pressed or its owner withdraws it. A request
// with a re-show window waits hidden after showing and then may show again, so equal tips take
// turns. The shown request gets a display from the template of its type; consecutive lines of one
// portrait on the plain speech template keep the same display.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/pools/PoolTemplate.h"
#include "game/interface/screens/TopBarRequest.h"

class FontGlyphSubstitutionTable;
class TopBarInfoDisplayer;

class TopBarInfoQueue : public OstervaineCommon::Singleton<TopBarInfoQueue>, public TopBarRequestQueue {
public:
    using TopBarRequest = ::TopBarRequest;
    using TopBarRequestType = TopBarRequest::TopBarRequestType;

    // One queue entry.
    struct TopBarActive {
        float m_inQueueTimer = 0.0f;
        float m_shownForTimer = 0.0f;
        float m_timeSinceShown = 0.0f;
        TopBarRequestPtr m_linkedRequest;
        bool m_currentlyRequested = true;
    };

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void RegisterRequest(const TopBarRequestPtr& request) override;
    void RemoveRequest(const TopBarRequestPtr& request) override;
    const TopBarRequest* GetCurrentlyShownRequest() const override { return m_currentlyShownRequest.get(); }
    ProcessedStringPtr GetAltStringFor(const std::string& key) override;

    void SetMinimumPriority(int32_t priority) { m_minimumPriority = priority; }
    int32_t GetMinimumPriority() const { return m_minimumPriority; }
    // The away team left or returned: the display on show moves to the matching location.
    void SetAwayTeamModeSwitched();
    TopBarSpeaker* GetCommandSpeaker() const { return m_commandSpeaker.Get(); }
    const std::string& GetCommandJabberText() const { return m_commandJabberText; }

    const std::vector<TopBarActive>& GetQueue() const { return m_currentQueue; }
    bool IsQueued(const TopBarRequestPtr& request) const { return Find(request) != nullptr; }
    TopBarInfoDisplayer* GetCurrentlySpawnedDisplay() const { return m_currentlySpawnedDisplay.Get(); }

    engine::Handle<engine::GameObject> m_location;
    engine::Handle<engine::GameObject> m_locationAwayTeam;
    PoolTemplate m_normalPrefab;
    PoolTemplate m_awayTeamNormalPrefab;
    PoolTemplate m_speechPrefab;
    PoolTemplate m_awayTeamSpeechPrefab;
    PoolTemplate m_speechAirbasePrefab;
    PoolTemplate m_alertPrefab;
    PoolTemplate m_briefingPrefab;
    bool m_supportAwayTeamVariants = false;
    engine::Handle<engine::GameObject> m_pointerPrefab;
    engine::Handle<engine::GameObject> m_pointerParentTransform;
    engine::Handle<TopBarSpeaker> m_commandSpeaker;
    std::string m_commandJabberText;
    std::vector<std::string> m_stringsRequiringAlternativeMouseStrings;
    FontGlyphSubstitutionTable* m_fontGlyphSubstitutionTable = nullptr;
    bool m_isInAirBase = false;

    // Debug switches.
    bool m_fullyDisabled = false;
    bool m_hintsDisabled = false;

private:
    TopBarActive* Find(const TopBarRequestPtr& request);
    const TopBarActive* Find(const TopBarRequestPtr& request) const;
    bool IsEligible(const TopBarActive& entry) const;
    const PoolTemplate* ChooseTemplate(const TopBarRequest& request) const;
    void ShowOnDisplay(const TopBarRequestPtr& request);
    void RemoveDisplay();
    engine::GameObject* CurrentLocation() const;

    std::vector<TopBarActive> m_currentQueue;
    // The requests leaving the queue during one update; empty between updates, kept for its room.
    std::vector<TopBarRequestPtr> m_leaving;
    TopBarRequestPtr m_currentlyShownRequest;
    engine::Handle<TopBarInfoDisplayer> m_currentlySpawnedDisplay;
    const PoolTemplate* m_currentlySpawnedDisplayType = nullptr;
    int32_t m_minimumPriority = INT32_MIN;
};
