// For tests of capital ships and what watches them: a runtime stepped at 30 frames a second with a
// target registry, destroyable parts (receiver, target record, intact and wrecked looks) and a
// frigate of them with a shield power switch.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

class CapitalShipTestWorld {
public:
    static constexpr double c_frame = 1.0 / 30.0;

    CapitalShipTestWorld() {
        runtime.GetTime().deltaTime = c_frame;
        runtime.GetTime().fixedDeltaTime = c_frame;
        targets = runtime.CreateGameObject("TargetManager")->AddComponent<TargetManager>();
    }

    // A part with its receiver, its record and both looks, under `parent`.
    DamageableHierarchy* AddPart(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        auto* hull = o->AddComponent<DamageableFighterShipHull>();
        hull->m_useDifficultySettings = false;
        hull->m_useOverallDifficultySettings = false;
        auto* record = o->AddComponent<TargetIdentifier>();
        auto* part = o->AddComponent<DamageableHierarchy>();
        part->m_damageable = hull;
        part->m_targetIdentifier = record;
        part->m_activeHierarchy = runtime.CreateGameObject("Intact", nullptr, o);
        part->m_destroyedHierarchy = runtime.CreateGameObject("Wreck", nullptr, o);
        return part;
    }

    ReravidFrigate* AddFrigate(int generators) {
        runtime.BeginCreationBatch();
        engine::GameObject* root = runtime.CreateGameObject("Frigate");
        frigate = root->AddComponent<ReravidFrigate>();
        power = root->AddComponent<ShipShieldRechargeManualSet>();
        frigate->m_manualShieldPower = power;
        frigate->m_fakeHull = root->AddComponent<DamageableFighterShipHull>();
        frigate->m_engineCore = AddPart("EngineCore", root);
        for (int i = 0; i < generators; ++i) frigate->m_shields.emplace_back(AddPart("Generator", root));
        runtime.EndCreationBatch();
        return frigate;
    }

    // A hit no part survives.
    static void Kill(DamageableHierarchy& part) {
        DamageInformation hit;
        hit.m_maxDamage = 1.0e6f;
        part.GetDamageable()->DoDirectDamage({}, hit);
    }

    void Frame() { runtime.Step(c_frame); }

    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    ReravidFrigate* frigate = nullptr;
    ShipShieldRechargeManualSet* power = nullptr;
};
