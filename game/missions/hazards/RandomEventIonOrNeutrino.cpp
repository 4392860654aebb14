/*
 * Runs the storm as a countdown that flips between two states, Passive and Burst. Tick does the
 * frame's work: it fades the sky contribution in, picks the one alert that fits the state, takes
 * the frame off the countdown and flips the state once that falls below zero. Entering Burst also
 * starts DoBurst, a routine that keeps its own time beside the countdown and applies the damage or
 * the knock-out after the flare. The sky contribution is shared with HazardSkyServices from
 * OnEnable to OnDisable, so writing to its fields is how Tick passes on the fade.
 */
#include "game/missions/hazards/RandomEventIonOrNeutrino.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(RandomEventIonOrNeutrino);

namespace {

ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

}  // namespace

// The contribution is made here because OnEnable registers it, and that comes before Start.
RandomEventIonOrNeutrino::RandomEventIonOrNeutrino() : m_skyboxFader(std::make_shared<SkyFadeContribution>()) {}

RandomEventIonOrNeutrino::~RandomEventIonOrNeutrino() = default;

void RandomEventIonOrNeutrino::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_eventDelayMin", m_eventDelayMin);
    engine::Field(v, "m_eventDelayMax", m_eventDelayMax);
    engine::Field(v, "m_eventDuration", m_eventDuration);
    engine::Field(v, "m_skyboxColor", m_skyboxColor);
    engine::Field(v, "m_fogColor", m_fogColor);
    engine::Field(v, "m_fogDistanceMultiplier", m_fogDistanceMultiplier);
    engine::Field(v, "m_stormType", m_stormType);
    engine::Field(v, "m_maxSkyboxAlpha", m_maxSkyboxAlpha);
    engine::Field(v, "m_incomingBurstName", m_incomingBurstName);
    engine::Field(v, "m_burstActiveName", m_burstActiveName);
    engine::Field(v, "m_generalPresenceName", m_generalPresenceName);
}

void RandomEventIonOrNeutrino::CheckContent(std::vector<std::string>& problems) const {
    // A duration equal to the flare is reported too: 2 s less the 2 s flare leaves no knock-out
    // time.
    if (m_eventDuration <= c_flareTime) problems.push_back("m_eventDuration: must be above 2 s");
    if (m_eventDelayMin > m_eventDelayMax) problems.push_back("m_eventDelayMin: above m_eventDelayMax");
    for (const auto& [name, key] :
         {std::pair{"m_incomingBurstName", &m_incomingBurstName}, std::pair{"m_burstActiveName", &m_burstActiveName},
          std::pair{"m_generalPresenceName", &m_generalPresenceName}})
        if (key->empty()) problems.push_back(std::string(name) + ": is empty");
}

// The alert keys are content fields, so the alerts cannot be made in the constructor. Start and
// each Tick call this, and the flag lets only the first call build; a key changed after that has
// no effect.
void RandomEventIonOrNeutrino::BuildAlerts() {
    if (m_alertsBuilt) return;
    m_alertsBuilt = true;
    m_alertActive = HazardAlert::Make(m_burstActiveName, false);
    m_alertIncoming = HazardAlert::Make(m_incomingBurstName, true);
    m_alertPassive = HazardAlert::Make(m_generalPresenceName, false);
}

void RandomEventIonOrNeutrino::Start() { BuildAlerts(); }

float RandomEventIonOrNeutrino::DrawDelay() const {
    return engine::SharedRandom::Range(m_eventDelayMin, m_eventDelayMax);
}

void RandomEventIonOrNeutrino::OnEnable() {
    const bool ion = m_stormType == StormType::Ion;
    engine::Audio::PostEvent(ion ? "ION_STORM_LOOP_START" : "NEUTRINO_STORM_LOOP_START", &GetGameObject());
    if (ion)
        HazardSkyServices::Get().SetIonStormActive(true);
    else
        HazardSkyServices::Get().SetNeutrinoStormActive(true);
    HazardSkyServices::Get().RegisterFader(m_skyboxFader);
    // Drawn afresh on every enable, so a countdown left from an earlier spell is dropped.
    m_burstTimeCountdown = DrawDelay();
}

