/*
 * Chooses the mission's music from trigger counts and posts the audio events that play it. Callers
 * and the built-in rules write counts into m_currentTriggerPoints, and each write marks the
 * selections' flags stale. In a frame UpdateInternalRules goes first, so that RefreshValidity sees
 * its changes at once; unless held, Pick then ranks what may start, and Frame decides whether the
 * current selection stops, restarts or gives way through StartSelection. m_currentlyPlaying,
 * m_toNextPlayingStable and m_lastPlayed are indices into m_allMusicSelectionsLive, so that list
 * must not change after SetUp.
 */
#include "game/frontend/audio/MusicSelectionRules.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/audio/AudioNames.h"
#include "game/frontend/audio/MusicRuleInputs.h"
#include "game/frontend/audio/MusicSelectionRuleTriggerName.h"
#include "game/frontend/audio/MusicSelectionRulesCatalogue.h"

VX_REGISTER_COMPONENT(MusicSelectionRules);

namespace {

using MusicEvents = AudioNames::MusicAudioEvents::Events;

// Null in, null out, which turns the pointer overloads below into no-ops for an unset trigger. The
// result points into the trigger object, so callers use it at once and do not keep it.
const std::string* HashNameOf(const MusicSelectionRuleTriggerName* trigger) {
    return trigger ? &trigger->GetHashName() : nullptr;
}

}  // namespace

MusicSelectionRules::MusicSelectionRules() {
    // Starting capacities, not limits: the containers still grow past them.
    m_currentTriggerPoints.reserve(32);
    m_activeTriggers.reserve(16);
    m_cachedToRemove.reserve(10);
}

void MusicSelectionRules::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_debug", m_debug);
    engine::Field(v, "m_areaIsHuman", m_areaIsHuman);
    engine::Field(v, "m_areaIsAlien", m_areaIsAlien);
    engine::Field(v, "m_areaIsMysterious", m_areaIsMysterious);
    engine::Field(v, "m_areaIsHazardous", m_areaIsHazardous);
    engine::Field(v, "m_areaIsSafe", m_areaIsSafe);
    engine::Field(v, "m_onReturnJourneyGood", m_onReturnJourneyGood);
    engine::Field(v, "m_goingBadly", m_goingBadly);
}

void MusicSelectionRules::Start() { SetUp(); }

void MusicSelectionRules::SetUp() {
    // Start and Update both call this, and only the first call fills the list. A second fill would
    // reset the flags and could move entries the stored indices refer to.
    if (m_isSetUp) return;
    m_isSetUp = true;
    m_allMusicSelectionsLive.clear();
    // Without a catalogue the list stays empty, as m_isSetUp is already true; Pick then returns
    // c_none, while counts and stings still work.
    if (const MusicSelectionRulesCatalogue* catalogue = MusicSelectionRulesCatalogue::Instance())
        for (const MusicSelection* selection : catalogue->GetAllSelections())
            if (selection) m_allMusicSelectionsLive.push_back({selection, false, false});
    m_musicGroupInfo.SetUp();
}

// Once Update no longer runs, nothing else here would stop the current cue.
void MusicSelectionRules::OnDisable() { engine::Audio::PostEvent(MusicEvents::StopMusic); }

void MusicSelectionRules::Update() {
    // Covers an Update that arrives before Start; after the first call it returns at once.
    SetUp();
    Frame(static_cast<float>(engine::Time::DeltaTime()));
}

// --- the counts

void MusicSelectionRules::Trigger(const std::string& hashName) {
    if (hashName.empty()) return;
    ++m_currentTriggerPoints[hashName];
    m_shouldRefreshValid = true;
}

void MusicSelectionRules::Untrigger(const std::string& hashName) {
    if (hashName.empty()) return;
    // A missing name is created at 0, so an early Untrigger leaves -1 and the matching Trigger
    // brings it back to 0, still off.
    --m_currentTriggerPoints[hashName];
    m_shouldRefreshValid = true;
}

