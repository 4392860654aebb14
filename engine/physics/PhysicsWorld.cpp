#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/jobs/JobSystem.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RayShapeTest.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

VX_REGISTER_COMPONENT(PhysicsWorld);

namespace {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A component that hears a collider, with its listener side found once: its type never changes,
// and the handle says whether it still lives.
struct Hearer {
    Handle<Component> component;
    PhysicsListener* listener = nullptr;
    PhysicsListener* Get() const { return component.Get() ? listener : nullptr; }
};

struct Body {
    // What the walks over every body, every step and sync, read of a body that holds still comes
    // first: the sync's in the first cache line, the trigger update's in it and the next.
    //
    // The collider, its object and transform, kept from Add until the collider leaves (Remove) or
    // is deleted without leaving (Forget, from its destructor): the walks read these rather than
    // resolve the handle and the object's transform again. An object's transform is its own for
    // life, and a component never changes object.
    Collider* liveCollider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The world version of the collider's transform when the pose was read from it while it
    // had a parent: as long as the version stays, so does the pose (Transform::GetWorldVersion).
    uint32_t poseVersion = 0;
    // The world version when `place` was worked out, known when the pose read then still held:
    // with the transform's chain keeping world values since, any write at or above it (the root
    // too) would have changed the version.
    uint32_t placeVersion = 0;
    bool poseVersionKnown = false;
    bool live = false;
    bool trigger = false;
    // The collider's shape fields changed since it was built (Collider::MarkShapeChanged tells).
    bool shapeChanged = false;
    bool placeVersionKnown = false;
    bool reshaped = true;                       // built or linked anew since the last trigger update
    bool dynamic = false;                       // simulated and not kinematic
    bool moved = false;                         // this trigger update: moved in its frame (or anew, or simulated)
    int layer = -1;                             // as last synchronised
    int frameSlot = -1;                         // this trigger update: its frame's slot
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody while `rigid` is set
    Collider::ShapeKind kind = Collider::ShapeKind::Box;
    // Where the body sits in the frame of its top-most transform, as of the last trigger update:
    // the ship's flight moves that top-most transform alone, and bodies that keep their place in
    // it keep their overlaps with each other.
    struct FramePlace {
        const Transform* root = nullptr;  // none yet: counts as moved
        int layer = -1;
        Vector3 rootScale;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        uint64_t chainKey = 0;
        bool operator==(const FramePlace&) const = default;
    } place;
    Handle<Collider> collider;
    std::unique_ptr<btCollisionShape> shape;
    // Meshes: the copied geometry Bullet reads, the unscaled shape and its index array.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::vector<Vector2> uvs;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;
    Handle<RigidBody> rigid;  // the body simulating this collider, if any
    int32_t instanceId = 0;
    // What the body was last synchronised to.
    Vector3 centre;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // Who hears this collider: kept while its objects' components and its parents stay the same.
    struct Hearing {
        uint64_t checkedStep = 0;    // checked already in this physics step
        uint64_t bodiesVersion = 0;  // 0: not worked out yet
        uint64_t chainKey = 0;
        // The world version when chainKey was worked out, known when the pose read then still
        // held: a reparenting at or above the collider would have changed it since.
        uint32_t chainVersion = 0;
        bool chainVersionKnown = false;
        size_t ownCount = 0, bodyCount = 0;
        uint64_t ownLast = 0, bodyLast = 0;
        Handle<RigidBody> attached;
        std::vector<Hearer> listeners;
    } hearing;
    // As a trigger: the bodies its last exact test found touching (by creation), the bodies in a
    // pair with it now (as the pair's trigger), and whether its test is due again.
    bool touchingKnown = false;
    bool retest = false;
    std::vector<int32_t> touching;
    std::vector<int32_t> paired;
    uint64_t testedStep = 0;     // the last step any of its pairs was tested in
    uint64_t wholeTestStep = 0;  // the last step all of them were
    uint64_t triggerStep = 0;    // the last step it was among the triggers
    // Readied for colliders coming back (PhysicsWorld::ReserveRecords): kept for them when spare.
    bool readied = false;
};

// One collider a swept sphere touched, at its earliest contact.
struct SweepContact {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 point;
    btVector3 normal;
    int triangle;
};

struct CachedCast {
    uint64_t version = 0;  // 0: empty
    Vector3 origin;
    Vector3 direction;
    float maxDistance = 0.0f;
    int32_t mask = 0;
    bool hit = false;
    RaycastHit result;
};

struct NearestCallback final : btCollisionWorld::RayResultCallback {
    int triangle = -1;
    btVector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
};

// Stops the walk at the first hit: a zero fraction ends Bullet's ray test early.
struct AnyHitCallback final : btCollisionWorld::RayResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = 0;
        return 0;
    }
};

struct RawHit {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 normal;
    int triangle;
};

// One entry per collider, its nearest hit.
struct AllHitsCallback final : btCollisionWorld::RayResultCallback {
    std::vector<RawHit>* out = nullptr;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        for (RawHit& h : *out) {
            if (h.object != r.m_collisionObject) continue;
            if (r.m_hitFraction < h.fraction) h = {r.m_collisionObject, r.m_hitFraction, n, triangle};
            return m_closestHitFraction;
        }
        out->push_back({r.m_collisionObject, r.m_hitFraction, n, triangle});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep 1: every body along the whole ray reports
    }
};

struct CandidateCallback final : btBroadphaseAabbCallback {
    std::vector<int32_t>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        out->push_back(object->getUserIndex());
        return true;
    }
};

struct FirstContactCallback final : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

