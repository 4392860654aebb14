// The scene's damage delivery: finds receivers by ray, sphere cast or overlap sphere on the layers
// of the dealer's team, and hands them direct hits and splash. The layers each team reaches are
// authored on the scene's one instance and written into the runtime's damage layers while it is
// awake, so the splash searches below combat use them too.
//
// No query allocates: ray and sphere casts go into a ring of ten hit buffers (a cast's hits stay
// untouched during the next nine casts), overlaps into one collider buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Collider;
}
class DamageReceiver;

class DamageUtils : public OstervaineCommon::Singleton<DamageUtils> {
public:
    static constexpr int c_bufferCount = 10;
    static constexpr int c_bufferSize = 255;
    static constexpr float c_stickCastRadius = 0.5f;
    // Colliders one splash below combat meets, made room for at wake: a crowded room's worth.
    static constexpr size_t c_splashListRoom = 64;

    DamageUtils();
    ~DamageUtils() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    int32_t GetDamageLayersAll() const { return m_damageLayersAll; }
    int32_t GetDamageLayersEnemySource() const { return m_damageLayersEnemySource; }
    int32_t GetDamageLayersPlayerSource() const { return m_damageLayersPlayerSource; }
    int32_t GetLayersForTeam(DamageTeam team) const;

    // Damages the nearest hittable receiver along the ray; false (and a zero hit point) when none.
    bool DoRaycastDamageExternal(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                                 const DamageInformation& di, engine::Vector3& hitPoint);
    // The same, for outside surfaces that allow sticking only.
    bool DoRaycastDamageExternalStickOnly(const engine::Vector3& origin, const engine::Vector3& direction,
                                          float maxDistance, const DamageInformation& di, engine::Vector3& hitPoint);
    // The nearest outside, stickable receiver along a sphere cast of radius 0.5; damages nothing.
    DamageReceiver* GetDamageColliderFromRayStickOnly(const engine::Vector3& origin, const engine::Vector3& direction,
                                                      float maxDistance, DamageTeam team, engine::Vector3& hitPoint,
                                                      engine::Collider*& collider);
    // The same choice among hits[start] .. hits[start + max - 1] (ends at the first empty hit).
    DamageReceiver* GetDamageColliderFromRayStickOnlyFromList(std::span<const engine::RaycastHit> hits, int start,
                                                              int max, engine::Vector3& hitPoint,
                                                              engine::Collider*& collider);
    // Damages the nearest hittable receiver among at most `max` hits from `startIndex` (ends at the
    // first empty hit), as the batched projectile casts hand them; the shots and beams call it
    // without a scene instance.
    static bool DoRaycastDamageExternalFromList(std::span<const engine::RaycastHit> hits, int startIndex, int max,
                                                const DamageInformation& di, engine::Vector3& hitPoint,
                                                DamageReceiver*& receiver);

    // Splash as direct hits, to every receiver whose position is within the splash size.
    void DoSphereDamagePrimary(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                               const DamageReceiver* toIgnore, int32_t useLayerMask);
    // Splash as pass-through damage on all damage layers, measured to each receiver's bounds.
    void DoSphereDamageSecondary(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                                 const DamageReceiver* toIgnore);
    // The same on the given layers, measured to each receiver's position (splash on board).
    void DoSphereDamageSecondary(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                                 const DamageReceiver* toIgnore, int32_t useLayerMask);

    // The falloff: clamp01(distance / range)^10 (1, the edge, for a range of 0).
    static float GetSplashRangeDamageMultiplier(float distance, float range);
    // The overlap sphere's radius for a splash size and ratio.
    float GetSplashQueryRadius(float splashSize, float ratio) const;
    int GetHitBufferIndex() const { return m_hitBuffer; }

    int32_t m_damageLayersAll = ~0;
    int32_t m_damageLayersEnemySource = ~0;
    int32_t m_damageLayersPlayerSource = ~0;
    float m_damageSizeReductionRatio = 0.8f;

private:
    using HitBuffer = std::array<engine::RaycastHit, c_bufferSize>;
    enum class Filter { Accepting, StickOnly };
    enum class Measure { Bounds, Position };

    std::span<engine::RaycastHit> NextBuffer();
    bool RaycastDamage(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                       const DamageInformation& di, engine::Vector3& hitPoint, Filter filter);
    void SecondarySplash(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                         const DamageReceiver* toIgnore, int32_t mask, Measure measure);

    std::unique_ptr<std::array<HitBuffer, c_bufferCount>> m_results;
    int m_hitBuffer = 0;
    std::unique_ptr<std::array<engine::Collider*, c_bufferSize>> m_resultsSphere;
    bool m_installed = false;
};
