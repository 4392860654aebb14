/*
 * Implements four scripted actions on the crew's and ship's condition. Three finish within the
 * call and do nothing when the scene part they need is absent; the fourth holds a feature mask for
 * a fixed time in a routine. The two that touch ship systems draw on one helper, and the pausing
 * one counts its pushes so that OnDisable can undo what a stopped routine left.
 */
#include "game/missions/events/MissionEventActionBuffCrew.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionEventActionBuffCrew);
VX_REGISTER_COMPONENT(MissionEventActionBuffHiddenHealthSystems);
VX_REGISTER_COMPONENT(MissionEventActionForceSystemUnreliable);
VX_REGISTER_COMPONENT(MissionEventActionPauseUnreliable);

namespace {
// The oxygen system, the gravity generator and the shield recharger, in that order (each may be
// missing from a ship).
std::vector<ShipSystemHealth*> HiddenSystems(const ShipSystems& ship) {
    std::vector<ShipSystemHealth*> systems;
    if (ShipSystemHealth* oxygen = ship.GetOxygenSystem()) systems.push_back(oxygen);
    if (const ShipGravityGenerator* gravity = ship.GetGravityGenerator())
        if (ShipSystemHealth* health = gravity->GetSystemHealth()) systems.push_back(health);
    if (const ShipShieldRechargeReactorPower* shields = ship.GetShieldRecharger())
        if (ShipSystemHealth* health = shields->GetSystemHealth()) systems.push_back(health);
    return systems;
}
}  // namespace

void MissionEventActionBuffCrew::PerformAction() {
    const CrewSpawner* crew = MissionSceneParts::Crew();
    if (!crew) return;
    for (const auto& avatar : crew->GetSpawnedCrew())
        if (const CharacterAvatar* member = avatar.Get())
            if (CharacterHealthState* health = member->GetHealthState()) health->BuffDamageMultiplier();
}

void MissionEventActionBuffHiddenHealthSystems::PerformAction() {
    const ShipSystems* ship = MissionSceneParts::Ship();
    if (!ship) return;
    for (const auto& conduit : ship->GetAllPowerConduits())
        if (PowerConduitInteractive* c = conduit.Get()) c->SetInvulnerableShort();
    // Destroyed systems are passed over, so this tops up damage but revives nothing.
    for (ShipSystemHealth* system : HiddenSystems(*ship))
        if (!system->IsDestroyed()) system->SetHealthNormalised(1.0f);
}

void MissionEventActionForceSystemUnreliable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_chance", m_chance);
}

void MissionEventActionForceSystemUnreliable::PerformAction() {
    // A roll above the chance ends it: at 0.25, a roll of 0.3 stops here and 0.2 goes on.
    if (engine::SharedRandom::Value() > m_chance) return;
    const ShipSystems* ship = MissionSceneParts::Ship();
    if (!ship) return;
    // Only systems still standing, not yet unreliable and with unreliability active compete, so a
    // pick always changes something.
    std::vector<ShipSystemHealth*> candidates;
    for (ShipSystemHealth* system : HiddenSystems(*ship))
        if (!system->IsDestroyed() && !system->IsUnreliable() && system->UnreliableIsActive())
            candidates.push_back(system);
    if (candidates.empty()) return;
    // The size is the bound, so three candidates give index 0, 1 or 2; the empty check above must
    // come first, as no index would fit.
    const int32_t pick = engine::SharedRandom::Range(0, static_cast<int32_t>(candidates.size()));
    candidates[static_cast<size_t>(pick)]->SetUnreliable(true);
}

void MissionEventActionPauseUnreliable::PerformAction() {
    // An inactive object would get no later OnDisable to take the mask back, so no pause starts on
    // one.
    if (IsActiveAndEnabled()) StartRoutine(Pause());
}

engine::Routine MissionEventActionPauseUnreliable::Pause() {
    GameFeatureBlockSettings* settings = GameFeatureBlockSettings::Instance();
    if (!settings) co_return;
    settings->PushSettings(m_mask);
    // Counts overlapping pauses: two triggers close together make it 2, and each routine takes
    // back its own push.
    ++m_pushes;
    co_await engine::WaitSeconds(c_pauseSeconds);
    // Lowered along with the pop, so a later OnDisable doesn't pop this push again. The settings
    // are fetched anew because they may have gone during the wait.
    --m_pushes;
    if (GameFeatureBlockSettings* s = GameFeatureBlockSettings::Instance()) s->PopSettings(m_mask);
}

// A routine cut off by hiding or destroying the object would leave its mask pushed for the rest
// of the mission; the pushes still held go here.
void MissionEventActionPauseUnreliable::OnDisable() {
    GameFeatureBlockSettings* settings = GameFeatureBlockSettings::Instance();
    // The count runs down to zero even with no settings left, so the next enable starts even.
    for (; m_pushes > 0; --m_pushes)
        if (settings) settings->PopSettings(m_mask);
}
