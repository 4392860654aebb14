/*
 * Instantiates a mission's objects briefly to read one number per area into a map, then throws the
 * instance away. The result holds no pointer into the copy: its keys are the mission's own areas
 * and its values plain integers.
 */
#include "game/campaign/briefing/MissionAreaDangers.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/MissionAreaDifficultyInformation.h"
#include "game/missions/areas/MissionPrefab.h"

std::unordered_map<const AreaData*, int> MissionAreaDangers::Read(MissionData& mission,
                                                                  engine::GameObject& holderParent) {
    std::unordered_map<const AreaData*, int> dangers;
    engine::Template* objects = mission.GetMissionObjectsPrefabSoftReference();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!objects || !content || !runtime) return dangers;
    engine::GameObject* holder =
        runtime->CreateGameObject("MissionObjectsRead", holderParent.GetScene(), &holderParent);
    // Must come before Instantiate, or the copy would be placed under an active parent.
    holder->SetActive(false);
    // An area without a toggle or information gets no entry, while a modifier of 0 is stored as 0.
    if (engine::GameObject* copy = content->Instantiate(*objects, holder, holderParent.GetScene()))
        if (auto* prefab = copy->GetComponent<MissionPrefab>())
            for (AreaData* area : mission.GetAreas())
                if (engine::GameObject* toggle = prefab->GetAreaHierarchy(area, true))
                    if (auto* info = toggle->GetComponentInChildren<MissionAreaDifficultyInformation>(true))
                        dangers[area] = info->GetDifficultyModifier();
    runtime->DestroyImmediate(holder);
    return dangers;
}
