/*
 * Sets up the belts of each area template in a temporary runtime and gathers what is wrong with
 * them. Check builds a copy, tests each belt's data, spawns its asteroids and passes the belt to
 * FindOverfullMeshes, which needs them spawned to have something to count. Problems are returned,
 * while warnings are appended to the caller's list.
 */
#include "game/combat/asteroids/AsteroidBeltContentCheck.h"

#include <typeinfo>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/asteroids/AsteroidBeltGrid.h"
#include "game/combat/asteroids/AsteroidBeltTypeData.h"

std::vector<std::string> AsteroidBeltContentCheck::FindOverfullMeshes(const AsteroidBeltGrid& grid) {
    std::vector<std::string> warnings;
    const AsteroidBeltTypeData* type = grid.GetTypeData();
    if (!type) return warnings;
    const size_t limit = static_cast<size_t>(AsteroidBeltGrid::c_maxBatch) * AsteroidBeltGrid::c_batchesPerMesh;
    for (size_t mesh = 0; mesh < type->GetMeshCount(); ++mesh) {
        const auto m = static_cast<int32_t>(mesh);
        size_t users = 0;
        // An asteroid counts once for a mesh even if several of its three indices name it, and
        // once for each different mesh: indices 0, 0, 1 add one to mesh 0 and one to mesh 1. The
        // total is the worst case, as if all of them drew that mesh together.
        for (const ActiveAsteroid& a : grid.GetAsteroids())
            if (a.m_meshIndex0 == m || a.m_meshIndex1 == m || a.m_meshIndex2 == m) ++users;
        // Exactly the limit still fits, so 8000 users give no warning and 8001 do.
        if (users > limit)
            warnings.push_back("AsteroidBeltGrid on " + grid.GetTransform().GetPath() + ": " + std::to_string(users) +
                               " asteroids may draw mesh " + std::to_string(mesh) + " of " + type->GetContentPath() +
                               "; past " + std::to_string(limit) + " in one frame they are not drawn");
    }
    return warnings;
}

std::vector<std::string> AsteroidBeltContentCheck::Check(engine::ContentLibrary& content,
                                                         std::vector<std::string>& warnings) {
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    for (engine::Asset* asset : content.LoadAllAssets(c_areaTemplateFolder, typeid(engine::Template))) {
        auto* source = dynamic_cast<engine::Template*>(asset);
        engine::GameObject* copy = source ? content.Instantiate(*source) : nullptr;
        if (!copy) continue;  // loading reports templates that do not build
        const std::string path = asset->GetContentPath();
        std::vector<AsteroidBeltGrid*> belts;
        copy->GetComponentsInChildren(belts, true);
        for (AsteroidBeltGrid* belt : belts) {
            const std::string at = path + ": AsteroidBeltGrid on " + belt->GetTransform().GetPath() + ": ";
            const AsteroidBeltTypeData* type = belt->GetTypeData();
            if (!type) {
                problems.push_back(at + "m_asteroidBeltTypeData names no belt data");
                continue;
            }
            // Has to come before SpawnAsteroids, so that faulty data is reported and not spawned
            // from. Only this belt is skipped; the template's other belts are still checked.
            if (const std::string fault = type->FindContentFault(); !fault.empty()) {
                problems.push_back(type->GetContentPath() + ": " + fault);
                continue;
            }
            belt->SpawnAsteroids();
            for (std::string& w : FindOverfullMeshes(*belt)) warnings.push_back(path + ": " + w);
        }
        // Removes the copy before the next template is built, so the spawned belts of all areas do
        // not pile up in the runtime.
        runtime.DestroyImmediate(copy);
    }
    return problems;
}
