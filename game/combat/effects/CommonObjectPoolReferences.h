// The scene's shared pooled effects: impact sparks by damage hint and surface, explosions by type,
// meteor impacts, the ship-arrival flash and the bomb-bot blast. Each template's pool key is taken
// once, when the component wakes; an instance is placed, parented and scaled here and returns
// itself to its pool (the template's own components do that).
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CommonObjectPoolReferences : public OstervaineCommon::Singleton<CommonObjectPoolReferences> {
public:
    enum class ExplosionType : int32_t {
        Huge = 0,
        Large = 1,
        Medium = 2,
        ExtraHuge = 3,
        MegaWeapon = 4,
        PlasmaLance = 5,
        MissileImpact = 6,
        CrystalAsteroid = 7,
        Flak = 8
    };
    enum class MeteorSize : int32_t { Small = 0, Medium = 1, Large = 2 };

    // The templates, in the order they are authored.
    enum class Fx : int32_t {
        EnergyVsHull,
        ProjectileVsHull,
        EnergyVsShield,
        ProjectileVsShield,
        ProjectileVsArmour,
        EnergyVsArmour,
        ExplosiveVsArmour,
        ExplosiveVsShield,
        ExplosiveVsHull,
        ExplosionExtraHuge,
        ExplosionHuge,
        ExplosionLarge,
        ExplosionMed,
        ExplosionMegaWeapon,
        ExplosionPlasmaLance,
        ExplosionMissileImpact,
        MeteorImpactSmall,
        MeteorImpactMedium,
        MeteorImpactLarge,
        CrystalAsteroidExplode,
        FlakExplosion,
        ShipArrive,
        LightningVsShield,
        LightningVsArmour,
        HeavyLaserVsShield,
        HeavyLaserVsArmour,
        BombBotBoom,
        Count
    };
    static constexpr size_t c_fxCount = static_cast<size_t>(Fx::Count);
    // The authored field name of each template ("m_fxEnergyVsHull", ...).
    static const char* GetFieldName(Fx fx);

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void DoFxEnergyVsHull(engine::Transform* parent, const engine::Vector3& position, const engine::Vector3& normal);
    void DoFxEnergyVsShield(engine::Transform* parent, const engine::Vector3& position, const engine::Vector3& normal);
    void DoFxEnergyVsArmour(engine::Transform* parent, const engine::Vector3& position, const engine::Vector3& normal);
    void DoFxProjectileVsHull(engine::Transform* parent, const engine::Vector3& position,
                              const engine::Vector3& normal);
    void DoFxProjectileVsShield(engine::Transform* parent, const engine::Vector3& position,
                                const engine::Vector3& normal);
    void DoFxProjectileVsArmour(engine::Transform* parent, const engine::Vector3& position,
                                const engine::Vector3& normal);
    void DoFxExplosiveVsHull(engine::Transform* parent, const engine::Vector3& position, const engine::Vector3& normal);
    void DoFxExplosiveVsShield(engine::Transform* parent, const engine::Vector3& position,
                               const engine::Vector3& normal);
    void DoFxExplosiveVsArmour(engine::Transform* parent, const engine::Vector3& position,
                               const engine::Vector3& normal);
    engine::GameObject* DoFxLightningVsShield(engine::Transform* parent, const engine::Vector3& position,
                                              const engine::Vector3& normal);
    engine::GameObject* DoFxLightningVsArmour(engine::Transform* parent, const engine::Vector3& position,
                                              const engine::Vector3& normal);
    engine::GameObject* DoFxHeavyLaserVsShield(engine::Transform* parent, const engine::Vector3& position,
                                               const engine::Vector3& normal);
    engine::GameObject* DoFxHeavyLaserVsArmour(engine::Transform* parent, const engine::Vector3& position,
                                               const engine::Vector3& normal);

    // One instance from the pool under `parent` at `position`, looking along `normal`, scale 1.
    engine::GameObject* DoFX(const PoolTemplate& prefab, int32_t key, engine::Transform* parent,
                             const engine::Vector3& position, const engine::Vector3& normal);

    const PoolTemplate& GetFXEnergyVsHull(int32_t& key) const { return Get(Fx::EnergyVsHull, key); }
    const PoolTemplate& GetFXEnergyVsShield(int32_t& key) const { return Get(Fx::EnergyVsShield, key); }
    const PoolTemplate& GetFXProjectileVsHull(int32_t& key) const { return Get(Fx::ProjectileVsHull, key); }
    const PoolTemplate& GetFXProjectileVsShield(int32_t& key) const { return Get(Fx::ProjectileVsShield, key); }
    // The type's template; none (an unset template) and key -1 for a value outside the types.
    const PoolTemplate* GetFXExplosion(ExplosionType type, int32_t& key) const;

    // Under the away-team level while a team is out, else under the current area's spawning node.
    engine::GameObject* DoFxExplosion(ExplosionType type, const engine::Vector3& position, float scale);
    void DoMeteorImpact(MeteorSize size, const engine::Vector3& position, const engine::Vector3& normal,
                        engine::Transform* parent);
    void DoFxShipArrive(engine::Transform* parent, float fxScale);
    engine::GameObject* DoBombBotBoom(const engine::Vector3& position, engine::Transform* parent);

    PoolTemplate& Template(Fx fx) { return m_templates[static_cast<size_t>(fx)]; }
    int32_t GetKey(Fx fx) const { return m_keys[static_cast<size_t>(fx)]; }

private:
    const PoolTemplate& Get(Fx fx, int32_t& key) const {
        key = GetKey(fx);
        return m_templates[static_cast<size_t>(fx)];
    }
    engine::GameObject* Do(Fx fx, engine::Transform* parent, const engine::Vector3& position,
                           const engine::Vector3& normal);

    std::array<PoolTemplate, c_fxCount> m_templates;
    std::array<int32_t, c_fxCount> m_keys{};
};