// Overwrites whatever Trigger and Untrigger have counted: a count of 2 becomes 1 when set on. A
// name should therefore be either set or counted, not both. The flags go stale even when the value
// does not change, so per-frame callers should write on changes only.
void MusicSelectionRules::SetCount(const std::string& hashName, int count) {
    if (hashName.empty()) return;
    m_currentTriggerPoints[hashName] = count;
    m_shouldRefreshValid = true;
}

void MusicSelectionRules::TriggerNonSymmettrical(const std::string& hashName) { SetCount(hashName, 1); }
void MusicSelectionRules::UntriggerNonSymmettrical(const std::string& hashName) { SetCount(hashName, 0); }

void MusicSelectionRules::TriggerTimed(const std::string& hashName, float time) {
    if (hashName.empty()) return;
    Trigger(hashName);
    // Each call has its own entry and its own later Untrigger, so overlapping calls add up: one of
    // 4 s and one of 6 s give a count of 2, then 1, then 0.
    m_activeTriggers.push_back({hashName, time});
}

void MusicSelectionRules::Trigger(const MusicSelectionRuleTriggerName* trigger) {
    if (const std::string* name = HashNameOf(trigger)) Trigger(*name);
}
void MusicSelectionRules::Untrigger(const MusicSelectionRuleTriggerName* trigger) {
    if (const std::string* name = HashNameOf(trigger)) Untrigger(*name);
}
void MusicSelectionRules::TriggerNonSymmettrical(const MusicSelectionRuleTriggerName* trigger) {
    if (const std::string* name = HashNameOf(trigger)) TriggerNonSymmettrical(*name);
}
void MusicSelectionRules::UntriggerNonSymmettrical(const MusicSelectionRuleTriggerName* trigger) {
    if (const std::string* name = HashNameOf(trigger)) UntriggerNonSymmettrical(*name);
}
void MusicSelectionRules::TriggerTimed(const MusicSelectionRuleTriggerName* trigger, float time) {
    if (const std::string* name = HashNameOf(trigger)) TriggerTimed(*name, time);
}

int MusicSelectionRules::GetTriggerCount(const std::string& hashName) const {
    // A lookup with operator[] would add an entry for each unknown name, and would not compile in
    // a const method.
    auto it = m_currentTriggerPoints.find(hashName);
    return it == m_currentTriggerPoints.end() ? 0 : it->second;
}

// The hyperjump cues go straight to the audio: they bypass Pick and the hold, and leave
// m_currentlyPlaying as it was.
void MusicSelectionRules::TriggerHyperjumpStandard() { engine::Audio::PostEvent(MusicEvents::MusicHyperjumpStandard); }
void MusicSelectionRules::TriggerHyperjumpAlien() { engine::Audio::PostEvent(MusicEvents::MusicHyperjumpAlien); }
void MusicSelectionRules::TriggerHyperjumpMysterious() {
    engine::Audio::PostEvent(MusicEvents::MusicHyperjumpMysterious);
}
void MusicSelectionRules::TriggerHyperjumpAction() { engine::Audio::PostEvent(MusicEvents::MusicHyperjumpAction); }
void MusicSelectionRules::TriggerHyperjumpHazardous() {
    engine::Audio::PostEvent(MusicEvents::MusicHyperjumpHazardous);
}
void MusicSelectionRules::TriggerHyperjumpGood() { engine::Audio::PostEvent(MusicEvents::MusicHyperjumpGood); }

// --- each frame

