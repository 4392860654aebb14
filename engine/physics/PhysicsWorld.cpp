#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
#include "engine/physics/SphereCollider.h"

namespace engine {

VX_REGISTER_COMPONENT(PhysicsWorld);

namespace {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

struct Body {
    Handle<Collider> collider;
    Collider::ShapeKind kind = Collider::ShapeKind::Box;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    // Meshes: the copied geometry Bullet reads, the unscaled shape and its index array.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::vector<Vector2> uvs;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;
    // What the body was last synchronised to.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    int layer = -1;
    bool live = false;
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

struct RawHit {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 normal;
    int triangle;
};

// Writes straight into the caller's buffer: one entry per collider, its nearest hit.
struct BufferCallback final : btCollisionWorld::RayResultCallback {
    RawHit* out = nullptr;
    int capacity = 0;
    int count = 0;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        for (int i = 0; i < count; ++i) {
            if (out[i].object != r.m_collisionObject) continue;
            if (r.m_hitFraction < out[i].fraction) out[i] = {r.m_collisionObject, r.m_hitFraction, n, triangle};
            return r.m_hitFraction;
        }
        if (count < capacity) out[count++] = {r.m_collisionObject, r.m_hitFraction, n, triangle};
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;  // lets a mesh clip its own later triangles; other bodies still report
    }
};

constexpr int kCacheSize = 8;

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<int32_t> freeBodies;
    int liveCount = 0;
    uint64_t version = 1;
    std::array<CachedCast, kCacheSize> cache{};
    int nextCacheSlot = 0;
    std::array<RawHit, 256> rawScratch{};

    Impl() { world.setForceUpdateAllAabbs(false); }