// Exact overlap of two boxes by separating axes.
bool BoxesOverlap(const btTransform& ta, const btVector3& ea, const btTransform& tb, const btVector3& eb) {
    const btMatrix3x3& A = ta.getBasis();
    const btMatrix3x3& B = tb.getBasis();
    const btVector3 a[3] = {A.getColumn(0), A.getColumn(1), A.getColumn(2)};
    const btVector3 b[3] = {B.getColumn(0), B.getColumn(1), B.getColumn(2)};
    const btVector3 d = tb.getOrigin() - ta.getOrigin();
    auto separated = [&](const btVector3& axis) {
        if (axis.length2() < 1e-10f) return false;  // parallel edges: covered by the face axes
        const float ra =
            ea[0] * std::fabs(a[0].dot(axis)) + ea[1] * std::fabs(a[1].dot(axis)) + ea[2] * std::fabs(a[2].dot(axis));
        const float rb =
            eb[0] * std::fabs(b[0].dot(axis)) + eb[1] * std::fabs(b[1].dot(axis)) + eb[2] * std::fabs(b[2].dot(axis));
        return std::fabs(d.dot(axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a[i]) || separated(b[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(a[i].cross(b[j]))) return false;
    return true;
}

bool SphereBoxOverlap(const btVector3& centre, float radius, const btTransform& box, const btVector3& extents) {
    const btVector3 local = box.invXform(centre);
    const btVector3 clamped(std::clamp(local.x(), -extents.x(), extents.x()),
                            std::clamp(local.y(), -extents.y(), extents.y()),
                            std::clamp(local.z(), -extents.z(), extents.z()));
    return (local - clamped).length2() <= radius * radius;
}

constexpr int kCacheSize = 8;
// Room given up front, sized from the busiest ship measured (30 crew, 20 fires and 10 boarders):
// a corridor trigger then holds 57 bodies at once, the world about a thousand pairs, a splash
// touches 33 colliders and a collider leaving ends 46 pairs. A list grown past its room in play
// allocates in the frame it does.
constexpr size_t kPairListRoom = 64;
constexpr size_t kWorldPairRoom = 2048;
constexpr size_t kQueryRoom = 64;
// A collider is heard by the listeners on its object and on its rigid body's: one at most, measured.
constexpr size_t kListenerRoom = 2;
constexpr float kContactSlop = 0.01f;  // a manifold point this close counts as touching

using PairKey = std::pair<uint64_t, uint64_t>;

// Pair keys kept sorted in one vector: pairs come and go with every contact, and a node-based set
// would allocate for each of them.
class PairKeySet {
public:
    size_t count(const PairKey& key) const { return std::binary_search(m_keys.begin(), m_keys.end(), key) ? 1 : 0; }
    bool insert(const PairKey& key) {
        auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
        if (it != m_keys.end() && *it == key) return false;
        m_keys.insert(it, key);
        return true;
    }
    void erase(const PairKey& key) {
        auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
        if (it != m_keys.end() && *it == key) m_keys.erase(it);
    }
    template <class Predicate>
    void erase_if(Predicate predicate) {
        std::erase_if(m_keys, predicate);
    }
    void clear() { m_keys.clear(); }
    void swap(PairKeySet& other) noexcept { m_keys.swap(other.m_keys); }

private:
    std::vector<PairKey> m_keys;
};

struct TriggerPair {
    PairKey key;
    Handle<Collider> trigger;
    Handle<Collider> other;
    // The two bodies: a pair ends before either body leaves, so these stay right while it lasts.
    int32_t triggerIndex = -1;
    int32_t otherIndex = -1;
    // Its enter has gone out: a pair ended before that owes no exit either.
    bool entered = false;
};

enum class TriggerCall { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerCall call;
    PairKey key;
    Handle<Collider> trigger;
    Handle<Collider> other;
};

struct CollisionEvent {
    Handle<Collider> a, b;
    Vector3 point, normalOnB, velocityA, velocityB;
};

// Every PhysicsListener on the collider's object and on its attached body's object.
void CollectListeners(Collider& collider, std::vector<Hearer>& out) {
    out.clear();
    auto add = [&](GameObject& o) {
        for (const auto& c : o.GetComponents())
            if (auto* listener = dynamic_cast<PhysicsListener*>(c.get()))
                out.push_back({Handle<Component>(c.get()), listener});
    };
    add(collider.GetGameObject());
    if (RigidBody* body = collider.GetAttachedRigidBody(); body && &body->GetGameObject() != &collider.GetGameObject())
        add(body->GetGameObject());
}

// The count and newest member of an object's components: any add or remove changes one of them.
std::pair<size_t, uint64_t> ComponentsSignature(const GameObject& o) {
    const auto& list = o.GetComponents();
    return {list.size(), list.empty() ? 0 : list.back()->GetCreationSequence()};
}

// The chain of parents above an object.
uint64_t ChainKey(const GameObject& o) {
    uint64_t key = 1469598103934665603ull;
    for (const Transform* t = o.GetTransform().GetParent(); t; t = t->GetParent())
        key = (key ^ reinterpret_cast<uintptr_t>(t)) * 1099511628211ull;
    return key;
}

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<int32_t> freeBodies;
    int liveCount = 0;
    int rigidCount = 0;
    int dynamicCount = 0;  // simulated and not kinematic: only these need Bullet to step
    uint64_t version = 1;
    std::array<CachedCast, kCacheSize> cache{};
    int nextCacheSlot = 0;
    std::vector<RawHit> rawScratch;
    std::vector<const btDbvtNode*> rayStack;  // AnyHit's walk (main thread only)
    // The colliders that blocked the latest any-hit casts, tried first: sight lines from the same
    // rooms are mostly blocked by the same walls, and one sure hit answers a cast without a walk.
    // Checked against the live body at that index before use, so a body gone meanwhile is skipped.
    struct RecentBlocker {
        int32_t index = -1;
        const btCollisionObject* object = nullptr;
    };
    std::array<RecentBlocker, 4> recentBlockers{};
    size_t nextRecentBlocker = 0;
    // Scratch of the sphere queries (main thread only), kept so that warmed-up queries allocate
    // nothing.
    std::vector<const btCollisionObject*> overlapScratch;
    std::vector<const Body*> overlapBodies;
    std::vector<SweepContact> sweepScratch;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Ray batches that may still be reading the world.
    std::vector<JobHandle> batches;
    std::vector<JobHandle> completingBatches;  // empty but while they are completed

    // Trigger bookkeeping: pairs in entry order; each trigger's body lists the others it pairs with.
    std::vector<TriggerPair> pairs;
    uint64_t pairRemovals = 0;  // pairs ended outside the trigger update (a side left)
    // The live triggers by creation order, worked out again only when a body comes, goes, or
    // changes what it is: sorting them read every trigger's body each step.
    std::vector<int32_t> triggerIndices;
    uint64_t triggerSetVersion = 1;
    uint64_t triggerListVersion = 0;
    void TriggerSetChanged() { ++triggerSetVersion; }
    void RebuildTriggerList() {
        triggerIndices.clear();
        for (size_t i = 0; i < bodies.size(); ++i) {
            const Body* b = bodies[i].get();
            if (b && b->live && b->liveCollider && b->trigger) triggerIndices.push_back(static_cast<int32_t>(i));
        }
        SortByCreation(triggerIndices);
        triggerListVersion = triggerSetVersion;
    }
    std::vector<int32_t> candidates;
    std::vector<int32_t> movedIndices;
    uint64_t bodiesVersion = 1;  // changes whenever a rigid body comes, goes or changes
    uint64_t testedBodiesVersion = 0;
    uint64_t stepCount = 1;
    std::vector<TriggerEvent> triggerEvents;
    // The top-most transforms bodies hang from, with their pose at the last trigger update and the
    // box around their bodies now: where two such frames move against each other, the triggers
    // where their boxes meet are tested again.
    struct Frame {
        const Transform* root = nullptr;
        Vector3 position;
        Quaternion rotation;
        uint64_t seenStep = 0;
        bool moved = false;
        btVector3 min, max;
    };
    std::vector<Frame> frames;
    PairKeySet touching;         // collision pairs last step
    PairKeySet touchingScratch;  // this step's, swapped with last step's

    Impl() {
        // Moving a body must not pair it with everything at once: Bullet pairs bodies only when it
        // steps dynamic ones; our triggers and queries ask the tree themselves.
        broadphase.m_deferedcollide = true;
        // The tree keeps each moved body's box this much larger (Bullet has one such setting for
        // the process), so a walking character re-files its box every few steps, not every step.
        // Every answer of the tree is tested exactly afterwards: only the cost changes.
        gDbvtMargin = 0.5f;
        world.setForceUpdateAllAabbs(false);
        world.setGravity(ToBt(gravity));
    }

    ~Impl() {
        for (auto& b : bodies)
            if (b && b->live) Unlink(*b);
    }

    void Changed() {
        if (++version == 0) version = 1;
    }

    void BuildShape(Body& body, Collider& collider) {
        body.shape.reset();
        body.meshShape.reset();
        body.meshArray.reset();
        body.vertices.clear();
        body.indices.clear();
        body.uvs.clear();
        body.kind = collider.GetShapeKind();
        body.centre = {};
        switch (body.kind) {
            case Collider::ShapeKind::Box: {
                auto& box = static_cast<BoxCollider&>(collider);
                const Vector3 half = Abs(box.GetSize()) * 0.5f;
                auto shape = std::make_unique<btBoxShape>(ToBt(half));
                shape->setMargin(0.0f);
                body.shape = std::move(shape);
                body.centre = box.GetCenter();
                break;
            }
            case Collider::ShapeKind::Sphere: {
                auto& sphere = static_cast<SphereCollider&>(collider);
                body.shape = std::make_unique<btSphereShape>(std::fabs(sphere.GetRadius()));
                body.centre = sphere.GetCenter();
                break;
            }
            case Collider::ShapeKind::Mesh: {
                auto& mesh = static_cast<MeshCollider&>(collider);
                if (!mesh.IsValid()) {
                    Log::Warning("Mesh collider without whole, in-range triangles: it takes no ray hits",
                                 &collider.GetGameObject());
                    body.shape = std::make_unique<btEmptyShape>();
                    break;
                }
                for (const Vector3& v : mesh.GetVertices()) body.vertices.insert(body.vertices.end(), {v.x, v.y, v.z});
                body.indices.assign(mesh.GetTriangles().begin(), mesh.GetTriangles().end());
                if (mesh.GetUVs().size() == mesh.GetVertices().size()) body.uvs = mesh.GetUVs();
                body.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(body.indices.size() / 3), body.indices.data(), 3 * static_cast<int>(sizeof(int)),
                    static_cast<int>(mesh.GetVertices().size()), body.vertices.data(),
                    3 * static_cast<int>(sizeof(btScalar)));
                body.meshShape = std::make_unique<btBvhTriangleMeshShape>(body.meshArray.get(), true);
                body.shape = std::make_unique<btScaledBvhTriangleMeshShape>(body.meshShape.get(), btVector3(1, 1, 1));
                break;
            }
        }
        body.trigger = collider.IsTrigger();
        TriggerSetChanged();
        body.scale = Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0);  // force a scale update
        body.reshaped = true;
        body.placeVersionKnown = false;  // the place starts from the centre
        collider.m_shapeChanged = false;
        body.shapeChanged = false;
    }

    // The pose the collider's transform asks for now.
    void ReadPose(const Body& body, const Collider& collider, Vector3& position, Quaternion& rotation,
                  Vector3& scale) const {
        const Transform& t = collider.GetTransform();
        scale = t.GetLossyScale();
        rotation = t.GetRotation();
        // A centred shape sits at the transform's own position, which the transform keeps worked out.
        const bool centred = body.kind == Collider::ShapeKind::Mesh || body.centre == Vector3::Zero;
        position = centred ? t.GetPosition() : t.TransformPoint(body.centre);
    }

    // The body now holds the pose ReadPose gave. A transform with a parent keeps the world values
    // ReadPose asked for, so its version tells whether that pose still holds; one without keeps
    // nothing, and is read every time.
    static void NotePoseHeld(Body& body, const Collider& collider) {
        const Transform& t = collider.GetTransform();
        body.poseVersion = t.GetWorldVersion();
        body.poseVersionKnown = t.GetParent() != nullptr;
    }

    void ApplyScale(Body& body, const Vector3& scale) {
        const Vector3 a = Abs(scale);
        if (body.kind == Collider::ShapeKind::Sphere) {
            const float m = std::max({a.x, a.y, a.z});
            body.shape->setLocalScaling(btVector3(m, m, m));
        } else {
            body.shape->setLocalScaling(ToBt(a));
        }
        body.scale = scale;
    }

    // The rigid body that simulates this collider: an active one on its own object, whose first
    // collider it is.
    static RigidBody* SimulatingBody(Collider& collider) {
        RigidBody* rb = collider.GetGameObject().GetComponent<RigidBody>();
        if (!rb || !rb->m_active) return nullptr;
        if (collider.GetGameObject().GetComponent<Collider>() != &collider) return nullptr;
        return rb;
    }

    // Makes the Bullet object for the body's current shape, pose and rigid body, and adds it.
    void Link(Body& body, Collider& collider, int32_t index) {
        RigidBody* rb = SimulatingBody(collider);
        const btTransform pose(ToBt(body.rotation), ToBt(body.position));
        const int group = LayerMask::FromLayer(collider.GetGameObject().GetLayer());
        body.layer = collider.GetGameObject().GetLayer();
        body.reshaped = true;
        body.rigid = rb;
        body.dynamic = false;
        if (rb) {
            bool kinematic = rb->m_isKinematic;
            if (!kinematic && body.kind == Collider::ShapeKind::Mesh) {
                Log::Warning("A mesh collider cannot be a dynamic body: it moves as a kinematic one",
                             &collider.GetGameObject());
                kinematic = true;
            }
            const float mass = kinematic ? 0.0f : std::max(rb->m_mass, 1e-4f);
            btVector3 inertia(0, 0, 0);
            if (!kinematic) body.shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get(), inertia);
            info.m_startWorldTransform = pose;
            info.m_linearDamping = 1.0f - std::exp(-std::max(rb->m_drag, 0.0f));
            info.m_angularDamping = 1.0f - std::exp(-std::max(rb->m_angularDrag, 0.0f));
            auto rigid = std::make_unique<btRigidBody>(info);
            int flags = rigid->getCollisionFlags();
            if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            rigid->setCollisionFlags(flags);
            rigid->setUserIndex(index);
            if (!rb->m_useGravity) rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            world.addRigidBody(rigid.get(), group, -1);
            if (kinematic) {
                rigid->setActivationState(DISABLE_DEACTIVATION);
            } else {
                rigid->setGravity(rb->m_useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
                rigid->setLinearVelocity(ToBt(rb->m_velocity));
                rigid->setAngularVelocity(ToBt(rb->m_angularVelocity));
                rigid->applyCentralForce(ToBt(rb->m_pendingForce));
                rb->m_pendingForce = {};
                if (rb->m_sleeping) rigid->setActivationState(ISLAND_SLEEPING);
                body.dynamic = true;
                ++dynamicCount;
            }
            rb->m_body = rigid.get();
            body.object = std::move(rigid);
            ++rigidCount;
        } else {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(body.shape.get());
            object->setWorldTransform(pose);
            object->setUserIndex(index);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            object->setCollisionFlags(flags);
            object->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get(), group, -1);
            body.object = std::move(object);
        }
        body.live = true;
        TriggerSetChanged();
    }

    // Takes the Bullet object out, handing a rigid body's motion back to its component.
    void Unlink(Body& body) {
        if (!body.object) return;
        if (btRigidBody* rigid = btRigidBody::upcast(body.object.get())) {
            if (RigidBody* rb = body.rigid.Get(); rb && rb->m_body == rigid) {
                if (body.dynamic) {
                    rb->m_velocity = FromBt(rigid->getLinearVelocity());
                    rb->m_angularVelocity = FromBt(rigid->getAngularVelocity());
                    rb->m_sleeping = rigid->getActivationState() == ISLAND_SLEEPING;
                    rb->m_pendingForce = FromBt(rigid->getTotalForce());
                }
                rb->m_body = nullptr;
            }
            --rigidCount;
            if (body.dynamic) --dynamicCount;
        }
        world.removeCollisionObject(body.object.get());
        body.object.reset();
        body.rigid.Reset();
        body.dynamic = false;
        body.live = false;
        TriggerSetChanged();
    }

    void Relink(int32_t index) {
        Body& body = *bodies[index];
        Collider* collider = body.collider.Get();
        if (!collider) return;
        Unlink(body);
        Link(body, *collider, index);
        Changed();
    }

    // Takes over the collider's transform, layer and shape; answers whether anything changed.
    bool SyncBody(Body& body, Collider& collider, int32_t index) {
        bool changed = false;
        if (collider.m_shapeChanged) {
            Unlink(body);
            BuildShape(body, collider);
            Vector3 p, s;
            Quaternion q;
            ReadPose(body, collider, p, q, s);
            ApplyScale(body, s);
            body.position = p;
            body.rotation = q;
            NotePoseHeld(body, collider);
            Link(body, collider, index);
            return true;
        }
        Vector3 position, scale;
        Quaternion rotation;
        ReadPose(body, collider, position, rotation, scale);
        NotePoseHeld(body, collider);
        const int layer = collider.GetGameObject().GetLayer();
        if (position == body.position && rotation == body.rotation && scale == body.scale && layer == body.layer)
            return false;
        if (!(scale == body.scale)) ApplyScale(body, scale);
        const btTransform pose(ToBt(rotation), ToBt(position));
        body.object->setWorldTransform(pose);
        if (body.dynamic) {
            // Moved by code: a teleport, not a sweep.
            auto* rigid = static_cast<btRigidBody*>(body.object.get());
            rigid->setInterpolationWorldTransform(pose);
            rigid->activate(true);
        }
        body.position = position;
        body.rotation = rotation;
        if (layer != body.layer && body.object->getBroadphaseHandle())
            body.object->getBroadphaseHandle()->m_collisionFilterGroup = LayerMask::FromLayer(layer);
        body.layer = layer;
        world.updateSingleAabb(body.object.get());
        changed = true;
        return changed;
    }

    // Reading every pose is most of a sync, and few bodies move between two syncs: a body whose
    // transform's world version is the one its pose was read at has not moved (NotePoseHeld says
    // when that holds). Shapes and layers are not transform writes.
    bool SyncIfMoved(Body& b, int32_t index) {
        const bool poseHeld = b.poseVersionKnown && b.transform->GetWorldVersion() == b.poseVersion;
        if (poseHeld && !b.shapeChanged && b.gameObject->GetLayer() == b.layer) return false;
        return SyncBody(b, *b.liveCollider, index);
    }
    // A collider's shape changed since the last sync (NoteShapeChanged).
    bool shapeChangeNoted = false;

    void EndSync(bool changed) {
        shapeChangeNoted = false;
        if (triggerListVersion != triggerSetVersion) RebuildTriggerList();
        if (changed) Changed();
    }

    // Dynamic bodies hand their simulated pose to their transforms.
    void WriteBack() {
        for (auto& b : bodies) {
            if (!b || !b->live || !b->dynamic || !b->object->isActive()) continue;
            Collider* collider = b->liveCollider;
            if (!collider) continue;
            const btTransform& pose = b->object->getWorldTransform();
            const Quaternion rotation = FromBt(pose.getRotation());
            Transform& t = collider->GetTransform();
            const Vector3 offset = rotation * Vector3::Scale(t.GetLossyScale(), b->centre);
            t.SetPositionAndRotation(FromBt(pose.getOrigin()) - offset, rotation);
            Vector3 s;
            ReadPose(*b, *collider, b->position, b->rotation, s);
        }
    }

    // How far a ray from origin must reach to pass every collider.
    float ReachOf(const btVector3& origin) const {
        btVector3 min, max;
        broadphase.getBroadphaseAabb(min, max);
        const btVector3 centre = (min + max) * 0.5f;
        const float halfDiagonal = ((max - min) * 0.5f).length();
        return (origin - centre).length() + halfDiagonal + 1.0f;
    }

    const Body& BodyOf(const btCollisionObject* object) const {
        return *bodies[static_cast<size_t>(object->getUserIndex())];
    }

    void Fill(RaycastHit& hit, const btCollisionObject* object, btScalar fraction, const btVector3& normal,
              int triangle, const Ray& ray, float length) const {
        const Body& body = BodyOf(object);
        hit.collider = body.collider;
        hit.distance = fraction * length;
        hit.point = ray.GetPoint(hit.distance);
        hit.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
        hit.triangleIndex = body.kind == Collider::ShapeKind::Mesh ? triangle : -1;
        hit.textureCoord = {};
        if (hit.triangleIndex >= 0 && !body.uvs.empty() &&
            static_cast<size_t>(hit.triangleIndex) * 3 + 2 < body.indices.size())
            hit.textureCoord = TextureCoordAt(body, hit.triangleIndex, hit.point);
    }

    static Vector2 TextureCoordAt(const Body& body, int triangle, const Vector3& worldPoint) {
        const btTransform& xf = body.object->getWorldTransform();
        btVector3 local = xf.invXform(ToBt(worldPoint));
        const btVector3 s = body.shape->getLocalScaling();
        local = btVector3(s.x() != 0 ? local.x() / s.x() : 0, s.y() != 0 ? local.y() / s.y() : 0,
                          s.z() != 0 ? local.z() / s.z() : 0);
        const int* tri = &body.indices[static_cast<size_t>(triangle) * 3];
        auto vertex = [&](int i) {
            const btScalar* v = &body.vertices[static_cast<size_t>(i) * 3];
            return btVector3(v[0], v[1], v[2]);
        };
        const btVector3 a = vertex(tri[0]), b = vertex(tri[1]), c = vertex(tri[2]);
        const btVector3 v0 = b - a, v1 = c - a, v2 = local - a;
        const float d00 = v0.dot(v0), d01 = v0.dot(v1), d11 = v1.dot(v1), d20 = v2.dot(v0), d21 = v2.dot(v1);
        const float denominator = d00 * d11 - d01 * d01;
        if (std::fabs(denominator) < 1e-12f) return body.uvs[tri[0]];
        const float v = (d11 * d20 - d01 * d21) / denominator;
        const float w = (d00 * d21 - d01 * d20) / denominator;
        const float u = 1.0f - v - w;
        return body.uvs[tri[0]] * u + body.uvs[tri[1]] * v + body.uvs[tri[2]] * w;
    }

    // Sorted nearest first, equal fractions by creation; one per collider.
    void CastAll(const Ray& ray, float maxDistance, int32_t layerMask, float& length) {
        rawScratch.clear();
        length = 0.0f;
        if (liveCount == 0 || !(maxDistance > 0.0f) || ray.direction == Vector3::Zero) return;
        const btVector3 from = ToBt(ray.origin);
        length = std::min(maxDistance, ReachOf(from));
        const btVector3 to = ToBt(ray.GetPoint(length));
        AllHitsCallback callback;
        callback.m_collisionFilterGroup = -1;
        callback.m_collisionFilterMask = layerMask;
        callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        callback.out = &rawScratch;
        world.rayTest(from, to, callback);
        std::sort(rawScratch.begin(), rawScratch.end(), [this](const RawHit& a, const RawHit& b) {
            if (a.fraction != b.fraction) return a.fraction < b.fraction;
            return BodyOf(a.object).instanceId < BodyOf(b.object).instanceId;
        });
    }

    // The nearest hit of one ray, as Raycast finds it (the same tree walk, the same tests in the
    // same order), touching nothing shared: Bullet's own walk keeps one stack for the whole world,
    // so a batch walks the tree with a stack of its own. Safe on any thread while the world stands.
    void CastNearestShared(const RaycastCommand& command, RaycastHit& hit,
                           btAlignedObjectArray<const btDbvtNode*>& stack) const {
        hit = RaycastHit{};
        const Ray ray(command.from, command.direction);
        if (liveCount == 0 || !(command.distance > 0.0f) || ray.direction == Vector3::Zero) return;
        const btVector3 from = ToBt(ray.origin);
        const float length = std::min(command.distance, ReachOf(from));
        const btVector3 to = ToBt(ray.GetPoint(length));
        NearestCallback callback;
        callback.m_collisionFilterGroup = -1;
        callback.m_collisionFilterMask = command.layerMask;
        callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;

        struct Tester final : btDbvt::ICollide {
            btBroadphaseRayCallback* ray = nullptr;
            void Process(const btDbvtNode* leaf) override { ray->process(static_cast<btBroadphaseProxy*>(leaf->data)); }
        };
        struct SingleRay final : btBroadphaseRayCallback {
            btTransform fromTrans, toTrans;
            btCollisionWorld::RayResultCallback* result = nullptr;
            bool process(const btBroadphaseProxy* proxy) override {
                if (result->m_closestHitFraction == btScalar(0)) return false;
                auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
                if (result->needsCollision(object->getBroadphaseHandle()))
                    btCollisionWorld::rayTestSingle(fromTrans, toTrans, object, object->getCollisionShape(),
                                                    object->getWorldTransform(), *result);
                return true;
            }
        } single;
        single.fromTrans.setIdentity();
        single.fromTrans.setOrigin(from);
        single.toTrans.setIdentity();
        single.toTrans.setOrigin(to);
        single.result = &callback;
        btVector3 dir = to - from;
        dir.normalize();
        for (int k = 0; k < 3; ++k) {
            single.m_rayDirectionInverse[k] = dir[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[k];
            single.m_signs[k] = single.m_rayDirectionInverse[k] < 0 ? 1u : 0u;
        }
        single.m_lambda_max = dir.dot(to - from);
        Tester tester;
        tester.ray = &single;
        const btVector3 none(0, 0, 0);
        for (const btDbvt& set : broadphase.m_sets)
            set.rayTestInternal(set.m_root, from, to, single.m_rayDirectionInverse, single.m_signs, single.m_lambda_max,
                                none, none, stack, tester);
        if (!callback.hasHit()) return;
        Fill(hit, callback.m_collisionObject, callback.m_closestHitFraction, callback.normal, callback.triangle, ray,
             length);
    }

    // Whether one collider on the mask lies on the segment from `from` to `to`, answered as
    // Bullet's ray test answers it: the same tree, culled box by box alike, the same filter, and
    // its convex cast wherever a quick test of a box or a sphere cannot be sure. Bullet's walk goes
    // on over the whole tree after the first hit; this one stops there, nearer branches first, and
    // tries the latest blockers before walking at all (the answer is the same whichever collider
    // is found first).
    bool AnyHit(const btVector3& from, const btVector3& to, int32_t layerMask) {
        btVector3 direction = to - from;
        direction.normalize();
        btVector3 inverse;
        unsigned int signs[3];
        for (int k = 0; k < 3; ++k) {
            inverse[k] = direction[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[k];
            signs[k] = inverse[k] < 0 ? 1u : 0u;
        }
        const btScalar lambdaMax = direction.dot(to - from);
        auto crosses = [&](const btDbvtNode& node) {
            const btVector3 bounds[2] = {node.volume.Mins(), node.volume.Maxs()};
            btScalar enter = 1;
            return btRayAabb2(from, inverse, signs, bounds, enter, 0, lambdaMax);
        };
        // A leaf the segment crosses: whether its collider is on the mask and hit.
        auto hits = [&](const btDbvtNode& leaf) {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf.data);
            if (!(proxy->m_collisionFilterGroup & layerMask) || !proxy->m_collisionFilterMask) return false;
            return SegmentHits(*static_cast<const btCollisionObject*>(proxy->m_clientObject), from, to);
        };
        for (const RecentBlocker& recent : recentBlockers) {
            const btDbvtNode* leaf = RecentLeaf(recent);
            if (leaf && crosses(*leaf) && hits(*leaf)) return true;
        }
        for (const btDbvt& set : broadphase.m_sets) {
            if (!set.m_root) continue;
            rayStack.clear();
            rayStack.push_back(set.m_root);
            while (!rayStack.empty()) {
                const btDbvtNode* node = rayStack.back();
                rayStack.pop_back();
                if (!crosses(*node)) continue;
                if (node->isinternal()) {
                    const btDbvtNode* nearer = node->childs[0];
                    const btDbvtNode* farther = node->childs[1];
                    if (direction.dot(farther->volume.Center()) < direction.dot(nearer->volume.Center()))
                        std::swap(nearer, farther);
                    rayStack.push_back(farther);
                    rayStack.push_back(nearer);
                    continue;
                }
                if (!hits(*node)) continue;
                const auto* object = static_cast<const btCollisionObject*>(
                    static_cast<const btBroadphaseProxy*>(node->data)->m_clientObject);
                recentBlockers[nextRecentBlocker] = {object->getUserIndex(), object};
                nextRecentBlocker = (nextRecentBlocker + 1) % recentBlockers.size();
                return true;
            }
        }
        return false;
    }

    // The tree leaf of a recent blocker, if that body still lives as the same Bullet object.
    const btDbvtNode* RecentLeaf(const RecentBlocker& recent) const {
        if (recent.index < 0 || static_cast<size_t>(recent.index) >= bodies.size()) return nullptr;
        const Body* body = bodies[static_cast<size_t>(recent.index)].get();
        if (!body || !body->live || body->object.get() != recent.object) return nullptr;
        const auto* proxy = static_cast<const btDbvtProxy*>(body->object->getBroadphaseHandle());
        return proxy ? proxy->leaf : nullptr;
    }

    // Boxes and spheres are answered by the quick tests where they are sure (which also mends
    // the convex cast's rare hit on a box the segment passes well clear of); anything else, and
    // the edge cases, by the convex cast.
    static bool SegmentHits(const btCollisionObject& object, const btVector3& from, const btVector3& to) {
        const btCollisionShape* shape = object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        RayShapeAnswer answer = RayShapeAnswer::Near;
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const auto* box = static_cast<const btBoxShape*>(shape);
            const btVector3 origin = pose.invXform(from);
            const btVector3 segment = (to - from) * pose.getBasis();
            answer = RayShapeTest::SegmentVersusBox(FromBt(origin), FromBt(segment),
                                                    FromBt(box->getHalfExtentsWithMargin()));
        } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            const auto* sphere = static_cast<const btSphereShape*>(shape);
            answer = RayShapeTest::SegmentVersusSphere(FromBt(from), FromBt(to - from), FromBt(pose.getOrigin()),
                                                       sphere->getRadius());
        }
        if (answer != RayShapeAnswer::Near) return answer == RayShapeAnswer::Hit;
        AnyHitCallback callback;
        callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        const btTransform fromTrans(btQuaternion::getIdentity(), from), toTrans(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(fromTrans, toTrans, const_cast<btCollisionObject*>(&object), shape, pose,
                                        callback);
        return callback.hasHit();
    }

    void CompleteBatches() {
        // Taken out first: a failed batch rethrows, and must not be waited for twice. The list
        // taken out is emptied however this ends, keeping its storage for the next step.
        std::vector<JobHandle>& pending = completingBatches;
        pending.swap(batches);
        struct Emptied {
            std::vector<JobHandle>& list;
            ~Emptied() { list.clear(); }
        } emptied{pending};
        for (JobHandle& h : pending) h.Complete();
    }

    // Exact overlap of two bodies as they stand in the world.
    bool Overlap(Body& a, Body& b) {
        using K = Collider::ShapeKind;
        const btTransform& ta = a.object->getWorldTransform();
        const btTransform& tb = b.object->getWorldTransform();
        if (a.kind == K::Sphere && b.kind == K::Sphere) {
            const float r = static_cast<btSphereShape*>(a.shape.get())->getRadius() +
                            static_cast<btSphereShape*>(b.shape.get())->getRadius();
            return (ta.getOrigin() - tb.getOrigin()).length2() <= r * r;
        }
        if (a.kind == K::Box && b.kind == K::Box)
            return BoxesOverlap(ta, static_cast<btBoxShape*>(a.shape.get())->getHalfExtentsWithoutMargin(), tb,
                                static_cast<btBoxShape*>(b.shape.get())->getHalfExtentsWithoutMargin());
        if (a.kind == K::Sphere && b.kind == K::Box)
            return SphereBoxOverlap(ta.getOrigin(), static_cast<btSphereShape*>(a.shape.get())->getRadius(), tb,
                                    static_cast<btBoxShape*>(b.shape.get())->getHalfExtentsWithoutMargin());
        if (a.kind == K::Box && b.kind == K::Sphere) return Overlap(b, a);
        FirstContactCallback callback;
        world.contactPairTest(a.object.get(), b.object.get(), callback);
        return callback.touching;
    }

    // Brings the body's hearing up to date: its attached rigid body and its listeners. Once per
    // step is enough: what changes inside a step's callbacks counts from the next. Every stay and
    // delivery asks, so the answer of a hearing checked already is given inline.
    Body::Hearing& HearingOf(Body& body) {
        Body::Hearing& h = body.hearing;
        if (body.liveCollider && h.checkedStep == stepCount && h.bodiesVersion == bodiesVersion) return h;
        return CheckHearing(body);
    }
    Body::Hearing& CheckHearing(Body& body) {
        Body::Hearing& h = body.hearing;
        Collider* collider = body.liveCollider;
        if (!collider) {
            h.listeners.clear();
            h.attached.Reset();
            return h;
        }
        if (h.checkedStep == stepCount && h.bodiesVersion == bodiesVersion) return h;
        h.checkedStep = stepCount;
        GameObject& own = *body.gameObject;
        // Walking the parents is most of this, and they seldom change.
        const uint32_t version = body.transform->GetWorldVersion();
        const bool chainHeld = h.chainVersionKnown && version == h.chainVersion;
        const uint64_t chain = chainHeld ? h.chainKey : ChainKey(own);
        if (!chainHeld) {
            h.chainVersion = version;
            h.chainVersionKnown = body.poseVersionKnown && version == body.poseVersion;
        }
        if (h.bodiesVersion != bodiesVersion || h.chainKey != chain) {
            h.attached = collider->GetAttachedRigidBody();
            h.bodiesVersion = bodiesVersion;
            h.chainKey = chain;
            h.ownCount = static_cast<size_t>(-1);  // listeners too
        }
        RigidBody* rb = h.attached.Get();
        GameObject* bodyObject = rb && &rb->GetGameObject() != &own ? &rb->GetGameObject() : nullptr;
        const auto ownSig = ComponentsSignature(own);
        const auto bodySig = bodyObject ? ComponentsSignature(*bodyObject) : std::pair<size_t, uint64_t>{0, 0};
        if (ownSig.first != h.ownCount || ownSig.second != h.ownLast || bodySig.first != h.bodyCount ||
            bodySig.second != h.bodyLast) {
            CollectListeners(*collider, h.listeners);
            h.ownCount = ownSig.first;
            h.ownLast = ownSig.second;
            h.bodyCount = bodySig.first;
            h.bodyLast = bodySig.second;
        }
        return h;
    }

    bool HasAttachedBody(int32_t index) {
        RigidBody* rb = HearingOf(*bodies[index]).attached.Get();
        return rb && rb->IsEnabled();
    }

    // Pairs that enter in one step do so by creation order (of the trigger, then the other).
    // The order is total (instance ids are unique): live bodies by instance id, then the rest by
    // index. A list already in it is left as it is (the trigger list usually is, step after step);
    // otherwise it is sorted by keys read once, not looked up at every comparison.
    void SortByCreation(std::vector<int32_t>& indices) {
        const auto keyOf = [this](int32_t i) -> std::pair<int64_t, int64_t> {
            if (i >= 0 && static_cast<size_t>(i) < bodies.size() && bodies[i]) return {0, bodies[i]->instanceId};
            return {1, i};
        };
        const auto byCreation = [&](int32_t a, int32_t b) { return keyOf(a) < keyOf(b); };
        if (std::is_sorted(indices.begin(), indices.end(), byCreation)) return;
        sortScratch.clear();
        for (int32_t i : indices) sortScratch.push_back({keyOf(i), i});
        std::sort(sortScratch.begin(), sortScratch.end());
        for (size_t k = 0; k < indices.size(); ++k) indices[k] = sortScratch[k].second;
    }
    std::vector<std::pair<std::pair<int64_t, int64_t>, int32_t>> sortScratch;

    // The body's place in the frame of its top-most transform: its local values composed up to,
    // not including, that transform, whose own move carries every body under it along unchanged.
    static Body::FramePlace PlaceOf(const Body& body, const Collider& collider) {
        Body::FramePlace place;
        Vector3 position = body.centre;  // meshes have none
        Quaternion rotation = Quaternion::Identity;
        Vector3 scale = Vector3::One;
        uint64_t chain = 1469598103934665603ull;
        const Transform* t = &collider.GetTransform();
        for (const Transform* parent = t->GetParent(); parent; t = parent, parent = t->GetParent()) {
            position = t->GetLocalPosition() + t->GetLocalRotation() * Vector3::Scale(t->GetLocalScale(), position);
            rotation = t->GetLocalRotation() * rotation;
            scale = Vector3::Scale(t->GetLocalScale(), scale);
            chain = (chain ^ reinterpret_cast<uintptr_t>(parent)) * 1099511628211ull;
        }
        place.root = t;
        place.rootScale = t->GetLocalScale();
        place.position = position;
        place.rotation = rotation;
        place.scale = scale;
        place.chainKey = chain;
        place.layer = collider.GetGameObject().GetLayer();
        return place;
    }

    // The slot of the frame hanging from `root`, made on its first body of this update.
    // `hint` is the body's slot of the last update: frames are few and keep their order, so it
    // is nearly always right, and a frame's root is never in two slots.
    int FrameSlotOf(const Transform* root, int hint) {
        const auto seen = [&](size_t i) {
            Frame& f = frames[i];
            if (f.seenStep != stepCount) {
                f.seenStep = stepCount;
                f.moved = !(f.position == root->GetLocalPosition() && f.rotation == root->GetLocalRotation());
                f.position = root->GetLocalPosition();
                f.rotation = root->GetLocalRotation();
            }
            return static_cast<int>(i);
        };
        if (hint >= 0 && static_cast<size_t>(hint) < frames.size() && frames[static_cast<size_t>(hint)].root == root)
            return seen(static_cast<size_t>(hint));
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i].root == root) return seen(i);
        Frame f;
        f.root = root;
        f.position = root->GetLocalPosition();
        f.rotation = root->GetLocalRotation();
        f.seenStep = stepCount;
        f.moved = true;
        f.min = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        f.max = -f.min;
        frames.push_back(f);
        return static_cast<int>(frames.size()) - 1;
    }

    // Records of bodies gone, kept for those to come: colliders come and go all the time (fires,
    // shots, crew), and a record made anew, with its pair and listener lists, allocates each time.
    // A record taken back reads as a new one; only the storage of those lists is kept.
    std::vector<std::unique_ptr<Body>> spareBodies;
    void KeepSpare(std::unique_ptr<Body> body) {
        std::vector<int32_t> touching = std::move(body->touching);
        std::vector<int32_t> paired = std::move(body->paired);
        std::vector<Hearer> listeners = std::move(body->hearing.listeners);
        // The shape goes before the mesh it may scale, as BuildShape lets them go.
        body->shape.reset();
        body->meshShape.reset();
        body->meshArray.reset();
        const bool readied = body->readied;
        *body = Body{};
        touching.clear();
        paired.clear();
        listeners.clear();
        body->touching = std::move(touching);
        body->paired = std::move(paired);
        body->hearing.listeners = std::move(listeners);
        body->readied = readied;
        (readied ? reservedBodies : spareBodies).push_back(std::move(body));
    }
    // Records readied for colliders coming back (PhysicsWorld::ReserveRecords), with room in their
    // lists: only those draw on them, so the newcomers made with their objects (crew, boarders)
    // cannot use them up first, and they go back to them when spare.
    std::vector<std::unique_ptr<Body>> reservedBodies;
    size_t leftColliders = 0;  // alive and out of the world, having been in it
    size_t readiedCount = 0;   // in play or in reserve
    std::unique_ptr<Body> TakeBody(bool returning) {
        std::vector<std::unique_ptr<Body>>& stock = returning && !reservedBodies.empty() ? reservedBodies : spareBodies;
        if (stock.empty()) return std::make_unique<Body>();
        std::unique_ptr<Body> body = std::move(stock.back());
        stock.pop_back();
        return body;
    }
    // The spares are readied first: those of the instance just woken and parked, whose colliders
    // come back when it is taken. The world's own lists get room for every record to be in play
    // or spare at once.
    void ReserveRecords(size_t count) {
        const size_t records = bodies.size() - freeBodies.size() + spareBodies.size() + reservedBodies.size() + count;
        Room(bodies, records);
        Room(freeBodies, records);
        Room(spareBodies, records);
        readiedCount += count;
        Room(reservedBodies, readiedCount);
        for (size_t i = 0; i < count; ++i) {
            std::unique_ptr<Body> body;
            if (spareBodies.empty()) {
                body = std::make_unique<Body>();
            } else {
                body = std::move(spareBodies.back());
                spareBodies.pop_back();
            }
            if (body->touching.capacity() < kPairListRoom) body->touching.reserve(kPairListRoom);
            if (body->paired.capacity() < kPairListRoom) body->paired.reserve(kPairListRoom);
            if (body->hearing.listeners.capacity() < kListenerRoom) body->hearing.listeners.reserve(kListenerRoom);
            body->readied = true;
            reservedBodies.push_back(std::move(body));
        }
        // Those readied for colliders deleted since (an earlier scene's pools) serve as spares.
        while (reservedBodies.size() > leftColliders) {
            reservedBodies.back()->readied = false;
            --readiedCount;
            spareBodies.push_back(std::move(reservedBodies.back()));
            reservedBodies.pop_back();
        }
    }
    template <class T>
    static void Room(std::vector<T>& list, size_t size) {
        if (list.capacity() < size) list.reserve(std::max(size, 2 * list.capacity()));
    }

    // btVector3::setMin and setMax, component for component, without their branches: every body
    // of the world widens its frame's box on every update, in no order a branch could learn.
    static void Widen(btVector3& min, btVector3& max, const btVector3& lo, const btVector3& hi) {
        for (int k = 0; k < 4; ++k) {
            min.m_floats[k] = lo.m_floats[k] < min.m_floats[k] ? lo.m_floats[k] : min.m_floats[k];
            max.m_floats[k] = max.m_floats[k] < hi.m_floats[k] ? hi.m_floats[k] : max.m_floats[k];
        }
    }

    static bool Contains(const std::vector<int32_t>& list, int32_t index) {
        return std::find(list.begin(), list.end(), index) != list.end();
    }

    // Works out what moved in its frame since the last update and marks the triggers to test whole
    // again: those that moved themselves, whose frame moved against another whose bodies are near,
    // or all of them when rigid bodies changed (they decide which pairs count). Everything else
    // only rode along with its frame, so its last answer holds but for the movers near it, whose
    // pairs with it are tested one by one (QueueMoverPairs).
    void MarkRetests() {
        BeginMarks();
        for (size_t i = 0; i < bodies.size(); ++i) {
            Body* b = bodies[i].get();
            if (!b || !b->live) continue;
            if (b->liveCollider && KeepsItsPlace(*b, b->transform->GetWorldVersion(), b->gameObject->GetLayer()))
                continue;
            MarkBody(*b, i);
        }
        EndMarks();
    }

    // MarkBody's answer for the common body, inline: one that keeps its place in a frame already
    // seen this update and still, with no box to widen, has not moved.
    bool KeepsItsPlace(Body& b, uint32_t version, int layer) {
        if (!b.placeVersionKnown || version != b.placeVersion || layer != b.place.layer || b.reshaped || b.dynamic ||
            frameBoxesNeeded)
            return false;
        const int slot = b.frameSlot;
        if (slot < 0 || static_cast<size_t>(slot) >= frames.size()) return false;
        const Frame& f = frames[static_cast<size_t>(slot)];
        if (f.root != b.place.root || f.seenStep != stepCount || f.moved) return false;
        b.moved = false;
        return true;
    }

    void BeginMarks() {
        const uint64_t lastUpdate = stepCount - 1;
        std::erase_if(frames, [lastUpdate](const Frame& f) { return f.seenStep != lastUpdate; });
        for (Frame& f : frames) {
            f.min = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            f.max = -f.min;
        }
        movedIndices.clear();
        frameBoxesNeeded = false;
    }
    // The frames' boxes are read only where a frame moved: until one has, the bodies leave them
    // be, and the first frame seen moving has them widened by every body marked before it.
    bool frameBoxesNeeded = false;

    void WidenFrameBox(const Body& b) {
        if (const btBroadphaseProxy* proxy = b.object->getBroadphaseHandle()) {
            Frame& f = frames[static_cast<size_t>(b.frameSlot)];
            Widen(f.min, f.max, proxy->m_aabbMin, proxy->m_aabbMax);
        }
    }

    // One live body's part of MarkRetests.
    void MarkBody(Body& body, size_t index) {
        Body* b = &body;
        Collider* collider = b->liveCollider;
        if (!collider) {
            b->moved = true;
            b->frameSlot = -1;
            return;
        }
        // Walking the chain again is the cost of this loop, and most bodies keep their place.
        const uint32_t version = b->transform->GetWorldVersion();
        const bool placeHeld =
            b->placeVersionKnown && version == b->placeVersion && b->gameObject->GetLayer() == b->place.layer;
        bool placeMoved = false;
        if (!placeHeld) {
            const Body::FramePlace place = PlaceOf(*b, *collider);
            placeMoved = !(place == b->place);
            b->place = place;
            b->placeVersion = version;
            b->placeVersionKnown = b->poseVersionKnown && version == b->poseVersion;
        }
        // Simulated bodies moved by the step just taken, which no transform shows yet.
        b->moved = b->reshaped || b->dynamic || placeMoved;
        b->reshaped = false;
        b->frameSlot = FrameSlotOf(b->place.root, b->frameSlot);
        if (frameBoxesNeeded) {
            WidenFrameBox(*b);
        } else if (frames[static_cast<size_t>(b->frameSlot)].moved) {
            frameBoxesNeeded = true;
            for (size_t k = 0; k <= index; ++k)
                if (const Body* earlier = bodies[k].get();
                    earlier && earlier->live && earlier->liveCollider && earlier->frameSlot >= 0)
                    WidenFrameBox(*earlier);
        }
        if (b->moved) movedIndices.push_back(static_cast<int32_t>(index));
    }

    void EndMarks() {
        if (testedBodiesVersion != bodiesVersion)
            for (int32_t t : triggerIndices) bodies[t]->retest = true;
        testedBodiesVersion = bodiesVersion;
        for (int32_t m : movedIndices)
            if (bodies[m]->trigger) bodies[m]->retest = true;
        for (const TriggerPair& p : pairs) {
            Body& t = *bodies[p.triggerIndex];
            const Body& o = *bodies[p.otherIndex];
            if (t.frameSlot < 0 || o.frameSlot < 0 ||
                (t.frameSlot != o.frameSlot && (frames[t.frameSlot].moved || frames[o.frameSlot].moved)))
                t.retest = true;
        }
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j) {
                const Frame& a = frames[i];
                const Frame& b = frames[j];
                if (!(a.moved || b.moved) || !TestAabbAgainstAabb2(a.min, a.max, b.min, b.max)) continue;
                for (int32_t t : triggerIndices) {
                    Body& trigger = *bodies[t];
                    const btBroadphaseProxy* proxy = trigger.live ? trigger.object->getBroadphaseHandle() : nullptr;
                    if (!proxy) continue;
                    const Frame* across = trigger.frameSlot == static_cast<int>(i)   ? &b
                                          : trigger.frameSlot == static_cast<int>(j) ? &a
                                                                                     : nullptr;
                    if (across && TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, across->min, across->max))
                        trigger.retest = true;
                }
            }
    }

    // The pairs of the movers with the triggers they may enter or leave: a moving trigger's
    // candidates were queued by its own test; here those of moving non-triggers, and every pair
    // whose other side moved. Done after the whole tests.
    void QueueMoverPairs() {
        CandidateCallback callback;
        callback.out = &candidates;
        for (int32_t m : movedIndices) {
            const Body& b = *bodies[m];
            const btBroadphaseProxy* proxy = b.trigger ? nullptr : b.object->getBroadphaseHandle();
            if (!proxy) continue;
            candidates.clear();
            broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, callback);
            for (int32_t c : candidates)
                if (c >= 0 && static_cast<size_t>(c) < bodies.size() && bodies[c] && bodies[c]->trigger)
                    pairTests.push_back({c, m});
        }
        for (const TriggerPair& p : pairs)
            if (bodies[p.otherIndex]->moved) pairTests.push_back({p.triggerIndex, p.otherIndex});
    }
    std::vector<std::pair<int32_t, int32_t>> pairTests;  // (trigger, other) to test again on their own

    // Whether the trigger t and the body o make a pair now (t's side of it: o is not a trigger
    // created before it in the world's list).
    bool MakesPair(int32_t t, int32_t o, int& triggerHasBody) {
        if (o == t || o < 0 || static_cast<size_t>(o) >= bodies.size() || !bodies[o]) return false;
        Body& other = *bodies[o];
        if (!other.live || (other.trigger && o < t)) return false;  // a trigger pair is seen once
        if (triggerHasBody < 0) triggerHasBody = HasAttachedBody(t);
        if (!triggerHasBody && !HasAttachedBody(o)) return false;
        return Overlap(*bodies[t], other);
    }

    // Brings one pair of a trigger whose last whole test still holds up to date.
    void RetestPair(int32_t t, int32_t o) {
        Body& trigger = *bodies[t];
        if (!trigger.live || !trigger.touchingKnown || trigger.triggerStep != stepCount ||
            trigger.wholeTestStep == stepCount)
            return;
        trigger.testedStep = stepCount;
        int triggerHasBody = -1;
        const bool touches = MakesPair(t, o, triggerHasBody);
        auto it = std::find(trigger.touching.begin(), trigger.touching.end(), o);
        if (touches == (it != trigger.touching.end())) return;
        if (!touches) {
            trigger.touching.erase(it);
            return;
        }
        const int32_t id = bodies[o]->instanceId;
        trigger.touching.insert(std::find_if(trigger.touching.begin(), trigger.touching.end(),
                                             [&](int32_t k) { return bodies[k]->instanceId > id; }),
                                o);
    }

    // The exact overlaps of one trigger now, into its touching list by creation order.
    void TestTrigger(int32_t t) {
        Body& trigger = *bodies[t];
        const btBroadphaseProxy* proxy = trigger.object->getBroadphaseHandle();
        candidates.clear();
        CandidateCallback callback;
        callback.out = &candidates;
        broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, callback);
        // The trigger's hearing is worked out once a step, so asking once per trigger will do.
        int triggerHasBody = -1;
        // Each candidate's test stands alone, so the few that touch are put in creation order
        // after the tests rather than every candidate before them.
        size_t touching = 0;
        for (int32_t o : candidates) {
            // The earlier triggers this one moved against keep the pair on their side.
            if (trigger.moved && o >= 0 && o < t && bodies[o] && bodies[o]->trigger) pairTests.push_back({o, t});
            if (MakesPair(t, o, triggerHasBody)) candidates[touching++] = o;
        }
        candidates.resize(touching);
        SortByCreation(candidates);
        // Room for a crowd from the start: a list grown one step at a time allocates at each step.
        if (trigger.touching.capacity() < kPairListRoom) trigger.touching.reserve(kPairListRoom);
        if (trigger.paired.capacity() < kPairListRoom) trigger.paired.reserve(kPairListRoom);
        trigger.touching.assign(candidates.begin(), candidates.end());
        trigger.touchingKnown = true;
        trigger.retest = false;
        trigger.testedStep = stepCount;
        trigger.wholeTestStep = stepCount;
    }

    // Gathers this step's trigger pairs and queues exits, enters and stays.
    void BeginTriggerUpdate() {
        ++stepCount;
        triggerEvents.clear();
        pairTests.clear();
    }

    void UpdateTriggers() {
        BeginTriggerUpdate();
        MarkRetests();
        UpdatePairs();
    }

    // The rest of a trigger update, once every body is marked.
    void UpdatePairs() {
        for (int32_t t : triggerIndices) {
            Body& trigger = *bodies[t];
            if (!trigger.live || !trigger.object->getBroadphaseHandle()) continue;
            trigger.triggerStep = stepCount;
            if (!trigger.touchingKnown || trigger.retest) TestTrigger(t);
        }
        QueueMoverPairs();
        for (const auto& [t, o] : pairTests) RetestPair(t, o);
        pairTests.clear();
        // Exits, then enters in discovery order, then a stay for every pair (the new ones too).
        // Only a tested trigger's pairs can end, besides those of a body no longer a trigger.
        size_t kept = 0;
        for (size_t i = 0; i < pairs.size(); ++i) {
            TriggerPair& p = pairs[i];
            Body& trigger = *bodies[p.triggerIndex];
            const bool lasts = trigger.triggerStep == stepCount &&
                               (trigger.testedStep != stepCount || Contains(trigger.touching, p.otherIndex));
            if (!lasts) {
                if (p.entered) triggerEvents.push_back({TriggerCall::Exit, p.key, p.trigger, p.other});
                std::erase(trigger.paired, p.otherIndex);
                continue;
            }
            if (kept != i) pairs[kept] = std::move(p);
            ++kept;
        }
        pairs.erase(pairs.begin() + static_cast<ptrdiff_t>(kept), pairs.end());
        for (int32_t t : triggerIndices) {
            Body& trigger = *bodies[t];
            if (trigger.testedStep != stepCount) continue;
            for (int32_t o : trigger.touching) {
                if (Contains(trigger.paired, o)) continue;
                trigger.paired.push_back(o);
                const Handle<Collider>& self = trigger.collider;
                const Handle<Collider>& other = bodies[o]->collider;
                const PairKey key{self.GetKey(), other.GetKey()};
                TriggerPair pair{key, self, other};
                pair.triggerIndex = t;
                pair.otherIndex = o;
                pairs.push_back(pair);
                triggerEvents.push_back({TriggerCall::Enter, key, self, other});
            }
        }
        // A stay for every pair, written in place: there are far more of them than of anything else.
        const size_t firstStay = triggerEvents.size();
        triggerEvents.resize(firstStay + pairs.size());
        for (size_t i = 0; i < pairs.size(); ++i) {
            const TriggerPair& p = pairs[i];
            triggerEvents[firstStay + i] = {TriggerCall::Stay, p.key, p.trigger, p.other};
        }
        pairRemovalsAtUpdate = pairRemovals;
    }
    uint64_t pairRemovalsAtUpdate = 0;

    // Whether the pair an event names still lasts: a callback may have ended it by making a side
    // leave, and only that ends a pair between trigger updates.
    bool PairLasts(const TriggerEvent& e) const {
        if (pairRemovals == pairRemovalsAtUpdate) return true;
        const Collider* t = e.trigger.Get();
        const Collider* o = e.other.Get();
        if (!t || !o) return false;
        const int32_t ti = t->m_bodyIndex, oi = o->m_bodyIndex;
        if (ti < 0 || oi < 0 || static_cast<size_t>(ti) >= bodies.size() || !bodies[ti] || !(bodies[ti]->collider == t))
            return false;
        return Contains(bodies[ti]->paired, oi);
    }

    void MarkEntered(const PairKey& key) {
        // Entering pairs are the newest, at the end.
        for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
            if (it->key == key) {
                it->entered = true;
                return;
            }
    }

    // The exits a Remove sends, by call depth (PhysicsWorld::Remove).
    std::vector<std::vector<TriggerPair>> exitStack;
    size_t exitDepth = 0;

    // Listener lists by call depth: a callback may cause further calls (exits of what it disables).
    std::vector<std::vector<Hearer>> listenerStack;
    size_t listenerDepth = 0;

    // The listeners hearing a collider: cached for one in the world, gathered for one leaving.
    void ListenersOf(Collider& collider, std::vector<Hearer>& out) {
        const int32_t index = collider.m_bodyIndex;
        if (index >= 0 && static_cast<size_t>(index) < bodies.size() && bodies[index] &&
            bodies[index]->collider == &collider) {
            const Body::Hearing& h = HearingOf(*bodies[index]);
            out.assign(h.listeners.begin(), h.listeners.end());
        } else {
            CollectListeners(collider, out);
        }
    }

    // Whether any listener of the collider may do something with a stay. Pairs stay every step,
    // and nearly all listeners leave the call alone (PhysicsListener::HearsTriggerStays): for
    // those the whole delivery is skipped, as sending it would change nothing.
    bool AnyHearsStays(Collider& collider) {
        const int32_t index = collider.m_bodyIndex;
        if (index < 0 || static_cast<size_t>(index) >= bodies.size() || !bodies[index]) return true;
        Body& body = *bodies[index];
        // The kept pointer answers for a collider in the world without resolving its handle.
        if (body.liveCollider != &collider && !(body.collider == &collider))
            return true;  // not in the world: delivered as before
        for (const Hearer& h : HearingOf(body).listeners)
            if (PhysicsListener* l = h.Get(); l && l->HearsTriggerStays()) return true;
        return false;
    }

    // The stays nobody hears are most deliveries, and are turned away inline. Answers whether
    // listeners were called (and so anything may have changed).
    bool Deliver(TriggerCall call, Collider& self, Collider& other) {
        if (call == TriggerCall::Stay && !AnyHearsStays(self)) return false;
        DeliverToListeners(call, self, other);
        return true;
    }
    void DeliverToListeners(TriggerCall call, Collider& self, Collider& other) {
        if (listenerStack.size() <= listenerDepth) listenerStack.resize(listenerDepth + 1);
        std::vector<Hearer> targets;
        targets.swap(listenerStack[listenerDepth]);
        ++listenerDepth;
        ListenersOf(self, targets);
        const Handle<Collider> otherHandle(&other);
        for (const Hearer& h : targets) {
            if (!otherHandle) break;
            PhysicsListener* l = h.Get();
            if (!l) continue;
            switch (call) {
                case TriggerCall::Enter:
                    l->OnTriggerEnter(other);
                    break;
                case TriggerCall::Stay:
                    if (l->HearsTriggerStays()) l->OnTriggerStay(other);
                    break;
                case TriggerCall::Exit:
                    l->OnTriggerExit(other);
                    break;
            }
        }
        --listenerDepth;
        listenerStack[listenerDepth].swap(targets);
    }

    void DeliverTriggerEvents() {
        std::vector<TriggerEvent> events;
        events.swap(triggerEvents);
        for (const TriggerEvent& e : events) {
            // A pair that a callback ended (by disabling or destroying a side) has sent its exit.
            if (e.call != TriggerCall::Exit && !PairLasts(e)) continue;
            if (e.call == TriggerCall::Enter) MarkEntered(e.key);
            DeliverPair(e.call, e.trigger, e.other);
        }
        if (triggerEvents.empty()) triggerEvents.swap(events);
    }

    void DeliverPair(TriggerCall call, const Handle<Collider>& trigger, const Handle<Collider>& other) {
        Collider* t = trigger.Get();
        Collider* o = other.Get();
        if (!t || !o) return;
        if (Deliver(call, *t, *o)) {
            t = trigger.Get();
            o = other.Get();
            if (!t || !o) return;
        }
        Deliver(call, *o, *t);
    }
};

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {
    Impl& impl = *m_impl;
    impl.pairs.reserve(kWorldPairRoom);
    impl.triggerEvents.reserve(kWorldPairRoom);
    impl.exitStack.resize(1);
    impl.exitStack[0].reserve(kPairListRoom);
    impl.overlapScratch.reserve(kQueryRoom);
    impl.overlapBodies.reserve(kQueryRoom);
}

