/*
 * Keeps a list of shared flash records, ages them each tick and sums their colours into one value
 * for SetColor, which subclasses may override. AddOrUpdateFlash fills a record and Enlist puts it
 * on the list; Tick takes expired records off and keeps those without another holder as spares for
 * NewFlash. The UpdateList has the manager registered only between OnEnable and OnDisable, so its
 * flashes stand still while it is disabled.
 */
#include "game/frame/FlashManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/FlashManagerFlashSetting.h"

VX_REGISTER_COMPONENT(FlashManager);

namespace {
int32_t FlashAdditionId() {
    static const int32_t id = engine::Material::PropertyToID("_FlashAddition");
    return id;
}
}  // namespace

FlashManager::FlashManager() {
    m_flashes.reserve(4);
    m_cacheToRemove.reserve(4);
}

FlashManager::~FlashManager() = default;

void FlashManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_toFlash", m_toFlash);
    engine::Field(v, "m_useUnscaledTime", m_useUnscaledTime);
    engine::Field(v, "m_useInheritFlash", m_useInheritFlash);
    engine::Field(v, "m_inheritFlash", m_inheritFlash);
}

void FlashManager::Awake() { m_setUp = true; }

void FlashManager::OnEnable() { UpdateList::RegisterUpdate(this); }

void FlashManager::OnDisable() { UpdateList::DeregisterUpdate(this); }

FlashManager::FlashPtr FlashManager::NewFlash() {
    if (m_spareFlashes.empty()) return std::make_shared<ActiveFlash>();
    // The record is reset before reuse because each AddOrUpdateFlash overload sets only the fields
    // of its own kind and would leave the rest from the last user.
    FlashPtr flash = std::move(m_spareFlashes.back());
    m_spareFlashes.pop_back();
    *flash = ActiveFlash{};
    return flash;
}

void FlashManager::ReserveSpareRecords(size_t count) {
    // The count is a total, not an addition: with one spare already there, asking for 1 makes
    // none.
    m_spareFlashes.reserve(count);
    while (m_spareFlashes.size() < count) m_spareFlashes.push_back(std::make_shared<ActiveFlash>());
}

FlashManager::FlashPtr FlashManager::Enlist(FlashPtr flash) {
    // A refresh keeps the running phase; only a record new to the list starts from 0.
    if (IsActive(flash)) return flash;
    // Needs a non-null record, which both callers ensure through NewFlash.
    flash->m_t = 0.0f;
    m_flashes.push_back(flash);
    ++m_numFlashes;
    return flash;
}

FlashManager::FlashPtr FlashManager::AddOrUpdateFlash(const FlashManagerFlashSetting& setting, FlashPtr flashIn) {
    if (setting.m_useGradientAndCurve)
        return AddOrUpdateFlash(setting.m_curveTimeLength, setting.m_gradient, setting.m_animationCurve,
                                setting.m_duration, std::move(flashIn));
    return AddOrUpdateFlash(setting.m_duration, setting.m_flashFrequency, setting.m_fadeEffect, setting.m_levels,
                            setting.m_phaseAmt, setting.m_maxColor, std::move(flashIn));
}

FlashManager::FlashPtr FlashManager::AddOrUpdateFlash(float duration, float frequency, float fadeAmt, int32_t levels,
                                                      float phaseAmt, const engine::Color& col, FlashPtr flashIn) {
    // A record passed in is rewritten in place, so its owner's pointer stays good.
    FlashPtr flash = flashIn ? std::move(flashIn) : NewFlash();
    flash->m_duration = duration;
    flash->m_flashFrequency = frequency;
    flash->m_levels = levels;
    flash->m_maxColor = col;
    // A refresh restarts the life: a 2 s flash with 0.5 s left has 2 s again.
    flash->m_timeRemaining = duration;
    flash->m_fadeEffect = fadeAmt;
    flash->m_phaseAmt = phaseAmt;
    flash->m_useGradientAndCurve = false;
    if (frequency == 0.0f) flash->m_t = 0.0f;
    return Enlist(std::move(flash));
}

