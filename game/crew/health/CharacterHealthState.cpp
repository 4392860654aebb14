/*
 * Tracks a character's health as m_currentHealth less two separate losses, radiation and lack of
 * oxygen, and moves the character between Normal, Incapacitated and Dead. Hits, fire, radiation
 * and thin air each change one of these amounts and then call CheckForIncapacitated, which
 * compares the combined total with zero and hands over to GoDown. Initialise must run first, as
 * that check and DoHealthUpdate refuse to work before it. DoHealthUpdate carries the timers,
 * recovery and looks forward, and Revive leads back from Incapacitated.
 */
#include "game/crew/health/CharacterHealthState.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterFacialAnimController.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(CharacterHealthState);

namespace {
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Upper limit for the defence and radiation resistance fractions. A stat of 100 is cut to 0.9, so
// a tenth of the damage still gets through.
constexpr float c_maxResist = 0.9f;

// The campaign being played decides the difficulty; without one (a test world, a preview) the
// owner's setting stands.
SaveData::Difficulty DifficultyOr(SaveData::Difficulty fallback) {
    const SaveTypeAccess* access = SaveTypeAccess::InstanceDontFetch();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    const SaveData* save = campaign ? campaign->GetData() : nullptr;
    return save ? save->GetCurrentGameDifficulty() : fallback;
}

GameplayStatistics* CampaignStatistics() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    return save ? &save->GetStats() : nullptr;
}

// The away team goes out and comes back within a mission, so the flag is read when used.
bool AwayTeamModeOr(bool flag) { return flag || AwayTeamModeState::IsAwayTeamMode(); }

// Without ship systems or a generator the answer is false, so gravity counts as having been on.
bool ShipGravityWasOffLastFrame() {
    const ShipSystems* systems = PositionConverter::GetShipSystems();
    const ShipGravityGenerator* gravity = systems ? systems->GetGravityGenerator() : nullptr;
    return gravity && !gravity->WasGravityOnLastFrame();
}
}  // namespace

void CharacterHealthState::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingHealth", m_startingHealth);
    engine::Field(v, "m_characterAvatar", m_characterAvatar);
    engine::Field(v, "m_incapacitatedTimerLength", m_incapacitatedTimerLength);
    engine::Field(v, "m_incapacitatedTimerLengthAwayTeam", m_incapacitatedTimerLengthAwayTeam);
    engine::Field(v, "m_reviveHealthFactor", m_reviveHealthFactor);
    engine::Field(v, "m_reviveHealthFactorDefib", m_reviveHealthFactorDefib);
    engine::Field(v, "m_healMedkitFactor", m_healMedkitFactor);
    engine::Field(v, "m_movementController", m_movementController);
    engine::Field(v, "m_oxygenDamageRate", m_oxygenDamageRate);
    engine::Field(v, "m_radiationDamageRateMax", m_radiationDamageRateMax);
    engine::Field(v, "m_radiationRestoreRate", m_radiationRestoreRate);
    engine::Field(v, "m_straightToDead", m_straightToDead);
    engine::Field(v, "m_transformToDisableWhileUndamagaeable", m_transformToDisableWhileUndamagaeable);
    engine::Field(v, "m_facialAnimation", m_facialAnimation);
    engine::Field(v, "m_doOxygenDamageThreshold", m_doOxygenDamageThreshold);
    engine::Field(v, "m_asteroidKickStrength", m_asteroidKickStrength);
    engine::Field(v, "m_oxygenAvailableDuringPurge", m_oxygenAvailableDuringPurge);
    engine::Field(v, "m_blockLowHealthFlash", m_blockLowHealthFlash);
    engine::Field(v, "m_damageFlash", m_damageFlash);
    engine::Field(v, "m_isInvincible", m_isInvincible);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_balanceInfluencer", m_balanceInfluencer);
    engine::Field(v, "m_useBalanceInfluencer", m_useBalanceInfluencer);
    engine::Field(v, "m_characterShadowOptional", m_characterShadowOptional);
    engine::Field(v, "m_reduceAwayTeamExplosionDamage", m_reduceAwayTeamExplosionDamage);
}