PhysicsWorld::~PhysicsWorld() {
    // A batch in flight reads the world: it ends first (its failure has nowhere to go now).
    for (JobHandle& h : m_impl->batches) {
        try {
            h.Complete();
        } catch (...) {}
    }
}

namespace {
// The world of one runtime.
struct WorldLookup {
    Handle<PhysicsWorld> world;
};
}  // namespace

PhysicsWorld* PhysicsWorld::TryGet() {
    RuntimeServices* services = RuntimeServices::Current();
    WorldLookup* lookup = services ? services->Find<WorldLookup>() : nullptr;
    return lookup ? lookup->world.Get() : nullptr;
}

PhysicsWorld* PhysicsWorld::Get() {
    if (PhysicsWorld* world = TryGet()) return world;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    GameObject* object = runtime->CreateGameObject("PhysicsWorld", &runtime->GetDontDestroyOnLoadScene());
    auto* world = object->AddComponent<PhysicsWorld>();
    Handle<PhysicsWorld> handle(world);
    world->m_stepSubscription = runtime->OnPhysicsStep.Subscribe([handle] {
        if (PhysicsWorld* w = handle.Get()) w->Step(static_cast<float>(Runtime::Current().GetTime().fixedDeltaTime));
    });
    runtime->GetServices().Get<WorldLookup>().world = world;
    return world;
}