void MusicSelectionRules::Frame(float dt) {
    // Runs before the hold check, so timed triggers still expire and stings can still play while
    // the music is held or ended.
    UpdateInternalRules(dt);
    if (m_shouldRefreshValid) {
        RefreshValidity();
        m_shouldRefreshValid = false;
    }
    if (m_shouldHold || m_shouldEnd) return;

    const int pick = Pick();
    // c_none counts as a pick too, so even a short gap starts the wait again. The frame in which
    // the pick changes adds nothing to the timer.
    if (pick == m_toNextPlayingStable) {
        m_stabilityTimer += dt;
    } else {
        m_toNextPlayingStable = pick;
        m_stabilityTimer = 0.0f;
    }

    if (m_musicGroupInfo.IsPlaying()) {
        if (m_currentlyPlaying != c_none) {
            m_timeSinceMusic = 0.0f;
            const MusicSelectionLive& current = m_allMusicSelectionsLive[m_currentlyPlaying];
            const float retrigger = current.m_selectionRule->m_forceRetriggerAfterTime;
            // A retrigger time of 0 means the cue is never restarted.
            if (current.m_canContinue) {
                if (retrigger != 0.0f && retrigger < m_beenPlayingForLoopable) {
                    engine::Audio::PostEvent(MusicEvents::StopMusicFast);
                    engine::Audio::PostEvent(current.m_selectionRule->m_cueToFire);
                    m_musicGroupInfo.NoteStarted();
                    // m_beenPlayingFor runs on, so a restart does not renew the minimum play time
                    // a rival has to wait for.
                    m_beenPlayingForLoopable = 0.0f;
                }
            } else {
                // Cleared before the start check below, so a pick that is already stable can
                // follow in this same frame, whatever its priority.
                m_currentlyPlaying = c_none;
                engine::Audio::PostEvent(MusicEvents::StopMusic);
                m_musicGroupInfo.NoteStopped();
            }
        } else {
            // The group still sounds but no selection is current, as after a stop; this time
            // already counts as silence.
            m_timeSinceMusic += dt;
        }
    } else {
        // The track ended by itself. With nothing current, the same selection may start again this
        // frame if it is still the pick and stable.
        m_currentlyPlaying = c_none;
        m_timeSinceMusic += dt;
    }

    if (pick != c_none && pick != m_currentlyPlaying) {
        const MusicSelection& next = *m_allMusicSelectionsLive[pick].m_selectionRule;
        bool mayStart = m_currentlyPlaying == c_none;
        if (!mayStart) {
            const MusicSelection& current = *m_allMusicSelectionsLive[m_currentlyPlaying].m_selectionRule;
            const bool playedLongEnough = m_beenPlayingFor > current.m_minPlayTime;
            const bool interrupts = next.m_interruptAny && !current.m_interruptAny;
            // Either way the priority must be strictly higher; m_subPriority plays no part here.
            // Interrupting waives only the minimum play time, and not against a current selection
            // that is itself marked m_interruptAny.
            mayStart = (playedLongEnough || interrupts) && next.m_priority > current.m_priority;
        }
        if (mayStart && (m_stabilityTimer > c_stabilityTime || next.m_interruptAny)) StartSelection(pick);
    }

    // Comes after StartSelection has zeroed the timers, so the starting frame counts as played.
    m_beenPlayingFor += dt;
    m_beenPlayingForLoopable += dt;
    m_timeInMission += dt;
}

// Keeps the best index found so far: higher m_priority wins, then higher m_subPriority. Both
// comparisons are strict, so a full tie stays with the earlier entry: sub-priorities 2, 2, 1 at
// one priority give the first. Returns c_none when nothing may start.
int MusicSelectionRules::Pick() const {
    int best = c_none;
    for (int i = 0; i < static_cast<int>(m_allMusicSelectionsLive.size()); ++i) {
        const MusicSelectionLive& live = m_allMusicSelectionsLive[i];
        if (!live.m_canStart) continue;
        const MusicSelection& candidate = *live.m_selectionRule;
        // m_lastPlayed includes the selection now playing, so a no-repeat one leaves the ranking
        // as soon as it starts. A lower pick may take its place there, but Frame will not let it
        // replace the current one.
        if (candidate.m_noRepeats && i == m_lastPlayed) continue;
        if (best == c_none) {
            best = i;
            continue;
        }
        const MusicSelection& sofar = *m_allMusicSelectionsLive[best].m_selectionRule;
        if (candidate.m_priority > sofar.m_priority ||
            (candidate.m_priority == sofar.m_priority && candidate.m_subPriority > sofar.m_subPriority))
            best = i;
    }
    return best;
}

