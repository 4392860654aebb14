/*
 * Keeps the reactor's health and state between outside calls and a per-frame Tick. Hits and
 * repairs change the health as they arrive, while Tick runs the countdowns, the balance and music
 * values and the move into critical. RepairOverTime leaves a flag that the next Tick reads and
 * clears, so a repair must be called again before each Tick to hold the sub-critical countdown.
 * Start sizes the sections through SetUpSections, which the normalised values divide by. The state
 * becomes Destroyed in the explosion's callback, not when the explosion is requested.
 */
#include "game/ship/reactor/ShipSystemHealthReactor.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/core/RumbleRequests.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(ShipSystemHealthReactor);

namespace {
float FrameTime() { return static_cast<float>(engine::Time::DeltaTime()); }

void Award(const char* token) {
    // A token that finds no achievement is skipped without an error.
    if (AchievementSystem::Achievement* achievement = AchievementSystem::GetAchievement(token))
        AchievementSystem::AwardAchievement(achievement);
}
}  // namespace

void ShipSystemHealthReactor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_numHealthSections", m_numHealthSections);
    engine::Field(v, "m_subcriticalTime", m_subcriticalTime);
    engine::Field(v, "m_criticalTime", m_criticalTime);
    engine::Field(v, "m_repairRateNormalised", m_repairRateNormalised);
    engine::Field(v, "m_subcriticalRepairTime", m_subcriticalRepairTime);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_upgradeReference", m_upgradeReference);
    engine::Field(v, "m_totalHealthWithoutUpgrade", m_totalHealthWithoutUpgrade);
    engine::Field(v, "m_balanceInfluencer", m_balanceInfluencer);
    engine::Field(v, "m_subcriticalTrigger", m_subcriticalTrigger);
    engine::Field(v, "m_criticalTrigger", m_criticalTrigger);
    engine::Field(v, "m_systemNameLanguageKey", m_systemNameLanguageKey);
}

void ShipSystemHealthReactor::Start() {
    ShipInteriorServices& services = ShipInteriorServices::Get();
    m_systemName = services.GetNamedText(m_systemNameLanguageKey);
    // Health on the equipped upgrade replaces the authored total; the two are not added together.
    ShipUpgradeStats upgrade = services.GetEquippedUpgrade(m_upgradeReference.Get());
    SetUpSections(upgrade.m_health ? static_cast<float>(*upgrade.m_health) : m_totalHealthWithoutUpgrade);
}

// Leaves the reactor full, with one section in use and the others behind it: 300 over 3 sections
// gives 100 each and 2 remaining.
void ShipSystemHealthReactor::SetUpSections(float totalHealth) {
    // Content is checked for at least one section; a broken one still must not divide by zero.
    const int sections = std::max(1, m_numHealthSections);
    // The corrected count is written back because the normalised getters and the repair cap also
    // work from this field.
    m_numHealthSections = sections;
    m_remainingSections = sections - 1;
    m_healthPerSection = totalHealth / static_cast<float>(sections);
    m_currentHealth = m_healthPerSection;
}

void ShipSystemHealthReactor::OnEnable() { UpdateList::RegisterUpdate(this); }
void ShipSystemHealthReactor::OnDisable() { UpdateList::DeregisterUpdate(this); }

// A section at 0 with full ones behind it still has something to lose.
bool ShipSystemHealthReactor::IsTargetable() const {
    return m_currentHealth > 0.0f || (m_currentState == CurrentState::Normal && m_remainingSections > 0);
}

bool ShipSystemHealthReactor::IsFullyRepaired() const {
    // The last section counts as full just above 95%, so 96 of 100 with both spare sections is
    // fully repaired while exactly 95% is not.
    return m_numHealthSections == m_remainingSections + 1 && m_currentHealth / m_healthPerSection > 0.95f;
}

float ShipSystemHealthReactor::GetNumSectionsRemainingNormalised() const {
    // The current section counts as a whole one however little is left in it. Of three, 2
    // remaining and 5 health give 1.0, and 2 remaining with 0 health give two thirds.
    return static_cast<float>(m_remainingSections + (m_currentHealth != 0.0f ? 1 : 0)) /
           static_cast<float>(m_numHealthSections);
}

float ShipSystemHealthReactor::GetOverallNormalised() const {
    const float sections = static_cast<float>(m_numHealthSections);
    // With three sections of 100, 2 remaining and 70 health give 2/3 + 0.7/3 = 0.9. OnDamage
    // compares this value with its own thresholds.
    return static_cast<float>(m_remainingSections) / sections + m_currentHealth / m_healthPerSection / sections;
}

