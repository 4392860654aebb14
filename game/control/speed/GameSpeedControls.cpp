/*
 * Turns button presses into time modifiers, sounds and button looks. Fast forward switches at once
 * when pressed, while slow time is only requested: m_isSlowdownHeld is the request, and Tick
 * decides whether it becomes m_isSlowed. Each frame Tick first ends a fast forward that is no
 * longer allowed, then settles slow time, moves the bar and refreshes the looks. Starting one
 * speed withdraws the other.
 */
#include "game/control/speed/GameSpeedControls.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/speed/GameSpeedSafetyServices.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/filters/UIInteractionFilterButtonHoldEvent.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(GameSpeedControls);

namespace {

// Answers nullptr when the hub, its ship spawner or the ship is absent. The ship is looked up on
// each call and not kept.
ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

// Also nullptr when the ship's motion controller does not offer the player flight interface. The
// two checks below read that differently: CanFastForward refuses, CanSlowDown allows.
const IPlayerShipFlight* PlayerFlight() {
    const ShipSystems* ship = PlayerShip();
    return ship ? dynamic_cast<const IPlayerShipFlight*>(ship->GetMotionController()) : nullptr;
}

// Without a loaded campaign save the mode is Normal, so slow time works and its bar drains.
SaveData::SlowTimeMode SlowTimeOption() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    const SaveData* save = campaign ? campaign->GetData() : nullptr;
    return save ? save->GetSlowTimeMode() : SaveData::SlowTimeMode::Normal;
}

void Show(const engine::Handle<SetActiveWrapper>& look, bool on) {
    if (SetActiveWrapper* w = look.Get()) w->SetActiveFast(on);
}

void InitLook(const engine::Handle<SetActiveWrapper>& look, bool on) {
    if (SetActiveWrapper* w = look.Get()) w->Init(on);
}

}  // namespace

// Each modifier is made once and kept, because the same pointer is used to add it, to remove it
// and to ask the time manager what else influences time.
GameSpeedControls::GameSpeedControls()
    : m_fastForwardTimeModifier(std::make_shared<GameSpeedTimeManager::TimeModifier>(c_fastForwardScale, false)),
      m_manualSlowdownTimeModifier(std::make_shared<GameSpeedTimeManager::TimeModifier>(c_slowScale, false)) {}

// The bar and the state flags are not among the fields, so they start at their initial values. The
// bar starts empty: at the default recharge of 0.02 a second it needs a little over 6.25 s to pass
// the 0.125 that slow time starts from.
void GameSpeedControls::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_progressSprites", m_progressSprites);
    engine::Field(v, "m_progressSpriteScale", m_progressSpriteScale);
    engine::Field(v, "m_slowUseRate", m_slowUseRate);
    engine::Field(v, "m_slowRechargeRate", m_slowRechargeRate);
    engine::Field(v, "m_fastForwardButton", m_fastForwardButton);
    engine::Field(v, "m_holdSlowButton", m_holdSlowButton);
    engine::Field(v, "m_fastForwardTouchButton", m_fastForwardTouchButton);
    engine::Field(v, "m_holdSlowTouchButton", m_holdSlowTouchButton);
    engine::Field(v, "m_ffReadyHierarchy", m_ffReadyHierarchy);
    engine::Field(v, "m_ffActiveHierarchy", m_ffActiveHierarchy);
    engine::Field(v, "m_ffDisabledHierarchy", m_ffDisabledHierarchy);
    engine::Field(v, "m_sdReadyHierarchy", m_sdReadyHierarchy);
    engine::Field(v, "m_sdActiveHierarchy", m_sdActiveHierarchy);
    engine::Field(v, "m_sdRechargingHierarchy", m_sdRechargingHierarchy);
    engine::Field(v, "m_ScreenEdgeFlashFastForwardActiveHierarchy", m_ScreenEdgeFlashFastForwardActiveHierarchy);
    engine::Field(v, "m_ScreenEdgeFlashSlowTimeActiveHierarchy", m_ScreenEdgeFlashSlowTimeActiveHierarchy);
    engine::Field(v, "m_rootHierarchy", m_rootHierarchy);
    engine::Field(v, "m_slowTimeHierarchy", m_slowTimeHierarchy);
}

