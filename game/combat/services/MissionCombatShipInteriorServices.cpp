/*
 * Passes requests from the ship's interior on to the balance, damage and flight code. Callers hand
 * over general component pointers, so the methods that take one find the real type with a dynamic
 * cast, and a null or unrelated component falls through without effect. Each method looks up what
 * it needs on every call and keeps no state of its own.
 */
#include "game/combat/services/MissionCombatShipInteriorServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/combat/balance/BalanceLog.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionCombatShipInteriorServices);

// Without a balance state the answer is -1 and not 0, which keeps a missing state apart from an
// adjust of zero.
float MissionCombatShipInteriorServices::GetDifficultyAdjust01() const {
    const BalanceReactionState* state = BalanceReactionState::Instance();
    return state ? state->GetDifficultyAdjust01() : -1.0f;
}

void MissionCombatShipInteriorServices::AddBalanceInfluence(float difficulty, float weight, float lifetime,
                                                            const std::string& name) {
    BalanceReactionState* state = BalanceReactionState::Instance();
    // Nothing is logged either when there is no state to adjust. A missing log, on the other hand,
    // does not stop the adjustment.
    if (!state) return;
    state->DoBalanceAdjust(difficulty, weight, lifetime, name);
    if (BalanceLog* log = BalanceLog::Instance()) log->LogMessage(name);
}

void MissionCombatShipInteriorServices::SetBalanceInfluencerValue(const engine::Component* influencer, float value) {
    // The callers hold the influencer as a plain component handle; the value is ours to change.
    if (auto* own = dynamic_cast<const BalanceReactionInfluencer*>(influencer))
        const_cast<BalanceReactionInfluencer*>(own)->SetDifficultyValue(value);
}

bool MissionCombatShipInteriorServices::IsDamageableHierarchyDestroyed(const engine::Component* hierarchy) const {
    const auto* part = dynamic_cast<const DamageableHierarchy*>(hierarchy);
    return part && part->IsDestroyed();
}

// The hub, the ship source, the ship and its motion controller may each be absent, and a gap
// anywhere in that chain drops the push.
void MissionCombatShipInteriorServices::KickShip(const engine::Vector3& force, const engine::Vector3& at) {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    // Only the player's flight control can be kicked; a ship with another kind of motion
    // controller ignores it.
    if (auto* flight = ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr)
        flight->Kick(force, at);
}

void MissionCombatShipInteriorServices::TakeEngineExhaust(engine::Component* motionController, bool right,
                                                          engine::GameObject& model) {
    auto* flight = dynamic_cast<GenericShipMotionController*>(motionController);
    if (!flight) return;
    // The search includes inactive children, since an exhaust effect may still be switched off
    // when its model is spawned. If none is found, the exhaust already on that side stays.
    if (IEffectEngineExhaust* exhaust = model.GetComponentInChildren<IEffectEngineExhaust>(true))
        flight->SetEngine(right, exhaust);
}