void MusicSelectionRules::StartSelection(int index) {
    // Frame clears m_currentlyPlaying when music ends but not this index, so the no-repeat check
    // still knows what played last.
    m_lastPlayed = index;
    m_currentlyPlaying = index;
    // The stop must precede the cue; the other way round it would ask the audio to stop the music
    // just started.
    engine::Audio::PostEvent(MusicEvents::StopMusicFast);
    engine::Audio::PostEvent(m_allMusicSelectionsLive[index].m_selectionRule->m_cueToFire);
    m_musicGroupInfo.NoteStarted();
    m_beenPlayingFor = 0.0f;
    m_beenPlayingForLoopable = 0.0f;
}

// Each pair can veto: a count of 0 or less through the m_required flags, a positive one through
// the m_requiredOff flags. A selection without pairs may continue, and may start once its time and
// silence conditions hold.
void MusicSelectionRules::RefreshValidity() {
    for (MusicSelectionLive& live : m_allMusicSelectionsLive) {
        bool mayContinue = true;
        bool triggersAllowStart = true;
        for (const MusicSelection::TriggerNamePair& pair : live.m_selectionRule->m_respondToTriggers) {
            // A pair without a trigger name reads as off.
            const int n = pair.m_triggerName ? GetTriggerCount(pair.m_triggerName->GetHashName()) : 0;
            if (n <= 0) {
                mayContinue = mayContinue && !pair.m_requiredToContinue;
                triggersAllowStart = triggersAllowStart && !pair.m_requiredToStart;
            } else {
                mayContinue = mayContinue && !pair.m_requiredOffToContinue;
                triggersAllowStart = triggersAllowStart && !pair.m_requiredOffToStart;
            }
        }
        live.m_canContinue = mayContinue;
        // The time and silence conditions bear on starting only. They are compared at the moment
        // of the refresh, and the result stands until the next one.
        live.m_canStart = triggersAllowStart && live.m_selectionRule->m_timeInMissionRequired <= m_timeInMission &&
                          m_timeSinceMusic >= live.m_selectionRule->m_silencePreviousRequired;
    }
}

// --- the built-in rules

void MusicSelectionRules::SetBuiltIn(const MusicSelectionRuleTriggerName* trigger, bool on) {
    if (on)
        TriggerNonSymmettrical(trigger);
    else
        UntriggerNonSymmettrical(trigger);
}

void MusicSelectionRules::UpdateInternalRules(float dt) {
    const MusicRuleInputs& inputs = MusicRuleInputs::Get();
    UpdateAreaRules();

    const bool returnJourneyGood = inputs.IsCompleteExcludingReturnToBase();
    // Writing only on a change keeps the flags from going stale every frame.
    if (returnJourneyGood != m_internalRuleReturnJourneyGood) {
        m_internalRuleReturnJourneyGood = returnJourneyGood;
        SetBuiltIn(m_onReturnJourneyGood, returnJourneyGood);
    }

    m_cachedToRemove.clear();
    for (size_t i = 0; i < m_activeTriggers.size(); ++i) {
        m_activeTriggers[i].m_timer -= dt;
        // Only noted here, since erasing inside this loop would shift the next entry into the
        // current index and skip it.
        if (m_activeTriggers[i].m_timer < 0.0f) m_cachedToRemove.push_back(i);
    }
    // From the back, so the earlier indices stay where they are.
    for (auto it = m_cachedToRemove.rbegin(); it != m_cachedToRemove.rend(); ++it) {
        // Untrigger takes the name by reference from the entry, so it has to run before the erase.
        Untrigger(m_activeTriggers[*it].m_trigger);
        m_activeTriggers.erase(m_activeTriggers.begin() + static_cast<std::ptrdiff_t>(*it));
    }

    const bool goingBadly = inputs.GetDifficultyAdjust() > c_goingBadlyAdjust;
    if (goingBadly != m_internalRuleGoingBadly) {
        m_internalRuleGoingBadly = goingBadly;
        SetBuiltIn(m_goingBadly, goingBadly);
    }

    UpdateStings();
}

