/*
 * Turns a room's situation into colours and writes them to its renderers. Each Update chooses a
 * configuration, queues it if it is new, and then runs either one step of a blend or one steady
 * frame. SteadyFrame alone takes entries from the queue, so a blend under way is finished before
 * the next begins. Both kinds of frame leave their results in the m_current colours, and
 * WriteColours carries emission, highlight and shadow from there into the material blocks. The
 * character rim goes into no material here.
 */
#include "game/ship/rooms/ShipRoomLighting.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/FlashManager.h"
#include "game/frame/content/ModelPlacement.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

VX_REGISTER_COMPONENT(ShipRoomLighting);

namespace {

// The room's colour names, hashed once: as strings they would be built for every renderer every
// frame.
struct RoomColourIds {
    int32_t emission = engine::Material::PropertyToID("_EmissionColorPRD");
    int32_t highlight = engine::Material::PropertyToID("_HighlightColorPRD");
    int32_t shadow = engine::Material::PropertyToID("_ShadowColorPRD");
};

const RoomColourIds& ColourIds() {
    // A function-local static is built on the first call, so the hashing waits until then instead
    // of running during static initialisation.
    static const RoomColourIds ids;
    return ids;
}

}  // namespace

void ShipRoomLighting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_meshes", m_meshes);
    engine::Field(v, "m_meshPlacements", m_meshPlacements);
    engine::Field(v, "m_defaultLighting", m_defaultLighting);
    engine::Field(v, "m_shipRoomAtmosphere", m_shipRoomAtmosphere);
    engine::Field(v, "m_reactor", m_reactor);
    engine::Field(v, "m_relatedRoom", m_relatedRoom);
    engine::Field(v, "m_motionController", m_motionController);
    engine::Field(v, "m_standardAlert", m_standardAlert);
    engine::Field(v, "m_lowOxygenAlert", m_lowOxygenAlert);
    engine::Field(v, "m_lowOxygenFatalAlert", m_lowOxygenFatalAlert);
    engine::Field(v, "m_subCriticalWithLowOxygenAlert", m_subCriticalWithLowOxygenAlert);
    engine::Field(v, "m_subCriticalAlert", m_subCriticalAlert);
    engine::Field(v, "m_criticalAlert", m_criticalAlert);
    engine::Field(v, "m_stealthLighting", m_stealthLighting);
    engine::Field(v, "m_flashableObjects", m_flashableObjects);
    engine::Field(v, "m_isAwayTeamRoom", m_isAwayTeamRoom);
    // These three are what the getters answer until a blend or a pulse replaces them.
    // m_currentEmission is not visited and starts from its black default.
    engine::Field(v, "m_currentCharacterRim", m_currentCharacterRim);
    engine::Field(v, "m_currentHighlight", m_currentHighlight);
    engine::Field(v, "m_currentShadow", m_currentShadow);
}

void ShipRoomLighting::Awake() {
    if (!m_currentLighting) m_currentLighting = m_defaultLighting;
    // Room for one waiting entry per configuration the room can be asked for.
    m_transitions.reserve(8);
}

void ShipRoomLighting::SetLightingConfig(const ShipRoomLightingConfiguration* config) {
    if (config == m_currentLighting) return;
    // Update asks again every frame, so without this check a choice waiting behind a blend would
    // be queued once per frame. Only the last entry is compared, which lets alert, low, alert wait
    // together. While a configuration is being blended in, m_currentLighting already names it, so
    // it counts as shown.
    if (!m_transitions.empty() && m_transitions.back() == config) return;
    m_transitions.push_back(config);
}

// A room without an atmosphere counts as full of air and sealed.
const ShipRoomLightingConfiguration* ShipRoomLighting::ChooseLightingConfig() const {
    if (m_isAwayTeamRoom) return m_defaultLighting;
    const ShipRoomAtmosphere* air = m_shipRoomAtmosphere.Get();
    const float oxygen = air ? air->GetRoomOxygenNormalised() : 1.0f;
    const bool breached = air && air->IsBreached();
    const ShipReactor* reactor = m_reactor.Get();
    const ShipSystemHealthReactor* health = reactor ? reactor->GetHealthStatus() : nullptr;
    // The order of the tests is the priority: reactor trouble, then the alert, then the air, and
    // stealth only when all of those are well. A critical reactor ignores the air, while a
    // sub-critical one still splits on it.
    if (health) {
        if (health->GetCurrentState() == ShipSystemHealthReactor::CurrentState::SubCritical)
            return oxygen < 0.5f || breached ? m_subCriticalWithLowOxygenAlert : m_subCriticalAlert;
        if (health->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Critical) return m_criticalAlert;
    }
    if (const ShipRoomArea* room = m_relatedRoom.Get(); room && room->IsShowingAlert()) return m_standardAlert;
    // Exactly 0.9 still counts as full. In a sealed room 0.6 gives the low alert and 0.4 the fatal
    // one; a breach gives the fatal one even at 1.0.
    if (oxygen >= 0.9f && !breached) {
        const auto* flight = m_flightCast.Get(m_motionController);
        return flight && flight->IsStealthed() ? m_stealthLighting : m_defaultLighting;
    }
    return oxygen < 0.5f || breached ? m_lowOxygenFatalAlert : m_lowOxygenAlert;
}