float ShipSystemHealthReactor::GetCurrentCountdownNormalised() const {
    switch (m_currentState) {
        case CurrentState::SubCritical:
            return std::clamp(m_currentCountdown / m_subcriticalTime, 0.0f, 1.0f);
        case CurrentState::Critical:
            return m_currentCountdown / m_criticalTime;
        case CurrentState::Normal:
            return 1.0f;
        default:
            return 0.0f;
    }
}

void ShipSystemHealthReactor::PostAudio(const std::string& event) const {
    engine::Audio::PostEvent(event, m_audioVoice.Get());
}

void ShipSystemHealthReactor::RumbleAtReactor() const {
    RumbleRequests::Get().RegisterAutoRemove(&GetTransform(), 100.0f, 12.0f, 4.0f, 1.0f);
}

void ShipSystemHealthReactor::OnDamage(const DamageInformation& di, float amount) {
    // Hits count in the Normal state alone, and not while the window opened by a finished section
    // or a finished sub-critical repair is running.
    if (m_currentState != CurrentState::Normal || m_invincibilityTimer > 0.0f) return;
    // A section already at 0 (a repair stopped as it began a new one) gives way to the next full one.
    if (m_currentHealth <= 0.0f) {
        // This is the state right after a finished sub-critical repair: no health and no sections,
        // so the hit is ignored instead of starting a new sub-critical episode.
        if (m_remainingSections <= 0) return;
        m_remainingSections -= 1;
        m_currentHealth = m_healthPerSection;
    }
    ShipInteriorServices& services = ShipInteriorServices::Get();
    // Fades damage out between 100% and 80% overall health, judged before the hit: at 0.9 a hit of
    // 10 takes 5, and at 0.8 or below it takes nothing.
    if (m_nearlyInvincible) amount *= std::clamp((GetOverallNormalised() - 0.8f) / 0.19999999f, 0.0f, 1.0f);
    services.Flash(this, SystemFlash::Hit);
    m_currentHealth -= amount;
    // Exactly 0 counts as lost too, otherwise a section could stay in use with nothing in it.
    if (m_currentHealth <= 0.0f) {
        if (m_remainingSections <= 0) {
            GoSubCritical();
        } else {
            PostAudio("REACTOR_POWERDOWN");
            services.KickHitRumble();
            m_remainingSections -= 1;
            services.Flash(this, SystemFlash::LowHealth);
            // Damage beyond the section is lost: one section per hit at most.
            m_currentHealth = m_healthPerSection;
        }
    }
    // Judged after the hit, so with 300 in total the speech starts once less than 270 is left. A
    // hit that has just made the reactor sub-critical qualifies as well, since its overall health
    // is then 0.
    if (GetOverallNormalised() < 0.9f) {
        services.RaiseSpeechTrigger(ShipSpeechTrigger::OnReactorTakeDamage, "");
        if (di.m_fromCharacter)
            services.RaiseSpeechTrigger(ShipSpeechTrigger::EnemyBoarderAttackingSystem, m_systemName);
    }
}

void ShipSystemHealthReactor::GoSubCritical() {
    // Entry is from Normal only, so a repeated call cannot restart a countdown that is already
    // running.
    if (m_currentState != CurrentState::Normal) return;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    services.AddBalanceInfluence(1.0f, 2.0f, 30.0f, "Reactor Subcritical");
    services.Flash(this, SystemFlash::LowHealthCritical);
    PostAudio("REACTOR_SUBCRITICAL");
    m_subcriticalRepairProgress = 0.0f;
    m_currentHealth = 0.0f;
    m_currentCountdown = m_subcriticalTime;
    // ForceDestroy can arrive here with full sections still in hand. They are dropped so that the
    // getters read empty and a later repair starts from nothing.
    m_remainingSections = 0;
    m_currentState = CurrentState::SubCritical;
    // Lets Tick give the running-low warning again in this new episode.
    m_saidVerySubcritical = false;
    services.RaiseSpeechTrigger(ShipSpeechTrigger::ReactorSubcritical, "");
    services.ShipComputerSpeech("SubCritical");
    services.SetMusicTrigger(m_subcriticalTrigger, true);
    RumbleAtReactor();
    services.KickLongShockRumble();
}