    ~Impl() {
        for (auto& b : bodies)
            if (b && b->live) world.removeCollisionObject(&b->object);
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
        switch (body.kind) {
            case Collider::ShapeKind::Box: {
                auto& box = static_cast<BoxCollider&>(collider);
                const Vector3 half = Abs(box.GetSize()) * 0.5f;
                auto shape = std::make_unique<btBoxShape>(ToBt(half));
                shape->setMargin(0.0f);
                body.shape = std::move(shape);
                break;
            }
            case Collider::ShapeKind::Sphere: {
                auto& sphere = static_cast<SphereCollider&>(collider);
                body.shape = std::make_unique<btSphereShape>(std::fabs(sphere.GetRadius()));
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
        body.object.setCollisionShape(body.shape.get());
        body.scale = Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0);  // force a scale update
        collider.m_shapeChanged = false;
    }

    // Takes over the collider's transform, layer and shape; answers whether anything changed.
    bool SyncBody(Body& body, Collider& collider, bool force) {
        bool changed = force;
        if (collider.m_shapeChanged) {
            const bool live = body.live;
            if (live) world.removeCollisionObject(&body.object);
            BuildShape(body, collider);
            if (live) world.addCollisionObject(&body.object, LayerMask::FromLayer(0), -1);
            body.layer = -1;
            changed = true;
        }
        const Transform& t = collider.GetTransform();
        const Vector3 scale = t.GetLossyScale();
        const Quaternion rotation = t.GetRotation();
        Vector3 position;
        switch (body.kind) {
            case Collider::ShapeKind::Box: position = t.TransformPoint(static_cast<BoxCollider&>(collider).GetCenter()); break;
            case Collider::ShapeKind::Sphere: position = t.TransformPoint(static_cast<SphereCollider&>(collider).GetCenter()); break;
            case Collider::ShapeKind::Mesh: position = t.GetPosition(); break;
        }
        const int layer = collider.GetGameObject().GetLayer();
        if (!changed && position == body.position && rotation == body.rotation && scale == body.scale && layer == body.layer)
            return false;

        if (!(scale == body.scale)) {
            const Vector3 a = Abs(scale);
            if (body.kind == Collider::ShapeKind::Sphere) {
                const float m = std::max({a.x, a.y, a.z});
                body.shape->setLocalScaling(btVector3(m, m, m));
            } else {
                body.shape->setLocalScaling(ToBt(a));
            }
        }
        body.object.setWorldTransform(btTransform(ToBt(rotation), ToBt(position)));
        body.position = position;
        body.rotation = rotation;
        body.scale = scale;
        if (layer != body.layer && body.object.getBroadphaseHandle())
            body.object.getBroadphaseHandle()->m_collisionFilterGroup = LayerMask::FromLayer(layer);
        body.layer = layer;
        if (body.live) world.updateSingleAabb(&body.object);
        return true;
    }

    // How far a ray from origin must reach to pass every collider.
    float ReachOf(const btVector3& origin) {
        btVector3 min, max;
        broadphase.getBroadphaseAabb(min, max);
        const btVector3 centre = (min + max) * 0.5f;
        const float halfDiagonal = ((max - min) * 0.5f).length();
        return (origin - centre).length() + halfDiagonal + 1.0f;
    }

    void Fill(RaycastHit& hit, const btCollisionObject* object, btScalar fraction, const btVector3& normal,
              int triangle, const Ray& ray, float length) {
        const auto index = static_cast<size_t>(object->getUserIndex());
        const Body& body = *bodies[index];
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
        const btTransform& xf = body.object.getWorldTransform();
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
};

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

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
    runtime->GetServices().Get<WorldLookup>().world = world;
    return world;
}

void PhysicsWorld::FixedUpdate() { SyncTransforms(); }

void PhysicsWorld::OnDestroy() {
    // Colliders that outlive the world must not reach back into it.
    for (auto& b : m_impl->bodies)
        if (b && b->live)
            if (Collider* c = b->collider.Get()) {
                c->m_world.Reset();
                c->m_bodyIndex = -1;
            }
}

void PhysicsWorld::Add(Collider& collider) {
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
    impl.bodies[index] = std::make_unique<Body>();
    Body& body = *impl.bodies[index];
    body.collider = &collider;
    body.object.setUserIndex(index);
    body.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    body.object.setActivationState(ISLAND_SLEEPING);
    impl.BuildShape(body, collider);
    impl.SyncBody(body, collider, true);
    const int layer = collider.GetGameObject().GetLayer();
    impl.world.addCollisionObject(&body.object, LayerMask::FromLayer(layer), -1);
    body.live = true;
    body.layer = layer;
    collider.m_world = this;
    collider.m_bodyIndex = index;
    ++impl.liveCount;
    impl.Changed();
}

void PhysicsWorld::Remove(Collider& collider) {
    Impl& impl = *m_impl;
    const int32_t index = collider.m_bodyIndex;
    if (index < 0 || static_cast<size_t>(index) >= impl.bodies.size() || !impl.bodies[index]) return;
    Body& body = *impl.bodies[index];
    if (!(body.collider == &collider)) return;
    if (body.live) impl.world.removeCollisionObject(&body.object);
    impl.bodies[index].reset();
    impl.freeBodies.push_back(index);
    collider.m_bodyIndex = -1;
    collider.m_world.Reset();
    --impl.liveCount;
    impl.Changed();
}

void PhysicsWorld::SyncTransforms() {
    Impl& impl = *m_impl;
    bool changed = false;
    for (auto& b : impl.bodies) {
        if (!b || !b->live) continue;
        Collider* collider = b->collider.Get();
        if (!collider) continue;
        changed |= impl.SyncBody(*b, *collider, false);
    }
    if (changed) impl.Changed();
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    Impl& impl = *m_impl;
    for (const CachedCast& c : impl.cache) {
        if (c.version == impl.version && c.mask == layerMask && c.maxDistance == maxDistance && c.origin == ray.origin &&
            c.direction == ray.direction) {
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
    impl.Fill(slot.result, callback.m_collisionObject, callback.m_closestHitFraction, callback.normal, callback.triangle,
              ray, length);
    slot.hit = true;
    hit = slot.result;
    return true;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance,
                                  int32_t layerMask) {
    Impl& impl = *m_impl;
    capacity = std::min(capacity, static_cast<int>(impl.rawScratch.size()));
    if (capacity <= 0 || impl.liveCount == 0 || !(maxDistance > 0.0f) || ray.direction == Vector3::Zero) return 0;
    const btVector3 from = ToBt(ray.origin);
    const float length = std::min(maxDistance, impl.ReachOf(from));
    const btVector3 to = ToBt(ray.GetPoint(length));
    BufferCallback callback;
    callback.m_collisionFilterGroup = -1;
    callback.m_collisionFilterMask = layerMask;
    callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    callback.out = impl.rawScratch.data();
    callback.capacity = capacity;
    impl.world.rayTest(from, to, callback);
    for (int i = 0; i < callback.count; ++i) {
        const RawHit& raw = impl.rawScratch[i];
        impl.Fill(results[i], raw.object, raw.fraction, raw.normal, raw.triangle, ray, length);
    }
    return callback.count;
}

int PhysicsWorld::GetColliderCount() const { return m_impl->liveCount; }

uint64_t PhysicsWorld::GetVersion() const { return m_impl->version; }

}  // namespace engine
