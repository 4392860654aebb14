// A shield section's recharge animation: a sprite animation that restarts at each boundary of a
// loop whose length shortens as the recharge speeds up. The loop is timed on the shared clock, so
// every recharging section restarts on the same frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ShieldSectionStatusColours;
namespace engine {
class SpriteFramePlayer;
}

class ShieldSectionRechargeAnimController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // One frame while playing; true when a loop boundary was crossed (the animation restarted).
    bool Tick(float dt);

    void SetPlaying(bool isPlaying, float shieldRechargeRateNormalised);
    bool IsPlaying() const { return m_playing; }
    float GetCurrentRate() const { return m_currentRate; }
    // The loop length for a normalised rate: the longest at 0, the shortest at 1.
    static float LoopTime(float minLoopTime, float maxLoopTime, float rateNormalised);
    // Whether going from `timer - dt` to `timer` crossed a boundary of a loop of `loop` seconds.
    static bool CrossedLoopBoundary(float timer, float dt, float loop);

    engine::Handle<engine::SpriteFramePlayer> m_spriteAnimator;
    float m_minLoopTime = 0.5f;
    float m_maxLoopTime = 2.0f;
    engine::Handle<ShieldSectionStatusColours> m_shieldSectionStatusColours;
    bool m_playing = false;
    float m_currentRate = 2.0f;
};
