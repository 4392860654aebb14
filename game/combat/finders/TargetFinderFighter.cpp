/*
 * Picks a fighter's target at random intervals and remembers whether it has ever had one. TickFor
 * counts down to DoTargetUpdate, which copies the wing leader's choice, takes the player's ship,
 * or searches the registry through FindNearest. The current target feeds back into that search,
 * where it gets a shorter effective distance.
 */
#include "game/combat/finders/TargetFinderFighter.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"

VX_REGISTER_COMPONENT(TargetFinderFighter);

void TargetFinderFighter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetTypeToLookFor", m_targetTypeToLookFor);
    engine::Field(v, "m_onlyLookForPlayerShip", m_onlyLookForPlayerShip);
    engine::Field(v, "m_wingOptional", m_wingOptional);
    engine::Field(v, "m_prioritisePlayerChance", m_prioritisePlayerChance);
}

void TargetFinderFighter::Start() {
    // Random starts spread the searches of fighters created together over different frames and put
    // their player preference out of step.
    m_t = engine::SharedRandom::Range(0.0f, 1000.0f);
    m_refreshTime = engine::SharedRandom::Range(0.0f, 1.0f);
}

void TargetFinderFighter::Tick() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void TargetFinderFighter::TickFor(float dt) {
    m_t += dt;
    if (m_t > 10000.0f) m_t = 0.0f;
    m_refreshTime -= dt;
    if (m_refreshTime < 0.0f) {
        DoTargetUpdate();
        m_refreshTime = engine::SharedRandom::Range(0.5f, 1.5f);
    }
}

void TargetFinderFighter::Clear() {
    m_bestTarget.Reset();
    // The next tick with a positive step goes below zero and chooses again at once.
    m_refreshTime = 0.0f;
}

// The sine maps to 0..1 and repeats about every 126 seconds. A chance of 0.5 holds for half of
// each cycle; 0 never holds.
bool TargetFinderFighter::ShouldPrioritisePlayer() const {
    return std::sin(0.05f * m_t) * 0.5f + 0.5f < m_prioritisePlayerChance;
}

bool TargetFinderFighter::DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3&) const {
    return !tid.IsStealthed() && !tid.ShouldIgnore();
}

TargetIdentifier* TargetFinderFighter::FindNearest(const engine::Vector3& here) const {
    const TargetManager* manager = TargetManager::Instance();
    if (!manager) return nullptr;
    const bool huntingPlayers = m_targetTypeToLookFor == TargetIdentifier::TargetType::PlayerTeam;
    const TargetIdentifier* player = manager->GetPlayerShip();
    const engine::Vector3 playerPosition = player ? player->GetPosition() : engine::Vector3{};
    const TargetIdentifier* current = m_bestTarget.Get();
    const bool preferPlayer = ShouldPrioritisePlayer();

    TargetIdentifier* best = nullptr;
    float bestLength = 0.0f;
    // One pass over the registry's list in place: choosing allocates nothing.
    for (TargetIdentifier* record : manager->GetTargetList(m_targetTypeToLookFor)) {
        if (!DoVisibilityCheck(*record, here) || !DoIsFleeingCheck(*record)) continue;
        const engine::Vector3 position = RecordPosition(*record);
        float length = (position - here).Magnitude();
        // Keeps the choice from flickering: a current target at 100 counts as 80, so a rival must
        // come closer than that. The player's ship counts as 50 while preferred, but only if it is
        // already the target.
        if (record == current) length *= huntingPlayers && record == player && preferPlayer ? 0.5f : 0.8f;
        // Other ships close to the player count three times as far, so one at 40 ranks as 120 and
        // the player tends to win.
        if (huntingPlayers && player && record != player &&
            (position - playerPosition).SqrMagnitude() < c_nearPlayerShip * c_nearPlayerShip)
            length *= 3.0f;
        // Strictly less, so on a tie the earlier record in the list stays.
        if (!best || length < bestLength) {
            best = record;
            bestLength = length;
        }
    }
    return best;
}

void TargetFinderFighter::DoTargetUpdate() {
    TargetIdentifier* choice = nullptr;
    FighterWingMember* member = m_wingOptional.Get();
    const FighterWingMember* lead = member ? member->GetFighterWing().GetLeadMember() : nullptr;
    const TargetFinderFighter* leadFinder =
        lead && lead != member ? lead->GetShip().GetComponent<TargetFinderFighter>() : nullptr;
    // A follower takes the leader's choice unchecked, even when it is null, and does not search
    // for itself. A leader falls through to the branches below.
    if (leadFinder && leadFinder != this) {
        choice = leadFinder->GetBestTarget();
    } else if (m_onlyLookForPlayerShip) {
        const TargetManager* manager = TargetManager::Instance();
        TargetIdentifier* player = manager ? manager->GetPlayerShip() : nullptr;
        if (player && DoVisibilityCheck(*player, GetTransform().GetPosition())) choice = player;
    } else {
        choice = FindNearest(GetTransform().GetPosition());
    }
    m_bestTarget = choice;
    // NeverSeen lasts until the first target is found; after that, an empty choice means
    // FoundPreviously.
    if (choice)
        m_currentState = CurrentState::FoundCurrently;
    else if (m_currentState != CurrentState::NeverSeen)
        m_currentState = CurrentState::FoundPreviously;
}