void PhysicsWorld::OnDestroy() {
    m_impl->CompleteBatches();
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && m_stepSubscription)
        runtime->OnPhysicsStep.Unsubscribe(m_stepSubscription);
    m_stepSubscription = 0;
    // Colliders and bodies that outlive the world must not reach back into it.
    for (auto& b : m_impl->bodies) {
        if (!b || !b->live) continue;
        if (Collider* c = b->collider.Get()) {
            c->m_world.Reset();
            c->m_bodyIndex = -1;
        }
        m_impl->Unlink(*b);
    }
    m_impl->pairs.clear();
    ++m_impl->pairRemovals;
    for (auto& b : m_impl->bodies)
        if (b) {
            b->paired.clear();
            b->touchingKnown = false;
        }
}

void PhysicsWorld::Add(Collider& collider) {
    m_impl->CompleteBatches();
    if (collider.m_bodyIndex >= 0) return;
    Impl& impl = *m_impl;
    int32_t index;
    if (!impl.freeBodies.empty()) {
        index = impl.freeBodies.back();
        impl.freeBodies.pop_back();
    } else {
        index = static_cast<int32_t>(impl.bodies.size());
        impl.bodies.push_back(nullptr);
    }
    PhysicsWorld* left = collider.m_leftWorld.Get();
    const bool returning = left == this;
    if (returning)
        --impl.leftColliders;
    else if (left)
        left->ForgetLeft();  // it will not come back to the world it left
    collider.m_leftWorld.Reset();
    impl.bodies[index] = impl.TakeBody(returning);
    Body& body = *impl.bodies[index];
    body.collider = &collider;
    body.liveCollider = &collider;
    body.gameObject = &collider.GetGameObject();
    body.transform = &collider.GetTransform();
    body.instanceId = collider.GetInstanceID();
    impl.BuildShape(body, collider);
    Vector3 scale;
    impl.ReadPose(body, collider, body.position, body.rotation, scale);
    impl.ApplyScale(body, scale);
    impl.NotePoseHeld(body, collider);
    impl.Link(body, collider, index);
    collider.m_world = this;
    collider.m_bodyIndex = index;
    ++impl.liveCount;
    impl.Changed();
}

