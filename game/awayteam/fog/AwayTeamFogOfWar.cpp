/*
 * Moves one alpha per region towards 0 (clear) or 1 (opaque) each frame and shows it through the
 * renderer. Connectors add themselves through RegisterConnector; Update then asks them, the linked
 * regions and the manager whether the fog should lift. Regions judge one another by
 * IsFogOfWarActive, which reads the wish and the map reveal but not the alpha. The walker object
 * is switched on at full opacity and off during a fade or when clear, and its script is told the
 * state of the doorways by list index.
 */
#include "game/awayteam/fog/AwayTeamFogOfWar.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamWalkColliderFogged.h"
#include "game/awayteam/fog/AwayTeamFogOfWarConnector.h"
#include "game/frame/content/ModelPlacement.h"

VX_REGISTER_COMPONENT(AwayTeamFogOfWar);

AwayTeamFogOfWar::AwayTeamFogOfWar() = default;
AwayTeamFogOfWar::~AwayTeamFogOfWar() = default;

void AwayTeamFogOfWar::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_fadeSpeed", m_fadeSpeed);
    engine::Field(v, "m_fogWalker", m_fogWalker);
    engine::Field(v, "m_manualFogOfWarLinks", m_manualFogOfWarLinks);
    engine::Field(v, "m_fogWalkerScript", m_fogWalkerScript);
}

// Level files place the overlay as a model, whose renderer exists only once placed: without a
// named renderer the region takes the first of its placed overlay.
void AwayTeamFogOfWar::Awake() {
    AwayTeamManager::Instance();  // found once, so the per-frame reads need no search
    if (!m_renderer) {
        std::vector<ModelPlacement*> placements;
        GetGameObject().GetComponentsInChildren(placements, true);
        for (ModelPlacement* p : placements) p->Place();
        m_renderer = GetGameObject().GetComponentInChildren<engine::Renderer>(true);
    }
    engine::Renderer* renderer = m_renderer.Get();
    if (!renderer) return;
    renderer->SetEnabled(true);
    m_fullAlphaMaterial = renderer->GetSharedMaterial();
    // With no shared material on the renderer a blank one is made, so the fade has a material to
    // tint as soon as a renderer is found.
    m_animateMaterial =
        m_fullAlphaMaterial ? m_fullAlphaMaterial->CreateInstance() : std::make_unique<engine::Material>();
    // The flag starts from the object's real state, because SetFogWalkerActive skips calls that
    // match the flag.
    if (const engine::GameObject* walker = m_fogWalker.Get()) m_isFogWalkerActive = walker->GetActiveSelf();
}

void AwayTeamFogOfWar::RegisterConnector(AwayTeamFogOfWarConnector* connector, engine::Transform* walkPoint) {
    // Update addresses the walker's connectors by their index in this list, so both lists must
    // grow in the same order. Entries are not removed: a dead handle keeps its slot and the later
    // indexes stay right.
    m_connectors.emplace_back(connector);
    if (AwayTeamWalkColliderFogged* walker = m_fogWalkerScript.Get()) walker->AddConnector(connector, walkPoint);
}

// A room cleared through a doorway still answers true here, so it does not pass the reveal on.
// With both doors open and only the first of three rooms occupied, the second clears and the third
// stays fogged.
bool AwayTeamFogOfWar::IsFogOfWarActive() const {
    const AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
    return m_shouldBeVisible && !(manager && manager->IsMapRevealed());
}

bool AwayTeamFogOfWar::IsRendererVisible() const {
    const engine::Renderer* renderer = m_renderer.Get();
    return renderer && renderer->IsEnabled();
}