void ShipSystemHealthReactor::GoCritical() {
    if (m_currentState != CurrentState::SubCritical) return;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    services.Flash(this, SystemFlash::Destroyed);
    m_subcriticalRepairProgress = 0.0f;
    m_currentHealth = 0.0f;
    m_currentState = CurrentState::Critical;
    // The critical countdown starts at its full length and carries over nothing from the
    // sub-critical one.
    m_currentCountdown = m_criticalTime;
    services.SetMusicTrigger(m_subcriticalTrigger, false);
    services.SetMusicTrigger(m_criticalTrigger, true);
    services.RaiseSpeechTrigger(ShipSpeechTrigger::ReactorCritical, "");
    RumbleAtReactor();
    services.KickLongShockRumble();
}

void ShipSystemHealthReactor::ActivateSelfDestruct() {
    // Works from Normal or SubCritical and skips what is left of the latter. A second call returns
    // here, so it cannot extend the critical countdown.
    if (m_currentState == CurrentState::Critical || m_currentState == CurrentState::Destroyed) return;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    PostAudio("REACTOR_SUBCRITICAL");
    services.Flash(this, SystemFlash::Destroyed);
    m_currentHealth = 0.0f;
    m_subcriticalRepairProgress = 0.0f;
    m_currentCountdown = m_criticalTime;
    m_remainingSections = 0;
    m_currentState = CurrentState::Critical;
    services.SetMusicTrigger(m_subcriticalTrigger, false);
    services.SetMusicTrigger(m_criticalTrigger, true);
    RumbleAtReactor();
    services.KickLongShockRumble();
}

void ShipSystemHealthReactor::ForceDestroy() {
    // Moves one stage per call, so a Normal reactor needs three calls before the explosion starts.
    switch (m_currentState) {
        case CurrentState::Normal:
            GoSubCritical();
            break;
        case CurrentState::SubCritical:
            GoCritical();
            break;
        case CurrentState::Critical:
            FullReactorExplode();
            break;
        case CurrentState::Destroyed:
            break;
    }
}

void ShipSystemHealthReactor::InstantlyDestroyShip() {
    m_currentHealth = 0.0f;
    // The order matters, because each of these two calls accepts only the state the one before
    // leaves behind. On a reactor that is already critical both return at once and the explosion
    // follows directly.
    GoSubCritical();
    GoCritical();
    FullReactorExplode();
}

void ShipSystemHealthReactor::FullReactorExplode() {
    ShipInteriorServices& services = ShipInteriorServices::Get();
    services.SetMusicTrigger(m_criticalTrigger, false);
    services.EndMusicSelection();
    // Tick comes here on each frame after the critical countdown has run out, and the flag keeps
    // the explosion from being started again.
    if (m_hasStartedDestroyProcess) return;
    m_hasStartedDestroyProcess = true;
    // The callback may run after this component is gone, so it holds a handle and checks it
    // instead of capturing the raw pointer.
    engine::Handle<ShipSystemHealthReactor> self(this);
    services.ExplodeReactor([self] {
        if (ShipSystemHealthReactor* reactor = self.Get()) reactor->m_currentState = CurrentState::Destroyed;
    });
}