FlashManager::FlashPtr FlashManager::AddOrUpdateFlash(float gradientLength, const ColorGradient& gradient,
                                                      const engine::AnimationCurve& curve, float duration,
                                                      FlashPtr flashIn) {
    FlashPtr flash = flashIn ? std::move(flashIn) : NewFlash();
    flash->m_duration = duration;
    flash->m_gradientTime = gradientLength;
    flash->m_curve = curve;
    flash->m_gradient = gradient;
    flash->m_timeRemaining = duration;
    flash->m_useGradientAndCurve = true;
    // A timed gradient keeps full strength to its end; an endless one gets a fade only through
    // FadeExistingFlash.
    flash->m_fadeEffect = 0.0f;
    return Enlist(std::move(flash));
}

void FlashManager::RemoveFlash(const FlashPtr& flash) {
    if (!flash) return;
    const auto it = std::find(m_flashes.begin(), m_flashes.end(), flash);
    if (it == m_flashes.end()) return;
    m_flashes.erase(it);
    --m_numFlashes;
}

void FlashManager::FadeExistingFlash(const FlashPtr& flash, float duration, float fadeAmt) {
    // A fade already under way has a duration, so a second call doesn't restart it.
    if (!IsActive(flash) || flash->m_duration != 0.0f) return;
    flash->m_duration = duration;
    flash->m_timeRemaining = duration;
    flash->m_fadeEffect = fadeAmt;
}

bool FlashManager::IsActive(const FlashPtr& flash) const {
    return flash && std::find(m_flashes.begin(), m_flashes.end(), flash) != m_flashes.end();
}

void FlashManager::SetInheritFrom(FlashManager* manager) {
    m_inheritFlash = manager;
    m_useInheritFlash = manager != nullptr;
}

engine::MaterialPropertyBlock& FlashManager::GetMaterialPropertyBlock() {
    m_setUp = true;
    return m_propertyBlock;
}

void FlashManager::SetRenderers(std::vector<engine::Renderer*> renderers) {
    // An empty list makes ApplyBlock gather the child renderers again at the next write.
    m_toFlash.clear();
    for (engine::Renderer* renderer : renderers) m_toFlash.emplace_back(renderer);
}

std::vector<engine::Renderer*> FlashManager::GetRenderers() const {
    std::vector<engine::Renderer*> out;
    for (const auto& handle : m_toFlash)
        if (engine::Renderer* renderer = handle.Get()) out.push_back(renderer);
    return out;
}

void FlashManager::Tick() {
    const double dt = m_useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    Tick(static_cast<float>(dt));
}

