// A named enemy ace in flight: set up by the spawner that brought it, it makes its defeat
// objective, records the encounter in the campaign save, taunts the crew, calls in fighters and
// leaves (invincible and fleeing, its fighters with it) when beaten or bored. Between orders that
// allow it, it shows off an aerobatic trick now and then. Its defeat awards the
// champion achievements by how many distinct champions had fallen before.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/widgets/JabberSpeechSetting.h"

namespace engine {
class Asset;
}
class AreaData;
class ChampionPlayTrickAnimation;
class DamageableFighterShipHull;
class FighterSpawner;
class HullArmourPlatingNonPlayerShip;
class InstructionRunner;
class MissionObjectiveDefeatChampion;
class NonPlayerShipStandardAIPlaylist;
class TargetIdentifier;
class TopBarSpeakerChampion;

class EnemyChampionInMission : public engine::Component {
public:
    static constexpr const char* c_defeatSound = "STING_CHAMPION_DEFEAT";
    static constexpr float c_leaveAtHull = 0.25f;
    static constexpr float c_runawayChanceToLeaveHurt = 0.75f;
    // An optional champion calls no more fighters once this share of its time is spent.
    static constexpr float c_lateFighterShare = 0.75f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Called once by the spawner that made the ship.
    void SetUp(bool isPrimaryObjective, bool canRunAway, bool isForcedSpawn);
    // One frame of `dt` scaled seconds.
    void Tick(float dt);

    float GetHealthNormalised() const;
    const engine::Asset* GetChampionData() const { return m_championData; }
    AreaData* GetArea() const { return m_spawnLocation; }
    bool IsRunningAway() const { return m_isRunningAway; }
    bool IsAlive() const { return m_isAlive; }
    const std::shared_ptr<MissionObjectiveDefeatChampion>& GetObjective() const { return m_missionObjective; }

    // Whether a champion leaves now, by its encounter so far.
    static bool WantsToLeave(int timesEncountered, float hullFraction, float timeInEncounter, float runawayChance,
                             float maxTimeOptional);
    // The achievement a defeat awards: by the number of distinct champions defeated before; none
    // for a champion already defeated once.
    static const char* AchievementFor(int defeatedBefore, bool alreadyDefeated);

    const engine::Asset* m_championData = nullptr;
    engine::Handle<DamageableFighterShipHull> m_mainHull;
    engine::Handle<ChampionPlayTrickAnimation> m_trickAnimInstruction;
    engine::Handle<InstructionRunner> m_instructionRunner;
    // Optional plating over the hull: the champion's health is then the mean of both.
    engine::Handle<HullArmourPlatingNonPlayerShip> m_armour;
    bool m_doSlowJabber = false;
    engine::Handle<NonPlayerShipStandardAIPlaylist> m_playlist;
    engine::Handle<TopBarSpeakerChampion> m_speaker;
    std::string m_musicRuleName;
    float m_maxTimeOptional = 300.0f;
    float m_maxTimeMainObjective = 500.0f;
    bool m_callInFighters = false;
    int32_t m_spawnIfFewerThanXFighters = 0;
    engine::Handle<FighterSpawner> m_fighterSpawner;
    float m_fighterSpawnerTime = 0.0f;
    bool m_temperFighterSpawning = false;
    bool m_temperFighterSpawningOptionalOnly = false;

    bool m_isAlive = true;
    float m_tauntTimer = 15.0f;
    float m_trickTimer = 10.0f;
    bool m_hasArmour = false;
    JabberSpeechSetting m_jabberSpeechSetting;
    // Tricks started, for the log and tests.
    int32_t m_tricksPlayed = 0;
    bool m_hasIntroduced = false;
    bool m_isRunningAway = false;
    float m_encounterRunawayChance = 0.0f;
    bool m_canRunAway = false;
    AreaData* m_spawnLocation = nullptr;
    bool m_musicOn = false;
    int32_t m_timesEncountered = 0;
    float m_timeInEncounter = 0.0f;
    bool m_isForcedSpawn = false;
    std::vector<engine::Handle<TargetIdentifier>> m_spawnedFighters;
    float m_fighterSpawnerCountdown = 0.0f;
    // The keys of every line said, in order (the log and tests read them).
    std::vector<std::string> m_linesSaid;

private:
    void Say(const std::string& key);
    void SetMusic(bool on);
    void Introduce();
    void CallFighters(float dt);
    void TryTrick();
    void Leave();
    void OnDefeated();
    float HullFraction() const;

    std::shared_ptr<MissionObjectiveDefeatChampion> m_missionObjective;
    bool m_subscribed = false;
};
