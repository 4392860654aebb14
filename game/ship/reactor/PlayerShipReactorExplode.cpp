/*
 * Plays the loss of the player's ship as a chain of timed phases that Update moves through.
 * Explode blocks player input and starts a wait; then the crew is struck down, flashes and hull
 * damage build up, and after a pause the big explosion goes off and the ship is hidden. m_wait is
 * the clock of every waiting phase and m_buildUp that of the build-up, while small explosions run
 * beside them on timers of their own. The sequence ends in Done, where a further Explode does
 * nothing.
 */
#include "game/ship/reactor/PlayerShipReactorExplode.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/core/RumbleRequests.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(PlayerShipReactorExplode);

namespace {
// Modes given to SetShipCameraMode: the first as the sequence starts, the second once the build-up
// has passed m_moveCameraTime.
constexpr int kExterior02 = 4;
constexpr int kExterior03 = 5;
}  // namespace

void PlayerShipReactorExplode::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hullAndEngineFlashes", m_hullAndEngineFlashes);
    engine::Field(v, "m_hullDamageSections", m_hullDamageSections);
    engine::Field(v, "m_preExplodeTime", m_preExplodeTime);
    engine::Field(v, "m_postFlashTime", m_postFlashTime);
    engine::Field(v, "m_preFlashTime", m_preFlashTime);
    engine::Field(v, "m_postExplodeHideTime", m_postExplodeHideTime);
    engine::Field(v, "m_damagePerSecond", m_damagePerSecond);
    engine::Field(v, "m_moveCameraTime", m_moveCameraTime);
    engine::Field(v, "m_voice", m_voice);
    engine::Field(v, "m_smallExplosionsWithin", m_smallExplosionsWithin);
}

// A call made while the sequence runs or after it has ended is ignored, and its onFinish is
// dropped without being called.
void PlayerShipReactorExplode::Explode(std::function<void()> onFinish) {
    if (m_phase != Phase::Idle) return;
    m_onFinish = std::move(onFinish);
    if (GameFeatureBlockSettings* blocks = GameFeatureBlockSettings::Instance()) {
        m_blockFeatures.m_blockCharacterSelect = true;
        m_blockFeatures.m_blockCharacterMove = true;
        m_blockFeatures.m_blockPanelInteractions = true;
        m_blockFeatures.m_blockTagging = true;
        m_blockFeatures.m_blockCCTV = true;
        blocks->PushSettings(m_blockFeatures);
        // Noted only when the settings were really pushed, so that OnDestroy pops exactly what was
        // pushed here.
        m_blockPushed = true;
    }
    ShipInteriorServices& services = ShipInteriorServices::Get();
    services.BeginShipLossPresentation();
    services.SetShipCameraMode(kExterior02);
    const engine::GameObject* voice = m_voice.Get();
    engine::Audio::PostEvent("PLAYERSHIP_PRE_EXPLODE", voice ? voice : &GetGameObject());
    m_smallRunning = true;
    // Small explosions start halfway through the wait before the flashes. With a pre-flash time of
    // 2 s and a pre-explode time of 5 s, they start after 1 s and go on for 4.5 s.
    m_smallDelay = m_preFlashTime * 0.5f;
    m_smallRemaining = m_preExplodeTime - 0.5f;
    // Replaced by a random gap when the delay runs out. With no pre-flash time there is no delay,
    // so the negative value sets off the first explosion on the first Update.
    m_nextSmall = -1.0f;
    m_phase = Phase::PreFlash;
    m_wait = m_preFlashTime;
}

// The input block is lifted here and not in Hide, so it outlasts the hidden ship until this
// component is destroyed.
void PlayerShipReactorExplode::OnDestroy() {
    if (!m_blockPushed) return;
    m_blockPushed = false;
    if (GameFeatureBlockSettings* blocks = GameFeatureBlockSettings::Instance()) blocks->PopSettings(m_blockFeatures);
}

// Runs once, between the first wait and the build-up. Hide later takes back the mission-end pause
// set here.
void PlayerShipReactorExplode::StrikeDown() {
    ShipInteriorServices& services = ShipInteriorServices::Get();
    RumbleRequests::Get().RegisterAutoRemove(&GetTransform(), 100.0f, 3.0f, 3.0f, 1.0f);
    services.SetMissionEndPaused(true);
    services.StrikeDownCrewOnBoard();
    m_buildUp = 0.0f;
    // Gives each flash manager a slot, null until its first flash. The build-up indexes both lists
    // alike, so their sizes must match.
    m_activeFlashes.assign(m_hullAndEngineFlashes.size(), nullptr);
}

// Everything is centred on this object's own position, not on the ship's. True asks for the big
// effect, where the small explosions pass false.
void PlayerShipReactorExplode::BigExplosion() {
    ShipInteriorServices& services = ShipInteriorServices::Get();
    const engine::Vector3 at = GetTransform().GetPosition();
    services.SpawnExplosionEffect(true, at);
    RumbleRequests::Get().RegisterAutoRemove(&GetTransform(), 100.0f, 6.0f, 5.0f, 2.0f);
    services.KickLongShockRumble();
    services.DoSphereDamage(at, 50.0f, 5000.0f);
}

