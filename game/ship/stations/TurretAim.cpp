#include "game/ship/stations/TurretAim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/PerlinNoise.h"
#include "game/frame/util/AimingUtils.h"

namespace {

using engine::Mathf;
using OstervaineCommon::AimingUtils;

float Wrap(float a) { return AimingUtils::GetWrappedAngle(a); }

bool InRange(float a, float min, float max) {
    if (max < min) return a <= max || a >= min;
    return a >= min && a <= max;
}

// One axis' turn: a skill-scaled push towards the target plus a share of the difference, never
// overshooting it.
float AxisTurn(float d, float speed, float follow) {
    float k = Mathf::Clamp01((std::fabs(d) - 35.0f) / 145.0f);
    k = k + 0.3f * (1.0f - k);
    const float axisFollow = Mathf::Clamp01(follow * k);
    const float turn = speed * Mathf::Sign(d) * k + d * axisFollow;
    return std::clamp(turn, -std::fabs(d), std::fabs(d));
}

}  // namespace

float TurretAim::GetCombinedAimSkill() const { return Mathf::Clamp01(m_aimSkill + m_hiddenAccuracyBoost); }

void TurretAim::UpdateAim(float aimXTarget, float aimYTarget) {
    const float dt = m_step.m_deltaTime;
    const float s = GetCombinedAimSkill();
    const bool seated = m_step.m_seated;
    float speed = seated ? 12.0f * (s + 2.0f) * dt : dt;
    float follow = seated ? Mathf::Clamp01((2.0f * s + 5.0f) * dt) : Mathf::Clamp01(16.0f * dt);

    float tx = Wrap(aimXTarget);
    float ty = Wrap(aimYTarget);
    const bool outX = tx < m_minRotationX || tx > m_maxRotationX;
    const bool outY = ty < m_minRotationY || ty > m_maxRotationY;
    tx = std::clamp(tx, m_minRotationX, m_maxRotationX);
    ty = std::clamp(ty, m_minRotationY, m_maxRotationY);
    if (outX || outY) {
        // Chasing a target it cannot reach: turn as slowly as an empty turret.
        speed = dt;
        follow = Mathf::Clamp01(16.0f * dt);
    }

    const float dX = Wrap(tx - Wrap(m_angleX));
    const float dY = Wrap(ty - Wrap(m_angleY));

    float strength = 0.0f;
    if (seated) {
        m_aimNoise -= Mathf::Clamp01(20.0f * dt) * m_aimNoise;
        if (m_aimNoise < 0.1f) m_aimNoise = 0.0f;
        m_aimNoise = Mathf::Clamp01(1.0f - s) * std::min((std::fabs(dX) + std::fabs(dY)) / 15.0f, 1.0f) + m_aimNoise;
        strength = m_aimNoise;
        m_aimNoiseT += dt;
    }

    m_angleX += AxisTurn(dX, speed, follow);
    m_angleY += AxisTurn(dY, speed, follow);

    const float w = m_step.m_weaponAimMultiplier;
    // Noise of no strength adds a zero, which leaves every angle as it was but a negative zero
    // (which it may turn positive): the noise is sampled only where it can show. Most turrets aim
    // without any.
    const bool silent = strength == 0.0f && std::isfinite(dt) && std::isfinite(w);
    const auto negativeZero = [](float angle) { return angle == 0.0f && std::signbit(angle); };
    if (!silent || negativeZero(m_angleX))
        m_angleX += (2.0f * engine::PerlinNoise(m_aimNoiseT, 20.0f) - 1.0f) * 10.0f * strength * dt * w;
    if (!silent || negativeZero(m_angleY))
        m_angleY += (2.0f * engine::PerlinNoise(m_aimNoiseT, 0.0f) - 1.0f) * 10.0f * strength * dt * w;

    if (m_step.m_focusRunning && !outX && !outY) {
        m_angleX = tx;
        m_angleY = ty;
    }

    m_angleX = std::clamp(Wrap(m_angleX), m_minRotationX, m_maxRotationX);
    m_angleY = std::clamp(Wrap(m_angleY), m_minRotationY, m_maxRotationY);
}

bool TurretAim::CheckNoFireZone() const {
    const bool inside = InRange(m_angleX, m_noFireMinX, m_noFireMaxX) && InRange(m_angleY, m_noFireMinY, m_noFireMaxY);
    return !inside;
}

bool TurretAim::IsAngleOutOfRange(float angleX, float angleY) const {
    const float x = Wrap(angleX);
    const float y = Wrap(angleY);
    return x < m_minRotationX || x > m_maxRotationX || y < m_minRotationY || y > m_maxRotationY;
}

void TurretAim::MoveToNearestAimable(float angleX, float angleY, float& angleXOut, float& angleYOut) const {
    // Wrapped after the absolute value, as the turret always did; it can come out negative.
    const auto dist = [](float a, float edge) { return Wrap(std::fabs(a - edge)); };
    const float toMaxY = dist(angleY, m_noFireMaxY), toMinY = dist(angleY, m_noFireMinY);
    const float toMaxX = dist(angleX, m_noFireMaxX), toMinX = dist(angleX, m_noFireMinX);
    angleXOut = angleX;
    angleYOut = angleY;
    if (std::fabs(std::min(toMaxY, toMinY)) < std::fabs(std::min(toMaxX, toMinX))) {
        angleYOut = std::fabs(toMaxY) < std::fabs(toMinY) ? m_noFireMaxY : m_noFireMinY;
    } else {
        angleXOut = std::fabs(toMaxX) < std::fabs(toMinX) ? m_noFireMaxX : m_noFireMinX;
    }
    // Two degrees past the edge, so the turret comes out clear of the zone.
    if (angleXOut != angleX) angleXOut += (angleXOut - angleX >= 0.0f) ? 2.0f : -2.0f;
    if (angleYOut != angleY) angleYOut += (angleYOut - angleY >= 0.0f) ? 2.0f : -2.0f;
}
