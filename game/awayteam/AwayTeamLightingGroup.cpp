/*
 * Advances a pulse clock and a blend clock each frame and turns them into colours for a room's
 * renderers and lit objects. Start collects the renderers of placed models and makes the first
 * write, and Update does nothing until that has happened. SetLighting only swaps the configuration
 * and zeroes both clocks, so its colours first show at the next step. The m_current colours are
 * both the last values written and the starting point of the next blended step. Renderers are
 * written directly, while lit objects receive the colours through SetColors and apply them
 * themselves.
 */
#include "game/awayteam/AwayTeamLightingGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/frame/content/ModelPlacement.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"

VX_REGISTER_COMPONENT(AwayTeamLightingGroup);

void AwayTeamLightingGroup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_extraObjects", m_extraObjects);
    engine::Field(v, "m_renderers", m_renderers);
    engine::Field(v, "m_meshPlacements", m_meshPlacements);
    engine::Field(v, "m_defaultLighting", m_defaultLighting);
    engine::Field(v, "m_currentEmissive", m_currentEmissive);
    engine::Field(v, "m_currentHighlight", m_currentHighlight);
    engine::Field(v, "m_currentShadow", m_currentShadow);
    engine::Field(v, "m_currentCharacterRim", m_currentCharacterRim);
}

void AwayTeamLightingGroup::Start() {
    // A configuration set before Start wins over the default, but the blend clock is put at 1, so
    // its colours apply at once.
    if (!m_currentConfig) m_currentConfig = m_defaultLighting;
    m_blendT = 1.0f;
    m_t = 0.0f;
    // Runs before the first step so that this write reaches the placed renderers too; dead handles
    // and placements that give no copy are skipped.
    for (const auto& h : m_meshPlacements) {
        ModelPlacement* placement = h.Get();
        engine::GameObject* copy = placement ? placement->Place() : nullptr;
        if (!copy) continue;
        std::vector<engine::Renderer*> renderers;
        copy->GetComponentsInChildren(renderers, true);
        for (engine::Renderer* r : renderers) m_renderers.emplace_back(r);
    }
    DropDestroyedObjects();
    m_started = true;
    Step(0.0f);
}

void AwayTeamLightingGroup::Update() {
    if (m_started) Step(static_cast<float>(engine::Time::DeltaTime()));
}

// Passing the current configuration again also restarts blend and pulse. With null, Step returns
// early and the last colours stay.
void AwayTeamLightingGroup::SetLighting(const ShipRoomLightingConfiguration* config) {
    m_blendT = 0.0f;
    m_t = 0.0f;
    m_currentConfig = config;
}

namespace {
engine::Color Towards(const engine::Color& from, const engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
// Exact on purpose of the write test in Step: even the smallest change in a channel counts as a
// change and is written.
bool Same(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

void AwayTeamLightingGroup::Step(float dt) {
    m_blendT += dt;
    m_t += dt;
    const ShipRoomLightingConfiguration* config = m_currentConfig;
    if (!config) return;
    // A triangle wave 0 -> p -> 0 over 2p, shaped by the curve; a pulse of 0 sits at its start.
    const float p = config->pulseRate;
    float x = 0.0f;
    if (p > 0.0f) {
        const float period = 2.0f * p;
        // With p = 2 the period is 4: at m_t = 3, u is 3 and x is 1; at m_t = 5, u wraps to 1 and
        // x is 1 again. The clamp keeps rounding in the wrap from taking u outside the period.
        const float u = std::clamp(m_t - period * std::floor(m_t / period), 0.0f, period);
        x = p - std::fabs(u - p);
    }
    const float v = config->m_curve.Evaluate(x);
    engine::Color emissive = config->emissive.Evaluate(v);
    engine::Color highlight = config->highlights.Evaluate(v);
    engine::Color shadow = config->shadow.Evaluate(v);
    // The rim is not blended, and it is updated even in steps that return below without a write.
    m_currentCharacterRim = config->characterRim.Evaluate(v);
    if (m_blendT >= 1.0f) {
        m_blendT = 1.0f;
    } else {
        const float t = std::clamp(m_blendT, 0.0f, 1.0f);
        // Each step starts from the last written colours, so steps compound: at m_blendT 0.5 and
        // then 0.75, a steady target has 0.5 * 0.25 = 0.125 of the gap left.
        emissive = Towards(m_currentEmissive, emissive, t);
        highlight = Towards(m_currentHighlight, highlight, t);
        shadow = Towards(m_currentShadow, shadow, t);
    }
    // The first step writes even unchanged colours: the renderers carry none yet.
    if (m_writeCount > 0 && Same(emissive, m_currentEmissive) && Same(shadow, m_currentShadow) &&
        Same(highlight, m_currentHighlight))
        return;
    m_currentEmissive = emissive;
    m_currentShadow = shadow;
    m_currentHighlight = highlight;
    ++m_writeCount;
    m_materialPropertyBlock.SetColor(c_emissionProperty, emissive);
    m_materialPropertyBlock.SetColor(c_shadowProperty, shadow);
    m_materialPropertyBlock.SetColor(c_highlightProperty, highlight);
    // Merged, so a flash's addition on the same renderers stays.
    for (const auto& h : m_renderers)
        if (engine::Renderer* r = h.Get()) r->MergePropertyBlock(m_materialPropertyBlock);
    // Dead objects are dropped only in steps that write. Dead renderers stay in their list and are
    // passed over.
    DropDestroyedObjects();
    for (const auto& h : m_extraObjects)
        if (AwayTeamLightingObject* o = h.Get()) o->SetColors(emissive, highlight, shadow);
}

void AwayTeamLightingGroup::DropDestroyedObjects() {
    std::erase_if(m_extraObjects, [](const auto& h) { return !h.Get(); });
}

// Gives the object no colours yet: it waits for the next write, which under steady lighting may be
// long after. AddRenderer works the same way.
void AwayTeamLightingGroup::AddObject(AwayTeamLightingObject* object) { m_extraObjects.emplace_back(object); }

void AwayTeamLightingGroup::AddRenderer(engine::Renderer* renderer) { m_renderers.emplace_back(renderer); }

// Placements, current colours and the write count are kept, so a refilled group does not count as
// unwritten.
void AwayTeamLightingGroup::Clear() {
    m_extraObjects.clear();
    m_renderers.clear();
}

bool AwayTeamLightingGroup::ContainsRenderer(const engine::Renderer* renderer) const {
    return std::any_of(m_renderers.begin(), m_renderers.end(), [&](const auto& h) { return h.Get() == renderer; });
}

bool AwayTeamLightingGroup::ContainsExtraObject(const AwayTeamLightingObject* object) const {
    return std::any_of(m_extraObjects.begin(), m_extraObjects.end(), [&](const auto& h) { return h.Get() == object; });
}

// Hands over the stored colours directly, since Step skips its write while they do not change.
void AwayTeamLightingGroup::AddObjectRuntime(AwayTeamLightingObject* object) {
    if (!object) return;
    m_extraObjects.emplace_back(object);
    object->SetColors(m_currentEmissive, m_currentHighlight, m_currentShadow);
}
