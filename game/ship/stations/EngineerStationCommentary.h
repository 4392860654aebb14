// What the engineer says about how the reactor's power is shared out: a line once the allocation of
// the first four reactor systems has stayed the same for 2 s, never for the first settled
// allocation (the one found on sitting down), and only while an engineer is seated. Also the boost
// level the seated engineer may use.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

enum class EngineerPowerLine {
    PowerBalanced,
    PowerBalancedNoGravity,
    PowerPrioritySingle,
    PowerPriorityDouble,
    PowerNoneOnSystem,
};

struct EngineerPowerSpeech {
    EngineerPowerLine m_line = EngineerPowerLine::PowerBalanced;
    std::vector<std::string> m_systemNames;  // the names the line speaks of, in system order
};

class EngineerStationCommentary {
public:
    using Units = std::array<int, 4>;
    using Names = std::array<std::string, 4>;

    // 4 with the third boost ability, 3 with the second, else 2.
    static int GetCurrentBoostLevel(bool hasBoost2, bool hasBoost3);
    // The line for an allocation: systems 0..2 are shields, weapons, engines; 3 the gravity one.
    static EngineerPowerSpeech GetEngineeringStationSpeech(const Units& units, const Names& names);

    // Each frame; allocated are the current units of the reactor's systems 0 to 3.
    void Update(float dt, bool engineerSeated, const Units& allocated, const Names& names);

    // Said by the seated engineer.
    std::function<void(const EngineerPowerSpeech&)> m_say;

    Units m_lastPowerSettings{0, 0, 0, 0};
    float m_sameForTimer = 0.0f;
    bool m_hasSetUp = false;
    bool m_isFirstSet = true;
    bool m_hasAnnounced = true;
};
