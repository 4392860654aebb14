// A character's health: hits, fire, radiation and lack of oxygen, the fall to incapacitated and
// dead, the count-down between them, revive and heal. It does not tick itself: whoever owns the
// character calls DoHealthUpdate once a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/persistence/SaveData.h"

class CharacterAvatar;
class CharacterFacialAnimController;
class DamageFlash;
class CharacterMovementController;
namespace engine {
class GameObject;
}

class CharacterHealthState : public engine::Component {
public:
    enum class CharacterState : int32_t { Normal = 0, Incapacitated = 1, Dead = 2 };

    // What the character breathes this frame; the air system answers for rooms.
    struct OxygenReading {
        bool inRoom = false;
        float oxygen = 1.0f;  // normalised
        bool breached = false;
    };
    using OxygenProbe = std::function<OxygenReading()>;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override { m_wasDamagedThisFrame = false; }

    // Idempotent; runs when first active.
    void Initialise();
    void DoHealthUpdate();
    void DoHealthUpdate(float deltaTime);

    void OnDamage(const DamageInformation& info, float amount, engine::Vector3 position, engine::Vector3 normal,
                  bool isDirect);
    void TakeFireDamage(float amount);
    void DoRadiationDamage(float amount);
    void CheckForIncapacitated(const DamageInformation* info);
    void InstantIncapacitate(bool straightToDead);
    void Revive(bool withDefib);
    void Heal(float amount);
    void HealMedKit() { Heal(m_startingHealth * m_healMedkitFactor); }
    void MultiplyDefaultHealth(float factor);
    void BuffDamageMultiplier();
    void SetDefenseStats(float defense, float radiation, float vacuum, float onboardDefense);
    void SetNearlyInvincible(bool value) { m_nearlyInvincible = value; }
    void SetIsRevivingThisFrame() { m_timeSinceRevived = 0.0f; }
    // The owner hands down what the campaign decides.
    void SetDifficulty(SaveData::Difficulty difficulty) { m_difficulty = difficulty; }
    void SetAwayTeamMode(bool on) { m_awayTeamMode = on; }
    void SetOxygenProbe(OxygenProbe probe) { m_oxygenProbe = std::move(probe); }

    CharacterState GetCurrentState() const { return m_currentState; }
    float GetMaxHealth() const { return m_startingHealth; }
    float GetCurrentHealthTotal() const;
    float GetTimeUntilDead() const;
    float GetRadiationDamage() const { return m_currentRadiationDamage; }
    float GetOxygenDamage() const { return m_currentLackOfOxygenDamage; }
    float GetTimeSinceRadiationDamage() const { return m_timeSinceRadiationDamage; }
    float GetAndClearFrameRadiationDamage();
    float GetMaxDefense() const { return m_defenseStat; }
    float GetRadiationResist() const { return m_radiationResistStat; }
    float GetOxygenResist() const { return m_oxygenResistStat; }
    float GetOnBoardDefenseBoost() const { return m_onboardDefensePercentage; }
    float GetTimeSinceOnBoardAttack() const { return m_timeSinceOnBoardAttack; }
    CharacterAvatar* GetLastOnBoardAttacker() const;
    bool WasDamagedThisFrame() const { return m_wasDamagedThisFrame; }
    const DamageInformation& GetMostRecentDamageInfo() const { return m_recentDamageInfo; }
    DamageFlash* GetDamageFlash() const;
    bool ShouldShowOyxgenDamage() const;
    float GetOyxgenResistTimer() const;
    float GetOyxgenResistTimerNormalised() const;

    engine::Event<const DamageInformation*> OnIncapacitated;
    engine::Event<const DamageInformation*> OnDead;
    engine::Event<> OnRevive;

    float m_startingHealth = 100.0f;
    engine::Handle<CharacterAvatar> m_characterAvatar;
    // The avatar beside this one when none is authored: found on first use, not on every tick.
    mutable engine::Handle<CharacterAvatar> m_ownAvatar;
    float m_incapacitatedTimerLength = 30.0f;
    float m_incapacitatedTimerLengthAwayTeam = 30.0f;
    float m_reviveHealthFactor = 0.5f;
    float m_reviveHealthFactorDefib = 0.75f;
    float m_healMedkitFactor = 0.4f;
    engine::Handle<CharacterMovementController> m_movementController;
    float m_oxygenDamageRate = 5.0f;
    float m_radiationDamageRateMax = 1.0f;
    float m_radiationRestoreRate = 0.5f;
    bool m_straightToDead = false;
    engine::Handle<engine::GameObject> m_transformToDisableWhileUndamagaeable;
    // Closes its eyes when the character goes down and opens them on revival; optional (looked
    // up below the character when not set).
    engine::Handle<CharacterFacialAnimController> m_facialAnimation;
    // The character's hit, health, radiation and air flashes; optional.
    engine::Handle<DamageFlash> m_damageFlash;
    float m_doOxygenDamageThreshold = 0.25f;
    float m_asteroidKickStrength = 0.0f;
    float m_oxygenAvailableDuringPurge = 0.0f;
    bool m_blockLowHealthFlash = false;
    bool m_isInvincible = false;
    // Where the punch lands audibly; the character's own object when none.
    engine::Handle<engine::GameObject> m_audioVoice;
    // The character's weight in the dynamic difficulty, fed each frame while used.
    engine::Handle<engine::Component> m_balanceInfluencer;
    bool m_useBalanceInfluencer = false;
    // Hidden at death; optional.
    engine::Handle<engine::GameObject> m_characterShadowOptional;
    bool m_reduceAwayTeamExplosionDamage = false;
    float m_currentHealth = 0.0f;
    float m_currentRadiationDamage = 0.0f;
    float m_frameRadiationDamage = 0.0f;
    float m_currentLackOfOxygenDamage = 0.0f;
    CharacterState m_currentState = CharacterState::Normal;
    float m_currentIncapacitatedTimer = 0.0f;
    bool m_wasDamagedThisFrame = false;
    DamageInformation m_recentDamageInfo;
    float m_defenseStat = 0.0f;
    float m_oxygenResistStat = 0.0f;
    float m_radiationResistStat = 0.0f;
    bool m_initialized = false;
    float m_timeSinceRadiationDamage = std::numeric_limits<float>::max();
    float m_timeSinceOnBoardAttack = std::numeric_limits<float>::max();
    engine::Handle<CharacterAvatar> m_lastOnBoardAttacker;
    float m_oxygenResistTimer = 0.0f;
    float m_onboardDefensePercentage = 0.0f;
    float m_timeSinceRevived = 0.0f;
    bool m_nearlyInvincible = false;
    float m_damageMultiplier = 1.0f;
    bool m_oneShotStraightToDead = false;

private:
    CharacterFacialAnimController* Face();
    // The scene's references, else the hub's parts on the same object.
    CharacterAvatar* Avatar() const;
    CharacterMovementController* Movement() const;
    bool ShouldDoOxygenDamage(float deltaTime, float& amount);
    // The frozen-dead flash of a character that is down, while it lacks air.
    void ShowFrozen(bool lackingAir);
    OxygenReading ReadOxygen() const;
    void RecordOnBoardAttack(const DamageInformation& info);
    void GoDown(CharacterState state, const DamageInformation* info);
    void SetBalance(float difficulty) const;
    // A boarder killed outright counts for the campaign and for the crew member who killed it.
    void CountBoarderKill(const DamageInformation* info) const;

    SaveData::Difficulty m_difficulty = SaveData::Difficulty::Classic;
    bool m_awayTeamMode = false;
    OxygenProbe m_oxygenProbe;
};
