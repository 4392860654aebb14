/*
 * Drives one champion from its introduction to defeat or retreat. SetUp stores the terms of the
 * encounter and registers the objective, Start hooks the hull's destruction, and Update feeds
 * Tick, which runs introduction, taunts, tricks, fighter calls and the leave test in that order.
 * SetUp has to come before the first Tick, because the introduction speaks with the jabber setting
 * it picks and the leave test reads its flags. Once m_isAlive is false Tick does nothing, and once
 * m_isRunningAway is set it only advances its timers.
 */
#include "game/missions/encounters/EnemyChampionInMission.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/HullArmourPlatingNonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/flight/npc/ChampionPlayTrickAnimation.h"
#include "game/flight/npc/NonPlayerShipInstructionBase.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/encounters/MissionObjectiveDefeatChampion.h"
#include "game/missions/encounters/TopBarSpeakerChampion.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/manager/MissionGenerationCampaign.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/spawners/FighterSpawner.h"

VX_REGISTER_COMPONENT(EnemyChampionInMission);

namespace {
// Null in gives null out, so the result of a handle's Get() can be passed straight in.
NonPlayerShipStandardAIPlaylist* PlaylistOf(TargetIdentifier* ship) {
    return ship ? ship->GetGameObject().GetComponentInChildren<NonPlayerShipStandardAIPlaylist>() : nullptr;
}
}  // namespace

void EnemyChampionInMission::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_championData", m_championData);
    engine::Field(v, "m_mainHull", m_mainHull);
    engine::Field(v, "m_trickAnimInstruction", m_trickAnimInstruction);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_armour", m_armour);
    engine::Field(v, "m_doSlowJabber", m_doSlowJabber);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_speaker", m_speaker);
    engine::Field(v, "m_musicRuleName", m_musicRuleName);
    engine::Field(v, "m_maxTimeOptional", m_maxTimeOptional);
    engine::Field(v, "m_maxTimeMainObjective", m_maxTimeMainObjective);
    engine::Field(v, "m_callInFighters", m_callInFighters);
    engine::Field(v, "m_spawnIfFewerThanXFighters", m_spawnIfFewerThanXFighters);
    engine::Field(v, "m_fighterSpawner", m_fighterSpawner);
    engine::Field(v, "m_fighterSpawnerTime", m_fighterSpawnerTime);
    engine::Field(v, "m_temperFighterSpawning", m_temperFighterSpawning);
    engine::Field(v, "m_temperFighterSpawningOptionalOnly", m_temperFighterSpawningOptionalOnly);
}

void EnemyChampionInMission::Start() {
    if (DamageableFighterShipHull* hull = m_mainHull.Get()) {
        // The callback holds a handle instead of a raw pointer, so a hull destroyed after this
        // component is gone calls nothing.
        hull->OnDestroyed.Subscribe([self = engine::Handle<EnemyChampionInMission>(this)](const DamageInformation*) {
            if (EnemyChampionInMission* champion = self.Get()) champion->OnDefeated();
        });
        m_subscribed = true;
    }
}

void EnemyChampionInMission::OnEnable() {
    // Resumes the music only in mid-encounter. Before the introduction it is left to Introduce to
    // start it, and after a retreat or defeat it stays off.
    if (m_hasIntroduced && !m_isRunningAway && m_isAlive) SetMusic(true);
}

void EnemyChampionInMission::OnDisable() { SetMusic(false); }

void EnemyChampionInMission::SetUp(bool isPrimaryObjective, bool canRunAway, bool isForcedSpawn) {
    if (const Jabberer* jabberer = Jabberer::Instance())
        m_jabberSpeechSetting =
            m_doSlowJabber ? jabberer->GetReravidChampionSettingSlow() : jabberer->GetReravidChampionSetting();
    m_hasArmour = m_armour.Get() != nullptr;
    m_canRunAway = canRunAway;
    m_isForcedSpawn = isForcedSpawn;
    const AreaManager* areas = AreaManager::Instance();
    // Fixed at set-up and not updated when the current area changes later.
    m_spawnLocation = areas ? areas->GetCurrentArea() : nullptr;
    // Kept here as well as registered, so that OnDefeated can complete it.
    m_missionObjective = std::make_shared<MissionObjectiveDefeatChampion>(this, isPrimaryObjective, isForcedSpawn);
    if (ObjectiveManager* objectives = ObjectiveManager::Instance()) objectives->RegisterObjective(m_missionObjective);
}