void CharacterHealthState::Awake() { Initialise(); }

// The assigned avatar wins; otherwise the one on this object is looked up and kept. While none is
// found the lookup runs again on each call, so callers must accept null.
CharacterAvatar* CharacterHealthState::Avatar() const {
    if (CharacterAvatar* avatar = m_characterAvatar.Get()) return avatar;
    if (!m_ownAvatar) m_ownAvatar = GetComponent<CharacterAvatar>();
    return m_ownAvatar.Get();
}

CharacterMovementController* CharacterHealthState::Movement() const {
    if (CharacterMovementController* movement = m_movementController.Get()) return movement;
    const CharacterAvatar* avatar = Avatar();
    return avatar ? avatar->GetMovementController() : nullptr;
}

CharacterFacialAnimController* CharacterHealthState::Face() {
    // Only when going down or coming back: cheap enough to look for a face the template did not name.
    if (!m_facialAnimation)
        m_facialAnimation = GetGameObject().GetComponentInChildren<CharacterFacialAnimController>(true);
    return m_facialAnimation.Get();
}

// The guard matters because a second run would refill the health and subscribe to the fire event
// twice, doubling the fire damage.
void CharacterHealthState::Initialise() {
    if (m_initialized) return;
    m_initialized = true;
    m_currentHealth = m_startingHealth;
    // The character's fire controller, where it has one; the handle keeps a burning character
    // that outlives this state from calling into it.
    const CharacterAvatar* avatar = Avatar();
    if (CharacterFireController* fire = avatar ? avatar->GetFireController() : nullptr)
        fire->OnTakeFireDamage.Subscribe([self = engine::Handle<CharacterHealthState>(this)](float amount) {
            if (CharacterHealthState* health = self.Get()) health->TakeFireDamage(amount);
        });
}

float CharacterHealthState::GetCurrentHealthTotal() const {
    // With 80 health, 15 radiation damage and 10 oxygen damage the total is 55, although
    // m_currentHealth still reads 80. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow.
    float total = m_currentHealth - (m_currentRadiationDamage + m_currentLackOfOxygenDamage);
    return std::clamp(total, 0.0f, std::max(0.0f, m_startingHealth));
}

float CharacterHealthState::GetTimeUntilDead() const {
    // The length is chosen at the moment of the call, so the time left can jump when away team
    // mode starts or ends while the character is down.
    float length = AwayTeamModeOr(m_awayTeamMode) ? m_incapacitatedTimerLengthAwayTeam : m_incapacitatedTimerLength;
    return length - m_currentIncapacitatedTimer;
}

// Returns what has gathered since the last call and empties it, so a second reader in the same
// frame would get zero.
float CharacterHealthState::GetAndClearFrameRadiationDamage() {
    float value = m_frameRadiationDamage;
    m_frameRadiationDamage = 0.0f;
    return value;
}

void CharacterHealthState::RecordOnBoardAttack(const DamageInformation& info) {
    m_timeSinceOnBoardAttack = 0.0f;
    m_lastOnBoardAttacker = info.m_fromCharacter;
}