// A steady configuration (pulse 0 or less) has no period; it sits at the curve's start.
float ShipRoomLighting::GetLerpTime() const {
    if (!m_currentLighting) return 0.0f;
    const float p = m_currentLighting->pulseRate;
    if (p <= 0.0f) return m_currentLighting->m_curve.Evaluate(0.0f);
    const float period = 2.0f * p;
    // Folds the clock into one period, then mirrors the second half. With p = 1 and m_t = 3.25, u
    // is 1.25 and the curve is read at 1 - 0.25 = 0.75. The curve's input therefore runs from 0 to
    // p, not from 0 to 1. The clamp keeps u in range if rounding pushes it slightly out.
    const float u = std::clamp(m_t - period * std::floor(m_t / period), 0.0f, period);
    return m_currentLighting->m_curve.Evaluate(p - std::fabs(u - p));
}

const std::vector<engine::Renderer*>& ShipRoomLighting::FlashedRenderers() {
    // The answer refers to the member list, so the next call overwrites it; finish with one result
    // before asking again.
    std::vector<engine::Renderer*>& out = m_flashedRenderers;
    out.clear();
    for (const auto& handle : m_flashableObjects) {
        const FlashManager* flash = handle.Get();
        if (!flash) continue;
        // An empty m_toFlash stands for the renderers found from the manager's own object
        // downwards.
        if (flash->m_toFlash.empty()) {
            flash->GetGameObject().GetComponentsInChildren(out, true);
        } else {
            for (const auto& r : flash->m_toFlash)
                if (engine::Renderer* renderer = r.Get()) out.push_back(renderer);
        }
    }
    return out;
}

void ShipRoomLighting::SetUp() {
    (void)ColourIds();  // named at set-up, not by the first colour written in play
    // Runs from the first Update, ahead of any colour write, and gives the live meshes the same
    // empty block to start from.
    m_materialPropertyBlock = {};
    m_meshesWithoutFlashableObjects.clear();
    for (const auto& handle : m_meshes)
        if (engine::Renderer* mesh = handle.Get()) {
            mesh->SetPropertyBlock(m_materialPropertyBlock);
            m_meshesWithoutFlashableObjects.push_back(handle);
        }
    // Flashing renderers leave the shared list even when m_meshes names them; handing them the
    // shared block on each write would lose their flash.
    const std::vector<engine::Renderer*>& flashed = FlashedRenderers();
    std::erase_if(m_meshesWithoutFlashableObjects, [&](const auto& handle) {
        return std::find(flashed.begin(), flashed.end(), handle.Get()) != flashed.end();
    });
    m_placedMeshes.clear();
    for (const auto& handle : m_meshPlacements) {
        ModelPlacement* placement = handle.Get();
        engine::GameObject* copy = placement ? placement->Place() : nullptr;
        if (!copy) continue;
        std::vector<engine::Renderer*> renderers;
        copy->GetComponentsInChildren(renderers, true);
        for (engine::Renderer* renderer : renderers) {
            // Held as handles, so a renderer destroyed later is skipped when colours are written.
            m_placedMeshes.emplace_back(renderer);
        }
    }
    m_isSetUp = true;
}

// Flashing renderers keep their own blocks (the flash writes into them too), so the room's colours
// are written into each of those as well as into the block the other meshes share. They are written
// in place: copying a block out and back would free and remake map entries whenever the renderers'
// blocks differ in size.
void ShipRoomLighting::WriteColours(bool emission, bool highlight, bool shadow) {
    const int32_t emissionId = ColourIds().emission;
    const int32_t highlightId = ColourIds().highlight;
    const int32_t shadowId = ColourIds().shadow;
    // One selection of colours serves two kinds of target, the shared block and a renderer's own
    // block. A colour left out keeps the value written earlier.
    auto write = [&](auto&& set) {
        if (emission) set(emissionId, m_currentEmission);
        if (highlight) set(highlightId, m_currentHighlight);
        if (shadow) set(shadowId, m_currentShadow);
    };
    write([this](int32_t id, const engine::Color& colour) { m_materialPropertyBlock.SetColor(id, colour); });
    for (engine::Renderer* renderer : FlashedRenderers())
        write([renderer](int32_t id, const engine::Color& colour) { renderer->SetPropertyBlockColor(id, colour); });
    // Has to follow the update of the shared block above, so that the meshes get this frame's
    // colours.
    for (const auto& handle : m_meshesWithoutFlashableObjects)
        if (engine::Renderer* mesh = handle.Get()) mesh->SetPropertyBlock(m_materialPropertyBlock);
    // Placed meshes take no emission, so a change of emission alone ends here.
    if (!highlight && !shadow) return;
    for (const auto& handle : m_placedMeshes) {
        engine::Renderer* renderer = handle.Get();
        if (!renderer) continue;
        if (highlight) renderer->SetPropertyBlockColor(highlightId, m_currentHighlight);
        if (shadow) renderer->SetPropertyBlockColor(shadowId, m_currentShadow);
    }
}

