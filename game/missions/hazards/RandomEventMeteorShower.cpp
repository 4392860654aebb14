/*
 * Runs a drawn number of showers one after another, each a warned delay followed by the shower
 * itself, then destroys its own object. Start draws the direction, the number of showers and the
 * first set of times; until it has run, Tick does nothing. Tick keeps no state variable: the
 * shower index, the delay clock and the duration clock, held against the drawn limits, tell it
 * which phase it is in. During the strong part of a shower it calls FirePhysicalMeteor, which
 * takes a meteor from the pool and hands it a target, a start and an aim point.
 */
#include "game/missions/hazards/RandomEventMeteorShower.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/hazards/RandomEventMeteor.h"

VX_REGISTER_COMPONENT(RandomEventMeteorShower);

void RandomEventMeteorShower::PhysicalMeteor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_spawnChance", m_spawnChance);
    engine::Field(v, "m_prefab", m_prefab);
}

// Gives null when there is no pool manager, no template or no instance to be had; the caller then
// fires nothing.
engine::GameObject* RandomEventMeteorShower::PhysicalMeteor::Spawn() {
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !m_prefab.IsSet()) return nullptr;
    // The template's id is fetched on the first spawn and kept for the later ones.
    if (!m_prefabId) m_prefabId = m_prefab.GetInstanceID();
    engine::GameObject* instance = pools->GetFromPool(m_prefab, *m_prefabId);
    if (!instance) return nullptr;
    // The parent is optional: without an area the meteor stays where the pool put it. It is set
    // before the caller's Setup places the meteor.
    const AreaManager* areas = AreaManager::Instance();
    if (engine::GameObject* parent = areas ? areas->GetCurrentSpawningHierarchy(false) : nullptr)
        instance->GetTransform().SetParent(&parent->GetTransform(), true);
    return instance;
}

// The alert keys are constants, so the alerts can be made at once, and the fader exists before
// OnEnable registers it.
RandomEventMeteorShower::RandomEventMeteorShower()
    : m_alertMeteorShower(HazardAlert::Make(c_showerAlertKey, false)),
      m_alertMeteorShowerIncoming(HazardAlert::Make(c_incomingAlertKey, true)),
      m_skyboxFader(std::make_shared<SkyFadeContribution>()) {}

RandomEventMeteorShower::~RandomEventMeteorShower() = default;

void RandomEventMeteorShower::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_physicalMeteors", m_physicalMeteors);
    engine::Field(v, "m_particles", m_particles);
    engine::Field(v, "m_targetEnemyChance", m_targetEnemyChance);
    engine::Field(v, "m_spawnDistance", m_spawnDistance);
    engine::Field(v, "m_spawnSpread", m_spawnSpread);
    engine::Field(v, "m_showerDelayMin", m_showerDelayMin);
    engine::Field(v, "m_showerDelayMax", m_showerDelayMax);
    engine::Field(v, "m_showerDurationMin", m_showerDurationMin);
    engine::Field(v, "m_showerDurationMax", m_showerDurationMax);
    engine::Field(v, "m_physicalMeteorTimeMin", m_physicalMeteorTimeMin);
    engine::Field(v, "m_physicalMeteorTimeMax", m_physicalMeteorTimeMax);
    engine::Field(v, "m_minNumberOfShowers", m_minNumberOfShowers);
    engine::Field(v, "m_maxNumberOfShowers", m_maxNumberOfShowers);
    engine::Field(v, "m_playerInaccuracyRangeMin", m_playerInaccuracyRangeMin);
    engine::Field(v, "m_playerInaccuracyRangeMax", m_playerInaccuracyRangeMax);
    engine::Field(v, "m_blendColorMix", m_blendColorMix);
    engine::Field(v, "m_mixAmount", m_mixAmount);
    engine::Field(v, "m_maxAlphaSkyboxColor", m_maxAlphaSkyboxColor);
}

