// The turning of a weapon station's turret towards the angles its gunnery step worked out. A seated
// gunner turns faster and follows tighter the better they aim, and wobbles more with poor aim and
// large corrections; an empty turret drifts back slowly. Also the no-fire zone and travel limits.
// Angles are degrees: m_angleX is yaw, m_angleY pitch. A no-fire range whose max is below its min
// wraps around (it covers a <= max or a >= min).
#pragma once

class TurretAim {
public:
    // What the station knows about this fixed step; set before each UpdateAim.
    struct Step {
        float m_deltaTime = 0.0f;
        bool m_seated = false;        // a fully seated gunner
        bool m_focusRunning = false;  // the station's focus skill is running
        float m_weaponAimMultiplier = 1.0f;
    };

    void UpdateAim(float aimXTarget, float aimYTarget);
    // True when the turret points outside the no-fire zone (firing allowed).
    bool CheckNoFireZone() const;
    bool IsAngleOutOfRange(float angleX, float angleY) const;
    void MoveToNearestAimable(float angleX, float angleY, float& angleXOut, float& angleYOut) const;
    float GetCombinedAimSkill() const;

    Step m_step;

    float m_maxRotationY = 30.0f;
    float m_maxRotationX = 90.0f;
    float m_minRotationY = -30.0f;
    float m_minRotationX = -90.0f;
    float m_angleX = 0.0f;
    float m_angleY = 0.0f;
    bool m_noFireZone = false;
    float m_noFireMinX = 0.0f;
    float m_noFireMaxX = 0.0f;
    float m_noFireMinY = 0.0f;
    float m_noFireMaxY = 0.0f;
    float m_aimSkill = 1.0f;
    float m_hiddenAccuracyBoost = 0.0f;
    float m_aimNoise = 0.0f;
    float m_aimNoiseT = 0.0f;
};