void ShipRoomLighting::Update() {
    // A choice the scene left unauthored keeps the light shown.
    if (const ShipRoomLightingConfiguration* chosen = ChooseLightingConfig()) SetLightingConfig(chosen);
    if (!m_isSetUp) SetUp();
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // With frames of 0.125 s a blend draws d = 0, 1/4, 1/2 and 3/4. The next frame brings
    // m_blendTime to 0.5 and falls through to SteadyFrame, where a waiting configuration can start
    // its own blend without losing a frame.
    if (m_blending) {
        m_blendTime += dt;
        if (m_blendTime < s_transitionRate) {
            BlendFrame();
            return;
        }
        m_blending = false;
    } else if (m_steadyWaiting) {
        // Only a frame that follows a steady one advances the pulse, so the clock stands still
        // during a blend and resumes from the same phase.
        m_t += dt;
    }
    m_steadyWaiting = false;
    SteadyFrame();
}

void ShipRoomLighting::SteadyFrame() {
    for (;;) {
        // Read before m_currentLighting changes, because t is the outgoing configuration's pulse
        // position. Every further pass has taken an entry off the queue, so the loop ends.
        const float t = GetLerpTime();
        if (!m_transitions.empty()) {
            const ShipRoomLightingConfiguration* next = m_transitions.front();
            m_transitions.erase(m_transitions.begin());
            // With nothing shown there is nothing to blend from, so the entry is adopted at once
            // and the queue is looked at again.
            if (!m_currentLighting) {
                m_currentLighting = next;
                continue;
            }
            // The blend starts from the outgoing ramps at t, not from the m_current colours.
            m_startEmission = m_currentLighting->emissive.Evaluate(t);
            m_startRim = m_currentLighting->characterRim.Evaluate(t);
            m_startHighlight = m_currentLighting->highlights.Evaluate(t);
            m_startShadow = m_currentLighting->shadow.Evaluate(t);
            m_currentLighting = next;
            if (!next) continue;  // a choice left unauthored: show nothing new
            // The incoming ramps are held at this position for the whole blend, as m_t does not
            // move meanwhile.
            m_blendLerpTime = t;
            m_blendTime = 0.0f;
            m_blending = true;
            BlendFrame();
            return;
        }
        // A steady configuration writes nothing here and keeps the colours of the last blend step.
        if (m_currentLighting && m_currentLighting->pulseRate > 0.0f) {
            const engine::Color emission = m_currentLighting->emissive.Evaluate(t);
            const engine::Color highlight = m_currentLighting->highlights.Evaluate(t);
            const engine::Color shadow = m_currentLighting->shadow.Evaluate(t);
            // Compared before the members are overwritten, so that only the colours that changed
            // are written to the materials.
            const bool e = emission != m_currentEmission, h = highlight != m_currentHighlight,
                       s = shadow != m_currentShadow;
            m_currentEmission = emission;
            m_currentHighlight = highlight;
            m_currentShadow = shadow;
            if (e || h || s) WriteColours(e, h, s);
            m_currentCharacterRim = m_currentLighting->characterRim.Evaluate(t);
        }
        m_steadyWaiting = true;
        return;
    }
}

// Needs a current configuration, which SteadyFrame ensures by starting a blend only after its null
// check. At m_blendTime = 0.125, d is 0.25 and a channel going from 1 to 0 stands at 0.75.
void ShipRoomLighting::BlendFrame() {
    const float d = std::clamp(m_blendTime / s_transitionRate, 0.0f, 1.0f);
    const float t = m_blendLerpTime;
    auto lerp = [d](const engine::Color& a, const engine::Color& b) { return a + (b - a) * d; };
    m_currentEmission = lerp(m_startEmission, m_currentLighting->emissive.Evaluate(t));
    m_currentCharacterRim = lerp(m_startRim, m_currentLighting->characterRim.Evaluate(t));
    m_currentHighlight = lerp(m_startHighlight, m_currentLighting->highlights.Evaluate(t));
    m_currentShadow = lerp(m_startShadow, m_currentLighting->shadow.Evaluate(t));
    WriteColours(true, true, true);
}
