/*
 * Looks through the home base scene for places where the crew or the extras would outnumber the
 * positions laid out for them. Check builds the scene in a runtime of its own, takes the largest
 * crew from the game modes and hands both to CheckScene, which can also be run on a scene built by
 * hand. Each problem becomes one line of text that names the scene file and, where an object is at
 * fault, its path. An empty list means that no problem was found.
 */
#include "game/campaign/base/HomeBaseContentCheck.h"

#include <algorithm>
#include <typeinfo>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/campaign/base/BattleStationCrewMovementArea.h"
#include "game/campaign/base/BattleStationCrewNPCSpawner.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/frame/startup/GameMode.h"

namespace {

// Gathers the components of type T from the whole scene, root by root, so problems come out in the
// order of the scene's roots. Each root fills a fresh vector, which is then appended to the
// result.
template <class T>
std::vector<T*> AllIn(const engine::Scene& scene) {
    std::vector<T*> found;
    for (size_t i = 0; i < scene.GetRootCount(); ++i) {
        std::vector<T*> below;
        scene.GetRoot(i)->GetComponentsInChildren(below, true);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Puts each parent's name in front while walking up to the root: a "Node" under "Crew" under "Hub"
// gives "Hub/Crew/Node".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::Transform* up = object.GetTransform().GetParent(); up; up = up->GetParent())
        path = up->GetGameObject().GetName() + "/" + path;
    return path;
}

}  // namespace

// Asks each mode for the roles of both its sizes, 0 and 1, and keeps the longest list. With no
// game mode the result is 0, and then no count can be too small.
size_t HomeBaseContentCheck::LargestCrew(engine::ContentLibrary& content) {
    size_t largest = 0;
    for (engine::Asset* asset : content.LoadAllAssets("gamemodes", typeid(GameMode)))
        if (const auto* mode = dynamic_cast<const GameMode*>(asset))
            for (int32_t size = 0; size < 2; ++size) largest = std::max(largest, mode->GetRequiredRoles(size).size());
    return largest;
}

std::vector<std::string> HomeBaseContentCheck::CheckScene(const engine::Scene& scene, size_t largestCrew) {
    std::vector<std::string> problems;
    const std::string at = std::string("scenes/") + c_scene + ".json: ";
    // Reports a list only when it is shorter than the crew. With a largest crew of 5, 4 entries
    // are a problem and 5 are enough.
    auto tooFew = [&](const engine::Component& where, const char* field, size_t count, const char* what) {
        if (count < largestCrew)
            problems.push_back(at + PathOf(where.GetGameObject()) + ": " + field + " holds " + std::to_string(count) +
                               " " + what + ", fewer than the largest crew (" + std::to_string(largestCrew) + ")");
    };
    const auto spawners = AllIn<BattleStationCrewSpawner>(scene);
    // A missing spawner needs its own line, because the loop below would pass over an empty list
    // without a word. The other components may be absent without a problem.
    if (spawners.empty()) problems.push_back(at + "no BattleStationCrewSpawner: the crew would not be there");
    for (const BattleStationCrewSpawner* spawner : spawners)
        tooFew(*spawner, "m_startingNodes", spawner->m_startingNodes.size(), "starting nodes");
    for (const BattleStationCrewMovementArea* area : AllIn<BattleStationCrewMovementArea>(scene)) {
        tooFew(*area, "m_walkPositions", area->GetWalkPositions().size(), "walk positions");
        tooFew(*area, "m_startingPositions", area->GetStartingPositions().size(), "starting positions");
    }
    // The start and end lists are measured separately, since either one may be short by itself.
    for (const DebriefingScreenController* debrief : AllIn<DebriefingScreenController>(scene)) {
        tooFew(*debrief, "m_returningCrewPositionsStart", debrief->m_returningCrewPositionsStart.size(),
               "returning-crew positions");
        tooFew(*debrief, "m_returningCrewPositionsEnd", debrief->m_returningCrewPositionsEnd.size(),
               "returning-crew positions");
    }
    for (const BattleStationCrewNPCSpawner* extras : AllIn<BattleStationCrewNPCSpawner>(scene)) {
        const BattleStationCrewIdleNavigation* idle = extras->m_idleNavigation.Get();
        // Only areas in the seated style add their nodes. Without an idle navigation the count
        // stays 0, so any extras that only sit are reported.
        size_t seats = 0;
        if (idle)
            for (const auto& spot : idle->GetAllCongregationSpots())
                if (const BattleStationCongregationArea* area = spot.Get();
                    area &&
                    area->GetAnimationStyle() == BattleStationCongregationArea::SlotPositionAnimationStyle::Seated)
                    seats += area->GetAllNodes().size();
        // Extras with one of these two behaviours are not held to the seat count; they are checked
        // for walk nodes instead.
        const bool ownIdle = extras->m_useReravidBehaviour || extras->m_useDogBehaviour;
        // A negative setting is raised to 0 before the cast, as it would otherwise turn into a
        // huge unsigned number and be reported.
        if (!ownIdle && seats < static_cast<size_t>(std::max(extras->m_numSittingOnly, 0)))
            problems.push_back(at + PathOf(extras->GetGameObject()) + ": " + std::to_string(extras->m_numSittingOnly) +
                               " extras only sit but the gathering spots have " + std::to_string(seats) + " seats");
        // Equal numbers are not enough: 5 extras need at least 6 walk nodes.
        if (ownIdle && idle && idle->GetAllWalkNodes().size() <= static_cast<size_t>(std::max(extras->m_numNPCs, 0)))
            problems.push_back(at + PathOf(extras->GetGameObject()) + ": the walk nodes must outnumber the " +
                               std::to_string(extras->m_numNPCs) + " extras that take one at every turn");
    }
    return problems;
}

// The runtime and its scene last only for this call. The problems are plain strings, so they
// outlive both.
std::vector<std::string> HomeBaseContentCheck::Check(engine::ContentLibrary& content) {
    engine::Runtime runtime;
    runtime.SetContent(&content);
    engine::Scene* scene = runtime.CreateScene(c_scene);
    // When the build fails there is nothing to measure, so this single line is the whole result.
    if (scene == nullptr || !content.BuildScene(c_scene, *scene))
        return {std::string("scenes/") + c_scene + ".json: the home base scene cannot be built"};
    return CheckScene(*scene, LargestCrew(content));
}
