// An ion or a neutrino storm met in space. While it lasts the sky and fog take its colours, its
// sound loops and the alert strip says it is there; now and then a burst comes, counted down over
// its last 20 s. An ion burst knocks out the player ship's reactor and disables every ship in the
// area by EMP for the burst's length less the 2 s of its flare; a neutrino burst wrecks three power
// conduits and one of five major systems, and a quarter of the time destroys one or two enemies.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/missions/hazards/HazardAlert.h"
#include "game/missions/hazards/HazardSkyServices.h"

class ShipSystems;

class RandomEventIonOrNeutrino : public engine::Component {
public:
    enum class StormType : int32_t { Ion = 0, Neutrino = 1 };
    enum class State : int32_t { Passive = 0, Burst = 1 };
    static constexpr float c_incomingTime = 20.0f;
    static constexpr float c_fadeInTime = 3.0f;
    static constexpr float c_flareTime = 2.0f;
    static constexpr float c_enemyDestroyChance = 0.25f;

    RandomEventIonOrNeutrino();
    ~RandomEventIonOrNeutrino() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One frame of `dt` seconds (reachable for tests).
    void Tick(float dt);
    // One power conduit of the player ship destroyed, the first intact one in a random order.
    void DoBurstDamage();
    // One of the five major systems destroyed at once.
    void DoBurstFinal();
    // Up to `count` different enemies set on their way to destruction.
    void DestroyRandomEnemies(int count);

    // "field: problem" lines: a burst too short for its flare, delays that cannot be drawn.
    void CheckContent(std::vector<std::string>& problems) const;

    State GetState() const { return m_state; }
    float GetBurstTimeCountdown() const { return m_burstTimeCountdown; }
    void SetBurstTimeCountdown(float countdown) { m_burstTimeCountdown = countdown; }
    bool IsReactorDisabled() const { return m_reactorDisabled; }
    int GetBurstCount() const { return m_burstCount; }
    const SkyFadeContribution& GetSkyboxFader() const { return *m_skyboxFader; }
    const HazardAlert::Alert* GetActiveAlert() const { return m_alertActive.get(); }
    const HazardAlert::Alert* GetIncomingAlert() const { return m_alertIncoming.get(); }
    const HazardAlert::Alert* GetPassiveAlert() const { return m_alertPassive.get(); }

    float m_eventDelayMin = 0.0f;
    float m_eventDelayMax = 0.0f;
    float m_eventDuration = 0.0f;
    engine::Color m_skyboxColor;
    engine::Color m_fogColor;
    float m_fogDistanceMultiplier = 0.0f;
    StormType m_stormType = StormType::Ion;
    float m_maxSkyboxAlpha = 0.5f;
    std::string m_incomingBurstName;
    std::string m_burstActiveName;
    std::string m_generalPresenceName;

private:
    engine::Routine DoBurst(float duration);
    void BuildAlerts();
    float DrawDelay() const;

    std::unique_ptr<HazardAlert::Alert> m_alertActive;
    std::unique_ptr<HazardAlert::Alert> m_alertIncoming;
    std::unique_ptr<HazardAlert::Alert> m_alertPassive;
    std::shared_ptr<SkyFadeContribution> m_skyboxFader;
    float m_fadeIn = 0.0f;
    float m_burstTimeCountdown = 0.0f;
    State m_state = State::Passive;
    bool m_reactorDisabled = false;
    bool m_alertsBuilt = false;
    int m_burstCount = 0;
};

namespace engine {
template <>
struct EnumNames<RandomEventIonOrNeutrino::StormType> {
    static constexpr std::array<const char*, 2> names{"Ion", "Neutrino"};
};
}  // namespace engine