void PhysicsWorld::Remove(Collider& collider) {
    m_impl->CompleteBatches();
    Impl& impl = *m_impl;
    const int32_t index = collider.m_bodyIndex;
    if (index < 0 || static_cast<size_t>(index) >= impl.bodies.size() || !impl.bodies[index]) return;
    Body& body = *impl.bodies[index];
    if (!(body.collider == &collider)) return;

    // The exits due: taken out of the bookkeeping first, sent once the collider is gone. Their
    // list is kept per call depth (an exit's callback may remove further colliders), so a
    // collider's disable allocates nothing once the lists have grown.
    const uint64_t key = body.collider.GetKey();
    if (impl.exitStack.size() <= impl.exitDepth) impl.exitStack.resize(impl.exitDepth + 1);
    std::vector<TriggerPair> exits;
    exits.swap(impl.exitStack[impl.exitDepth]);
    exits.clear();
    for (size_t i = 0; i < impl.pairs.size();) {
        if (impl.pairs[i].key.first != key && impl.pairs[i].key.second != key) {
            ++i;
            continue;
        }
        exits.push_back(impl.pairs[i]);
        if (impl.pairs[i].triggerIndex != index) {
            // The trigger left in the world tests again: what it last found touching is gone.
            Body& trigger = *impl.bodies[impl.pairs[i].triggerIndex];
            std::erase(trigger.paired, index);
            trigger.retest = true;
        }
        impl.pairs.erase(impl.pairs.begin() + static_cast<ptrdiff_t>(i));
        ++impl.pairRemovals;
    }
    impl.touching.erase_if([key](const PairKey& k) { return k.first == key || k.second == key; });

    impl.Unlink(body);
    impl.KeepSpare(std::move(impl.bodies[index]));
    impl.freeBodies.push_back(index);
    collider.m_bodyIndex = -1;
    collider.m_world.Reset();
    collider.m_leftWorld = this;
    ++impl.leftColliders;
    --impl.liveCount;
    impl.Changed();

    struct Kept {
        Impl& impl;
        std::vector<TriggerPair>& exits;
        ~Kept() {
            --impl.exitDepth;
            exits.clear();
            impl.exitStack[impl.exitDepth].swap(exits);
        }
    } kept{impl, exits};
    ++impl.exitDepth;
    for (const TriggerPair& p : exits)
        if (p.entered) impl.DeliverPair(TriggerCall::Exit, p.trigger, p.other);
}

