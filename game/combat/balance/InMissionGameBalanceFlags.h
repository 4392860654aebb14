// Timed balance flags a mission may hold (buffs, blocks of unreliable systems or conduit fires).
// Nothing raises one yet, so every flag reads inactive until something adds it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/core/Singleton.h"

class InMissionGameBalanceFlags : public OstervaineCommon::Singleton<InMissionGameBalanceFlags> {
public:
    enum class Flag : int32_t {
        BuffReactor = 0,
        BuffSystems = 1,
        NoUnreliableSystems = 2,
        NoConduitFires = 3,
        BuffEngines = 4,
        BuffCharacterDefense = 5,
        PlayerEvasivenessIncrease = 6,
    };
    struct ActiveFlag {
        bool m_useCountdown = false;
        float m_countdown = 0.0f;
        Flag m_flag = Flag::BuffReactor;
    };

    void Update() override;
    void CountDown(float dt);
    // Without a countdown the flag stays until the mission ends.
    void AddFlag(Flag flag) { m_activeFlags.push_back({false, 0.0f, flag}); }
    void AddFlag(Flag flag, float seconds) { m_activeFlags.push_back({true, seconds, flag}); }
    bool IsFlagActive(Flag flag) const;

private:
    std::vector<ActiveFlag> m_activeFlags;
};
