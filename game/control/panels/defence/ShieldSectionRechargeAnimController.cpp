/*
 * Replays a sprite animation each time a loop on the shared clock wraps. SetPlaying stores the
 * loop length and the playing flag; Update passes the frame time to Tick, which reads the clock
 * from ShieldSectionStatusColours and restarts the animator at a boundary. Sections with equal
 * loop lengths therefore restart on the same frame.
 */
#include "game/control/panels/defence/ShieldSectionRechargeAnimController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/SpriteFramePlayer.h"
#include "game/control/panels/defence/ShieldSectionStatusColours.h"

VX_REGISTER_COMPONENT(ShieldSectionRechargeAnimController);

void ShieldSectionRechargeAnimController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_spriteAnimator", m_spriteAnimator);
    engine::Field(v, "m_minLoopTime", m_minLoopTime);
    engine::Field(v, "m_maxLoopTime", m_maxLoopTime);
    engine::Field(v, "m_shieldSectionStatusColours", m_shieldSectionStatusColours);
}

float ShieldSectionRechargeAnimController::LoopTime(float minLoopTime, float maxLoopTime, float rateNormalised) {
    // A rate that is not finite counts as 0 and gives the longest loop.
    const float rate = std::isfinite(rateNormalised) ? std::clamp(rateNormalised, 0.0f, 1.0f) : 0.0f;
    return maxLoopTime + rate * (minLoopTime - maxLoopTime);
}

bool ShieldSectionRechargeAnimController::CrossedLoopBoundary(float timer, float dt, float loop) {
    // A loop of no length would restart every frame; it never restarts instead.
    if (!(loop > 0.0f)) return false;
    // Floor keeps the phase positive below zero: with a 0.5 s loop, -0.125 becomes 0.375, so a
    // clock at 0 counts as a crossing and the animation starts at once.
    const auto phase = [loop](float t) { return t - std::floor(t / loop) * loop; };
    return phase(timer) < phase(timer - dt);
}

void ShieldSectionRechargeAnimController::SetPlaying(bool isPlaying, float shieldRechargeRateNormalised) {
    // Despite its name this holds the loop length in seconds, not a rate.
    m_currentRate = LoopTime(m_minLoopTime, m_maxLoopTime, shieldRechargeRateNormalised);
    m_playing = isPlaying;
}

void ShieldSectionRechargeAnimController::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

bool ShieldSectionRechargeAnimController::Tick(float dt) {
    ShieldSectionStatusColours* colours = m_shieldSectionStatusColours.Get();
    // Leave before touching the clock: reading it marks it as in use and would keep it from
    // resetting.
    if (!m_playing || !colours) return false;
    if (!CrossedLoopBoundary(colours->GetAnimSyncTimer(), dt, m_currentRate)) return false;
    if (engine::SpriteFramePlayer* animator = m_spriteAnimator.Get()) {
        animator->Stop();
        animator->ResetToFirstFrame();
        animator->Play(30.0f);
    }
    return true;
}