void RandomEventIonOrNeutrino::OnDisable() {
    HazardAlert::Show(m_alertActive.get(), false);
    HazardAlert::Show(m_alertIncoming.get(), false);
    HazardAlert::Show(m_alertPassive.get(), false);
    // The shared contribution is brought back to no effect before it is removed: no alpha, a fog
    // distance factor of 1 and no pull towards the fog colour.
    m_skyboxFader->m_colorTarget = engine::Color{0, 0, 0, 0};
    m_skyboxFader->m_fogColorLerpTo = m_fogColor;
    m_skyboxFader->m_fogDistanceMultiplier = 1.0f;
    m_skyboxFader->m_fogColorLerp = 0.0f;
    HazardSkyServices::Get().RemoveFader(m_skyboxFader);
    const bool ion = m_stormType == StormType::Ion;
    engine::Audio::PostEvent(ion ? "ION_STORM_LOOP_STOP" : "NEUTRINO_STORM_LOOP_STOP", &GetGameObject());
    if (ion)
        HazardSkyServices::Get().SetIonStormActive(false);
    else
        HazardSkyServices::Get().SetNeutrinoStormActive(false);
    // DoBurst clears this flag only after its last wait; clearing it here covers a storm switched
    // off during that wait.
    m_reactorDisabled = false;
}

void RandomEventIonOrNeutrino::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void RandomEventIonOrNeutrino::Tick(float dt) {
    BuildAlerts();
    m_fadeIn += dt;
    // m_fadeIn keeps growing and the clamp holds f at 1 once the fade is over: 1.5 s gives 0.5, 3
    // s and later give 1.
    const float f = engine::Mathf::Clamp01(m_fadeIn / c_fadeInTime);
    m_skyboxFader->m_colorTarget =
        engine::Color{m_skyboxColor.r, m_skyboxColor.g, m_skyboxColor.b, f * m_maxSkyboxAlpha};
    m_skyboxFader->m_fogColorLerpTo = m_fogColor;
    m_skyboxFader->m_fogColorLerp = f;
    // Blends from 1, which leaves the distance as it is, to the content's factor. With a factor of
    // 0.4, half way through the fade gives 1 + 0.5 * (0.4 - 1) = 0.7.
    m_skyboxFader->m_fogDistanceMultiplier = 1.0f + f * (m_fogDistanceMultiplier - 1.0f);

    // The burst alert is the default and stays chosen in the Burst state; the two Passive cases
    // below replace it.
    HazardAlert::Alert* shown = m_alertActive.get();
    // A delay drawn below 20 s goes straight to the incoming alert. At 15 s left the timer reads
    // 15 and the progress 0.75, and both run down to 0.
    if (m_state == State::Passive && m_burstTimeCountdown < c_incomingTime) {
        shown = m_alertIncoming.get();
        shown->m_timer = m_burstTimeCountdown;
        shown->m_progress = m_burstTimeCountdown / c_incomingTime;
    } else if (m_state == State::Passive) {
        shown = m_alertPassive.get();
    }
    // The alerts not chosen are hidden before the chosen one is shown, so two of them are not up
    // together.
    for (HazardAlert::Alert* alert : {m_alertActive.get(), m_alertIncoming.get(), m_alertPassive.get()})
        if (alert != shown) HazardAlert::Show(alert, false);
    HazardAlert::Show(shown, true);

    m_burstTimeCountdown -= dt;
    // A countdown of exactly 0 waits one more frame. The part of the frame beyond zero is not
    // carried into the next countdown.
    if (m_burstTimeCountdown >= 0.0f) return;
    if (m_state == State::Burst) {
        m_state = State::Passive;
        m_burstTimeCountdown = DrawDelay();
    } else {
        m_state = State::Burst;
        // The Burst state covers the flare as well: a duration of 8 s is 2 s of flare and 6 s of
        // knock-out, so state and routine end at about the same time.
        m_burstTimeCountdown = m_eventDuration;
        ++m_burstCount;
        StartRoutine(DoBurst(m_eventDuration));
    }
}

