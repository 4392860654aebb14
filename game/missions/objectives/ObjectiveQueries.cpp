/*
 * Gathers the lookups that objectives share, so that they need not deal with the managers
 * themselves. The area, target and position queries fetch their manager on each call and answer
 * null or false when it is missing. Nothing is kept between calls, so an answer holds only for the
 * moment it is given.
 */
#include "game/missions/objectives/ObjectiveQueries.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/Utf16.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/missions/manager/MissionManager.h"

namespace ObjectiveQueries {

AreaData* CurrentArea() {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

// Two nulls count as the same area, while a null first area and a set second one do not.
bool SameArea(const AreaData* a, const AreaData* b) { return a == b || (a && a->SameAreaAs(b)); }

// The null test is needed because SameArea would match a null area with an unknown current one.
bool ShipIsIn(const AreaData* area) { return area && SameArea(CurrentArea(), area); }

AreaData* MissionTargetArea() {
    const MissionManager* missions = MissionManager::Instance();
    const MissionData* mission = missions ? missions->GetCurrentMission() : nullptr;
    return mission ? mission->GetTargetArea() : nullptr;
}

const engine::Component* LandedAt() { return MissionEventWorld::Get().GetLandedAtStation(); }

bool PlayerShipPosition(engine::Vector3& out) {
    const TargetManager* targets = TargetManager::Instance();
    const TargetIdentifier* player = targets ? targets->GetPlayerShip() : nullptr;
    // The output is left untouched on failure, so callers must look at the result before using it.
    if (!player) return false;
    out = player->GetTransform().GetPosition();
    return true;
}

ProcessedStringPtr Text(const std::string& key) { return Text(key, {}); }

ProcessedStringPtr Text(const std::string& key, const std::vector<ProcessedStringPtr>& substitutions) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    const PreProcessedStringPtr& text = catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
    // An empty list takes the plain form, which is how the overload with only a key gets its text.
    return substitutions.empty() ? text->GetProcessed() : text->GetProcessed(substitutions);
}

ProcessedStringPtr AreaShortName(const AreaData* area) {
    return ProcessedString::Make(engine::Utf16::FromUtf8(area ? area->GetFullNameFormattedInlineShortForm() : ""));
}

// Adds a line such as "m_probe: names nothing" and leaves earlier problems in place, so one list
// can gather several checks.
void RequireSet(bool set, const char* field, std::vector<std::string>& problems) {
    if (!set) problems.push_back(std::string(field) + ": names nothing");
}

}  // namespace ObjectiveQueries
