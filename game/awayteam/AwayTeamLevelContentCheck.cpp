/*
 * Checks the shipped levels in two independent ways and returns the problems as lines of text.
 * CheckKinds reads the raw JSON and looks for mechanism kinds that aren't built, while Check
 * instantiates each level template in a private runtime and examines the live objects. Both go on
 * after a problem, so one run can report several levels and several faults in a level. An empty
 * list means that nothing was found, which is also the result when there was nothing to read.
 */
#include "game/awayteam/AwayTeamLevelContentCheck.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismNetwork.h"

namespace {
// Walks the whole JSON tree depth first, since mechanisms may sit at any depth. The problems are
// appended to the caller's list, one for each place where an unbuilt kind is named.
void FindUnbuiltKinds(const nlohmann::json& node, const std::string& file, std::vector<std::string>& problems) {
    if (node.is_array()) {
        for (const auto& n : node) FindUnbuiltKinds(n, file, problems);
        return;
    }
    if (!node.is_object()) return;
    if (const auto type = node.find("type"); type != node.end() && type->is_string()) {
        const AwayTeamMechanismNetwork::Kind* kind = AwayTeamMechanismNetwork::FindKind(type->get<std::string>());
        // Other objects carry a "type" too, so a name that FindKind doesn't know is passed over
        // here and not reported.
        if (kind && !kind->built)
            problems.push_back(file + ": mechanism kind " + kind->name + " is not built yet; the level would not play");
    }
    // The children are searched even after a match, because an object that names a kind may
    // contain others.
    for (const auto& [key, value] : node.items()) FindUnbuiltKinds(value, file, problems);
}
}  // namespace

std::vector<std::string> AwayTeamLevelContentCheck::CheckKinds(const std::filesystem::path& contentRoot) {
    std::vector<std::string> problems;
    // With an error code the directory walk doesn't throw: a missing folder ends the loop at once
    // and gives an empty list.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(contentRoot / c_levelFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::ifstream in(it->path());
        // The last argument turns parse exceptions off. A file that isn't valid JSON comes back as
        // discarded and is skipped below, so it adds no line here.
        const nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        const std::string file = std::string(c_levelFolder) + "/" + it->path().filename().string();
        if (!level.is_discarded()) FindUnbuiltKinds(level, file, problems);
    }
    return problems;
}

std::vector<std::string> AwayTeamLevelContentCheck::Check(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    // A runtime of its own keeps the copies apart from other scenes; it needs the content library
    // set before templates are instantiated.
    engine::Runtime runtime;
    runtime.SetContent(&content);
    for (engine::Asset* asset : content.LoadAllAssets(c_levelFolder, typeid(engine::Template))) {
        auto* source = dynamic_cast<engine::Template*>(asset);
        engine::GameObject* copy = source ? content.Instantiate(*source) : nullptr;
        if (!copy) continue;  // loading reports templates that do not build
        const AwayTeamLevel* level = copy->GetComponent<AwayTeamLevel>();
        const std::string fault = level ? level->CheckPlayable(AwayTeamManager::c_defaultAwayTeamSize)
                                        : std::string("no AwayTeamLevel on its root");
        // A level that fails here still goes through the pod, fog and lighting checks below, so
        // their problems are reported in the same run.
        if (!fault.empty()) problems.push_back(asset->GetContentPath() + ": " + fault);
        std::vector<AwayTeamEnemySpawnPod*> pods;
        copy->GetComponentsInChildren(pods, true);
        for (const AwayTeamEnemySpawnPod* pod : pods)
            if (const std::string podFault = pod->CheckContent(); !podFault.empty())
                problems.push_back(asset->GetContentPath() + ": pod " + pod->GetGameObject().GetName() + " " +
                                   podFault);
        // The level view reads every room's fog region to know which rooms are revealed.
        std::vector<AwayTeamRoomArea*> rooms;
        copy->GetComponentsInChildren(rooms, true);
        for (const AwayTeamRoomArea* room : rooms)
            if (!room->GetFogOfWar())
                problems.push_back(asset->GetContentPath() + ": room " + room->GetGameObject().GetName() +
                                   " has no fog region");
        // A lit object standing in a room without a lighting group would never take the room's
        // colours: an alarm or purge there would leave it as it was.
        std::vector<AwayTeamLightingObject*> lit;
        copy->GetComponentsInChildren(lit, true);
        for (const AwayTeamRoomArea* room : rooms) {
            const engine::Collider* volume = room->GetGameObject().GetComponent<engine::Collider>();
            // Rooms without a collider are skipped, as there are no bounds to test against;
            // CheckPlayable names that fault.
            if (room->GetLightingGroup() || !volume) continue;
            const engine::Bounds box = volume->GetBounds();
            // One lit object inside the bounds is enough, so a room with five of them still gives
            // a single line. What counts is the object's position, not its size or its parent.
            if (std::any_of(lit.begin(), lit.end(), [&](const AwayTeamLightingObject* object) {
                    return box.Contains(object->GetTransform().GetPosition());
                }))
                problems.push_back(asset->GetContentPath() + ": room " + room->GetGameObject().GetName() +
                                   " has lighting objects but no lighting group");
        }
        // Each copy is removed before the next level is made, so the levels don't pile up in the
        // runtime.
        runtime.DestroyImmediate(copy);
    }
    return problems;
}
