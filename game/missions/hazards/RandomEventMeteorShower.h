// A meteor shower met in space: a number of showers from one random direction. Before each an
// alert counts down; during it the particles stream past the ship, the sky and fog take the
// shower's colour along a rise-hold-fall curve, and while the shower is near full strength real
// meteors are fired at the player ship or, by chance, at an enemy. After the last shower the
// event's object goes away.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/frame/pools/PoolTemplate.h"
#include "game/frame/util/RandomWeighting.h"
#include "game/missions/hazards/HazardAlert.h"
#include "game/missions/hazards/HazardSkyServices.h"

namespace engine {
class ParticleSystem;
}
class RandomEventMeteor;

class RandomEventMeteorShower : public engine::Component {
public:
    static constexpr float c_rampTime = 3.0f;
    static constexpr float c_realMeteorStrength = 0.75f;
    static constexpr float c_destroyDelay = 5.0f;
    static constexpr const char* c_showerAlertKey = "event_meteor_shower";
    static constexpr const char* c_incomingAlertKey = "event_meteor_shower_incoming";
    static constexpr const char* c_startEvent = "METEOR_SHOW_START";
    static constexpr const char* c_stopEvent = "METEOR_SHOW_STOP";

    // One weighted meteor kind.
    struct PhysicalMeteor : RandomWeighting::IRandomWeighting {
        void VisitFields(engine::FieldVisitor& v);
        float GetRandomWeighting() const override { return m_spawnChance; }
        // A pooled instance of the kind's template; none without one.
        engine::GameObject* Spawn();

        float m_spawnChance = 1.0f;
        PoolTemplate m_prefab;
        std::optional<int32_t> m_prefabId;
    };

    RandomEventMeteorShower();
    ~RandomEventMeteorShower() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One frame of `dt` seconds (reachable for tests).
    void Tick(float dt);
    // The shower's strength: the rising ramp to `end`, 1, and the fall over the last `end` seconds.
    float GetCurve(float time, float end) const;
    // A meteor launched now; none without a target, a kind or a pool.
    RandomEventMeteor* FirePhysicalMeteor();

    // "field: problem" lines: showers whose count or ranges cannot be drawn, no meteor kinds.
    void CheckContent(std::vector<std::string>& problems) const;

    int GetNumberOfShowers() const { return m_numberOfShowers; }
    int GetShowerIndex() const { return m_showerIndex; }
    bool IsShowering() const { return m_started && m_delayTime >= m_nextShowerDelay && !IsFinished(); }
    bool IsFinished() const { return m_started && m_showerIndex >= m_numberOfShowers; }
    float GetNextShowerDuration() const { return m_nextShowerDuration; }
    void SetNextShower(float delay, float duration) {
        m_nextShowerDelay = delay;
        m_nextShowerDuration = duration;
    }
    float GetDurationTime() const { return m_durationTime; }
    const engine::Vector3& GetShowerDirection() const { return m_showerDirection; }
    const SkyFadeContribution& GetSkyboxFader() const { return *m_skyboxFader; }
    const HazardAlert::Alert* GetShowerAlert() const { return m_alertMeteorShower.get(); }
    const HazardAlert::Alert* GetIncomingAlert() const { return m_alertMeteorShowerIncoming.get(); }
    int GetMeteorsFired() const { return m_meteorsFired; }

    std::vector<PhysicalMeteor> m_physicalMeteors;
    engine::Handle<engine::ParticleSystem> m_particles;
    float m_targetEnemyChance = 0.0f;
    float m_spawnDistance = 0.0f;
    float m_spawnSpread = 0.0f;
    float m_showerDelayMin = 0.0f;
    float m_showerDelayMax = 0.0f;
    float m_showerDurationMin = 0.0f;
    float m_showerDurationMax = 0.0f;
    float m_physicalMeteorTimeMin = 0.0f;
    float m_physicalMeteorTimeMax = 0.0f;
    int32_t m_minNumberOfShowers = 0;
    int32_t m_maxNumberOfShowers = 0;
    float m_playerInaccuracyRangeMin = 0.0f;
    float m_playerInaccuracyRangeMax = 0.0f;
    engine::Color m_blendColorMix{0, 0, 0, 0};
    float m_mixAmount = 0.0f;
    float m_maxAlphaSkyboxColor = 0.0f;

private:
    void DrawNextShower();
    void EndShowerEffects();
    void SetParticlesEmitting(bool on);

    engine::Vector3 m_showerDirection;
    int m_numberOfShowers = 0;
    float m_nextPhysicalMeteor = 0.0f;
    float m_nextShowerDelay = 0.0f;
    float m_nextShowerDuration = 0.0f;
    int m_showerIndex = 0;
    float m_delayTime = 0.0f;
    float m_durationTime = 0.0f;
    std::unique_ptr<HazardAlert::Alert> m_alertMeteorShower;
    std::unique_ptr<HazardAlert::Alert> m_alertMeteorShowerIncoming;
    std::shared_ptr<SkyFadeContribution> m_skyboxFader;
    float m_timeToDestroy = 0.0f;
    engine::Color m_skyboxColorStart{0, 0, 0, 0};
    bool m_started = false;
    bool m_destroying = false;
    int m_meteorsFired = 0;
};
