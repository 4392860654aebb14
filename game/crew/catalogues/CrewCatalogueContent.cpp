/*
 * Builds the crew catalogue object in two stages. Create first attaches the components, handing
 * the appearance and equipment catalogues their master lists on the way, and then lets the
 * remaining design assets add themselves. The two templates carry the difference: LoadSingle
 * fetches one asset for a setter, AddAll walks every asset of a type.
 */
#include "game/crew/catalogues/CrewCatalogueContent.h"

#include <typeinfo>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/appearance/CharacterAppearanceMasterList.h"
#include "game/crew/catalogues/CrewCatalogueServices.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/crew/catalogues/CrewMemberBackstoryCatalogue.h"
#include "game/crew/catalogues/CrewMemberBackstoryGroupType.h"
#include "game/crew/catalogues/CrewNamesCatalogue.h"
#include "game/crew/catalogues/CrewNamesCatalogueItem.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberDataLegendaryAppearance.h"
#include "game/frame/core/DebugLogWrapper.h"

namespace {

// Uses the first asset found and ignores further ones. When the folder holds none, the error is
// logged and Create passes the null on to SetMasterList.
template <class T>
T* LoadSingle(engine::ContentLibrary& content) {
    std::vector<engine::Asset*> found = content.LoadAllAssets(CrewCatalogueContent::c_folder, typeid(T));
    if (found.empty()) {
        DebugLogWrapper::LogError(std::string("No ") + typeid(T).name() + " under " + CrewCatalogueContent::c_folder);
        return nullptr;
    }
    return dynamic_cast<T*>(found.front());
}

// A type with no assets adds nothing and logs nothing, unlike LoadSingle.
template <class T>
void AddAll(engine::ContentLibrary& content) {
    for (engine::Asset* asset : content.LoadAllAssets(CrewCatalogueContent::c_folder, typeid(T)))
        if (auto* item = dynamic_cast<T*>(asset)) item->AddToCatalogue();
}

}  // namespace

engine::GameObject* CrewCatalogueContent::Create(engine::Runtime& runtime, engine::ContentLibrary& content,
                                                 engine::Scene* scene) {
    if (!scene) scene = runtime.GetActiveScene();
    if (!scene) return nullptr;
    engine::GameObject* object = runtime.CreateGameObject("CrewCatalogues", scene);
    // AddToCatalogue takes no catalogue argument, so the items have to find theirs themselves.
    // That is why the components are attached before the first AddAll.
    object->AddComponent<CrewRoleCatalogue>();
    object->AddComponent<CharacterAppearanceCatalogue>()->SetMasterList(
        LoadSingle<CharacterAppearanceMasterList>(content));
    object->AddComponent<CrewEquipmentCatalogue>()->SetMasterList(LoadSingle<CrewEquipmentMasterList>(content));
    object->AddComponent<CrewNamesCatalogue>();
    object->AddComponent<CrewMemberBackstoryCatalogue>();
    object->AddComponent<CrewCatalogueServices>();
    // The order the start-up's catalogue loaders use.
    AddAll<CrewRoleTypeData>(content);
    AddAll<CrewMemberBackstoryGroupType>(content);
    AddAll<CrewNamesCatalogueItem>(content);
    AddAll<CrewMemberDataLegendaryAppearance>(content);
    return object;
}
