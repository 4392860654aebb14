/*
 * Listens for the destruction of a fighter's hull and turns it into speech and kill counts. Start
 * finds the hull and subscribes, the hull's event then drives HandleDestroy, and OnDestroy ends
 * the subscription. The credit to a crew member depends on the damage record, while the campaign
 * and achievement counts do not.
 */
#include "game/combat/debris/HandleFighterDeath.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(HandleFighterDeath);

namespace {
// Walks down to the campaign's statistics and gives null as soon as one link is absent, in which
// case the caller skips that count.
GameplayStatistics* CampaignStatistics() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    return save ? &save->GetStats() : nullptr;
}
}  // namespace

void HandleFighterDeath::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fighterHull", m_fighterHull);
    engine::Field(v, "m_fighterType", m_fighterType);
}

void HandleFighterDeath::Start() {
    // A hull named in the data wins; the search on this object is only the fallback. If neither
    // gives one, nothing is subscribed.
    if (!m_fighterHull) m_fighterHull = GetGameObject().GetComponent<DamageableFighterShipHull>();
    if (DamageableFighterShipHull* hull = m_fighterHull.Get())
        m_subscription = hull->OnDestroyed.Subscribe(this, &HandleFighterDeath::HandleDestroy);
}

void HandleFighterDeath::OnDestroy() {
    // The hull may be gone before this component, so the handle is asked again before
    // unsubscribing.
    if (DamageableFighterShipHull* hull = m_fighterHull.Get()) hull->OnDestroyed.Unsubscribe(m_subscription);
    m_subscription = 0;
}

void HandleFighterDeath::HandleDestroy(const DamageInformation* record) {
    // A null record and a record without a character end up the same: no killer, so no speech and
    // no personal count.
    if (CharacterAvatar* killer = record ? record->m_fromCharacter : nullptr) {
        if (SpeechPrioritiser* speech = SpeechPrioritiser::Instance())
            speech->RequestNewSpeech(m_fighterType == FighterType::Android ? StaticSpeechSets::FighterDestroyedAndroid
                                                                           : StaticSpeechSets::FighterDestroyed,
                                     killer);
        if (CrewMemberData* member = killer->GetCrewMemberData())
            member->GetStats().GetEnemyShipsDestroyed().Increment();
    }
    if (GameplayStatistics* statistics = CampaignStatistics()) statistics->GetEnemyShipsDestroyed().Increment();
    AchievementSystem::GetUserStat(c_fightersDestroyedStat)->ModifyValue(1);
}