void FlashManager::Tick(float deltaTime) {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    if (m_useInheritFlash)
        if (const FlashManager* inherited = m_inheritFlash.Get()) {
            // This is the colour of the other manager's latest tick; if that one ticks later in
            // the frame, its change shows here a frame late.
            r = inherited->m_currentR;
            g = inherited->m_currentG;
            b = inherited->m_currentB;
        }
    constexpr float c_twoPi = 2.0f * std::numbers::pi_v<float>;
    for (const FlashPtr& flash : m_flashes) {
        ActiveFlash& f = *flash;
        if (f.m_duration != 0.0f) {
            f.m_timeRemaining -= deltaTime;
            if (f.m_timeRemaining < 0.0f) {
                // Collected and removed after the loop, since erasing from m_flashes here would
                // invalidate the iteration.
                m_cacheToRemove.push_back(flash);
                continue;
            }
        }
        // p goes from 0 to 1 over the life: with 0.5 s left of 2 s it is 0.75, and a fade of 0.8
        // leaves 1 - 0.75 * 0.8 = 0.4. An endless flash has p at 1, so a fade set on it dims it by
        // a constant share.
        const float p = f.m_duration == 0.0f ? 1.0f : 1.0f - f.m_timeRemaining / f.m_duration;
        const float remaining = 1.0f - p * f.m_fadeEffect;
        if (f.m_useGradientAndCurve) {
            f.m_t += deltaTime;
            if (f.m_t > f.m_gradientTime) f.m_t -= f.m_gradientTime;
            // A gradient of no length sits at its start rather than dividing by zero.
            const float u = f.m_gradientTime > 0.0f ? f.m_t / f.m_gradientTime : 0.0f;
            // The floor wraps what the single subtraction above leaves after a long frame: 1.25
            // becomes 0.25, and exactly 1 becomes 0. The clamp keeps a curve that overshoots
            // within the gradient.
            const float at = std::clamp(f.m_curve.Evaluate(u - std::floor(u)), 0.0f, 1.0f);
            const engine::Color c = f.m_gradient.Evaluate(at);
            r += c.r * remaining;
            g += c.g * remaining;
            b += c.b * remaining;
        } else {
            f.m_t += c_twoPi * deltaTime;
            // The phase grows by 2 pi a second, so the frequency is in cycles per second: at 2,
            // the wave falls from 1 to 0 in 0.25 s.
            const float wave = std::cos(f.m_t * f.m_flashFrequency) * 0.5f + 0.5f;
            // No levels would divide by zero: such a pulse is read as unquantised.
            const float levels = f.m_levels > 0 ? static_cast<float>(f.m_levels) : 1.0f;
            // With 4 levels a wave of 0.6 gives 2.4, rounded to 2, so 0.5.
            const float q = f.m_levels > 0 ? std::nearbyint(wave * levels) / levels : wave;
            // With a phase share of 0.25 the pulse swings between 0.75 and 1 of the remaining
            // strength.
            const float intensity = remaining * (q * f.m_phaseAmt + (1.0f - f.m_phaseAmt));
            r += f.m_maxColor.r * intensity;
            g += f.m_maxColor.g * intensity;
            b += f.m_maxColor.b * intensity;
        }
    }
    if (!m_cacheToRemove.empty()) {
        for (FlashPtr& expired : m_cacheToRemove) {
            // Must come before the count below, because the reference in m_flashes would keep it
            // above 1.
            RemoveFlash(expired);
            // A record nobody else holds can serve the next flash asked for without allocating.
            if (expired.use_count() == 1) m_spareFlashes.push_back(std::move(expired));
        }
        m_cacheToRemove.clear();
    }
    // When the last flash expires the sum differs from the stored colour, so the base colour is
    // still written once.
    if (r == m_currentR && g == m_currentG && b == m_currentB && m_hasEverRun && !m_markPropertyBlockChanged) return;
    m_markPropertyBlockChanged = false;
    m_hasEverRun = true;
    m_currentR = r;
    m_currentG = g;
    m_currentB = b;
    m_currentColor = engine::Color(r, g, b, 1.0f);
    SetColor(m_currentColor);
}

void FlashManager::SetColor(const engine::Color& colour) {
    m_setUp = true;
    m_propertyBlock.SetColor(FlashAdditionId(), colour);
    ApplyBlock();
}

void FlashManager::ApplyBlock() {
    // Models placed at run time have no renderers a template could name: take what is below.
    if (m_toFlash.empty()) {
        // The find is kept, so renderers added later are not picked up; if none is found, the
        // search is repeated at the next write.
        std::vector<engine::Renderer*> found;
        GetGameObject().GetComponentsInChildren(found, true);
        for (engine::Renderer* renderer : found) m_toFlash.emplace_back(renderer);
    }
    // Merged into what a renderer holds, so properties others set on it (a room's colours) stay.
    for (const auto& handle : m_toFlash)
        if (engine::Renderer* renderer = handle.Get()) renderer->MergePropertyBlock(m_propertyBlock);
}
