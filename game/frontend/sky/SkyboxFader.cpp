/*
 * Mixes the registered records each tick and writes to the scene and the tint material only what
 * differs from the last write. Registration order matters for the fog colour, since each record
 * blends from the result of the one before; tints are added and distance factors multiplied. The
 * fader ticks only if it had a scene in OnEnable.
 */
#include "game/frontend/sky/SkyboxFader.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frontend/sky/SkyboxFaderScene.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(SkyboxFader);

namespace {
// Two pointers are the same record when neither orders before the other by owner. This also works
// on an expired weak_ptr, with no need to lock it.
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

// Being const, this only skips expired entries; they are dropped by the next MixFaders or
// RemoveFader.
size_t SkyboxFader::GetFaderCount() const {
    return static_cast<size_t>(std::count_if(m_currentSkyboxFaders.begin(), m_currentSkyboxFaders.end(),
                                             [](const auto& held) { return !held.expired(); }));
}

SkyboxFader::Mix SkyboxFader::MixFaders(const engine::Color& areaFogColor) {
    // Must come before the loop, which uses the result of lock() without a null check.
    std::erase_if(m_currentSkyboxFaders, [](const auto& held) { return held.expired(); });
    Mix mix;
    mix.m_fogColor = areaFogColor;
    for (const auto& held : m_currentSkyboxFaders) {
        const std::shared_ptr<SkyboxFaderCurrent> record = held.lock();
        const float t = std::clamp(record->m_fogColorLerp, 0.0f, 1.0f);
        const engine::Color& to = record->m_fogColorLerpTo;
        // The sum is not clamped, so a record with negative alpha can cancel another: 0.25 and
        // -0.25 give 0, which hides the tint.
        mix.m_tint = {mix.m_tint.r + record->m_colorTarget.r, mix.m_tint.g + record->m_colorTarget.g,
                      mix.m_tint.b + record->m_colorTarget.b, mix.m_tint.a + record->m_colorTarget.a};
        engine::Color& fog = mix.m_fogColor;
        fog = {fog.r + (to.r - fog.r) * t, fog.g + (to.g - fog.g) * t, fog.b + (to.b - fog.b) * t,
               fog.a + (to.a - fog.a) * t};
        mix.m_fogDistanceFactor *= record->m_fogDistanceMultiplier;
    }
    return mix;
}

void SkyboxFader::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fadeHierarchy", m_fadeHierarchy);
    engine::Field(v, "m_fadeRenderer", m_fadeRenderer);
}

void SkyboxFader::OnEnable() {
    if (m_scene) {
        UpdateList::RegisterUpdate(this);
        m_isRegistered = true;
    }
    if (engine::Renderer* renderer = m_fadeRenderer.Get()) m_fadeMaterial = renderer->GetMaterial();
    if (m_scene) {
        // Tick scales these kept values, not the scene's current ones, so factors do not pile up:
        // from an end of 200, factor 0.5 gives 100 and a later 0.2 gives 40, not 20.
        m_baseFogDistanceStart = m_scene->GetFogStartDistance();
        m_baseFogDistanceEnd = m_scene->GetFogEndDistance();
    }
}

void SkyboxFader::OnDisable() {
    if (!m_isRegistered) return;
    UpdateList::DeregisterUpdate(this);
    m_isRegistered = false;
}

void SkyboxFader::Tick() {
    engine::Color areaFog;
    if (!m_scene || !m_scene->GetAreaFogColor(areaFog)) return;
    const Mix mix = MixFaders(areaFog);
    // The flag forces the first write; without it, a first mix equal to the initial (0, 0, 0, 0)
    // would never reach the scene.
    if (!m_fogColorWritten || mix.m_fogColor != m_previousFogColor) {
        m_scene->SetFogColor(mix.m_fogColor);
        m_previousFogColor = mix.m_fogColor;
        m_fogColorWritten = true;
    }
    if (mix.m_tint != m_previousColor) {
        // While hidden, the material keeps its old colour. Showing the tint again means the alpha
        // has changed, so the new colour is written in the same step.
        const bool shown = mix.m_tint.a != 0.0f;
        if (SetActiveWrapper* hierarchy = m_fadeHierarchy.Get()) hierarchy->SetActiveFast(shown);
        if (shown && m_fadeMaterial) m_fadeMaterial->SetColor("_Color", mix.m_tint);
        m_previousColor = mix.m_tint;
    }
    if (mix.m_fogDistanceFactor != m_previousFogDistance) {
        m_scene->SetFogDistances(mix.m_fogDistanceFactor * m_baseFogDistanceStart,
                                 mix.m_fogDistanceFactor * m_baseFogDistanceEnd);
        m_previousFogDistance = mix.m_fogDistanceFactor;
    }
}