void AwayTeamFogOfWar::Update() {
    // Unscaled time keeps the fade rate the same in slow motion, but it runs on during a pause, so
    // a time scale of exactly 0 has to give a zero step.
    const float dt = engine::Time::TimeScale() == 0.0 ? 0.0f : static_cast<float>(engine::Time::UnscaledDeltaTime());
    AwayTeamWalkColliderFogged* walker = m_fogWalkerScript.Get();
    bool revealed = false;
    for (size_t i = 0; i < m_connectors.size(); ++i) {
        AwayTeamFogOfWarConnector* connector = m_connectors[i].Get();
        if (!connector) continue;
        revealed = connector->IsFogOfWarRevealed() || revealed;
        // A doorway counts as active when at least one side was clearing and its route is not
        // blocked. A region that updated earlier in this frame already shows its new status, the
        // others still that of the frame before.
        if (walker)
            walker->SetConnectorActiveOnOneSide(static_cast<int>(i),
                                                !connector->GetLastFogOfWarRevealStatus() && !connector->IsBlocked());
    }
    if (walker) walker->SetAllConnectorsSet();
    for (const auto& link : m_manualFogOfWarLinks)
        if (const AwayTeamFogOfWar* other = link.Get(); other && !other->IsFogOfWarActive()) revealed = true;
    const AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
    if (revealed || !m_shouldBeVisible || (manager && manager->IsMapRevealed())) {
        if (walker) walker->SetCanAllowHoverOrClick(true);
        if (m_lastVisibilityStatus) DebugLogWrapper::Log("[AWAY TEAM] Fog lifts from " + GetGameObject().GetName());
        m_lastVisibilityStatus = false;
        // At the default speed of 2 and 30 frames a second a step is 1/15, so a full fade takes
        // about 15 frames. The step may overshoot, hence the clamp below.
        if (m_alpha > 0.0f) m_alpha -= dt * m_fadeSpeed;
        SetFogWalkerActive(false);
        if (m_alpha <= 0.0f) {
            m_alpha = 0.0f;
            SetRendererEnabled(false);
            // Nothing is drawn any more, so the tint is not written; a returning fog writes it
            // again on its first partial frame.
            return;
        }
        SetRendererEnabled(true);
        SetAnimMaterial(true);
    } else {
        if (!m_lastVisibilityStatus) DebugLogWrapper::Log("[AWAY TEAM] Fog returns over " + GetGameObject().GetName());
        m_lastVisibilityStatus = true;
        if (m_alpha < 1.0f) m_alpha += dt * m_fadeSpeed;
        if (m_alpha >= 1.0f) {
            m_alpha = 1.0f;
            SetRendererEnabled(true);
            SetAnimMaterial(false);
            SetFogWalkerActive(true);
            return;
        }
        SetAnimMaterial(true);
        SetRendererEnabled(true);
        SetFogWalkerActive(false);
    }
    const engine::Color tint{0.0f, 0.0f, 0.0f, m_alpha};
    if (m_animateMaterial) m_animateMaterial->SetColor(c_tintProperty, tint);
    // A placed cover carries its tint in its property block, which would win over the material's.
    engine::Color placed;
    if (engine::Renderer* renderer = m_renderer.Get();
        renderer && renderer->GetPropertyBlock().TryGetColor(engine::Material::PropertyToID(c_tintProperty), placed)) {
        engine::MaterialPropertyBlock block;
        block.SetColor(c_tintProperty, tint);
        renderer->MergePropertyBlock(block);
    }
}

void AwayTeamFogOfWar::SetRendererEnabled(bool enabled) {
    if (engine::Renderer* renderer = m_renderer.Get(); renderer && renderer->IsEnabled() != enabled)
        renderer->SetEnabled(enabled);
}

void AwayTeamFogOfWar::SetAnimMaterial(bool on) {
    if (on == m_isAnimMaterial) return;
    engine::Renderer* renderer = m_renderer.Get();
    if (!renderer) return;
    // Set after the renderer check, so that without a renderer the flag keeps its value and the
    // swap is tried again on the next call.
    m_isAnimMaterial = on;
    renderer->SetSharedMaterial(on ? m_animateMaterial.get() : m_fullAlphaMaterial);
}

void AwayTeamFogOfWar::SetFogWalkerActive(bool active) {
    if (active == m_isFogWalkerActive) return;
    m_isFogWalkerActive = active;
    if (engine::GameObject* walker = m_fogWalker.Get()) walker->SetActive(active);
}