void GameSpeedControls::Awake() {
    QuickFindSingleton(this);
    InitLook(m_ffReadyHierarchy, true);
    InitLook(m_sdReadyHierarchy, true);
    for (const auto* look :
         {&m_ffActiveHierarchy, &m_ffDisabledHierarchy, &m_sdActiveHierarchy, &m_sdRechargingHierarchy,
          &m_ScreenEdgeFlashFastForwardActiveHierarchy, &m_ScreenEdgeFlashSlowTimeActiveHierarchy})
        InitLook(*look, false);
    for (const auto& button : m_fastForwardButton)
        if (UIInteractionFilterButtonHoldEvent* b = button.Get())
            b->OnPress.Subscribe(this, &GameSpeedControls::FastForwardPressed);
    for (const auto& button : m_holdSlowButton)
        if (UIInteractionFilterButtonHoldEvent* b = button.Get())
            b->OnPress.Subscribe(this, &GameSpeedControls::SlowHeld);
    for (const auto& button : m_fastForwardTouchButton)
        if (UISelectable* b = button.Get()) b->OnClick.Subscribe(this, &GameSpeedControls::FastForwardPressed);
    for (const auto& button : m_holdSlowTouchButton)
        if (UISelectable* b = button.Get()) b->OnClick.Subscribe(this, &GameSpeedControls::SlowHeld);
    if (SlowTimeOption() == SaveData::SlowTimeMode::NoSlowTime)
        if (engine::GameObject* slow = m_slowTimeHierarchy.Get()) slow->SetActive(false);
}

void GameSpeedControls::OnDestroy() {
    // Mirrors the subscriptions in Awake one for one; a button that outlived these controls would
    // otherwise call into a destroyed object.
    for (const auto& button : m_fastForwardButton)
        if (UIInteractionFilterButtonHoldEvent* b = button.Get())
            b->OnPress.Unsubscribe(this, &GameSpeedControls::FastForwardPressed);
    for (const auto& button : m_holdSlowButton)
        if (UIInteractionFilterButtonHoldEvent* b = button.Get())
            b->OnPress.Unsubscribe(this, &GameSpeedControls::SlowHeld);
    for (const auto& button : m_fastForwardTouchButton)
        if (UISelectable* b = button.Get()) b->OnClick.Unsubscribe(this, &GameSpeedControls::FastForwardPressed);
    for (const auto& button : m_holdSlowTouchButton)
        if (UISelectable* b = button.Get()) b->OnClick.Unsubscribe(this, &GameSpeedControls::SlowHeld);
    // The modifiers must not outlive the controls: the scene's time would stay changed.
    if (GameSpeedTimeManager* time = GameSpeedTimeManager::InstanceDontFetch()) {
        if (m_fastForwardActive) time->RemoveTimeModifier(m_fastForwardTimeModifier);
        if (m_isSlowed) time->RemoveTimeModifier(m_manualSlowdownTimeModifier);
    }
    if (m_isSlowed) engine::Audio::PostEvent(c_slowDownEndEvent);
    m_fastForwardActive = m_isSlowed = false;
}

