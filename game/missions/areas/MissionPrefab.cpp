/*
 * Keeps one entry per mission area and switches whole object hierarchies on and off as the current
 * area changes. SetUpPrefab fits the entries to a list of areas, and SetUpForMission then hides
 * them and tags their objects before ShowArea reveals one. Temporary hierarchies are children of
 * the toggles, so they are shown and hidden along with them. Areas are matched with SameAreaAs and
 * not by pointer.
 */
#include "game/missions/areas/MissionPrefab.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/MissionObjectLocator.h"

VX_REGISTER_COMPONENT(MissionPrefab);

namespace {
// A null first area matches nothing, which is why ShowArea(nullptr) hides every entry and a null
// lookup finds none.
bool Same(const AreaData* a, const AreaData* b) { return a && a->SameAreaAs(b); }

engine::GameObject* NewChild(const std::string& name, engine::GameObject* parent) {
    return engine::Runtime::Current().CreateGameObject(name, nullptr, parent);
}
}  // namespace

void MissionPrefab::MissionPrefabArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_areaToggleHierarchy", m_areaToggleHierarchy);
    engine::Field(v, "m_forArea", m_forArea);
    engine::Field(v, "m_tempArea", m_tempArea);
}

void MissionPrefab::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allAreas", m_allAreas);
    engine::Field(v, "m_globalObjects", m_globalObjects);
}

// Destruction is deferred, so the handle can still point to an object that is about to vanish.
// Such an object is replaced at once; otherwise new spawns would be placed under it and lost with
// it.
engine::GameObject* MissionPrefab::MakeTemporary(MissionPrefabArea& entry) {
    if (engine::GameObject* existing = entry.m_tempArea.Get()) {
        if (!existing->IsDestroyRequested()) return existing;
    }
    engine::GameObject* toggle = entry.m_areaToggleHierarchy.Get();
    if (!toggle) return nullptr;
    engine::GameObject* temp = NewChild(c_temporaryName, toggle);
    entry.m_tempArea = temp;
    return temp;
}

engine::GameObject* MissionPrefab::GetAreaHierarchy(const AreaData* area, bool permanent) {
    for (auto& entry : m_allAreas) {
        if (!Same(area, entry.m_forArea)) continue;
        return permanent ? entry.m_areaToggleHierarchy.Get() : MakeTemporary(entry);
    }
    return nullptr;
}

void MissionPrefab::ShowArea(const AreaData* area) {
    for (auto& entry : m_allAreas) {
        engine::GameObject* toggle = entry.m_areaToggleHierarchy.Get();
        if (!toggle) continue;
        const bool shown = Same(area, entry.m_forArea);
        // The temporary hierarchy is made before the toggle goes active, so it is in place once
        // the area shows.
        if (shown) MakeTemporary(entry);
        toggle->SetActive(shown);
    }
}

void MissionPrefab::SetUpForMission(const std::vector<AreaData*>& alwaysLoadAreas) {
    // Run-time areas are added first so that the loop below hides them too.
    for (AreaData* area : alwaysLoadAreas) AddRuntimeArea(area);
    for (auto& entry : m_allAreas) {
        engine::GameObject* toggle = entry.m_areaToggleHierarchy.Get();
        if (!toggle) continue;
        toggle->SetActive(false);
        std::vector<MissionObjectLocator*> locators;
        toggle->GetComponentsInChildren(locators, true);
        // The locators were collected before the first is tagged, because tagging can detach an
        // object from the very hierarchy being searched.
        for (MissionObjectLocator* locator : locators) locator->SetCurrentAreaData(entry.m_forArea);
    }
}

void MissionPrefab::AddRuntimeArea(AreaData* area) {
    if (!area) return;
    engine::GameObject* toggle = NewChild("RuntimeArea_" + area->GetIdentifierName(), &GetGameObject());
    engine::GameObject* temp = NewChild(c_temporaryName, toggle);
    // Growing the vector can move its entries, so this must not be called while looping over
    // m_allAreas or holding a reference into it.
    m_allAreas.push_back({toggle, area, temp});
}

bool MissionPrefab::IsAreaActive(const AreaData* area) const {
    return std::any_of(m_allAreas.begin(), m_allAreas.end(), [&](const MissionPrefabArea& entry) {
        const engine::GameObject* toggle = entry.m_areaToggleHierarchy.Get();
        // Asks for activity in the hierarchy, so a hidden parent of the toggle also makes the area
        // inactive.
        return Same(area, entry.m_forArea) && toggle && toggle->IsActiveInHierarchy();
    });
}

void MissionPrefab::SetUpPrefab(const std::vector<AreaData*>& allAreaData, MissionData* md) {
    m_missionDataCheck = md;
    // A working copy from which matched areas are struck off. With entries A, B and the list B, C:
    // A is set aside, B is kept, and C remains to be added.
    std::vector<AreaData*> remaining = allAreaData;
    std::vector<MissionPrefabArea> kept;
    std::vector<MissionPrefabArea> setAside;
    for (auto& entry : m_allAreas) {
        auto it = std::find_if(remaining.begin(), remaining.end(),
                               [&](const AreaData* a) { return Same(a, entry.m_forArea); });
        if (it != remaining.end()) {
            if (engine::GameObject* toggle = entry.m_areaToggleHierarchy.Get()) toggle->SetName((*it)->GetName());
            kept.push_back(entry);
            // Striking the area off lets it claim one entry only; a second entry for the same area
            // is set aside.
            remaining.erase(it);
        } else {
            setAside.push_back(entry);
        }
    }
    m_allAreas = std::move(kept);
    for (AreaData* area : remaining) {
        if (!area) continue;
        engine::GameObject* toggle = NewChild(area->GetName(), &GetGameObject());
        toggle->SetActive(false);
        m_allAreas.push_back({toggle, area, nullptr});
    }
    for (auto& entry : setAside)
        if (engine::GameObject* toggle = entry.m_areaToggleHierarchy.Get())
            toggle->SetName("DELETED_" + toggle->GetName());
    // Must exist before the children are walked, or it would not be among the known ones.
    if (!m_globalObjects) m_globalObjects = NewChild("_GlobalObjects", &GetGameObject());

    engine::GameObject& root = GetGameObject();
    for (size_t i = 0; i < root.GetChildCount(); ++i) {
        engine::GameObject* child = root.GetChild(i);
        const bool known = child == m_globalObjects.Get() ||
                           std::any_of(m_allAreas.begin(), m_allAreas.end(), [&](const MissionPrefabArea& entry) {
                               return entry.m_areaToggleHierarchy.Get() == child;
                           });
        if (!known && child->GetName().find("_UNUSED") == std::string::npos)
            child->SetName(child->GetName() + "_UNUSED");
        // Applies to known and stray children alike, so direct children all sit at the root's
        // origin.
        child->GetTransform().SetLocalPosition({0, 0, 0});
    }
}