float EnemyChampionInMission::HullFraction() const {
    const DamageableFighterShipHull* hull = m_mainHull.Get();
    // A missing hull or a starting health of zero counts as no health, which also avoids dividing
    // by zero.
    if (!hull || hull->GetTrueStartingHealth() <= 0.0f) return 0.0f;
    return hull->GetCurrentHealth() / hull->GetTrueStartingHealth();
}

float EnemyChampionInMission::GetHealthNormalised() const {
    const HullArmourPlatingNonPlayerShip* armour = m_armour.Get();
    // With armour at 0.4 and hull at 1.0 this gives 0.7. The leave test uses the hull fraction
    // alone, so armour does not delay or hasten it.
    return armour ? 0.5f * (armour->GetHealthNormalised() + HullFraction()) : HullFraction();
}

bool EnemyChampionInMission::WantsToLeave(int timesEncountered, float hullFraction, float timeInEncounter,
                                          float runawayChance, float maxTimeOptional) {
    // On a first meeting low hull or spent time is enough. Later, low hull also needs a high
    // runaway chance: at hull 0.2 and 100 of 300 seconds, a chance of 0.5 stays and 0.9 leaves.
    if (timesEncountered <= 1) return hullFraction < c_leaveAtHull || timeInEncounter > maxTimeOptional;
    return timeInEncounter > maxTimeOptional ||
           (hullFraction < c_leaveAtHull && runawayChance > c_runawayChanceToLeaveHurt);
}

const char* EnemyChampionInMission::AchievementFor(int defeatedBefore, bool alreadyDefeated) {
    if (alreadyDefeated) return nullptr;
    // The count leaves out the current defeat, so 0, 3 and 7 stand for the first, fourth and
    // eighth distinct champion.
    switch (defeatedBefore) {
        case 0:
            return "Champions1";
        case 3:
            return "Champions4";
        case 7:
            return "Champions8";
        default:
            return nullptr;
    }
}

void EnemyChampionInMission::Update() { Tick(MissionEventConditionHelpers::DeltaTime()); }

void EnemyChampionInMission::Tick(float dt) {
    if (!m_isAlive) return;
    const BalanceReactionState* balance = BalanceReactionState::Instance();
    m_timeInEncounter += dt;
    // Without a balance state the adjustment is 0 and time runs normally. An adjustment of 0.1
    // adds half of dt again, and from 0.2 upwards the clamp holds the clock at double speed.
    const float adjust = balance ? balance->GetDifficultyAdjust() : 0.0f;
    // A champion that may leave gets bored sooner while the crew struggles.
    if (m_canRunAway && adjust > 0.0f) m_timeInEncounter += dt * std::clamp(5.0f * adjust, 0.0f, 1.0f);
    // Must precede the leave test, which needs the encounter count and runaway chance set here.
    if (!m_hasIntroduced && !m_isRunningAway) Introduce();
    m_tauntTimer -= dt;
    if (m_tauntTimer < 0.0f && !m_isRunningAway) {
        // Rearmed before the lookup, so a champion without taunts waits a full interval before the
        // next try.
        m_tauntTimer = engine::SharedRandom::Range(15.0f, 25.0f);
        const auto champion = MissionGenerationCampaign::DescribeChampionInMission(m_championData);
        if (champion && !champion->m_tauntSpeech.empty())
            Say(champion->m_tauntSpeech[static_cast<size_t>(
                engine::SharedRandom::Range(0, static_cast<int32_t>(champion->m_tauntSpeech.size())))]);
    }
    m_trickTimer -= dt;
    if (m_trickTimer < 0.0f && !m_isRunningAway) {
        m_trickTimer = engine::SharedRandom::Range(5.0f, 15.0f);
        TryTrick();
    }
    if (!m_isRunningAway && m_callInFighters) CallFighters(dt);
    // A champion that may not run away is considered only after its longer limit. With the
    // defaults that is past 500 seconds, which already exceeds the optional 300, so it then leaves
    // whatever its hull. A forced spawn is excluded altogether.
    const bool considers = m_canRunAway || m_timeInEncounter > m_maxTimeMainObjective;
    if (!m_isRunningAway && !m_isForcedSpawn && considers &&
        WantsToLeave(m_timesEncountered, HullFraction(), m_timeInEncounter, m_encounterRunawayChance,
                     m_maxTimeOptional))
        Leave();
}

