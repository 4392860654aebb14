#include "game/ship/systems/ShipUpgradeSystemReference.h"

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/ShipUpgradeSpawnedBySystem.h"

VX_REGISTER_COMPONENT(ShipUpgradeSystemReference);
VX_REGISTER_COMPONENT(ShipUpgradeSpawnedBySystem);

void ShipUpgradeSpawnedBySystem::SetSpawnedBy(ShipUpgradeSystemReference* system) { m_spawnedBy = system; }

void ShipUpgradeSystemReference::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_partTemplates", m_partTemplates);
    engine::Field(v, "m_spawnPrefabUnder", m_spawnPrefabUnder);
    engine::Field(v, "m_spawnedInMission", m_spawnedInMission);
}

void ShipUpgradeSystemReference::Start() { SpawnParts(); }

void ShipUpgradeSystemReference::SpawnParts() {
    if (m_spawned) return;
    m_spawned = true;
    if (GetGameObject().GetComponentInParent<ShipSystems>()) m_spawnedInMission = true;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    bool created = false;
    for (size_t i = 0; i < m_partTemplates.size(); ++i) {
        const engine::Template* part = m_partTemplates[i];
        if (!part || !content) {
            engine::Log::Error("Ship upgrade slot '" + GetGameObject().GetName() + "': part " + std::to_string(i) +
                               " did not load");
            continue;
        }
        engine::Transform* node = i < m_spawnPrefabUnder.size() ? m_spawnPrefabUnder[i].Get() : nullptr;
        engine::GameObject* parent = node ? &node->GetGameObject() : &GetGameObject();
        engine::GameObject* copy = content->Instantiate(*part, parent, GetGameObject().GetScene());
        if (!copy) continue;
        copy->GetTransform().SetLocalPosition({});
        copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
        std::vector<ShipUpgradeSpawnedBySystem*> marks;
        copy->GetComponentsInChildren(marks, true);
        for (ShipUpgradeSpawnedBySystem* mark : marks) mark->SetSpawnedBy(this);
        m_createdObjects.emplace_back(copy);
        created = true;
    }
    if (created) OnUpdateSystem.Invoke();
}
