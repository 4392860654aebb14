// The timed mission events: the timer with optional repeats (held while enemies are about when
// asked), the random one-shot timer, the hang-around timer that fires when the ship loiters in an
// area without enemies, and the timer that shows its countdown as a bar on the alert strip.
#pragma once

#include <vector>

#include "game/missions/events/MissionEvent.h"

class MissionEventTimer : public MissionEvent {
public:
    void Update() override;
    // One frame of `dt` scaled seconds.
    void Tick(float dt);

    float m_timer = 0.0f;
    float m_repeatTimer = 0.0f;
    bool m_repeat = false;
    bool m_waitForNoFightersFirst = false;
    bool m_waitForNoFightersAll = false;
    int m_maxRepeats = -1;  // -1: unlimited
    bool m_useOverallMinimumTimer = false;
    float m_overallMinimumTimer = 0.0f;

    float m_counter = 0.0f;
    float m_overallCounter = 0.0f;
    bool m_hasDoneInitialTime = false;
    int m_numRepeats = 0;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventTimerRandom : public MissionEvent {
public:
    void Awake() override;
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    float m_timerMin = 0.0f;
    float m_timerMax = 0.0f;

    float m_drawnTime = 0.0f;
    float m_counter = 0.0f;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventHangAroundTimer : public MissionEvent {
public:
    static constexpr float c_forgetRepeatsAfter = 120.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Tick(float dt);
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<float> m_timerMin;
    std::vector<float> m_timerMax;
    float m_overallMinimumTimer = 0.0f;
    bool m_countTowardsIncomingEnemies = true;
    float m_panicStationsMultiplier = 2.5f;
    float m_casualMultiplier = 0.5f;

    float m_counter = 0.0f;
    float m_overallCounter = 0.0f;
    int m_numRepeats = 0;
    double m_disableTime = 0.0;
    float m_currentTimer = 0.0f;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;

private:
    void DrawTime();
    float DifficultyMultiplier() const;
};

class MissionEventTimerWithBar : public MissionEvent {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Tick(float dt);

    float m_timer = 0.0f;
    std::string m_text;
    float m_postShow = 0.0f;

    float m_counter = 0.0f;
    float m_postCounter = 0.0f;
    bool m_hasDoneInitialTime = false;
    bool m_alertShown = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;

private:
    void ShowAlert(float timer, float progress);
    void RemoveAlert();
};
