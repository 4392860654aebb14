// Test support for ship weapons: a runtime with the tick sets, object pools and the projectile
// batch, a shot and a beam template (scene objects used as templates), definitions made in code,
// turrets with barrels and an always-powered provider, and targets that report every hit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/combat/weapons/ShipBeam.h"
#include "game/combat/weapons/ShipProjectile.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"

namespace weapon_test {

// A power provider a test switches by hand.
class SwitchedPower : public ShipTurretPowerProviderBase {
public:
    // The getters read the public fields below at each call, so a test can cut the power or change
    // a multiplier between frames and the next query sees it.
    float GetSpeedMultiplier() const override { return m_speed; }
    float GetDamageMulitplier() const override { return m_damage; }
    bool IsPowered() const override { return m_powered; }
    bool m_powered = true;
    float m_speed = 1.0f;
    float m_damage = 1.0f;
};

// A box that sums the damage it takes.
struct Target {
    // Both pointers are filled in by MakeTarget and belong to the runtime's scene, not to this
    // struct.
    engine::GameObject* object = nullptr;
    DamageableStandard* receiver = nullptr;
    // Direct hits only; see the filter in MakeTarget.
    float taken = 0.0f;
    int hits = 0;
};

// Member order matters here: members are destroyed in reverse, so the runtime goes before the
// definitions, content, audio and log that its objects may still use.
class WeaponTestWorld {
public:
    static constexpr double kFrame = 1.0 / 16;  // exact in binary: shot times add up exactly

    WeaponTestWorld() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        // A fixed seed gives each test the same sequence of shared random numbers, so any random
        // spread or choice repeats from run to run.
        engine::SharedRandom::InitState(7);
        // The fixed step has the same length as the frames that Frames() steps, so the two do not
        // drift apart.
        engine::Time::SetFixedDeltaTime(kFrame);
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        pools = runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        batch = runtime.CreateGameObject("ShipProjectileBatch")->AddComponent<ShipProjectileBatch>();
        shotTemplate = runtime.CreateGameObject("ShotTemplate");
        shotTemplate->AddComponent<ShipProjectile>();
        // Each template gets its component first and is then switched off, so it serves as a
        // pattern to copy and does not act as a shot or beam itself.
        shotTemplate->SetActive(false);
        beamTemplate = runtime.CreateGameObject("BeamTemplate");
        beamTemplate->AddComponent<ShipBeam>();
        beamTemplate->SetActive(false);
    }
    // The fixed step is a global setting that outlives this object, so it is set to 0.02 for
    // whatever runs next in the process.
    ~WeaponTestWorld() { engine::Time::SetFixedDeltaTime(0.02); }

    // The definition lives on the heap behind a unique_ptr, so the returned reference stays valid
    // when later calls grow the vector. Names count up with the list: Gun1, Gun2 and so on. Tests
    // may change further fields through the reference before they build a turret.
    WeaponDefinition& Gun(float fireDelay, int burstCount, float burstDelay, float speed = 100.0f) {
        definitions.push_back(std::make_unique<WeaponDefinition>());
        WeaponDefinition& wd = *definitions.back();
        wd.SetName("Gun" + std::to_string(definitions.size()));
        wd.m_projectilePrefab = PoolTemplate(shotTemplate);
        wd.m_projectileMovementSpeed = speed;
        wd.m_fireDelay = fireDelay;
        wd.m_burstCount = burstCount;
        wd.m_burstDelay = burstDelay;
        wd.m_damage = 10.0f;
        wd.m_requiresPower = true;
        wd.m_fireAudioEvent = "GUN_FIRE";
        return wd;
    }
    // Starts from Gun, so a beam also shares the "GunN" numbering, 10 damage, the need for power
    // and the GUN_FIRE event. The fire method and template are then replaced, and the projectile
    // speed is 0.
    WeaponDefinition& Beam(float beamDuration, float fireDelay, int burstCount, float burstDelay) {
        WeaponDefinition& wd = Gun(fireDelay, burstCount, burstDelay, 0.0f);
        wd.m_weaponFireMethod = WeaponDefinition::WeaponFireMethod::Beam;
        wd.m_projectilePrefab = PoolTemplate(beamTemplate);
        wd.m_maxBeamDuration = beamDuration;
        wd.m_beamStopAudioEvent = "BEAM_STOP";
        return wd;
    }

