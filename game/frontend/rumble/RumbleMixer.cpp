/*
 * Keeps a list of shared rumble records and turns it into one smoothed vector per fixed step.
 * FixedUpdate picks the listening position and calls Step, which drops finished records, adds up
 * Contribution for the rest and passes the total to MixSum. Records enter through RegisterRumbler,
 * and leave through DeregisterRumbler, or enter through RegisterAutoRemove, and leave by
 * themselves for a spare pool. Contribution moves a record's clock, so it must run once per record
 * and step.
 */
#include "game/frontend/rumble/RumbleMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/SharedRandom.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/interface/input/ControllerRumble.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(RumbleMixer);

RumbleMixer::ActiveRumble::ActiveRumble()
    : m_seedX(engine::SharedRandom::Range(0.0f, 10000.0f)),
      m_seedY(engine::SharedRandom::Range(0.0f, 10000.0f)),
      m_seedZ(engine::SharedRandom::Range(0.0f, 10000.0f)) {}

void RumbleMixer::OnEnable() {
    RumbleRequests::Provide(this);
    // Made here, at load, so that a system blowing up takes no memory.
    if (m_spareOneShots.capacity() < c_spareOneShots) {
        // The test is on capacity, not size: capacity stays up while spares are out in use, so
        // enabling again makes no second batch.
        m_spareOneShots.reserve(c_spareOneShots);
        while (m_spareOneShots.size() < c_spareOneShots)
            m_spareOneShots.push_back(std::make_shared<ActiveRumble>(ActiveRumble::Unseeded{}));
        m_currentRumbles.reserve(m_currentRumbles.size() + c_spareOneShots);
        // In the worst step every current rumble ends at once, so the removal list gets the same
        // room.
        m_toRemove.reserve(m_currentRumbles.capacity());
    }
}

void RumbleMixer::OnDisable() { RumbleRequests::Withdraw(this); }

void RumbleMixer::RegisterRumbler(const std::shared_ptr<ActiveRumble>& ar) {
    // A record listed twice would age and shake double in each step, so a repeat is ignored, as is
    // null.
    if (ar && std::find(m_currentRumbles.begin(), m_currentRumbles.end(), ar) == m_currentRumbles.end())
        m_currentRumbles.push_back(ar);
}

void RumbleMixer::DeregisterRumbler(const std::shared_ptr<ActiveRumble>& ar) { std::erase(m_currentRumbles, ar); }

void RumbleMixer::RegisterAutoRemove(engine::Transform* pos, float maxDist, float freq, float amp, float fadeTime) {
    std::shared_ptr<ActiveRumble> ar;
    if (m_spareOneShots.empty()) {
        ar = std::make_shared<ActiveRumble>();
    } else {
        // The share is moved out before its emptied slot is popped, so the record's storage is
        // reused.
        ar = std::move(m_spareOneShots.back());
        m_spareOneShots.pop_back();
        *ar = ActiveRumble();  // as new, with seeds of its own
    }
    // The minimum distance stays zero, so a one-shot weakens from its centre outwards: with
    // maxDist 30 it has half its strength at 15. A fade time of zero gives it a single step at
    // full strength, since its clock is past zero at the next check.
    ar->m_transform = pos;
    ar->m_maxDistance = maxDist;
    ar->m_frequency = freq;
    ar->m_amplitude = amp;
    ar->m_fadeTime = fadeTime;
    ar->m_autoRemove = true;
    m_currentRumbles.push_back(std::move(ar));
}

// Leaves `out` untouched when it returns false.
bool RumbleMixer::ReferencePoint(engine::Vector3& out) const {
    if (engine::Transform* listener = m_listener.Get()) {
        out = listener->GetPosition();
        return true;
    }
    ContextControl* context = ContextControl::Instance();
    PlayerShipSource* spawner = context ? context->GetShipSpawner() : nullptr;
    ShipSystems* systems = spawner ? spawner->GetShipSystems() : nullptr;
    if (!systems) return false;
    out = systems->GetTransform().GetPosition();
    return true;
}

