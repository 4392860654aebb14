// The physics world of one runtime, on Bullet: every enabled collider as a body on its layer
// (static, or a rigid body's), the queries against them, triggers and collisions. It lives on a
// hidden object "PhysicsWorld" that survives scene loads, made on first use, and steps in the
// runtime's physics step (each fixed step, after every FixedUpdate and tick set):
//   1. take over moved transforms, layers and shapes (SyncTransforms, also callable at any time);
//   2. advance rigid bodies by the fixed step and write dynamic bodies back to their transforms;
//   3. collision enters, then trigger exits, enters and stays, delivered to PhysicsListeners.
//
// Triggers are our own bookkeeping, not Bullet's ghost pairs: each step every trigger's exact
// overlaps are gathered, and a pair enters once, stays every step it lasts (its entering step
// too) and exits once. Pairs are kept in the order they entered (GetTriggerOverlaps); pairs that
// enter in one step enter by creation order of the trigger, then of the other collider. When either
// side is disabled or destroyed its pairs exit at once, before the collider leaves; a pair ended so
// before its enter went out (by an earlier callback of the same step) is never heard of at all.
//
// Nearest-hit ray casts remember their last few answers until the world changes, so the many
// selectables that test one touch through one camera in a frame share a single cast.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/jobs/JobHandle.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class JobSystem;
class RigidBody;
struct RaycastCommand;

class PhysicsWorld final : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current runtime's world, made when missing; nullptr without a runtime.
    static PhysicsWorld* Get();
    // The same, but never makes one.
    static PhysicsWorld* TryGet();

    void OnDestroy() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Readies `count` more records, with room in their lists, for colliders that come back after
    // leaving (only those use them, first, and the records go back to the reserve when they leave
    // again): as many more of them than the world ever held at once can then join without
    // allocating. Pools call it as they fill, for the colliders of each instance they park. No more
    // are kept ready than there are colliders out of the world that may come back.
    void ReserveRecords(int count);
    // A collider being deleted while still in the world (its object torn down without a disable):
    // the world stops reading it at once, and treats its body as one whose collider is gone.
    void Forget(Collider& collider);
    void SyncTransforms();
    // One physics step of `seconds` (the runtime calls it with the fixed step).
    void Step(float seconds);

    const Vector3& GetGravity() const;
    void SetGravity(const Vector3& gravity);

    // maxDistance may be infinite (the ray then reaches past every collider).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask);
    // Raycast's answer without the hit: the walk ends at the first collider met, nearest or not.
    bool RaycastAny(const Ray& ray, float maxDistance, int32_t layerMask);
    // Every collider the ray meets (its nearest hit), nearest first; equal distances by creation.
    void RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int32_t layerMask);
    // The nearest `capacity` of those, nearest first; allocates nothing once warmed up.
    int RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance, int32_t layerMask);
    // A sphere swept along the ray: the first collider it touches; `point` is the contact and
    // `distance` how far the centre travelled. Colliders the sphere overlaps at its start are
    // not reported.
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int32_t layerMask);
    // Every collider the swept sphere touches (its earliest contact), nearest first, equal
    // distances by creation; the nearest `capacity` of them.
    int SphereCastNonAlloc(const Ray& ray, float radius, RaycastHit* results, int capacity, float maxDistance,
                           int32_t layerMask);
    // Every collider touching the sphere, by creation order.
    int OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results, int32_t layerMask);

    // Casts commands[i] into results[i] on the job system (RaycastCommand::ScheduleBatch says how).
    // Until the batch is completed, every call that changes or steps the world completes it first.
    JobHandle ScheduleRaycastBatch(JobSystem& jobs, std::span<const RaycastCommand> commands,
                                   std::span<RaycastHit> results, size_t commandsPerJob, JobHandle after);
    void CompleteRaycastBatches();

    // The colliders in a trigger pair with `collider` now, in the order the pairs entered.
    void GetTriggerOverlaps(const Collider& collider, std::vector<Collider*>& results) const;

    int GetColliderCount() const;
    // Changes whenever what ray casts can see changes.
    uint64_t GetVersion() const;

private:
    friend class RigidBody;
    friend class Collider;
    void Relink(RigidBody& body);
    // A collider that left the world alive is being deleted: it will not come back.
    void ForgetLeft();
    // The collider's shape fields changed: rebuilt at the next sync.
    void NoteShapeChanged(Collider& collider);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    uint64_t m_stepSubscription = 0;
};

}  // namespace engine
