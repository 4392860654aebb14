// Test support: a small physics scene of recording receivers, each a box or sphere collider on
// its own object, with the scene's damage utilities.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/frame/core/DamageReceiver.h"

// Records what reached it; accepts, absorbs, sticks and faces out as told.
class RecordingDamageReceiver : public DamageReceiver {
public:
    struct Taken {
        bool direct;
        float amount;
        DamageHitInfo hit;
    };
    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override {
        taken.push_back({true, info.m_maxDamage, hit});
    }
    void DoPassThroughDamage(const DamageInformation&, float amount) override { taken.push_back({false, amount, {}}); }
    bool AcceptsDamage() const override { return accepts; }
    bool IsExternalCollider() const override { return external; }
    bool CanStick() const override { return stick; }

    std::vector<Taken> taken;
    bool accepts = true;
    bool external = true;
    bool stick = true;
};

class DamagePhysicsScene {
public:
    DamagePhysicsScene() { utils = runtime.CreateGameObject("DamageUtils")->AddComponent<DamageUtils>(); }

    // A unit box (or a sphere of `radius`) at `position`, with a receiver unless `bare`.
    RecordingDamageReceiver* Box(const engine::Vector3& position, bool bare = false, int layer = 0) {
        engine::GameObject* o = runtime.CreateGameObject("Box");
        o->SetLayer(layer);
        o->GetTransform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>();
        engine::Physics::SyncTransforms();
        return bare ? nullptr : o->AddComponent<RecordingDamageReceiver>();
    }
    RecordingDamageReceiver* Sphere(const engine::Vector3& position, float radius) {
        engine::GameObject* o = runtime.CreateGameObject("Sphere");
        o->GetTransform().SetPosition(position);
        o->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        engine::Physics::SyncTransforms();
        return o->AddComponent<RecordingDamageReceiver>();
    }

    engine::Runtime runtime;
    DamageUtils* utils = nullptr;
};
