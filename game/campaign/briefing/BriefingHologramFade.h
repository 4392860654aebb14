// The briefing hologram's blend between the sector map (0) and a model (1). With a mission's
// preview model both take turns: the map first, 5 s on each, 1 s blends between; touching the map
// snaps back to it and holds it for 5 s after the last touch. A model alone (a champion, a
// cutscene's) rises to full; with no model the map returns.
#pragma once

class BriefingHologramFade {
public:
    static constexpr float c_hold = 5.0f;
    static constexpr float c_crossFadeRate = 1.0f;
    static constexpr float c_soloRate = 2.0f;

    // One frame; answers whether the model has just come fully into view (the sector panel closes
    // then, as the map it described is gone).
    bool Step(float deltaTime, bool hasModel, bool hasMap, bool stopCrossfade);
    // A new selection: the cross-fade starts over from its map turn.
    void Restart() {
        m_currentCrossFadeCountdown = 0.0f;
        m_currentFadeTarget = 0.0f;
    }
    void Snap(float t) { m_currentFadeT = t; }

    float GetT() const { return m_currentFadeT; }
    float GetTarget() const { return m_currentFadeTarget; }
    float GetCountdown() const { return m_currentCrossFadeCountdown; }

private:
    float m_currentFadeT = 0.0f;
    float m_currentCrossFadeCountdown = 0.0f;
    float m_currentFadeTarget = 0.0f;
};
