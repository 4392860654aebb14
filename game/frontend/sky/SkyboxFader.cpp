#include "game/frontend/sky/SkyboxFader.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SkyboxFader);

namespace {
bool Same(const std::weak_ptr<SkyboxFader::SkyboxFaderCurrent>& held,
          const std::shared_ptr<SkyboxFader::SkyboxFaderCurrent>& record) {
    return !held.owner_before(record) && !record.owner_before(held);
}
}  // namespace

void SkyboxFader::RegisterFader(const std::shared_ptr<SkyboxFaderCurrent>& fader) {
    if (!fader) return;
    for (const auto& held : m_currentSkyboxFaders)
        if (Same(held, fader)) return;
    m_currentSkyboxFaders.emplace_back(fader);
}

void SkyboxFader::RemoveFader(const std::shared_ptr<SkyboxFaderCurrent>& fader) {
    std::erase_if(m_currentSkyboxFaders, [&](const auto& held) { return held.expired() || Same(held, fader); });
}

size_t SkyboxFader::GetFaderCount() const {
    return static_cast<size_t>(std::count_if(m_currentSkyboxFaders.begin(), m_currentSkyboxFaders.end(),
                                             [](const auto& held) { return !held.expired(); }));
}

SkyboxFader::Mix SkyboxFader::MixFaders(const engine::Color& areaFogColor) {
    std::erase_if(m_currentSkyboxFaders, [](const auto& held) { return held.expired(); });
    Mix mix;
    mix.m_fogColor = areaFogColor;
    for (const auto& held : m_currentSkyboxFaders) {
        const std::shared_ptr<SkyboxFaderCurrent> record = held.lock();
        const float t = std::clamp(record->m_fogColorLerp, 0.0f, 1.0f);
        const engine::Color& to = record->m_fogColorLerpTo;
        mix.m_tint = {mix.m_tint.r + record->m_colorTarget.r, mix.m_tint.g + record->m_colorTarget.g,
                      mix.m_tint.b + record->m_colorTarget.b, mix.m_tint.a + record->m_colorTarget.a};
        engine::Color& fog = mix.m_fogColor;
        fog = {fog.r + (to.r - fog.r) * t, fog.g + (to.g - fog.g) * t, fog.b + (to.b - fog.b) * t,
               fog.a + (to.a - fog.a) * t};
        mix.m_fogDistanceFactor *= record->m_fogDistanceMultiplier;
    }
    return mix;
}