void PhysicsWorld::ReserveRecords(int count) {
    if (count <= 0) return;
    m_impl->CompleteBatches();  // batches read the records
    m_impl->ReserveRecords(static_cast<size_t>(count));
}

void PhysicsWorld::ForgetLeft() {
    if (m_impl->leftColliders > 0) --m_impl->leftColliders;
}

void PhysicsWorld::Forget(Collider& collider) {
    const int32_t index = collider.m_bodyIndex;
    Impl& impl = *m_impl;
    if (index < 0 || static_cast<size_t>(index) >= impl.bodies.size() || !impl.bodies[index]) return;
    Body& body = *impl.bodies[index];
    if (body.liveCollider != &collider) return;
    // The body stays until its pairs and Bullet object are dealt with as for any collider whose
    // handle has gone empty; only the pointers to what is being deleted go now.
    body.liveCollider = nullptr;
    body.gameObject = nullptr;
    body.transform = nullptr;
    impl.TriggerSetChanged();
}

void PhysicsWorld::NoteShapeChanged(Collider& collider) {
    const int32_t index = collider.m_bodyIndex;
    Impl& impl = *m_impl;
    if (index < 0 || static_cast<size_t>(index) >= impl.bodies.size() || !impl.bodies[index]) return;
    if (impl.bodies[index]->liveCollider == &collider) {
        impl.bodies[index]->shapeChanged = true;
        impl.shapeChangeNoted = true;
    }
}

