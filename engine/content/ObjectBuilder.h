// Builds scene objects from content descriptions (a scene file's objects, or a template) inside
// a creation batch the caller holds open: objects depth-first in file order, each with its flags,
// transform and components, fields read as they are created. References are collected and set
// by ResolveReferences once every object exists. Problems go to the report; the rest still builds.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/content/JsonFieldReader.h"
#include "engine/core/Handle.h"

namespace engine {

class AssetLoader;
class ContentReport;
class GameObject;
class Runtime;
class Scene;
class Template;

class ObjectBuilder final : private FieldLinks {
public:
    // Children deeper than this are reported and left out: the build (and every walk of the
    // hierarchy after it) recurses once per level.
    static constexpr size_t kMaxObjectDepth = 128;

    ObjectBuilder(Runtime& runtime, AssetLoader& assets, ContentReport& report);
    ~ObjectBuilder() override;

    // The objects of a scene file ({"objects": [...]}) at the root of `scene`.
    void BuildSceneObjects(const nlohmann::json& file, const std::string& path, Scene& scene);
    // A copy of a template under `parent` (else at the root of `scene`, else the active scene);
    // nullptr when the template holds nothing.
    GameObject* BuildTemplate(const Template& source, GameObject* parent, Scene* scene);
    // Sets every reference read so far; call once all objects exist.
    void ResolveReferences();
    // Every root object built, in order.
    const std::vector<Handle<GameObject>>& GetRoots() const { return m_roots; }

private:
    // Where reference paths start: the scene's roots, or a template's root object.
    struct Scope {
        bool inTemplate = false;
        bool isNewObject = false;  // a template's root layer: the object being built is the root
        Handle<GameObject> root;
    };
    // One description contributing to an object: a template's root (innermost first) and the
    // entries instantiating it, each read with its own file and scope.
    struct Layer {
        const nlohmann::json* desc;
        std::string file;
        Scope scope;
        std::string parentPath;  // in that file
        std::string path;
    };
    struct PendingReference {
        ReferenceSlot slot;
        Scope scope;
        std::string objectPath;
        std::string component;
        bool hasComponent;
        FieldLocation where;
    };

    GameObject* BuildObject(const nlohmann::json& entry, const std::string& file, const Scope& scope,
                            const std::string& parentPath, GameObject* parent, Scene* scene);
    // Adds the layers of `entry` (templates first); answers how many templates it entered.
    size_t Expand(const nlohmann::json& entry, const std::string& file, const Scope& scope,
                  const std::string& parentPath, std::vector<Layer>& layers);
    GameObject* BuildLayers(std::vector<Layer>& layers, GameObject* parent, Scene* scene);
    void ApplyObjectKeys(GameObject& object, const Layer& layer);
    void BuildComponent(GameObject& object, const nlohmann::json& entry, const Layer& layer, size_t index);
    GameObject* FindInScope(const Scope& scope, const std::string& path) const;
    void Resolve(const PendingReference& reference);

    // FieldLinks, for the scope of the description being read.
    void Reference(const nlohmann::json& value, const ReferenceSlot& slot, const FieldLocation& where) override;
    bool AssetValue(const nlohmann::json& value, const std::type_info& expected, const FieldLocation& where,
                    Asset*& out) override;

    Runtime& m_runtime;
    AssetLoader& m_assets;
    ContentReport& m_report;
    Scope m_readScope;
    std::vector<Handle<GameObject>> m_roots;
    std::vector<Handle<GameObject>> m_sceneRoots;
    std::vector<const Template*> m_templateStack;
    std::vector<PendingReference> m_pending;
    size_t m_depth = 0;  // of the object being built, below its scene or template root
};

}  // namespace engine