void ShipSystemHealthReactor::Tick() {
    const float dt = FrameTime();
    ShipInteriorServices& services = ShipInteriorServices::Get();
    float musicTarget = 0.0f;
    switch (m_currentState) {
        case CurrentState::Normal:
            m_invincibilityTimer -= dt;
            // Follows the current section, not the whole reactor: a full section gives -1, a
            // half-empty one -0.25 and an empty one 0.5.
            services.SetBalanceInfluencerValue(m_balanceInfluencer.Get(),
                                               (1.0f - m_currentHealth / m_healthPerSection) * 1.5f - 1.0f);
            musicTarget = 1.0f;
            break;
        case CurrentState::SubCritical:
            services.SetBalanceInfluencerValue(m_balanceInfluencer.Get(), m_currentCountdown / m_criticalTime + 0.5f);
            // A repair since the last Tick holds the countdown still for this frame and steers the
            // music value back towards 1.
            if (!m_repairedThisFrame) {
                m_currentCountdown -= dt;
                musicTarget = m_currentCountdown / m_subcriticalTime;
            } else {
                musicTarget = 1.0f;
            }
            // Our choice of "running low": the last third of the countdown, once per episode.
            if (!m_saidVerySubcritical && m_currentCountdown < m_subcriticalTime / 3.0f) {
                m_saidVerySubcritical = true;
                services.RaiseSpeechTrigger(ShipSpeechTrigger::ReactorVerySubcritical, "");
            }
            // The countdown has to pass below 0, so SkipCountdown takes effect on the next Tick
            // without a repair.
            if (m_currentCountdown < 0.0f) GoCritical();
            break;
        case CurrentState::Critical:
            services.SetBalanceInfluencerValue(m_balanceInfluencer.Get(), 1.0f);
            m_currentCountdown -= dt;
            if (m_currentCountdown < 0.0f) {
                // The state stays Critical until the explosion's callback runs, so this branch is
                // entered again on the frames in between.
                FullReactorExplode();
                Award("CriticalReaction");
            }
            musicTarget = 0.0f;
            break;
        case CurrentState::Destroyed:
            musicTarget = 0.0f;
            break;
    }
    // An interrupted repair loses one second of progress per second, so 10 falls to 8 after two
    // seconds. Progress left over from a finished repair drains the same way in Normal.
    if (!m_repairedThisFrame && m_subcriticalRepairProgress > 0.0f)
        m_subcriticalRepairProgress = std::max(0.0f, m_subcriticalRepairProgress - dt);
    // Eases towards the target by a fraction equal to the frame time: a 0.1 second frame moves 1.0
    // to 0.9 when the target is 0. The clamp keeps a frame longer than a second from overshooting.
    m_musicSubcriticalReactorProgress += (musicTarget - m_musicSubcriticalReactorProgress) * std::clamp(dt, 0.0f, 1.0f);
    static const std::string kSubcriticalProgress = "REACTOR_SUBCRITICAL_PROGRESS";
    engine::Audio::SetGlobalParameter(kSubcriticalProgress, m_musicSubcriticalReactorProgress);
    // Cleared last, after both the countdown and the progress drain have read it.
    m_repairedThisFrame = false;
}

// Turns health above one section into a further section. With 1 remaining, 101 of 100 becomes 2
// remaining and 0 health, so the excess is not carried over. Once the others are all full, health
// is capped at one section instead.
void ShipSystemHealthReactor::RaiseSectionOverflow(bool withInvincibility) {
    // A section filled exactly to the top stays the current one; it takes a little more repair to
    // move on.
    if (m_currentHealth <= m_healthPerSection) return;
    if (m_remainingSections < m_numHealthSections - 1) {
        m_remainingSections += 1;
        m_currentHealth = 0.0f;
        if (withInvincibility) {
            // Tick counts this down in Normal, giving the new, empty section time to gain some
            // health before hits count again.
            m_invincibilityTimer = 3.0f;
            ShipInteriorServices::Get().Flash(this, SystemFlash::Normal);
        }
    } else {
        m_currentHealth = m_healthPerSection;
    }
}

void ShipSystemHealthReactor::RepairOverTime(float speedMultiplier) {
    m_repairedThisFrame = true;
    const float dt = FrameTime();
    ShipInteriorServices& services = ShipInteriorServices::Get();
    if (m_currentState == CurrentState::SubCritical) {
        // Progress is in seconds of repair at speed 1, so a multiplier of 2 halves the time
        // needed.
        m_subcriticalRepairProgress += dt * speedMultiplier;
        if (m_subcriticalRepairProgress > m_subcriticalRepairTime) {
            services.Flash(this, SystemFlash::Normal);
            PostAudio("REACTOR_POWERUP");
            m_currentState = CurrentState::Normal;
            services.SetMusicTrigger(m_subcriticalTrigger, false);
            // Back from the brink with nothing in hand: no power until repaired further.
            m_currentHealth = 0.0f;
            m_remainingSections = 0;
            // Without this window repaired health could be hit as soon as it appeared, and losing
            // it with no sections behind it means sub-critical again.
            m_invincibilityTimer = 5.0f;
            Award("BackFromTheBrink");
        }
    } else if (m_currentState == CurrentState::Normal) {
        // The rate is a share of one section per second: 0.05 of 100 restores 5 health a second at
        // speed 1, or a section in about 20 seconds.
        m_currentHealth += m_repairRateNormalised * dt * m_healthPerSection * speedMultiplier;
        RaiseSectionOverflow(true);
    }
}

void ShipSystemHealthReactor::RepairFromInspirationalSpeech(float amount) {
    if (m_currentState != CurrentState::Normal) return;
    // The amount is a share of one section, so 0.05 adds 5 to a section of 100. This repair is a
    // single step, opens no invincibility window and does nothing for a sub-critical reactor.
    m_currentHealth += m_healthPerSection * amount;
    RaiseSectionOverflow(false);
}
