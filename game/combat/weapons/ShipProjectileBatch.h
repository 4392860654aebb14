// The scene-wide ray service of everything in space that finds its hit by one ray per fixed step
// (projectiles, beams, meteors). Each fixed step it asks every registered object for its ray, casts
// them on the job workers in batches of 128 commands with one hit each, waits for each batch inside
// the step, and hands every object its slice of hits. Pre- and post-steps run on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/RaycastHit.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/core/UpdateList.h"

class ShipProjectileBatch : public OstervaineCommon::Singleton<ShipProjectileBatch>,
                            public UpdateList::ManualUpdateable {
public:
    static constexpr int m_maxHits = 1;
    static constexpr int m_maxProjectiles = 128;
    // A chunk goes to the workers in four parts: fewer jobs than rays, enough to share out.
    static constexpr size_t c_commandsPerJob = 32;
    // How many entries ahead of the one being asked for its ray the next are fetched: the
    // objects themselves twice as far ahead, then what they point at.
    static constexpr int c_prefetchAhead = 8;

    // One object's ray, reused every step. A length of 0 casts nothing.
    struct RayInformation {
        engine::Vector3 m_startPos;
        engine::Vector3 m_direction{0.0f, 0.0f, 1.0f};
        float m_maxLength = 0.0f;
        int32_t m_layerMask = ~0;
    };

    class IProjectile {
    public:
        virtual ~IProjectile() = default;
        // This step's ray (the object prepares its movement first).
        virtual const RayInformation& DoPreUpdate() = 0;
        // Reacts to hits[startIndex .. startIndex + max - 1]; an empty collider ends the list.
        virtual void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) = 0;

        // Objects the pre-step reads besides this one (a shot's transform and game object): the
        // pass fetches them ahead. Only a hint: empty entries, or stale ones, cost nothing.
        std::array<const void*, 2> m_readsAlso{};
    };

    void OnEnable() override { UpdateList::RegisterFixedUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterFixedUpdate(this); }
    void Tick() override;

    // No duplicate check: an object registered twice casts twice.
    void RegisterProjectile(IProjectile* projectile) { m_allActiveProjectiles.push_back(projectile); }
    // Its first occurrence.
    void RemoveProjectile(IProjectile* projectile);
    int GetActiveCount() const { return static_cast<int>(m_allActiveProjectiles.size()); }
    // The commands of the chunk being cast (or last cast): a post-step may look at its own batch.
    const std::array<engine::RaycastCommand, m_maxProjectiles>& GetCommands() const { return m_commands; }

    // The layers a team's shots and beams reach.
    static int32_t LayerMaskFor(DamageTeam team);

private:
    std::array<engine::RaycastCommand, m_maxProjectiles> m_commands{};
    std::array<engine::RaycastHit, m_maxProjectiles * m_maxHits> m_results{};
    std::vector<IProjectile*> m_allActiveProjectiles;
    std::vector<IProjectile*> m_pass;  // this step's snapshot of the list
};
