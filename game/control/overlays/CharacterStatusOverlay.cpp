/*
 * Decides on each tick whether a character's status overlay is drawn and how full its bars are.
 * SetUp ties the overlay to an avatar and listens for its death, Start gathers the renderers, and
 * from then on Tick fills the bars and compares the wanted visibility with m_isEnabled. Hiding
 * only switches renderers off and leaves the component enabled, so Tick keeps running and can
 * bring the overlay back. Until Start has run, Show, Hide, OnDeath and Tick leave the visibility
 * flag alone.
 */
#include "game/control/overlays/CharacterStatusOverlay.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/ship/stations/EscapePodStation.h"

void CharacterStatusOverlay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_healthBar", m_healthBar);
    engine::Field(v, "m_radiationBar", m_radiationBar);
    engine::Field(v, "m_oxygenBar", m_oxygenBar);
}

void CharacterStatusOverlay::Start() {
    std::vector<engine::Renderer*> renderers;
    GetGameObject().GetComponentsInChildren(renderers, true);
    m_renderers.assign(renderers.begin(), renderers.end());
    m_renderersGathered = true;
    // The state decided before the renderers were known is applied now.
    SwitchRenderers(m_isEnabled);
}

void CharacterStatusOverlay::OnEnable() { UpdateList::RegisterUpdate(this); }

void CharacterStatusOverlay::OnDisable() { UpdateList::DeregisterUpdate(this); }

void CharacterStatusOverlay::OnDestroy() {
    // Goes through the handle SetUp stored with the subscription, not through the avatar, so the
    // same health state is released even if the avatar can no longer be reached.
    if (CharacterHealthState* health = m_subscribedHealth.Get())
        health->OnDead.Unsubscribe(this, &CharacterStatusOverlay::OnDeath);
}

CharacterHealthState* CharacterStatusOverlay::Health() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    return avatar ? avatar->GetHealthState() : nullptr;
}

void CharacterStatusOverlay::SetUp(CharacterAvatar* avatar) {
    m_avatar = avatar;
    if (CharacterHealthState* health = Health()) {
        health->OnDead.Subscribe(this, &CharacterStatusOverlay::OnDeath);
        m_subscribedHealth = health;
    }
    // Starts hidden once the renderers are known; the next Tick decides whether the character may
    // show it.
    Hide();
}

void CharacterStatusOverlay::SwitchRenderers(bool on) {
    for (const auto& handle : m_renderers)
        if (engine::Renderer* renderer = handle.Get()) renderer->SetEnabled(on);
}

void CharacterStatusOverlay::Show() {
    if (!m_renderersGathered || m_isEnabled) return;
    m_isEnabled = true;
    SwitchRenderers(true);
}

void CharacterStatusOverlay::Hide() {
    if (!m_renderersGathered || !m_isEnabled) return;
    m_isEnabled = false;
    SwitchRenderers(false);
}

// Hides at once instead of waiting for the next Tick, which keeps it hidden because
// ShouldBeVisible refuses a dead character.
void CharacterStatusOverlay::OnDeath(const DamageInformation*) {
    if (!m_renderersGathered) return;
    m_isEnabled = false;
    SwitchRenderers(false);
}

void CharacterStatusOverlay::DoHealthBar() {
    const CharacterHealthState* health = Health();
    if (!health) return;
    float h = 0.0f, o = 0.0f, r = 0.0f;
    const float max = health->GetMaxHealth();
    // In any state but Normal, or with a maximum of zero, the three values stay 0 and the bars are
    // emptied; the check on max also guards the divisions below.
    if (health->GetCurrentState() == CharacterHealthState::CharacterState::Normal && max > 0.0f) {
        // Each value includes the one before it, so the bars stack. With a maximum of 100, a total
        // of 50, oxygen damage 20 and radiation damage 40, they get 0.5, 0.7 and 1.0, the last sum
        // of 110 being capped at 100.
        const float total = health->GetCurrentHealthTotal();
        h = total / max;
        o = std::min(total + health->GetOxygenDamage(), max) / max;
        r = std::min(total + health->GetOxygenDamage() + health->GetRadiationDamage(), max) / max;
    }
    if (IProgressBar* bar = m_healthBar.Get()) bar->SetValue(h);
    if (IProgressBar* bar = m_oxygenBar.Get()) bar->SetValue(o);
    if (IProgressBar* bar = m_radiationBar.Get()) bar->SetValue(r);
}

bool CharacterStatusOverlay::ShouldBeVisible(const CharacterAvatar& avatar, bool overlaysShown) {
    const CharacterHealthState* health = avatar.GetHealthState();
    if (!overlaysShown || !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Dead)
        return false;
    const CharacterMovementController* movement = avatar.GetMovementController();
    using Mode = CharacterMovementController::MovementMode;
    // A character without a movement controller is treated as walking aboard.
    const Mode mode = movement ? movement->GetCurrentMovementMode() : Mode::DefaultOnboardShip;
    if (mode == Mode::ExternalLoose) return false;
    // In a pod the overlay lasts through the launch preparations and goes in any later state; a
    // character in this mode whose station is not an escape pod gets none.
    if (mode == Mode::EscapePod) {
        const auto* pod = dynamic_cast<const EscapePodStation*>(avatar.GetCurrentStation());
        if (!pod) return false;
        const IEscapePod::State state = pod->GetState();
        return state == IEscapePod::State::Normal || state == IEscapePod::State::PreppingLaunch;
    }
    return true;
}

void CharacterStatusOverlay::Tick() {
    DoHealthBar();
    const CharacterAvatar* avatar = m_avatar.Get();
    const ContextControl* hub = ContextControl::Instance();
    // Without a hub the overlays count as switched off, so the overlay hides.
    bool visible = avatar && ShouldBeVisible(*avatar, hub && hub->GetShouldShowUIOverlays());
    // On an away level a character in a room under its fog keeps the room's secret.
    const MissionAwayTeamServices& away = MissionAwayTeamServices::Get();
    if (visible && away.IsAwayTeamMode()) {
        const auto fog = away.GetRoomFog(*avatar);
        visible = !(fog && fog->showing);
    }
    // Renderers are touched only when the answer changes, not on each tick.
    if (visible != m_isEnabled && m_renderersGathered) {
        m_isEnabled = visible;
        SwitchRenderers(visible);
    }
}
