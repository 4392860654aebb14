// The enemies that harass a freighter while it travels out of the player's sight: up to
// `m_maxSpawns` waves, one every `m_spawnDelay` seconds of simulation outside the mission's start
// area, spawned around it in its area; from the first wave on a red alert, a plea for help or a
// commander's hint every `m_speechDelay` seconds, and hull damage at `m_damagePerSecond`.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/interface/screens/TopBarRequest.h"

class FighterSpawnerPreset;
class NonPlayerShipFreighterBehaviour;

class FreighterEnemySpawner : public engine::Component {
public:
    static constexpr const char* c_differentAreaAlert = "mission_event_bar_freighter_area";
    static constexpr const char* c_anotherAreaHelpSpeech = "mission_speech_c01_m06_under_attack";
    static constexpr const char* c_anotherAreaCommanderHintSpeech = "mission_speech_c01_m06_buckle_down_hint";
    static constexpr float c_spawnDistance = 300.0f;
    static constexpr int c_alertPriority = 50;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void StartSpawning();
    void StopSpawning();
    // One tick of a simulation away from the player.
    void ManualSpawnerUpdate();
    void DoDifferentAreaSpeechRequest();

    bool IsSpawning() const { return m_spawning; }
    int GetNumberOfSpawns() const { return m_numberOfSpawns; }
    float GetTimer() const { return m_timer; }
    EventAlertController::ActiveEventAlert* GetAlert() const { return m_eventAlert.get(); }
    const std::vector<TopBarRequestPtr>& GetRequestsCreated() const { return m_topBarRequestsCreated; }

    float m_spawnDelay = 20.0f;
    float m_speechDelay = 20.0f;
    FighterSpawnerPreset* m_fightersToSpawnDifferentArea = nullptr;
    float m_damagePerSecond = 1.0f;
    int32_t m_maxSpawns = 2;
    engine::Handle<NonPlayerShipFreighterBehaviour> m_freighter;

private:
    void EnsureAlert();
    void SpawnWave();

    bool m_spawning = false;
    float m_timer = 0.0f;
    float m_speechCountdown = 0.0f;
    int m_numberOfSpawns = 0;
    std::vector<TopBarRequestPtr> m_topBarRequestsCreated;
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_eventAlert;
};