void PhysicsWorld::Relink(RigidBody& rb) {
    m_impl->CompleteBatches();
    ++m_impl->bodiesVersion;
    for (const auto& c : rb.GetGameObject().GetComponents()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (!collider || collider->m_world.Get() != this || collider->m_bodyIndex < 0) continue;
        m_impl->Relink(collider->m_bodyIndex);
    }
}

void PhysicsWorld::SyncTransforms() {
    m_impl->CompleteBatches();
    Impl& impl = *m_impl;
    bool changed = false;
    for (size_t i = 0; i < impl.bodies.size(); ++i)
        if (Body* b = impl.bodies[i].get(); b && b->live && b->liveCollider)
            changed |= impl.SyncIfMoved(*b, static_cast<int32_t>(i));
    impl.EndSync(changed);
}

void PhysicsWorld::Step(float seconds) {
    Impl& impl = *m_impl;
    // Without a simulated body nothing moves between the sync and the trigger update, so both
    // are done in one walk over the bodies; a shape change may relink a body into the simulation,
    // and is synchronised on its own first.
    if (impl.dynamicCount == 0 && !impl.shapeChangeNoted) {
        impl.CompleteBatches();
        impl.BeginTriggerUpdate();
        impl.BeginMarks();
        bool changed = false;
        for (size_t i = 0; i < impl.bodies.size(); ++i) {
            Body* b = impl.bodies[i].get();
            if (!b || !b->live) continue;
            if (b->liveCollider) {
                // A sync reads the transform's world values, which writes none of them.
                const uint32_t version = b->transform->GetWorldVersion();
                const int layer = b->gameObject->GetLayer();
                if (!b->poseVersionKnown || version != b->poseVersion || b->shapeChanged || layer != b->layer)
                    changed |= impl.SyncBody(*b, *b->liveCollider, static_cast<int32_t>(i));
                if (impl.KeepsItsPlace(*b, version, layer)) continue;
            }
            impl.MarkBody(*b, i);
        }
        impl.EndSync(changed);
        impl.EndMarks();
        impl.UpdatePairs();
        impl.DeliverTriggerEvents();
        return;
    }
    SyncTransforms();
    std::vector<CollisionEvent> collisions;
    // Kinematic bodies follow their transforms and triggers are ours: without a dynamic body
    // there is nothing for Bullet to advance.
    if (impl.dynamicCount > 0 && seconds > 0.0f) {
        impl.world.stepSimulation(seconds, 0, seconds);
        impl.WriteBack();
        impl.Changed();

        // Collision enters: manifolds that touch now and did not last step.
        PairKeySet& touching = impl.touchingScratch;
        touching.clear();
        const int manifolds = impl.dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* m = impl.dispatcher.getManifoldByIndexInternal(i);
            const Body& a = impl.BodyOf(m->getBody0());
            const Body& b = impl.BodyOf(m->getBody1());
            if (a.trigger || b.trigger) continue;
            const btManifoldPoint* contact = nullptr;
            for (int p = 0; p < m->getNumContacts() && !contact; ++p)
                if (m->getContactPoint(p).getDistance() <= kContactSlop) contact = &m->getContactPoint(p);
            if (!contact) continue;
            const PairKey key{std::min(a.collider.GetKey(), b.collider.GetKey()),
                              std::max(a.collider.GetKey(), b.collider.GetKey())};
            if (!touching.insert(key) || impl.touching.count(key)) continue;
            auto velocity = [](const btCollisionObject* o) {
                const btRigidBody* r = btRigidBody::upcast(o);
                return r ? FromBt(r->getLinearVelocity()) : Vector3();
            };
            collisions.push_back({a.collider, b.collider, FromBt(contact->getPositionWorldOnB()),
                                  FromBt(contact->m_normalWorldOnB), velocity(m->getBody0()), velocity(m->getBody1())});
        }
        impl.touching.swap(touching);
    }
    impl.UpdateTriggers();

    for (const CollisionEvent& e : collisions) {
        auto send = [&impl](const Handle<Collider>& self, const Handle<Collider>& other, const Vector3& point,
                            const Vector3& normal, const Vector3& relative) {
            Collider* s = self.Get();
            Collider* o = other.Get();
            if (!s || !o) return;
            Collision collision{other, o->GetAttachedRigidBody(), point, normal, relative};
            std::vector<Hearer> targets;
            impl.ListenersOf(*s, targets);
            for (const Hearer& h : targets)
                if (PhysicsListener* l = h.Get()) l->OnCollisionEnter(collision);
        };
        send(e.a, e.b, e.point, e.normalOnB, e.velocityA - e.velocityB);
        send(e.b, e.a, e.point, e.normalOnB * -1.0f, e.velocityB - e.velocityA);
    }
    impl.DeliverTriggerEvents();
}