void MusicSelectionRules::UpdateAreaRules() {
    const std::optional<MusicRuleInputs::Area> area = MusicRuleInputs::Get().GetCurrentArea();
    // With no current area the last area's triggers stay up, so its music carries on.
    if (!area) return;

    using Hint = MusicRuleInputs::MusicTypeHint;
    const bool human = area->music == Hint::Human;
    const bool alien = area->music == Hint::Alien;
    const bool mysterious = area->music == Hint::Mysterious;
    // All three are written together, so a move from Human to Alien lowers the one and raises the
    // other in the same frame.
    if (human != m_internalRuleHumanArea || alien != m_internalRuleAlienArea ||
        mysterious != m_internalRuleMysteriousArea) {
        m_internalRuleHumanArea = human;
        m_internalRuleAlienArea = alien;
        m_internalRuleMysteriousArea = mysterious;
        SetBuiltIn(m_areaIsHuman, human);
        SetBuiltIn(m_areaIsAlien, alien);
        SetBuiltIn(m_areaIsMysterious, mysterious);
    }

    using Hazard = MusicRuleInputs::HazardType;
    // Standard has no trigger of its own: going from Hazardous to Standard just sets both counts
    // below to 0.
    const bool standard = area->hazard == Hazard::Standard;
    const bool safe = area->hazard == Hazard::Safe;
    const bool hazardous = area->hazard == Hazard::Hazardous;
    if (standard != m_internalRuleStandard || safe != m_internalRuleSafe || hazardous != m_internalRuleHazardous) {
        m_internalRuleStandard = standard;
        m_internalRuleSafe = safe;
        m_internalRuleHazardous = hazardous;
        SetBuiltIn(m_areaIsSafe, safe);
        SetBuiltIn(m_areaIsHazardous, hazardous);
    }
}

void MusicSelectionRules::UpdateStings() {
    // Either sting uses up both.
    if (m_hasPlayedCompleteString || m_hasPlayedFailSting) return;
    const MusicRuleInputs& inputs = MusicRuleInputs::Get();
    // Completion is tested first and wins if both timers are past the delay. An away team only
    // postpones it, as the flag stays unset.
    if (inputs.GetCompletionTimer() > c_stingDelay && !inputs.IsAwayTeamMode()) {
        // Set before the block check, so a blocked completion still rules out a later failure
        // sting.
        m_hasPlayedCompleteString = true;
        if (!inputs.BlocksCompletionAudio()) engine::Audio::PostEvent(MusicEvents::StingMissionComplete);
    } else if (inputs.GetLoseTimer() > c_stingDelay) {
        m_hasPlayedFailSting = true;
        engine::Audio::PostEvent(MusicEvents::StingMissionFailed);
    }
}

std::vector<std::string> MusicSelectionRules::GetDebugLines() const {
    std::vector<std::string> lines;
    lines.reserve(m_allMusicSelectionsLive.size());
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    for (int i = 0; i < static_cast<int>(m_allMusicSelectionsLive.size()); ++i) {
        const MusicSelectionLive& live = m_allMusicSelectionsLive[i];
        const std::string name = live.m_selectionRule->GetIdentifierName();
        if (i == m_currentlyPlaying)
            lines.push_back("--> " + name + ": " + flag(live.m_canContinue));
        else
            lines.push_back(name + ": " + flag(live.m_canStart));
    }
    return lines;
}