// The amount passes through the source, difficulty and near-invincibility factors in turn, and the
// defence stat and damage multiplier come last. The early returns are ordered: an invincible
// character still remembers who attacked it on board, while one that is down or dead ignores the
// hit altogether.
void CharacterHealthState::OnDamage(const DamageInformation& info, float amount, engine::Vector3 position,
                                    engine::Vector3, bool) {
    if (info.m_damageTeam == DamageTeam::PlayerSource && info.m_damageType == DamageType::InitialDoSplash) return;
    if (m_isInvincible) {
        if (info.m_damageSource == DamageSource::InternalWeapon) RecordOnBoardAttack(info);
        return;
    }
    if (m_currentState != CharacterState::Normal) return;
    if (info.m_effectHintType == EffectHintType::PunchEffect)
        engine::Audio::PostEvent("PUNCH_IMPACT", m_audioVoice ? m_audioVoice.Get() : &GetGameObject());
    if (info.m_damageSource == DamageSource::ShipImpact) {
        amount *= 0.25f;
        if (CharacterMovementController* movement = Movement(); movement && ShipGravityWasOffLastFrame()) {
            // Points from the impact to the character, with both positions in the ship's local
            // space, so the push leads away from the hit.
            engine::Vector3 push = movement->GetShipLocalPosition() - PositionConverter::WorldToNavMeshPoint(position);
            // An impact practically on top of the character has no usable direction, so it gives
            // no push instead of normalising a near-zero vector.
            push = push.Magnitude() < 1e-5f ? engine::Vector3{} : push.Normalized() * m_asteroidKickStrength;
            movement->AddMotionVelocityGravity(push);
        }
    } else if (info.m_damageSource == DamageSource::InternalWeapon) {
        RecordOnBoardAttack(info);
        // Dividing rather than subtracting means the bonus can never cancel a hit: a value of 0.5
        // turns 30 damage into 20, and a value of 1 turns it into 15.
        amount /= (1.0f + m_onboardDefensePercentage);
    }
    if (m_reduceAwayTeamExplosionDamage && info.m_damageSource == DamageSource::ExplosiveBarrel) {
        const SaveData::Difficulty difficulty = DifficultyOr(m_difficulty);
        if (difficulty == SaveData::Difficulty::Classic)
            amount *= 0.75f;
        else if (difficulty == SaveData::Difficulty::Casual)
            amount *= 0.5f;
    }
    // Scales the hit by the share of health left, so hits weaken as health falls: at 50 of 100, a
    // hit of 40 counts as 20.
    if (m_nearlyInvincible && m_startingHealth > 0.0f) amount *= Clamp01(GetCurrentHealthTotal() / m_startingHealth);
    float defense = std::clamp(m_defenseStat / 100.0f, 0.0f, c_maxResist);
    // With a multiplier of 1 and a defence stat of 30, a hit of 40 takes 28 health.
    m_currentHealth -= m_damageMultiplier * amount * (1.0f - defense);
    if (DamageFlash* flash = m_damageFlash.Get()) flash->DoFlash();
    // Listeners called from here get this hit through the pointer; m_recentDamageInfo still holds
    // the previous one until the check returns.
    CheckForIncapacitated(&info);
    m_wasDamagedThisFrame = true;
    m_recentDamageInfo = info;
}

// Fire comes off the health directly, without the defence stat or the damage multiplier that
// OnDamage applies.
void CharacterHealthState::TakeFireDamage(float amount) {
    if (m_nearlyInvincible && m_startingHealth > 0.0f)
        amount *= Clamp01(1.0f - Clamp01((m_startingHealth - GetCurrentHealthTotal()) / (0.5f * m_startingHealth)));
    m_currentHealth -= amount;
    CheckForIncapacitated(nullptr);
}

void CharacterHealthState::DoRadiationDamage(float amount) {
    if (!m_initialized || m_currentState != CharacterState::Normal || m_nearlyInvincible) return;
    // A difficulty not listed in the switch keeps the factor of 1.
    float factor = 1.0f;
    switch (DifficultyOr(m_difficulty)) {
        case SaveData::Difficulty::Classic:
            factor = 0.9f;
            break;
        case SaveData::Difficulty::Casual:
            factor = 0.5f;
            break;
        case SaveData::Difficulty::PanicStation:
            factor = 1.1f;
            break;
    }
    float resist = std::clamp(m_radiationResistStat / 100.0f, 0.0f, c_maxResist);
    float d = amount * factor * (1.0f - resist) * m_radiationDamageRateMax;
    if (d <= 0.0f) return;
    // Exactly zero tells the next DoHealthUpdate that radiation struck since the last one, and
    // recovery is skipped for that update.
    m_timeSinceRadiationDamage = 0.0f;
    m_currentRadiationDamage += d;
    m_frameRadiationDamage += d;
    if (DamageFlash* flash = m_damageFlash.Get()) flash->DoRadiationDamage(m_currentRadiationDamage > 5.0f);
    CheckForIncapacitated(nullptr);
}