// The callback is moved to a local and called last, after the pause is lifted. No member is
// touched after it, so it may destroy this object. Without a ShipSystems among the parents nothing
// is hidden, but the callback still runs.
void PlayerShipReactorExplode::Hide() {
    m_phase = Phase::Done;
    std::function<void()> onFinish = std::move(m_onFinish);
    if (ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>()) ship->GetGameObject().SetActive(false);
    ShipInteriorServices::Get().SetMissionEndPaused(false);
    if (onFinish) onFinish();
}

// The start delay runs first, then the remaining time and the gap to the next explosion count down
// together. At most one explosion is spawned per call, however long the frame.
void PlayerShipReactorExplode::UpdateSmallExplosions(float dt) {
    if (!m_smallRunning) return;
    if (m_smallDelay > 0.0f) {
        m_smallDelay -= dt;
        if (m_smallDelay > 0.0f) return;
        m_nextSmall = engine::SharedRandom::Range(0.2f, 0.5f);
    }
    if (m_smallRemaining <= 0.0f) {
        m_smallRunning = false;
        return;
    }
    m_smallRemaining -= dt;
    m_nextSmall -= dt;
    if (m_nextSmall < 0.0f) {
        const engine::Vector3 w = m_smallExplosionsWithin;
        // The offset is drawn in local space, so the box turns with the object; a value of 2 on x
        // gives offsets from -2 to 2.
        const engine::Vector3 local{engine::SharedRandom::Range(-w.x, w.x), engine::SharedRandom::Range(-w.y, w.y),
                                    engine::SharedRandom::Range(-w.z, w.z)};
        ShipInteriorServices::Get().SpawnExplosionEffect(false, GetTransform().TransformPoint(local));
        m_nextSmall = engine::SharedRandom::Range(0.2f, 0.5f);
    }
}

void PlayerShipReactorExplode::Update() {
    if (m_phase == Phase::Idle || m_phase == Phase::Done) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // Comes before the phases, so the small explosions go on across phase changes until their own
    // time runs out.
    UpdateSmallExplosions(dt);
    ShipInteriorServices& services = ShipInteriorServices::Get();
    switch (m_phase) {
        case Phase::PreFlash:
            m_wait -= dt;
            if (m_wait > 0.0f) return;
            StrikeDown();
            m_phase = Phase::BuildUp;
            // The first step of the build-up happens in the same frame as the strike.
            [[fallthrough]];
        case Phase::BuildUp: {
            // A pre-explode time of zero never enters this branch, which also keeps it out of the
            // division below.
            if (m_buildUp < m_preExplodeTime) {
                m_buildUp += dt;
                // Rises from 0 to 1 as the flashes brighten; the clamp catches the last frame, as
                // when 4.9 s plus 0.25 s overshoots 5 s.
                const float a = std::clamp(m_buildUp / m_preExplodeTime, 0.0f, 1.0f);
                // Each manager is handed the flash it returned last time, so one flash is carried
                // along and updated over the whole build-up.
                for (size_t i = 0; i < m_hullAndEngineFlashes.size(); ++i)
                    if (FlashManager* flash = m_hullAndEngineFlashes[i].Get())
                        m_activeFlashes[i] = flash->AddOrUpdateFlash(0.0f, 6.0f, 0.0f, 255, 1.0f - a,
                                                                     engine::Color(a, a, a, 1.0f), m_activeFlashes[i]);
                // Scaled by the frame time, so the total damage hardly depends on the frame rate.
                for (const auto& section : m_hullDamageSections)
                    if (const engine::Component* hull = section.Get())
                        services.DamageHullSection(hull, m_damagePerSecond * dt);
                if (m_buildUp > m_moveCameraTime) services.SetShipCameraMode(kExterior03);
                return;
            }
            // Reached on the frame after the build-up filled, since the filling frame returns
            // above. Each flash is left to fade while the next wait runs.
            for (size_t i = 0; i < m_hullAndEngineFlashes.size(); ++i)
                if (FlashManager* flash = m_hullAndEngineFlashes[i].Get())
                    flash->FadeExistingFlash(m_activeFlashes[i], 1.0f, 1.0f);
            m_phase = Phase::PostFlash;
            m_wait = m_postFlashTime;
            return;
        }
        case Phase::PostFlash:
            m_wait -= dt;
            if (m_wait > 0.0f) return;
            BigExplosion();
            m_phase = Phase::PostExplode;
            m_wait = m_postExplodeHideTime;
            return;
        case Phase::PostExplode:
            m_wait -= dt;
            if (m_wait > 0.0f) return;
            Hide();
            return;
        default:
            return;
    }
}