void RumbleMixer::FixedUpdate() {
    if (!m_running) return;
    engine::Vector3 reference;
    // With no ship to feel it nothing shakes, but rumbles still age and leave.
    const bool felt = ReferencePoint(reference);
    // Distances from here are infinite, which FadedAmplitude answers with zero after Contribution
    // has already moved the clock.
    if (!felt) reference = {std::numeric_limits<float>::infinity(), 0.0f, 0.0f};
    Step(reference, static_cast<float>(engine::Time::FixedDeltaTime()));
}

// A faded record without m_autoRemove stays listed until its owner deregisters it. A dead
// transform removes either kind, which is what lets Step use the pointer unchecked.
bool RumbleMixer::ShouldRemove(const ActiveRumble& ar) {
    return (ar.m_autoRemove && ar.m_t > ar.m_fadeTime) || !ar.m_transform.IsAlive();
}

void RumbleMixer::Step(const engine::Vector3& reference, float seconds) {
    engine::Vector3 sum;
    m_toRemove.clear();
    for (const auto& ar : m_currentRumbles) {
        if (ShouldRemove(*ar)) {
            // Erasing here would invalidate the loop's iterators, so removal waits until the loop
            // is over.
            m_toRemove.push_back(ar);
            continue;
        }
        const float d = engine::Vector3::Distance(reference, ar->m_transform.Get()->GetPosition());
        sum += Contribution(*ar, d, seconds);
    }
    for (auto& ar : m_toRemove) {
        // The erase must come before the count is read: until then the main list holds a share
        // too, and the count is at least 2.
        std::erase(m_currentRumbles, ar);
        // A one-shot only this list still holds is kept for the next one-shot.
        if (ar->m_autoRemove && ar.use_count() == 1) m_spareOneShots.push_back(std::move(ar));
    }
    m_toRemove.clear();
    MixSum(sum);
}

void RumbleMixer::MixSum(engine::Vector3 sum) {
    const float length = sum.Magnitude();
    // The shake feeds into its own next value, so a NaN let in once would never leave it.
    if (std::isnan(length)) {
        sum = {};
    } else if (length > c_maxShake) {
        // An infinite sum has no direction to keep: treated as broken too.
        sum = std::isfinite(length) ? sum * (c_maxShake / length) : engine::Vector3{};
    }
    // From rest, a sum capped to 100 gives 50, then 75 if repeated; with empty sums the shake
    // halves each step.
    m_currentRumble = (m_currentRumble + sum) * 0.5f;
    if (ControllerRumble* controller = ControllerRumble::Instance())
        controller->SetAmbientRumble(m_currentRumble.Magnitude());
}

float RumbleMixer::FadedAmplitude(const ActiveRumble& ar, float distance) {
    // Written as a negation so that a NaN distance also gives zero.
    if (!(distance < ar.m_maxDistance)) return 0.0f;
    float fade = 1.0f;
    if (ar.m_fadeTime > 0.0f) {
        // Halfway through its fade a rumble has a quarter of its strength: 8 becomes 2.
        const float left = 1.0f - engine::Mathf::Clamp01(ar.m_t / ar.m_fadeTime);
        fade = left * left;
    }
    const float span = ar.m_maxDistance - ar.m_minDistance;
    // With distances 10 and 30, a listener at 20 gets b = 0.5. Equal distances would divide by
    // zero, so they mean full strength up to the maximum.
    const float b = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((distance - ar.m_minDistance) / span);
    return ar.m_amplitude * fade * (1.0f - b);
}

engine::Vector3 RumbleMixer::Contribution(ActiveRumble& ar, float distance, float seconds) {
    ar.m_t += seconds;
    // Only an endless clock may wrap; wrapping a timed one would start its fade again.
    if (ar.m_fadeTime > 0.0f) {
        if (ar.m_t > ar.m_fadeTime) return {};
    } else if (ar.m_t > c_timeWrap) {
        ar.m_t -= c_timeWrap;
    }
    if (!ar.m_transform.IsAlive()) return {};
    const float amplitude = FadedAmplitude(ar, distance);
    if (amplitude == 0.0f) return {};
    const float at = ar.m_t * ar.m_frequency;
    // Two samples of 0..1 noise less 1 centre the wobble on rest.
    const auto axis = [&](float seed) {
        return amplitude * (engine::PerlinNoise(seed, at) + engine::PerlinNoise(seed + 3.0f, at) - 1.0f);
    };
    return {axis(ar.m_seedX), axis(ar.m_seedY), axis(ar.m_seedZ)};
}