    // A turret at the origin with `barrels` barrels facing +z, its weapon selected.
    ShipTurretWeapon* Turret(const WeaponDefinition* wd, int barrels = 1,
                             const engine::Vector3& at = engine::Vector3{}) {
        // The provider, voice, definition and barrels are all set before the batch ends, so the
        // turret is complete when its creation is finished.
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Turret");
        o->GetTransform().SetPosition(at);
        // `power` is overwritten by each call and refers to the newest turret's provider. A test
        // with two turrets must keep the first pointer before it makes the second.
        power = o->AddComponent<SwitchedPower>();
        ShipTurretWeapon* turret = o->AddComponent<ShipTurretWeapon>();
        turret->m_powerProvider = power;
        turret->m_audioVoice = o;
        turret->m_weaponDefinition = wd;
        for (int i = 0; i < barrels; ++i) {
            engine::GameObject* barrel = runtime.CreateGameObject("Barrel" + std::to_string(i), nullptr, o);
            // Barrels sit one unit apart along the turret's local x axis: three barrels stand at
            // 0, 1 and 2.
            barrel->GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            turret->m_firingTransforms.emplace_back(&barrel->GetTransform());
        }
        runtime.EndCreationBatch();
        return turret;
    }

    // The damage callback captures the Target by reference. That works because each one has its
    // own heap allocation, whose address does not change when `targets` grows.
    Target& MakeTarget(const engine::Vector3& at, const engine::Vector3& size = {4.0f, 4.0f, 4.0f}) {
        targets.push_back(std::make_unique<Target>());
        Target& t = *targets.back();
        t.object = runtime.CreateGameObject("Target");
        t.object->GetTransform().SetPosition(at);
        t.object->AddComponent<engine::BoxCollider>()->SetSize(size);
        t.receiver = t.object->AddComponent<DamageableStandard>();
        t.receiver->DoDamage.Subscribe(
            [&t](const DamageInformation&, float amount, engine::Vector3, engine::Vector3, bool direct) {
                // Damage that is not direct is left out, so `hits` counts direct hits and not
                // splash.
                if (!direct) return;
                t.taken += amount;
                ++t.hits;
            });
        // The box was placed after its object was created; syncing here lets ray queries find it
        // at its new position without a frame in between.
        engine::Physics::SyncTransforms();
        return t;
    }

    // 16 frames make exactly one second, so Frames(8) advances 0.5 s with no rounding error.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kFrame);
    }
    std::vector<std::string> Events() const { return audio.GetPostedEventNames(); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
    // Names must match exactly; each match adds 1 because the comparison converts to 0 or 1.
    int CountEvent(const std::string& name) const {
        int n = 0;
        for (const std::string& e : audio.GetPostedEventNames()) n += e == name;
        return n;
    }

    engine::LogCapture log;
    engine::AudioLayer audio;
    engine::ContentLibrary content;
    // Before the runtime, so the runtime's objects (turrets closing their weapons on the way out)
    // are gone before the definitions they read.
    std::vector<std::unique_ptr<WeaponDefinition>> definitions;
    engine::Runtime runtime;
    // Set by the constructor and owned by the runtime, as are the two templates.
    PoolManager* pools = nullptr;
    ShipProjectileBatch* batch = nullptr;
    engine::GameObject* shotTemplate = nullptr;
    engine::GameObject* beamTemplate = nullptr;
    // Null until Turret has been called once.
    SwitchedPower* power = nullptr;
    std::vector<std::unique_ptr<Target>> targets;
};

}  // namespace weapon_test