const Vector3& PhysicsWorld::GetGravity() const { return m_impl->gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    m_impl->CompleteBatches();
    Impl& impl = *m_impl;
    impl.gravity = gravity;
    impl.world.setGravity(ToBt(gravity));
    // Bullet only tells awake bodies; sleeping ones must fall the new way once woken.
    for (auto& b : impl.bodies) {
        if (!b || !b->live || !b->dynamic) continue;
        auto* rigid = static_cast<btRigidBody*>(b->object.get());
        if (!(rigid->getFlags() & BT_DISABLE_WORLD_GRAVITY)) rigid->setGravity(ToBt(gravity));
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    Impl& impl = *m_impl;
    for (const CachedCast& c : impl.cache) {
        if (c.version == impl.version && c.mask == layerMask && c.maxDistance == maxDistance &&
            c.origin == ray.origin && c.direction == ray.direction) {
            if (c.hit) hit = c.result;
            return c.hit;
        }
    }
    CachedCast& slot = impl.cache[impl.nextCacheSlot];
    impl.nextCacheSlot = (impl.nextCacheSlot + 1) % kCacheSize;
    slot = CachedCast{impl.version, ray.origin, ray.direction, maxDistance, layerMask, false, {}};

    if (impl.liveCount == 0 || !(maxDistance > 0.0f) || ray.direction == Vector3::Zero) return false;
    const btVector3 from = ToBt(ray.origin);
    const float length = std::min(maxDistance, impl.ReachOf(from));
    const btVector3 to = ToBt(ray.GetPoint(length));
    NearestCallback callback;
    callback.m_collisionFilterGroup = -1;
    callback.m_collisionFilterMask = layerMask;
    callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    impl.world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    impl.Fill(slot.result, callback.m_collisionObject, callback.m_closestHitFraction, callback.normal,
              callback.triangle, ray, length);
    slot.hit = true;
    hit = slot.result;
    return true;
}

bool PhysicsWorld::RaycastAny(const Ray& ray, float maxDistance, int32_t layerMask) {
    Impl& impl = *m_impl;
    for (const CachedCast& c : impl.cache)
        if (c.version == impl.version && c.mask == layerMask && c.maxDistance == maxDistance &&
            c.origin == ray.origin && c.direction == ray.direction)
            return c.hit;
    if (impl.liveCount == 0 || !(maxDistance > 0.0f) || ray.direction == Vector3::Zero) return false;
    const btVector3 from = ToBt(ray.origin);
    const float length = std::min(maxDistance, impl.ReachOf(from));
    const btVector3 to = ToBt(ray.GetPoint(length));
    return impl.AnyHit(from, to, layerMask);
}

void PhysicsWorld::RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int32_t layerMask) {
    Impl& impl = *m_impl;
    float length = 0.0f;
    impl.CastAll(ray, maxDistance, layerMask, length);
    results.resize(impl.rawScratch.size());
    for (size_t i = 0; i < impl.rawScratch.size(); ++i) {
        const RawHit& raw = impl.rawScratch[i];
        impl.Fill(results[i], raw.object, raw.fraction, raw.normal, raw.triangle, ray, length);
    }
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance,
                                  int32_t layerMask) {
    Impl& impl = *m_impl;
    if (capacity <= 0) return 0;
    float length = 0.0f;
    impl.CastAll(ray, maxDistance, layerMask, length);
    const int count = std::min(capacity, static_cast<int>(impl.rawScratch.size()));
    for (int i = 0; i < count; ++i) {
        const RawHit& raw = impl.rawScratch[i];
        impl.Fill(results[i], raw.object, raw.fraction, raw.normal, raw.triangle, ray, length);
    }
    return count;
}

namespace {

struct SphereProbe {
    btSphereShape shape;
    btCollisionObject object;
    SphereProbe(const btVector3& centre, float radius) : shape(radius) {
        object.setCollisionShape(&shape);
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    explicit OverlapCallback(std::vector<const btCollisionObject*>& scratch) : touched(scratch) { touched.clear(); }
    const btCollisionObject* probe = nullptr;
    std::vector<const btCollisionObject*>& touched;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        if (std::find(touched.begin(), touched.end(), other) == touched.end()) touched.push_back(other);
        return 0;
    }
};

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    const std::vector<const btCollisionObject*>* ignored = nullptr;
    int triangle = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return std::find(ignored->begin(), ignored->end(), object) == ignored->end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Every collider the swept sphere touches, each once at its earliest contact.
struct SweepAllCallback final : btCollisionWorld::ConvexResultCallback {
    using Contact = SweepContact;
    explicit SweepAllCallback(std::vector<Contact>& scratch) : contacts(scratch) { contacts.clear(); }
    const std::vector<const btCollisionObject*>* ignored = nullptr;
    std::vector<Contact>& contacts;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return std::find(ignored->begin(), ignored->end(), object) == ignored->end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        for (Contact& c : contacts) {
            if (c.object != r.m_hitCollisionObject) continue;
            if (r.m_hitFraction < c.fraction) c = {c.object, r.m_hitFraction, r.m_hitPointLocal, normal, triangle};
            return m_closestHitFraction;
        }
        contacts.push_back({r.m_hitCollisionObject, r.m_hitFraction, r.m_hitPointLocal, normal, triangle});
        return m_closestHitFraction;  // keep sweeping to the end: every contact is wanted
    }
};

}  // namespace

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    Impl& impl = *m_impl;
    if (impl.liveCount == 0 || !(maxDistance > 0.0f) || !(radius > 0.0f) || ray.direction == Vector3::Zero)
        return false;
    const btVector3 from = ToBt(ray.origin);
    const float length = std::min(maxDistance, impl.ReachOf(from) + radius);
    const btVector3 to = ToBt(ray.GetPoint(length));

    SphereProbe start(from, radius);
    OverlapCallback overlaps(impl.overlapScratch);
    overlaps.probe = &start.object;
    overlaps.m_collisionFilterGroup = -1;
    overlaps.m_collisionFilterMask = layerMask;
    impl.world.contactTest(&start.object, overlaps);

    SweepCallback callback(from, to);
    callback.m_collisionFilterGroup = -1;
    callback.m_collisionFilterMask = layerMask;
    callback.ignored = &overlaps.touched;
    const btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    impl.world.convexSweepTest(&start.shape, a, b, callback, 0.0f);
    if (!callback.hasHit()) return false;
    const Body& body = impl.BodyOf(callback.m_hitCollisionObject);
    hit.collider = body.collider;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld.length2() > 0 ? callback.m_hitNormalWorld.normalized()
                                                                : callback.m_hitNormalWorld);
    hit.triangleIndex = body.kind == Collider::ShapeKind::Mesh ? callback.triangle : -1;
    hit.textureCoord = {};
    if (hit.triangleIndex >= 0 && !body.uvs.empty() &&
        static_cast<size_t>(hit.triangleIndex) * 3 + 2 < body.indices.size())
        hit.textureCoord = Impl::TextureCoordAt(body, hit.triangleIndex, hit.point);
    return true;
}

int PhysicsWorld::SphereCastNonAlloc(const Ray& ray, float radius, RaycastHit* results, int capacity, float maxDistance,
                                     int32_t layerMask) {
    Impl& impl = *m_impl;
    if (capacity <= 0 || impl.liveCount == 0 || !(maxDistance > 0.0f) || !(radius > 0.0f) ||
        ray.direction == Vector3::Zero)
        return 0;
    const btVector3 from = ToBt(ray.origin);
    const float length = std::min(maxDistance, impl.ReachOf(from) + radius);
    const btVector3 to = ToBt(ray.GetPoint(length));

    SphereProbe start(from, radius);
    OverlapCallback overlaps(impl.overlapScratch);
    overlaps.probe = &start.object;
    overlaps.m_collisionFilterGroup = -1;
    overlaps.m_collisionFilterMask = layerMask;
    impl.world.contactTest(&start.object, overlaps);

    SweepAllCallback callback(impl.sweepScratch);
    callback.m_collisionFilterGroup = -1;
    callback.m_collisionFilterMask = layerMask;
    callback.ignored = &overlaps.touched;
    const btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    impl.world.convexSweepTest(&start.shape, a, b, callback, 0.0f);
    std::sort(callback.contacts.begin(), callback.contacts.end(),
              [&impl](const SweepAllCallback::Contact& x, const SweepAllCallback::Contact& y) {
                  if (x.fraction != y.fraction) return x.fraction < y.fraction;
                  return impl.BodyOf(x.object).instanceId < impl.BodyOf(y.object).instanceId;
              });
    const int count = std::min(capacity, static_cast<int>(callback.contacts.size()));
    for (int i = 0; i < count; ++i) {
        const SweepAllCallback::Contact& c = callback.contacts[static_cast<size_t>(i)];
        const Body& body = impl.BodyOf(c.object);
        RaycastHit& hit = results[i];
        hit.collider = body.collider;
        hit.distance = c.fraction * length;
        hit.point = FromBt(c.point);
        hit.normal = FromBt(c.normal.length2() > 0 ? c.normal.normalized() : c.normal);
        hit.triangleIndex = body.kind == Collider::ShapeKind::Mesh ? c.triangle : -1;
        hit.textureCoord = {};
        if (hit.triangleIndex >= 0 && !body.uvs.empty() &&
            static_cast<size_t>(hit.triangleIndex) * 3 + 2 < body.indices.size())
            hit.textureCoord = Impl::TextureCoordAt(body, hit.triangleIndex, hit.point);
    }
    return count;
}

int PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results,
                                int32_t layerMask) {
    Impl& impl = *m_impl;
    results.clear();
    if (impl.liveCount == 0 || !(radius >= 0.0f)) return 0;
    SphereProbe probe(ToBt(centre), std::max(radius, 1e-4f));
    OverlapCallback callback(impl.overlapScratch);
    callback.probe = &probe.object;
    callback.m_collisionFilterGroup = -1;
    callback.m_collisionFilterMask = layerMask;
    impl.world.contactTest(&probe.object, callback);
    std::vector<const Body*>& touched = impl.overlapBodies;
    touched.clear();
    for (const btCollisionObject* o : callback.touched) touched.push_back(&impl.BodyOf(o));
    std::sort(touched.begin(), touched.end(),
              [](const Body* a, const Body* b) { return a->instanceId < b->instanceId; });
    for (const Body* b : touched)
        if (Collider* c = b->collider.Get()) results.push_back(c);
    return static_cast<int>(results.size());
}

void PhysicsWorld::GetTriggerOverlaps(const Collider& collider, std::vector<Collider*>& results) const {
    results.clear();
    const Handle<Collider> self(const_cast<Collider*>(&collider));
    for (const TriggerPair& p : m_impl->pairs) {
        const Handle<Collider>& other = p.trigger == self ? p.other : p.other == self ? p.trigger : Handle<Collider>();
        if (Collider* c = other.Get()) results.push_back(c);
    }
}

JobHandle PhysicsWorld::ScheduleRaycastBatch(JobSystem& jobs, std::span<const RaycastCommand> commands,
                                             std::span<RaycastHit> results, size_t commandsPerJob, JobHandle after) {
    Impl& impl = *m_impl;
    // Finished batches are dropped so the list does not grow step after step.
    std::erase_if(impl.batches, [](const JobHandle& h) { return h.IsCompleted(); });
    const Impl* shared = &impl;
    const RaycastCommand* in = commands.data();
    RaycastHit* out = results.data();
    JobHandle job = jobs.ScheduleBatches(
        commands.size(), commandsPerJob,
        [shared, in, out](size_t begin, size_t end) {
            btAlignedObjectArray<const btDbvtNode*> stack;
            for (size_t i = begin; i < end; ++i) shared->CastNearestShared(in[i], out[i], stack);
        },
        std::move(after));
    impl.batches.push_back(job);
    return job;
}

void PhysicsWorld::CompleteRaycastBatches() { m_impl->CompleteBatches(); }

int PhysicsWorld::GetColliderCount() const { return m_impl->liveCount; }

uint64_t PhysicsWorld::GetVersion() const { return m_impl->version; }

}  // namespace engine