CharacterHealthState::OxygenReading CharacterHealthState::ReadOxygen() const {
    // When a probe is set, its reading replaces the room lookup entirely.
    if (m_oxygenProbe) return m_oxygenProbe();
    OxygenReading reading;
    const CharacterMovementController* movement = Movement();
    const ShipRoomArea* room = movement ? movement->GetRoomArea() : nullptr;
    // Without a room the reading goes back with inRoom unset, which ShouldDoOxygenDamage treats as
    // having no air at all.
    if (!room) return reading;
    reading.inRoom = true;
    // A room without an air model of its own is simply breathable.
    if (const ShipRoomAtmosphere* air = room->GetAtmosphere()) {
        reading.oxygen = air->GetRoomOxygenNormalised();
        reading.breached = air->IsBreached();
    }
    return reading;
}

// Returns true only once the character lacks air and has used up its resistance time. The amount
// is the severity from 0 to 1 that the caller multiplies into the damage. Each call also moves
// m_oxygenResistTimer, so it must run no more than once per update.
bool CharacterHealthState::ShouldDoOxygenDamage(float deltaTime, float& amount) {
    if (m_nearlyInvincible) {
        amount = 0.0f;
        return false;
    }
    amount = 1.0f;
    bool lacking = true;
    OxygenReading reading = ReadOxygen();
    if (reading.inRoom) {
        float oxygen = reading.oxygen;
        // A breached room counts as having at most the purge level of oxygen, even while its own
        // reading is still higher.
        if (reading.breached) oxygen = std::min(oxygen, m_oxygenAvailableDuringPurge);
        lacking = oxygen < m_doOxygenDamageThreshold;
        if (lacking && m_doOxygenDamageThreshold > 0.0f)
            amount = std::pow(Clamp01((m_doOxygenDamageThreshold - oxygen) / m_doOxygenDamageThreshold), 2.5f);
    }
    const CharacterAvatar* avatar = Avatar();
    if (avatar) {
        if (Station* station = avatar->GetCurrentStation()) {
            auto type = station->GetStationType();
            // These stations supply air whatever the room reading says, and so does a carried
            // space suit below.
            if (type == ShipStations::StationType::Medical || type == ShipStations::StationType::EscapePod)
                lacking = false;
        }
    }
    if (avatar)
        if (const CharacterInMissionController* controller = avatar->GetInMissionController())
            if (const CarryableItem* item = controller->GetCurrentCarriedItem();
                item && item->GetItemCategory() == CarryableItem::CarryableItemCategory::SpaceSuit)
                lacking = false;
    if (lacking) {
        if (m_oxygenResistTimer >= m_oxygenResistStat) return true;
        // The reserve drains in step with severity, so thin air uses it up more slowly than none.
        // The timer stops at the stat, and damage starts on the following call; a stat of zero
        // gives no delay.
        m_oxygenResistTimer = std::min(m_oxygenResistStat, m_oxygenResistTimer + deltaTime * amount);
        return false;
    }
    // With air again the reserve refills by plain elapsed time, not scaled by severity.
    m_oxygenResistTimer = std::max(0.0f, m_oxygenResistTimer - deltaTime);
    return false;
}

void CharacterHealthState::DoHealthUpdate() { DoHealthUpdate(static_cast<float>(engine::Time::DeltaTime())); }