// A missing ship or flight controller refuses, while a missing fire manager, reactor, hub, oxygen
// system or target manager just drops its own check. Tick repeats the whole test each frame, so a
// condition that turns up during fast forward, such as a first fire, ends it.
bool GameSpeedControls::CanFastForward() const {
    if (MissionAwayTeamServices::Get().IsAwayTeamMode() || m_areBlocked) return false;
    const ShipSystems* ship = PlayerShip();
    if (!ship) return false;
    if (const OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
        fires && fires->GetNumFiresCurrently() > 0)
        return false;
    const ShipReactor* reactor = ship->GetShipReactor();
    const ShipSystemHealthReactor* reactorHealth = reactor ? reactor->GetHealthStatus() : nullptr;
    if (reactorHealth && reactorHealth->GetCurrentState() != ShipSystemHealthReactor::CurrentState::Normal)
        return false;
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    if (hub && hub->IsInMovementMode()) return false;
    if (const ShipSystemHealth* oxygen = ship->GetOxygenSystem(); oxygen && oxygen->IsDestroyed()) return false;
    if (const OnBoardTargetManager* targets = OnBoardTargetManager::Instance();
        targets && !targets->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam).empty())
        return false;
    const IPlayerShipFlight* flight = PlayerFlight();
    if (!flight || flight->GetCurrentShipState() != CurrentShipState::NormalFlight ||
        flight->GetHyperspaceState() != HyperspaceState::Off)
        return false;
    return !GameSpeedSafetyServices::Get().AnyEnemyShips();
}

// Much looser than CanFastForward: fires, enemies on board and enemy ships do not matter, and of
// the hyperspace states only Jumping refuses.
bool GameSpeedControls::CanSlowDown() const {
    if (MissionAwayTeamServices::Get().IsAwayTeamMode() || m_areBlocked) return false;
    const IPlayerShipFlight* flight = PlayerFlight();
    return !flight || flight->GetHyperspaceState() != HyperspaceState::Jumping;
}

void GameSpeedControls::SetFastForwardActive(bool active) {
    if (active == m_fastForwardActive) return;
    GameSpeedTimeManager* time = GameSpeedTimeManager::Instance();
    if (active) {
        // Only starting is conditional; ending must work in exactly the situations where this
        // check fails.
        if (!CanFastForward()) return;
        m_fastForwardActive = true;
        // Withdraws the slow-time request; a slow modifier already in use stays until the next
        // Tick calls SetSlowed.
        m_isSlowdownHeld = false;
        if (time) time->AddTimeModifier(m_fastForwardTimeModifier);
        engine::Audio::PostEvent(c_speedUpEvent);
        DebugLogWrapper::Log("[SPEED] Fast forward", this);
    } else {
        m_fastForwardActive = false;
        if (time) time->RemoveTimeModifier(m_fastForwardTimeModifier);
        engine::Audio::PostEvent(c_speedUpEndEvent);
        DebugLogWrapper::Log("[SPEED] Fast forward ends", this);
    }
}

// Records a request without touching the slow modifier. With 0.1 in the bar a press is accepted
// here, but the next Tick drops it because 0.1 is not above 0.125.
void GameSpeedControls::SlowHeld() {
    if (m_isSlowdownHeld) {
        m_isSlowdownHeld = false;
    } else if (CanSlowDown()) {
        m_isSlowdownHeld = true;
        SetFastForwardActive(false);
    }
}

void GameSpeedControls::SetSlowed(bool slowed) {
    // Tick calls this every frame, so only a real change may add or remove the modifier and post a
    // sound.
    if (slowed == m_isSlowed) return;
    m_isSlowed = slowed;
    GameSpeedTimeManager* time = GameSpeedTimeManager::Instance();
    if (slowed) {
        if (time) time->AddTimeModifier(m_manualSlowdownTimeModifier);
        engine::Audio::PostEvent(c_slowDownEvent);
    } else {
        if (time) time->RemoveTimeModifier(m_manualSlowdownTimeModifier);
        engine::Audio::PostEvent(c_slowDownEndEvent);
    }
}

// Real time keeps the bar independent of the speed it controls: a full bar draining at 0.1 a
// second lasts 10 s, but on time scaled to 0.25 it would last 40 s.
void GameSpeedControls::Update() { Tick(static_cast<float>(engine::Time::UnscaledDeltaTime())); }

