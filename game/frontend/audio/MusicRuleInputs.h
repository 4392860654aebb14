// What the music's own rules read of the running mission: the character of the current area, the
// objectives' progress, the dynamic difficulty and whether an away team is out. The missions
// subsystem has no area manager, objective manager or balance state yet: until it does, the quiet
// default answers a mission without areas that never completes, fails or goes badly. Tests
// install their own answers.
#pragma once

#include <cstdint>
#include <optional>

class MusicRuleInputs {
public:
    enum class MusicTypeHint : int32_t { Human = 0, Alien = 1, Mysterious = 2 };
    enum class HazardType : int32_t { Standard = 0, Safe = 1, Hazardous = 2 };
    // The current area as the music hears it (the area's own music hint when it sets one).
    struct Area {
        MusicTypeHint music = MusicTypeHint::Human;
        HazardType hazard = HazardType::Standard;
    };

    virtual ~MusicRuleInputs() = default;

    static MusicRuleInputs& Get();
    // Answers the one it replaces (nullptr for the default).
    static MusicRuleInputs* Install(MusicRuleInputs* inputs);

    // None while the mission has no current area.
    virtual std::optional<Area> GetCurrentArea() const { return std::nullopt; }
    // Every objective but the journey home is done.
    virtual bool IsCompleteExcludingReturnToBase() const { return false; }
    // How long the objectives have shown the mission's completion, and its failure (seconds).
    virtual float GetCompletionTimer() const { return 0.0f; }
    virtual float GetLoseTimer() const { return 0.0f; }
    // The current mission plays no completion sting.
    virtual bool BlocksCompletionAudio() const { return false; }
    // The dynamic difficulty's adjustment: above 0.2 the mission is going badly.
    virtual float GetDifficultyAdjust() const { return 0.0f; }
    // An away team is out on a station's level (the away-team manager's mode flag).
    virtual bool IsAwayTeamMode() const;
};
