// Deep copies of live objects: the hierarchy with names, flags and transforms, and every
// component with its serialised fields (written out and read back through VisitFields).
// References to objects inside the copied hierarchy point to their copies; others are kept.
// The caller holds a creation batch open around the copy.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/JsonFieldReader.h"

namespace engine {

class AssetLoader;
class Component;
class ContentReport;
class GameObject;
class Object;
class Runtime;
class Scene;

class ObjectCloner final : private FieldLinks {
public:
    ObjectCloner(Runtime& runtime, ContentReport& report);
    ~ObjectCloner() override;

    // The copy of `original` under `parent` (else at the root of `scene`, else the active scene).
    GameObject* Clone(GameObject& original, GameObject* parent, Scene* scene);

private:
    GameObject* CopyStructure(GameObject& original, GameObject* parent, Scene* scene);
    void CopyFields(Component& original, Component& copy);

    void Reference(const nlohmann::json& value, const ReferenceSlot& slot, const FieldLocation& where) override;
    bool AssetValue(const nlohmann::json& value, const std::type_info& expected, const FieldLocation& where,
                    Asset*& out) override;

    Runtime& m_runtime;
    ContentReport& m_report;
    std::unordered_map<const Object*, Object*> m_copies;  // original -> copy, objects and components
    std::vector<std::pair<Component*, Component*>> m_componentPairs;
};

}  // namespace engine
