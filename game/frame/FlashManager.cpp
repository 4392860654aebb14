#include "game/frame/FlashManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/frame/FlashManagerFlashSetting.h"

VX_REGISTER_COMPONENT(FlashManager);

void FlashManager::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_toFlash", m_toFlash); }

FlashManager::FlashPtr FlashManager::AddOrUpdateFlash(float duration, float frequency, float fade, int32_t levels,
                                                      float phase, const engine::Color& colour, FlashPtr existing) {
    FlashPtr flash = existing ? std::move(existing) : std::make_shared<ActiveFlash>();
    flash->m_duration = duration;
    flash->m_timeRemaining = duration;
    flash->m_frequency = frequency;
    flash->m_fade = fade;
    flash->m_levels = std::max(levels, 1);
    flash->m_phase = phase;
    flash->m_colour = colour;
    flash->m_fadeEffect = fade > 0.0f;
    flash->m_time = 0.0f;
    if (!IsActive(flash)) m_activeFlashes.push_back(flash);
    Apply();
    return flash;
}

FlashManager::FlashPtr FlashManager::AddOrUpdateFlash(const FlashManagerFlashSetting& setting, FlashPtr existing) {
    return AddOrUpdateFlash(setting.m_duration, setting.m_frequency, setting.m_fade, setting.m_levels, setting.m_phase,
                            setting.m_colour, std::move(existing));
}

void FlashManager::RemoveFlash(const FlashPtr& flash) {
    if (!flash) return;
    std::erase(m_activeFlashes, flash);
    Apply();
}

void FlashManager::FadeExistingFlash(const FlashPtr& flash, float duration, float fade) {
    if (!flash || flash->m_duration > 0.0f) return;
    flash->m_duration = duration;
    flash->m_timeRemaining = duration;
    flash->m_fade = fade;
    flash->m_fadeEffect = true;
}

bool FlashManager::IsActive(const FlashPtr& flash) const {
    return flash && std::find(m_activeFlashes.begin(), m_activeFlashes.end(), flash) != m_activeFlashes.end();
}

void FlashManager::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    for (const FlashPtr& flash : m_activeFlashes) {
        flash->m_time += dt;
        if (flash->m_duration > 0.0f) flash->m_timeRemaining -= dt;
    }
    std::erase_if(m_activeFlashes,
                  [](const FlashPtr& f) { return f->m_duration > 0.0f && f->m_timeRemaining <= 0.0f; });
    if (!m_activeFlashes.empty() || m_applied) Apply();
}

engine::Color FlashManager::GetFlashAddition() const {
    engine::Color sum{0, 0, 0, 0};
    for (const FlashPtr& f : m_activeFlashes) {
        float level = 1.0f;
        if (f->m_frequency > 0.0f) {
            const float wave =
                0.5f + 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * (f->m_frequency * f->m_time + f->m_phase));
            level = std::ceil(wave * static_cast<float>(f->m_levels)) / static_cast<float>(f->m_levels);
        }
        if (f->m_fadeEffect && f->m_duration > 0.0f)
            level *= std::clamp(f->m_timeRemaining / f->m_duration, 0.0f, 1.0f);
        sum.r += f->m_colour.r * level;
        sum.g += f->m_colour.g * level;
        sum.b += f->m_colour.b * level;
        sum.a += f->m_colour.a * level;
    }
    return sum;
}

void FlashManager::GetTargets(std::vector<engine::Renderer*>& out) {
    // Models placed at run time have no renderers a template could name: take what is below.
    if (m_toFlash.empty()) {
        std::vector<engine::Renderer*> found;
        GetGameObject().GetComponentsInChildren(found, true);
        for (engine::Renderer* renderer : found) m_toFlash.emplace_back(renderer);
    }
    for (const auto& handle : m_toFlash)
        if (engine::Renderer* renderer = handle.Get()) out.push_back(renderer);
}

void FlashManager::Apply() {
    const engine::Color addition = GetFlashAddition();
    std::vector<engine::Renderer*> targets;
    GetTargets(targets);
    const char* property = GetFlashProperty();
    for (engine::Renderer* renderer : targets) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        block.SetColor(property, addition);
        renderer->SetPropertyBlock(block);
    }
    m_applied = !m_activeFlashes.empty();
}