void CharacterHealthState::DoHealthUpdate(float deltaTime) {
    if (!m_initialized) return;
    // Advanced here rather than inside the oxygen check, which a nearly invincible character
    // leaves early: its "recently attacked" would otherwise stay frozen at the last hit.
    if (m_timeSinceOnBoardAttack < std::numeric_limits<float>::max()) m_timeSinceOnBoardAttack += deltaTime;
    float amount = 0.0f;
    if (m_currentState == CharacterState::Incapacitated) {
        if (m_timeSinceRevived > 0.5f) {
            SetBalance(0.5f);
            m_currentIncapacitatedTimer += deltaTime;
            float length =
                AwayTeamModeOr(m_awayTeamMode) ? m_incapacitatedTimerLengthAwayTeam : m_incapacitatedTimerLength;
            // Death by running out of time passes no damage information, so OnDead listeners must
            // accept null.
            if (m_currentIncapacitatedTimer > length) {
                if (DamageFlash* flash = m_damageFlash.Get()) flash->ReturnToNormal();
                GoDown(CharacterState::Dead, nullptr);
            }
        }
        // The state is tested again because the timer may just have ended in death. The Dead
        // branch below then makes this call; doing it in both places would advance the oxygen
        // timer twice in one update.
        if (m_currentState == CharacterState::Incapacitated) ShowFrozen(ShouldDoOxygenDamage(deltaTime, amount));
        // The largest float stands for no recent attack. The increment at the top skips it, so it
        // stays put until the next hit on board.
        m_timeSinceOnBoardAttack = std::numeric_limits<float>::max();
    }
    // Starts a new if rather than an else, so a character that dies in the block above gets its
    // dead looks and balance in the same update.
    if (m_currentState == CharacterState::Dead) {
        ShowFrozen(ShouldDoOxygenDamage(deltaTime, amount));
        SetBalance(1.0f);
    } else if (m_currentState == CharacterState::Normal) {
        DamageFlash* flash = m_damageFlash.Get();
        const CharacterMovementController* movement = Movement();
        if (movement && movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::EscapePod)
            SetBalance(0.75f);
        else
            SetBalance(m_startingHealth > 0.0f ? -(GetCurrentHealthTotal() / m_startingHealth) : 0.0f);
        if (ShouldDoOxygenDamage(deltaTime, amount)) {
            float factor = 1.0f;
            switch (DifficultyOr(m_difficulty)) {
                case SaveData::Difficulty::Classic:
                    factor = 0.9f;
                    break;
                case SaveData::Difficulty::Casual:
                    factor = 0.6f;
                    break;
                case SaveData::Difficulty::PanicStation:
                    factor = 1.1f;
                    break;
            }
            // Kept apart from m_currentHealth so that it can heal by itself once there is air,
            // while wounds stay.
            m_currentLackOfOxygenDamage += factor * m_oxygenDamageRate * deltaTime * amount;
            if (flash && !m_straightToDead) flash->DoOxygenDamageFlash();
            CheckForIncapacitated(nullptr);
        } else if (m_currentLackOfOxygenDamage > 0.0f) {
            // Recovery uses the plain damage rate, without the difficulty factor or the severity.
            m_currentLackOfOxygenDamage = std::max(0.0f, m_currentLackOfOxygenDamage - m_oxygenDamageRate * deltaTime);
        }
        if (flash) flash->SetFrozenDeadFlash(false);
        // The oxygen check above may have taken the character down. Testing again keeps recovery
        // and the low health flash from running on someone who has just fallen.
        if (m_currentState == CharacterState::Normal) {
            if (m_timeSinceRadiationDamage != 0.0f && m_currentRadiationDamage > 0.0f) {
                m_currentRadiationDamage =
                    std::max(0.0f, m_currentRadiationDamage - m_radiationRestoreRate * deltaTime);
                // The max above yields exactly zero at the end of recovery, so the equality test
                // is reliable and the irradiated look is reset once.
                if (m_currentRadiationDamage == 0.0f && flash) flash->ResetIrradiated();
            }
            if (m_timeSinceRadiationDamage < std::numeric_limits<float>::max()) m_timeSinceRadiationDamage += deltaTime;
            if (flash) {
                // Compares wounds alone, not the combined total, so radiation or lack of oxygen
                // does not start this flash. With 100 starting health it begins below 50, and the
                // stronger flag is set below 25.
                if (!m_blockLowHealthFlash && m_currentHealth < 0.5f * m_startingHealth)
                    flash->DoLowHealth(m_currentHealth < 0.25f * m_startingHealth, false);
                else
                    flash->ReturnToNormal();
            }
        }
    }
    m_timeSinceRevived += deltaTime;
}

