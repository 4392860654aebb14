// A character's slowdown: the pulls of every slowdown area it stands in, combined into one speed
// multiplier (the strongest wins; nothing ever speeds a character up). Owned by the character's hub.
#pragma once

#include <map>

class AbilitySlowdownAOE;

class AbilitySlowdown {
public:
    float GetSpeedMultiplier() const { return m_speedMultiplier; }
    // Replaces the area's earlier pull.
    void SetSpeedModifier(const AbilitySlowdownAOE* fromSlowdown, float amt);
    void RemoveSlowdown(const AbilitySlowdownAOE* fromSlowdown);

private:
    void Recompute();

    float m_speedMultiplier = 1.0f;
    // Keyed by the area; the key is never dereferenced.
    std::map<const AbilitySlowdownAOE*, float> m_slowdownLookup;
};
