// The mission's answers to the ship's questions, with dynamic difficulty answered here: the
// adjust read from the balance state, the ship's kicks ("Unreliable Kick", "System Break Kick",
// "Reactor Subcritical") registered there and written to the balance log, and the influencers the
// ship and crew hold moved to their new values; a push on the ship goes to its flight controller. A
// capital ship's part answers for itself whether it is destroyed.
#pragma once

#include "game/control/services/MissionShipInteriorServices.h"

class MissionCombatShipInteriorServices : public MissionShipInteriorServices {
public:
    float GetDifficultyAdjust01() const override;
    void AddBalanceInfluence(float difficulty, float weight, float lifetime, const std::string& name) override;
    // Any other kind of component (or none) is left alone.
    void SetBalanceInfluencerValue(const engine::Component* influencer, float value) override;
    // Anything but a damageable hierarchy (or none) is not one that is destroyed.
    bool IsDamageableHierarchyDestroyed(const engine::Component* hierarchy) const override;
    // The player ship's flight takes the push and kicks the controller's shock rumble; nothing
    // without a ship in flight.
    void KickShip(const engine::Vector3& force, const engine::Vector3& at) override;
    // A spawned engine model's exhaust effect joins the ship's flight controller on its side.
    void TakeEngineExhaust(engine::Component* motionController, bool right, engine::GameObject& model) override;
};