// Only reports problems and changes no field. Equal bounds pass, since they simply fix the value.
void RandomEventMeteorShower::CheckContent(std::vector<std::string>& problems) const {
    if (m_minNumberOfShowers > m_maxNumberOfShowers)
        problems.push_back("m_minNumberOfShowers: above m_maxNumberOfShowers");
    if (m_showerDelayMin > m_showerDelayMax) problems.push_back("m_showerDelayMin: above m_showerDelayMax");
    if (m_showerDurationMin > m_showerDurationMax) problems.push_back("m_showerDurationMin: above m_showerDurationMax");
    if (m_physicalMeteorTimeMin > m_physicalMeteorTimeMax)
        problems.push_back("m_physicalMeteorTimeMin: above m_physicalMeteorTimeMax");
    if (m_physicalMeteors.empty()) problems.push_back("m_physicalMeteors: is empty");
    for (size_t i = 0; i < m_physicalMeteors.size(); ++i)
        if (!m_physicalMeteors[i].m_prefab.IsSet())
            problems.push_back("m_physicalMeteors[" + std::to_string(i) + "].m_prefab: names no template");
}

void RandomEventMeteorShower::Start() {
    // Drawn once for all showers; the particles are turned to it and the physical meteors start
    // against it, so both come from the same side.
    m_showerDirection = engine::SharedRandom::OnUnitSphere();
    if (engine::ParticleSystem* particles = m_particles.Get()) {
        particles->GetTransform().SetRotation(engine::Quaternion::LookRotation(m_showerDirection));
        // Emission stays off until the first delay has run out in Tick.
        particles->SetEmissionEnabled(false);
    }
    // A minimum above the maximum would draw the minimum; never fewer than none.
    m_numberOfShowers = std::max(0, m_minNumberOfShowers < m_maxNumberOfShowers
                                        ? engine::SharedRandom::Range(m_minNumberOfShowers, m_maxNumberOfShowers)
                                        : m_minNumberOfShowers);
    DrawNextShower();
    // Black stands in when there is no current area to take a fog colour from.
    engine::Color fog{0, 0, 0, 1};
    const AreaManager* areas = AreaManager::Instance();
    if (const AreaInformation* area = areas ? areas->GetCurrentAreaInformation() : nullptr) fog = area->GetFogColor();
    const float mix = engine::Mathf::Clamp01(m_mixAmount);
    // With a fog red of 0.2, a blend red of 0.8 and a mix of 0.25 the result is 0.35. Alpha starts
    // at 0 because Tick sets it from the shower's strength.
    m_skyboxColorStart = engine::Color{engine::Mathf::Lerp(fog.r, m_blendColorMix.r, mix),
                                       engine::Mathf::Lerp(fog.g, m_blendColorMix.g, mix),
                                       engine::Mathf::Lerp(fog.b, m_blendColorMix.b, mix), 0.0f};
    // Set last, since Tick would otherwise hold its clocks against a count and times not yet
    // drawn.
    m_started = true;
}

// Draws the three times of one shower together. The first meteor time counts from the start of the
// shower, so it has to be drawn again whenever the duration clock goes back to 0.
void RandomEventMeteorShower::DrawNextShower() {
    m_nextPhysicalMeteor = engine::SharedRandom::Range(m_physicalMeteorTimeMin, m_physicalMeteorTimeMax);
    m_nextShowerDelay = engine::SharedRandom::Range(m_showerDelayMin, m_showerDelayMax);
    m_nextShowerDuration = engine::SharedRandom::Range(m_showerDurationMin, m_showerDurationMax);
}

void RandomEventMeteorShower::OnEnable() { HazardSkyServices::Get().RegisterFader(m_skyboxFader); }

void RandomEventMeteorShower::OnDisable() {
    HazardAlert::Show(m_alertMeteorShower.get(), false);
    HazardAlert::Show(m_alertMeteorShowerIncoming.get(), false);
    // Takes the colour out of the shared contribution before it is removed.
    m_skyboxFader->m_colorTarget = engine::Color{0, 0, 0, 0};
    HazardSkyServices::Get().RemoveFader(m_skyboxFader);
    // Runs whether or not a shower is on, so the sound and the sky are told to stop in either
    // case.
    EndShowerEffects();
}