void EnemyChampionInMission::Introduce() {
    m_hasIntroduced = true;
    const auto champion = MissionGenerationCampaign::DescribeChampionInMission(m_championData);
    if (SaveData* save = MissionSceneParts::CampaignSave(); save && champion) {
        // Recorded before the count is read, so that the count takes in this meeting. Without a
        // save the count stays 0, which is treated as a first meeting.
        save->AddChampionEncountered(champion->m_champion.m_identifier);
        m_timesEncountered = save->GetTimesChampionEncountered(champion->m_champion.m_identifier);
    }
    if (champion) Say(m_timesEncountered <= 1 ? champion->m_appearSpeechInitial : champion->m_appearSpeechSubsequent);
    // Drawn once per encounter; a new draw each frame would soon exceed the threshold by luck. The
    // range widens with each meeting: 0 to 2 on the second, where an even draw beats 0.75 in 62.5%
    // of cases.
    m_encounterRunawayChance = engine::SharedRandom::Range(0.0f, static_cast<float>(m_timesEncountered));
    SetMusic(true);
}

void EnemyChampionInMission::TryTrick() {
    // Only between orders that may be broken off and do not hold the ship's attitude themselves.
    const InstructionRunner* runner = m_instructionRunner.Get();
    ChampionPlayTrickAnimation* tricks = m_trickAnimInstruction.Get();
    if (!runner || !tricks) return;
    // With no current instruction there is nothing to interrupt. An instruction that is not a ship
    // order has no say on tricks, so only CanCancel counts for it.
    if (InstructionBase* current = runner->GetCurrentInstruction()) {
        const auto* order = dynamic_cast<const NonPlayerShipInstructionBase*>(current);
        if (!current->CanCancel() || (order && order->IsBlockingTricks())) return;
    }
    // A refused or failed trick is not counted, and the next try waits for the timer that Tick has
    // already rearmed.
    if (tricks->CanPlayTrick() && tricks->PlayTrick()) ++m_tricksPlayed;
}

void EnemyChampionInMission::CallFighters(float dt) {
    // Scales the countdown's speed. A tempered balance value of 0 leaves it at 1, 0.5 gives 0.625
    // and 1 gives 0.25, so a 60 second wait becomes 240.
    float f = 1.0f;
    if (m_temperFighterSpawning || (m_temperFighterSpawningOptionalOnly && m_canRunAway)) {
        const BalanceReactionState* balance = BalanceReactionState::Instance();
        const float b = balance ? balance->GetDifficultyAdjust01() : 0.0f;
        if (b >= 0.0f) f = 1.0f - 0.75f * std::min(b, 1.0f);
    }
    m_fighterSpawnerCountdown -= dt * f;
    if (m_fighterSpawnerCountdown >= 0.0f) return;
    // Expired handles go first, so that lost fighters make room under the limit.
    std::erase_if(m_spawnedFighters, [](const engine::Handle<TargetIdentifier>& h) { return !h; });
    // Returns without rearming, so the countdown stays below zero and the next call comes as soon
    // as the number falls under the limit.
    if (static_cast<int32_t>(m_spawnedFighters.size()) >= m_spawnIfFewerThanXFighters) return;
    m_fighterSpawnerCountdown = m_fighterSpawnerTime;
    // With the default 300 seconds, calls end after 225 on the encounter clock, which may run
    // faster than real time.
    if (m_canRunAway && m_maxTimeOptional > 0.0f && m_timeInEncounter / m_maxTimeOptional > c_lateFighterShare) return;
    if (FighterSpawner* spawner = m_fighterSpawner.Get()) {
        spawner->PerformAction();
        // Remembered both for the limit above and so that Leave can send them off too.
        for (const auto& fighter : spawner->GetLastActionSpawnedFighters()) m_spawnedFighters.push_back(fighter);
    }
}

