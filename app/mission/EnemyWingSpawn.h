// Test support: a wing of the shipped enemy fighter brought into the running mission as a wave
// spawner brings one: built from its template, placed in a row off the player ship's bow, facing
// it, and put in one wing (the first leads).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/wings/FighterWingMember.h"

inline std::vector<NonPlayerShip*> SpawnEnemyWing(engine::ContentLibrary& content, int count, const engine::Vector3& at,
                                                  const engine::Vector3& facing) {
    std::vector<NonPlayerShip*> wing;
    const auto* source = content.Load<engine::Template>("templates/space/ships/EnemyFighter.json");
    if (!source) return wing;
    auto shared = std::make_shared<FighterWing>();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* fighter = content.Instantiate(*source);
        if (!fighter) break;
        fighter->GetTransform().SetPositionAndRotation(at + engine::Vector3{35.0f * static_cast<float>(i), 0.0f, 0.0f},
                                                       engine::Quaternion::LookRotation(facing));
        if (auto* member = fighter->GetComponent<FighterWingMember>()) member->AddToWing(shared);
        if (auto* ship = fighter->GetComponent<NonPlayerShip>()) wing.push_back(ship);
    }
    return wing;
}
