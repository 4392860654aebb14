/*
 * Steps the hologram's blend value by one frame, along one of three paths: down without a model,
 * back and forth with model and map, up with a model alone. The answer is true only in the step
 * that ends a blend at the model.
 */
#include "game/campaign/briefing/BriefingHologramFade.h"

#include <algorithm>

bool BriefingHologramFade::Step(float deltaTime, bool hasModel, bool hasMap, bool stopCrossfade) {
    bool modelFullyShown = false;
    if (!hasModel) {
        m_currentFadeT = std::max(0.0f, m_currentFadeT - c_soloRate * deltaTime);
    } else if (hasMap) {
        m_currentCrossFadeCountdown -= deltaTime;
        if (m_currentCrossFadeCountdown < 0.0f) {
            const float step = c_crossFadeRate * deltaTime;
            if (m_currentFadeTarget > m_currentFadeT)
                m_currentFadeT = std::min(m_currentFadeTarget, m_currentFadeT + step);
            else
                m_currentFadeT = std::max(m_currentFadeTarget, m_currentFadeT - step);
            // Asks the target too: just after the flip the value is still 0 but the target is 1,
            // so the same end is not taken twice.
            if (m_currentFadeT <= 0.0f && m_currentFadeTarget <= 0.0f) {
                m_currentFadeTarget = 1.0f;
                m_currentCrossFadeCountdown = c_hold;
            } else if (m_currentFadeT >= 1.0f && m_currentFadeTarget >= 1.0f) {
                m_currentFadeTarget = 0.0f;
                m_currentCrossFadeCountdown = c_hold;
                modelFullyShown = true;
            }
        }
        if (stopCrossfade) {
            m_currentFadeT = 0.0f;
            m_currentCrossFadeCountdown = c_hold;
            m_currentFadeTarget = 1.0f;
            modelFullyShown = false;
        }
    } else {
        m_currentFadeT = std::min(1.0f, m_currentFadeT + c_soloRate * deltaTime);
    }
    return modelFullyShown;
}