void EnemyChampionInMission::Leave() {
    SetMusic(false);
    // Nothing here clears this flag, so a retreat is final, and Tick's check of it keeps Leave
    // from running again.
    m_isRunningAway = true;
    if (DamageableFighterShipHull* hull = m_mainHull.Get()) hull->SetInvincible();
    if (NonPlayerShipStandardAIPlaylist* playlist = m_playlist.Get()) playlist->Flee();
    for (const auto& fighter : m_spawnedFighters)
        if (NonPlayerShipStandardAIPlaylist* playlist = PlaylistOf(fighter.Get())) playlist->Flee();
    if (const auto champion = MissionGenerationCampaign::DescribeChampionInMission(m_championData))
        Say(champion->m_retreatSpeech);
}

void EnemyChampionInMission::OnDefeated() {
    // A repeated destruction event stops here, so the objective, sound and award are handled once.
    if (!m_isAlive) return;
    SetMusic(false);
    const auto champion = MissionGenerationCampaign::DescribeChampionInMission(m_championData);
    if (champion) Say(champion->m_deathSpeech);
    m_isAlive = false;
    if (m_missionObjective) m_missionObjective->SetIsComplete();
    engine::Audio::PostEvent(c_defeatSound, this);
    // The award depends on the save as it stood before this defeat: were this champion already
    // recorded, AchievementFor would return null.
    if (const SaveData* save = MissionSceneParts::CampaignSave(); save && champion)
        if (const char* award = AchievementFor(save->GetNumberOfDefeatedChampions(),
                                               save->HasChampionBeenDefeated(champion->m_champion.m_identifier)))
            AchievementSystem::AwardAchievement(AchievementSystem::GetAchievement(award));
    // The hunted champion down: its side gives up the fight.
    if (!m_canRunAway && !m_isForcedSpawn)
        if (const TargetManager* targets = TargetManager::Instance())
            for (TargetIdentifier* enemy : targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam))
                if (NonPlayerShipStandardAIPlaylist* playlist = PlaylistOf(enemy)) playlist->Flee();
}

void EnemyChampionInMission::SetMusic(bool on) {
    // Passes on changes only, so OnDisable after a retreat or defeat sends no second stop. The
    // flag is tracked even when no rule name is set.
    if (on == m_musicOn) return;
    m_musicOn = on;
    if (!m_musicRuleName.empty()) MissionMusicServices::Get().SetMusicTrigger(m_musicRuleName, on);
}

void EnemyChampionInMission::Say(const std::string& key) {
    if (key.empty()) return;
    // Noted before the display services are looked up, so the list is complete even when there is
    // no catalogue or queue to show the line.
    m_linesSaid.push_back(key);
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    if (!catalogue || !queue) return;
    // Needed only for the jabber event; without a description the line is still queued, with an
    // empty event name.
    const auto champion = MissionGenerationCampaign::DescribeChampionInMission(m_championData);
    queue->RegisterRequest(
        TopBarRequest::Speech(catalogue->GetNamedText(key)->GetProcessed(), m_speaker.Get(),
                              "SPEECH_SHIP_EXTERNAL_START", champion ? champion->m_jabberEvent : std::string(),
                              "SPEECH_SHIP_EXTERNAL_STOP", m_jabberSpeechSetting, false, false, 0.0f, false));
}