// Used both when a shower runs out and when the event is switched off. The rotation falls back to
// identity when the particle system has gone.
void RandomEventMeteorShower::EndShowerEffects() {
    engine::Audio::PostEvent(c_stopEvent, &GetGameObject());
    const engine::ParticleSystem* particles = m_particles.Get();
    HazardSkyServices::Get().SetMeteorShowerActive(
        false, particles ? particles->GetTransform().GetRotation() : engine::Quaternion::Identity);
}

void RandomEventMeteorShower::SetParticlesEmitting(bool on) {
    if (engine::ParticleSystem* particles = m_particles.Get()) particles->SetEmissionEnabled(on);
}

void RandomEventMeteorShower::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

// Strength of the shower from 0 to 1: a rise over the first `end` seconds, a level stretch and a
// fall over the last ones. For a 30 s shower and an `end` of 5, 2.5 s gives 0.5, 15 s gives 1 and
// 27.5 s gives 0.5 again.
float RandomEventMeteorShower::GetCurve(float time, float end) const {
    if (time < end) return end > 0.0f ? time / end : 1.0f;
    if (time > m_nextShowerDuration - end) return engine::Mathf::Clamp01((m_nextShowerDuration - time) / end);
    return 1.0f;
}

void RandomEventMeteorShower::Tick(float dt) {
    if (!m_started) return;
    // All showers are done, or none were drawn: the object waits out c_destroyDelay before it
    // goes.
    if (m_showerIndex >= m_numberOfShowers) {
        m_timeToDestroy += dt;
        if (m_timeToDestroy > c_destroyDelay && !m_destroying) {
            // Marks the request as made, so later frames do not ask for the destruction again.
            m_destroying = true;
            if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
        }
        return;
    }
    const TargetManager* targets = TargetManager::Instance();
    const TargetIdentifier* player = targets ? targets->GetPlayerShip() : nullptr;
    // The particles follow the player ship in position only; their rotation stays on the shower's
    // direction.
    if (engine::ParticleSystem* particles = m_particles.Get(); particles && player)
        particles->GetTransform().SetPosition(player->GetMainTransform().GetPosition());

    const engine::ParticleSystem* particles = m_particles.Get();
    const engine::Quaternion rotation =
        particles ? particles->GetTransform().GetRotation() : engine::Quaternion::Identity;
    // The delay phase. Being inside it means m_nextShowerDelay is above zero, so the division
    // below cannot be by zero.
    if (m_delayTime < m_nextShowerDelay) {
        HazardAlert::Alert* incoming = m_alertMeteorShowerIncoming.get();
        HazardAlert::Show(incoming, true);
        m_delayTime += dt;
        // Progress and timer both run down: 4 s into a 10 s delay they read 0.6 and 6 s.
        incoming->m_progress = 1.0f - m_delayTime / m_nextShowerDelay;
        incoming->m_timer = m_nextShowerDelay - m_delayTime;
        // Reached once for each delay, as the next Tick no longer enters this phase. The shower's
        // own clock starts on that next frame.
        if (m_delayTime >= m_nextShowerDelay) {
            SetParticlesEmitting(true);
            HazardAlert::Show(incoming, false);
            HazardAlert::Show(m_alertMeteorShower.get(), true);
            engine::Audio::PostEvent(c_startEvent, &GetGameObject());
            HazardSkyServices::Get().SetMeteorShowerActive(true, rotation);
        }
        return;
    }
    // The frame after a shower has ended. The effects were stopped by the last block of the frame
    // before; here the clocks are reset, and the zeroed delay clock is what sends the next Tick
    // back to the delay phase.
    if (m_durationTime >= m_nextShowerDuration) {
        m_durationTime = 0.0f;
        m_delayTime = 0.0f;
        ++m_showerIndex;
        DrawNextShower();
        HazardAlert::Show(m_alertMeteorShower.get(), false);
        if (m_showerIndex >= m_numberOfShowers) HazardAlert::Show(m_alertMeteorShowerIncoming.get(), false);
        return;
    }
    // Taken before the frame is added, so the first frame of a shower has strength 0.
    const float strength = GetCurve(m_durationTime, c_rampTime);
    m_skyboxFader->m_colorTarget = engine::Color{m_skyboxColorStart.r, m_skyboxColorStart.g, m_skyboxColorStart.b,
                                                 strength * m_maxAlphaSkyboxColor};
    // Brings the fog closer as the shower grows: a factor of 0.75 at half strength and 0.5 at
    // full.
    m_skyboxFader->m_fogDistanceMultiplier = 1.0f - 0.5f * strength;
    m_durationTime += dt;
    // Both must hold, so a meteor that falls due while the shower is still weak waits until it is
    // strong enough.
    if (strength > c_realMeteorStrength && m_durationTime > m_nextPhysicalMeteor) {
        FirePhysicalMeteor();
        // Counted from now and not from the time the meteor was due, so a late one is not followed
        // by a rush to catch up. A launch that came to nothing also waits for the next draw.
        m_nextPhysicalMeteor =
            m_durationTime + engine::SharedRandom::Range(m_physicalMeteorTimeMin, m_physicalMeteorTimeMax);
    }
    // Tested after the clock has moved, so the effects stop on the very frame the time is up. It
    // happens once for each shower, because the next Tick takes the reset branch above.
    if (m_durationTime >= m_nextShowerDuration) {
        m_skyboxFader->m_colorTarget = engine::Color{0, 0, 0, 0};
        SetParticlesEmitting(false);
        EndShowerEffects();
    }
}