void GameSpeedControls::Tick(float realDeltaTime) {
    if (m_fastForwardActive && !CanFastForward()) SetFastForwardActive(false);
    const bool canFastForward = CanFastForward();

    const SaveData::SlowTimeMode option = SlowTimeOption();
    // Starting and continuing have different limits, so a nearly empty bar cannot flicker on and
    // off. At 0.12 slow time does not start, but started at 0.2 it runs on through 0.12 until the
    // bar is empty.
    const bool wanted =
        CanSlowDown() && m_isSlowdownHeld &&
        (m_slowdownTimeBarAmount > c_slowStartThreshold || (m_isSlowed && m_slowdownTimeBarAmount > 0.0f));
    const bool slowed = wanted && option != SaveData::SlowTimeMode::NoSlowTime;
    // An empty bar ends the request: the player presses again once it has recharged.
    if (m_isSlowdownHeld && !slowed) m_isSlowdownHeld = false;
    SetSlowed(slowed);

    const GameSpeedTimeManager* time = GameSpeedTimeManager::Instance();
    const float scale = time ? time->GetCurrentTimeScale() : 1.0f;
    const auto other = time ? time->GetOtherInfluencer(m_manualSlowdownTimeModifier) : nullptr;
    // While something else holds the game this slow, the bar neither drains nor recharges.
    const bool otherHolds = other && other->m_timeScaleTarget <= c_slowScale;
    // A paused game, scale 0, freezes the bar although real time goes on.
    if (scale != 0.0f && !otherHolds) {
        if (m_isSlowed) {
            // Outside Normal mode the bar is not used up, so slow time lasts until it is toggled
            // off or no longer allowed.
            if (option == SaveData::SlowTimeMode::Normal) m_slowdownTimeBarAmount -= realDeltaTime * m_slowUseRate;
        } else {
            m_slowdownTimeBarAmount += realDeltaTime * m_slowRechargeRate;
        }
        // Cuts off the overshoot of a long frame: 0.01 less 0.05 becomes 0, not -0.04, which would
        // delay the recharge and give the bar sprites a negative width. An emptied bar ends slow
        // time on the next Tick.
        m_slowdownTimeBarAmount = std::clamp(m_slowdownTimeBarAmount, 0.0f, 1.0f);
    }
    UpdateDisplays(canFastForward);
}

// Exactly one of the three fast forward looks is on at a time, and likewise one of the three
// slow-time looks.
void GameSpeedControls::UpdateDisplays(bool canFastForward) {
    Show(m_ffActiveHierarchy, m_fastForwardActive);
    Show(m_ffReadyHierarchy, canFastForward && !m_fastForwardActive);
    Show(m_ffDisabledHierarchy, !canFastForward && !m_fastForwardActive);
    Show(m_sdActiveHierarchy, m_isSlowed);
    Show(m_ScreenEdgeFlashFastForwardActiveHierarchy, m_fastForwardActive);
    const GameSpeedTimeManager* time = GameSpeedTimeManager::Instance();
    const float scale = time ? time->GetCurrentTimeScale() : 1.0f;
    // Follows the scene's time scale, not m_isSlowed, so anything else that slows the game lights
    // it too; a pause at 0 does not.
    Show(m_ScreenEdgeFlashSlowTimeActiveHierarchy, scale > 0.0f && scale < 1.0f);
    // Ready means a full bar, although slow time can start earlier: at 0.5 the recharging look is
    // shown and a press still works.
    Show(m_sdReadyHierarchy, m_slowdownTimeBarAmount >= 1.0f && !m_isSlowed);
    Show(m_sdRechargingHierarchy, m_slowdownTimeBarAmount < 1.0f && !m_isSlowed);
    engine::Vector3 barScale = m_progressSpriteScale;
    // The bar amount replaces the x of m_progressSpriteScale, so only its y and z count.
    barScale.x = m_slowdownTimeBarAmount;
    for (const auto& sprite : m_progressSprites)
        if (engine::Sprite* s = sprite.Get()) s->SetScale(barScale);
}
