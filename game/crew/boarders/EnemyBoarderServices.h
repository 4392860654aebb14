// What the boarder brains ask of the player ship's flight and of the mission (subsystems above the
// crew), through one narrow interface. The mission installs its implementation while it runs; the
// quiet default answers a ship that never evades, hides or jumps, which suits headless tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
class EngineBoardingConfig;
class ShipRoomArea;

class EnemyBoarderServices : public engine::InstallableService<EnemyBoarderServices> {
public:
    virtual ~EnemyBoarderServices() = default;

    virtual float GetPlayerShipMaxSpeed() const { return 10.0f; }
    // The ship performs an effective evasive manoeuvre.
    virtual bool IsPlayerShipEvading() const { return false; }
    virtual bool IsPlayerShipStealthed() const { return false; }
    virtual bool IsPlayerShipJumping() const { return false; }
    // The current ship's boarding points by default.
    virtual EngineBoardingConfig* GetEngineBoardingConfig() const;
    // The rooms boarders roam; the current ship's by default. Valid until the next call: the list
    // is refilled in place so a boarder choosing a room each frame allocates nothing.
    virtual const std::vector<ShipRoomArea*>& GetShipRooms() const;
    // A campaign on the gentlest difficulty spares the reactor from bombs.
    virtual bool IsCasualCampaign() const { return false; }
    // Experience and statistics of a boarder's death.
    virtual void ModifyCurrentXP(int amount) {}
    // A boarder arrives that will be worth `amount` when it dies: what shows that amount over it
    // is made now, not in the frame it falls.
    virtual void PrepareExperienceLabel(int amount) {}
    virtual void AddUserStatistic(const std::string& name, int amount) {}
    // The boarder's weight in the dynamic difficulty: 1 while it lives, 0 once it is dead.
    virtual void SetBalanceInfluencerValue(const engine::Component* influencer, float value) {}
    // A music trigger counted up while a boarder is enabled and down again when it is disabled.
    virtual void SetMusicTrigger(const std::string& trigger, bool raised) {}
    // The shared bomb-bot explosion effect from its pool, under the parent at the world point with
    // no turn of its own; none without the mission's effects.
    virtual engine::GameObject* DoBombBotBoom(const engine::Vector3& position, engine::Transform* parent) {
        return nullptr;
    }

private:
    mutable std::vector<ShipRoomArea*> m_shipRooms;  // kept for its capacity
};