// Gives the launched meteor, or null when there is no target, no kind of meteor or no usable
// instance.
RandomEventMeteor* RandomEventMeteorShower::FirePhysicalMeteor() {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets || m_physicalMeteors.empty()) return nullptr;
    TargetIdentifier* target = targets->GetPlayerShip();
    const auto& enemies = targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    // The player ship is the target unless the chance picks an enemy. With no enemies listed
    // nothing is drawn, and an enemy can be picked even when there is no player ship.
    if (!enemies.empty() && engine::SharedRandom::Value() < m_targetEnemyChance)
        target = enemies[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(enemies.size())))];
    if (!target) return nullptr;

    const engine::Vector3 targetPos = target->GetMainTransform().GetPosition();
    const engine::Vector2 c = engine::SharedRandom::InsideUnitCircle();
    // Starts m_spawnDistance back from the target against the shower's direction, then shifts by a
    // random offset of up to m_spawnSpread. With a direction of (0, 0, 1), a distance of 400 and
    // the target at the origin, the start before the shift is (0, 0, -400).
    const engine::Vector3 start = targetPos - m_showerDirection * m_spawnDistance +
                                  engine::Quaternion::LookRotation(m_showerDirection) *
                                      engine::Vector3{0.0f, m_spawnSpread * c.y, m_spawnSpread * c.x};
    // Stays 0 for an enemy, so only shots at the player's team are spread.
    float inaccuracy = 0.0f;
    if (target->m_targetType == TargetIdentifier::TargetType::PlayerTeam) {
        const BalanceReactionState* balance = BalanceReactionState::Instance();
        const float adjust = engine::Mathf::Clamp01(balance ? balance->GetDifficultyAdjust01() : 0.0f);
        // With a range of 5 to 25, an adjustment of 0.25 gives 10. Without a balance state the
        // minimum is used.
        inaccuracy = m_playerInaccuracyRangeMin + adjust * (m_playerInaccuracyRangeMax - m_playerInaccuracyRangeMin);
    }
    // The aim point strays from the target by no more than the inaccuracy. The lead for the
    // target's movement is not part of it; Setup adds that.
    const engine::Vector3 aim = targetPos + engine::SharedRandom::InsideUnitSphere() * inaccuracy;

    // Held by reference, so the template id that Spawn keeps stays with the entry and is not lost
    // with a copy.
    PhysicalMeteor& kind = RandomWeighting::GetRandomFromSet(m_physicalMeteors);
    engine::GameObject* instance = kind.Spawn();
    RandomEventMeteor* meteor = instance ? instance->GetComponent<RandomEventMeteor>() : nullptr;
    if (!meteor) return nullptr;
    meteor->Setup(target, start, aim);
    // Counts only meteors that were really set up.
    ++m_meteorsFired;
    return meteor;
}