DamageFlash* CharacterHealthState::GetDamageFlash() const { return m_damageFlash.Get(); }

void CharacterHealthState::ShowFrozen(bool lackingAir) {
    if (DamageFlash* flash = m_damageFlash.Get()) flash->SetFrozenDeadFlash(lackingAir && !m_straightToDead);
}

// Shared by both ways of going down, and run a second time when an incapacitated character dies.
// Health and state are set before the event is raised, so listeners already see the new state.
void CharacterHealthState::GoDown(CharacterState state, const DamageInformation* info) {
    m_currentHealth = 0.0f;
    m_currentState = state;
    if (state == CharacterState::Incapacitated) m_currentIncapacitatedTimer = 0.0f;
    if (CharacterFacialAnimController* face = Face()) face->SetDead();
    // Stays off until Revive turns it on again; a dead character does not get it back, because
    // Revive refuses that state.
    if (m_transformToDisableWhileUndamagaeable) m_transformToDisableWhileUndamagaeable->SetActive(false);
    if (CharacterMovementController* movement = Movement()) movement->DetachIfOutside(true);
    if (state == CharacterState::Dead) {
        if (engine::GameObject* shadow = m_characterShadowOptional.Get()) shadow->SetActive(false);
        OnDead.Invoke(info);
    } else {
        OnIncapacitated.Invoke(info);
    }
}

// Must follow each change that can lower the total. It does nothing while some health is left or
// once the character is dead, so repeated calls do not raise the events again.
void CharacterHealthState::CheckForIncapacitated(const DamageInformation* info) {
    if (!m_initialized) {
        engine::Log::Error("CheckForIncapacitated called before initialized.", this);
        return;
    }
    if (GetCurrentHealthTotal() > 0.0f || m_currentState == CharacterState::Dead) return;
    // Someone already down stays down under further damage, unless a straight-to-dead flag asks
    // for death; otherwise only the timer in DoHealthUpdate ends it.
    if (m_currentState == CharacterState::Incapacitated && !m_straightToDead && !m_oneShotStraightToDead) return;
    m_currentRadiationDamage = 0.0f;
    m_currentLackOfOxygenDamage = 0.0f;
    if (DamageFlash* flash = m_damageFlash.Get()) flash->ResetIrradiated();
    // Whoever goes down stops burning at once.
    const CharacterAvatar* avatar = Avatar();
    if (CharacterFireController* fire = avatar ? avatar->GetFireController() : nullptr) fire->DoExtinguishImmediate();
    if (m_straightToDead || m_oneShotStraightToDead) {
        // Used up here, so a later fall follows the normal rules again.
        m_oneShotStraightToDead = false;
        CountBoarderKill(info);
        GoDown(CharacterState::Dead, info);
    } else {
        GoDown(CharacterState::Incapacitated, info);
    }
}

void CharacterHealthState::SetBalance(float difficulty) const {
    if (m_useBalanceInfluencer && m_balanceInfluencer)
        ShipInteriorServices::Get().SetBalanceInfluencerValue(m_balanceInfluencer.Get(), difficulty);
}

// Does nothing unless the character has a boarder controller. The campaign count goes up even with
// no known attacker; the crew member's own count needs the damage information to name one that has
// crew data.
void CharacterHealthState::CountBoarderKill(const DamageInformation* info) const {
    const CharacterAvatar* avatar = Avatar();
    if (!avatar || !avatar->GetEnemyBoarderController()) return;
    if (GameplayStatistics* statistics = CampaignStatistics()) statistics->GetEnemyBoardersKilled().Increment();
    if (CrewMemberData* killer = info && info->m_fromCharacter ? info->m_fromCharacter->GetCrewMemberData() : nullptr)
        killer->GetStats().GetEnemyBoardersKilled().Increment();
}