// Runs up to the first wait when started and is resumed after it. The storm type is read once, so
// one burst keeps to one kind from flare to end.
engine::Routine RandomEventIonOrNeutrino::DoBurst(float duration) {
    const bool ion = m_stormType == StormType::Ion;
    engine::Audio::PostEvent(ion ? "ION_STORM_BURST" : "NEUTRINO_STORM_BURST", &GetGameObject());
    if (ion)
        HazardSkyServices::Get().DoIonStormFlare();
    else
        HazardSkyServices::Get().DoNeutrinoStormFlare();
    co_await engine::WaitSeconds(c_flareTime);
    if (ContextControl* hub = ContextControl::Instance()) hub->DoScreenFlash();
    if (!ion) {
        // Each call destroys one conduit at most and passes over those already destroyed, so a
        // ship with two intact conduits loses two.
        for (int i = 0; i < 3; ++i) DoBurstDamage();
        DoBurstFinal();
        // The upper bound of the integer range is left out, so this asks for one or two enemies.
        if (engine::SharedRandom::Value() < c_enemyDestroyChance)
            DestroyRandomEnemies(engine::SharedRandom::Range(1, 3));
        co_return;
    }
    // A burst no longer than its flare knocks nothing out (content is told so).
    const float knockOut = duration - c_flareTime;
    if (knockOut <= 0.0f) co_return;
    // The ship is looked up after the flare and not held across the wait, as it may have changed
    // or gone by then.
    if (ShipSystems* ship = PlayerShip())
        if (ShipReactor* reactor = ship->GetShipReactor()) reactor->SetShouldKnockOutFromEMP(knockOut);
    if (const TargetManager* targets = TargetManager::Instance()) {
        for (auto team : {TargetIdentifier::TargetType::EnemyTeam, TargetIdentifier::TargetType::PlayerTeam}) {
            // A copy: a disabled target may leave its list.
            const TargetManager::TargetList list = targets->GetTargetList(team);
            for (TargetIdentifier* target : list)
                if (target) target->SetDisabledFromEMP(knockOut);
        }
    }
    // This flag only reports the knock-out; the reactor and the targets were each given the length
    // themselves. It is set even when no player ship was found.
    m_reactorDisabled = true;
    co_await engine::WaitSeconds(knockOut);
    m_reactorDisabled = false;
}

void RandomEventIonOrNeutrino::DoBurstDamage() {
    ShipInteriorServices::Get().KickHitRumble();
    ShipSystems* ship = PlayerShip();
    if (!ship) return;
    std::vector<PowerConduitInteractive*> conduits;
    for (const auto& ref : ship->GetAllPowerConduits())
        if (PowerConduitInteractive* conduit = ref.Get()) conduits.push_back(conduit);
    // A random order: the shuffle draws from the shared random source.
    for (size_t i = conduits.size(); i > 1; --i)
        std::swap(conduits[i - 1],
                  conduits[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(i)))]);
    for (PowerConduitInteractive* conduit : conduits) {
        if (conduit->IsDestroyed()) continue;
        conduit->ForceDestroy();
        return;
    }
}

void RandomEventIonOrNeutrino::DoBurstFinal() {
    ShipInteriorServices::Get().KickHitRumble();
    ShipSystems* ship = PlayerShip();
    if (!ship) return;
    ShipSystemHealth* system = nullptr;
    // Draws 0 to 4, one chance in five each, with 4 falling to the default. There is no second
    // draw: if the ship lacks the system picked, nothing is destroyed.
    switch (engine::SharedRandom::Range(0, 5)) {
        case 0:
            if (const ShipShieldRechargeReactorPower* shields = ship->GetShieldRecharger())
                system = shields->GetSystemHealth();
            break;
        case 1:
            if (const ShipGravityGenerator* gravity = ship->GetGravityGenerator()) system = gravity->GetSystemHealth();
            break;
        case 2:
            system = ship->GetOxygenSystem();
            break;
        case 3:
            system = ship->GetLeftEngine();
            break;
        default:
            system = ship->GetRightEngine();
            break;
    }
    if (system) system->ForceDestroy();
}

void RandomEventIonOrNeutrino::DestroyRandomEnemies(int count) {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    // A copy, so that picks can be struck off here and the manager's list may change while ships
    // are destroyed.
    TargetManager::TargetList copy = targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    for (int i = 0; i < count && !copy.empty(); ++i) {
        const size_t pick = static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(copy.size())));
        // A pick that is null or has no such AI above it still uses up one of the count.
        if (TargetIdentifier* target = copy[pick])
            if (auto* ai = target->GetGameObject().GetComponentInParent<NonPlayerShipStandardAIPlaylist>())
                ai->DoDestroy(nullptr);
        // Striking the pick off keeps the next draw from choosing it again, and an emptied copy
        // ends the loop early.
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}