void CharacterHealthState::InstantIncapacitate(bool straightToDead) {
    // Zero health alone brings the total to zero, so the check below passes whatever defence or
    // invincibility the character has. With straightToDead set, it also kills someone already
    // incapacitated.
    m_currentHealth = 0.0f;
    m_oneShotStraightToDead = straightToDead;
    CheckForIncapacitated(nullptr);
}

void CharacterHealthState::Revive(bool withDefib) {
    if (m_currentState != CharacterState::Incapacitated) return;
    m_currentState = CharacterState::Normal;
    // Both losses are cleared along with the refill, so the total equals the revive health. With
    // 100 starting health and a factor of 0.5 the character gets up with 50.
    m_currentRadiationDamage = 0.0f;
    m_currentLackOfOxygenDamage = 0.0f;
    m_currentHealth = m_startingHealth * (withDefib ? m_reviveHealthFactorDefib : m_reviveHealthFactor);
    if (DamageFlash* flash = m_damageFlash.Get()) flash->ResetIrradiated();
    if (CharacterFacialAnimController* face = Face()) face->Revive();
    if (m_transformToDisableWhileUndamagaeable) m_transformToDisableWhileUndamagaeable->SetActive(true);
    OnRevive.Invoke();
}

// The full amount goes to each of the three values rather than being shared out. Healing 20 at 50
// of 100 health with 15 radiation and 30 oxygen damage leaves 70, 0 and 10, so the total climbs
// from 5 to 60.
void CharacterHealthState::Heal(float amount) {
    if (m_currentState != CharacterState::Normal) return;
    const bool wasIrradiated = m_currentRadiationDamage > 0.0f;
    m_currentRadiationDamage = std::max(0.0f, m_currentRadiationDamage - amount);
    // Resets the look only when this call removed the last of the radiation, not on each heal of a
    // character that had none.
    if (DamageFlash* flash = m_damageFlash.Get(); flash && wasIrradiated && m_currentRadiationDamage == 0.0f)
        flash->ResetIrradiated();
    m_currentLackOfOxygenDamage = std::max(0.0f, m_currentLackOfOxygenDamage - amount);
    m_currentHealth = std::min(m_startingHealth, m_currentHealth + amount);
}

// Also refills the health to the new maximum, so calling it on a wounded character heals the
// wounds. Radiation and oxygen losses are left as they are.
void CharacterHealthState::MultiplyDefaultHealth(float factor) {
    m_startingHealth *= factor;
    m_currentHealth = m_startingHealth;
}

// Repeated buffs shrink the damage taken step by step down to a floor of one half: from 1 it goes
// 0.8, 0.64, 0.512 and then stays at 0.5.
void CharacterHealthState::BuffDamageMultiplier() { m_damageMultiplier = std::max(0.5f, m_damageMultiplier * 0.8f); }

void CharacterHealthState::SetDefenseStats(float defense, float radiation, float vacuum, float onboardDefense) {
    m_defenseStat = defense;
    m_radiationResistStat = radiation;
    m_oxygenResistStat = vacuum;
    m_onboardDefensePercentage = onboardDefense;
}

bool CharacterHealthState::ShouldShowOyxgenDamage() const {
    return m_currentState == CharacterState::Normal &&
           (m_oxygenResistTimer > 0.0f || m_currentLackOfOxygenDamage > 0.0f);
}

// Gives the time left before damage starts, measured at full severity; thin but present air makes
// it last longer.
float CharacterHealthState::GetOyxgenResistTimer() const {
    if (m_oxygenResistStat == 0.0f) return 0.0f;
    return std::max(0.0f, m_oxygenResistStat - m_oxygenResistTimer);
}

float CharacterHealthState::GetOyxgenResistTimerNormalised() const {
    // Avoids dividing by zero for a character without resistance. With a stat of 20 and 5 used up,
    // the result below is 0.75.
    if (m_oxygenResistStat == 0.0f) return 0.0f;
    return 1.0f - m_oxygenResistTimer / m_oxygenResistStat;
}

CharacterAvatar* CharacterHealthState::GetLastOnBoardAttacker() const { return m_lastOnBoardAttacker.Get(); }
