/*
 * Turns parsed scene and template JSON into live game objects. Expand flattens an object
 * description and the chain of templates it names into layers, innermost template first, and
 * BuildLayers creates one object from them, applying each layer over the ones before and then
 * recursing into children. Object references in fields can name something not built yet, so they
 * are queued with the scope they were read in, and ResolveReferences must run after building to
 * fill them. Mistakes in content go to the report, and building goes on with what is left.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentReport.h"
#include "engine/content/TemplateData.h"
#include "engine/content/TypeNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

// The parent is empty for a scene's top objects and for a template's root, so "Room" stays "Room",
// while "Room" and "Door" give "Room/Door".
std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Null when the key is absent. The pointer leads into the document itself, so it holds only while
// that document lives unchanged.
const json* Find(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

constexpr int kMaxLayer = 31;

}  // namespace

ObjectBuilder::ObjectBuilder(Runtime& runtime, AssetLoader& assets, ContentReport& report)
    : m_runtime(runtime), m_assets(assets), m_report(report) {}

ObjectBuilder::~ObjectBuilder() = default;

// An unknown key is reported without stopping the build, and a file with no "objects" key builds
// nothing and is no error. Top objects are recorded in m_sceneRoots, which is where FindInScope
// later looks up scene paths.
void ObjectBuilder::BuildSceneObjects(const json& file, const std::string& path, Scene& scene) {
    if (!file.is_object()) {
        m_report.Error(path, "", "", "expected { \"objects\": [ ... ] }");
        return;
    }
    for (const auto& [key, value] : file.items())
        if (key != "objects") m_report.Error(path, "", key, "unknown key");
    const json* objects = Find(file, "objects");
    if (!objects) return;
    if (!objects->is_array()) {
        m_report.Error(path, "", "objects", "expected an array");
        return;
    }
    for (const json& entry : *objects) {
        if (GameObject* object = BuildObject(entry, path, Scope{}, "", nullptr, &scene))
            m_sceneRoots.emplace_back(object);
    }
}

// Builds the template's root as a new object, under the parent when one is given. Returns null
// only when the template has no root description.
GameObject* ObjectBuilder::BuildTemplate(const Template& source, GameObject* parent, Scene* scene) {
    const Template::Data& data = source.GetData();
    if (!data.root) {
        m_report.Error(source.GetContentPath().empty() ? source.GetName() : source.GetContentPath(), "", "",
                       "the template holds no object");
        return nullptr;
    }
    // On the stack before Expand runs, so a chain that leads back to this template is caught as a
    // loop.
    m_templateStack.push_back(&source);
    std::vector<Layer> layers;
    // The parent path starts empty because paths in a template's error lines count from its own
    // root, wherever the object is placed.
    size_t entered = Expand(*data.root, data.file, Scope{true, true, {}}, "", layers);
    GameObject* object = BuildLayers(layers, parent, scene);
    // Shrunk only after BuildLayers, since children expand their templates against the same stack.
    // If this template's root is based on one other template, entered is 1 and two items go: that
    // one and the source.
    m_templateStack.resize(m_templateStack.size() - entered - 1);
    return object;
}

// Returns null only for an entry that is not a JSON object. The scope is the one the entry's file
// reads in, so a child in a template keeps that template's root for its references.
GameObject* ObjectBuilder::BuildObject(const json& entry, const std::string& file, const Scope& scope,
                                       const std::string& parentPath, GameObject* parent, Scene* scene) {
    if (!entry.is_object()) {
        m_report.Error(file, parentPath, "", "expected an object description");
        return nullptr;
    }
    std::vector<Layer> layers;
    size_t entered = Expand(entry, file, scope, parentPath, layers);
    GameObject* object = BuildLayers(layers, parent, scene);
    // This method pushes nothing itself, so just the templates Expand entered are removed.
    m_templateStack.resize(m_templateStack.size() - entered);
    return object;
}

// Appends the layers of the named template first and the entry's own last, so later layers
// override earlier ones. Returns how many templates were left on m_templateStack, which the caller
// must remove once the object and its children are built. When the template can't be used, the
// entry's own layer is still added and the object is built from that alone.
size_t ObjectBuilder::Expand(const json& entry, const std::string& file, const Scope& scope,
                             const std::string& parentPath, std::vector<Layer>& layers) {
    size_t entered = 0;
    if (const json* reference = Find(entry, "template")) {
        const json* name = Find(entry, "name");
        // The object's final name isn't known yet, so an entry without a name of its own is
        // reported as, say, "Room/?".
        std::string subject = Join(parentPath, name && name->is_string() ? name->get<std::string>() : "?");
        if (!reference->is_string()) {
            m_report.Error(file, subject, "template", "expected a template path");
        } else {
            const std::string& path = reference->get_ref<const std::string&>();
            AssetLoader::Result loaded = m_assets.Load(path, typeid(Template), m_report);
            auto* source = static_cast<const Template*>(loaded.asset);
            if (loaded.outcome != AssetLoader::Outcome::Loaded) {
                // Checked before the asset is looked at: source is used only for a load that
                // succeeded.
                m_report.Error(file, subject, "template", AssetLoader::Explain(loaded, path, typeid(Template)));
            } else if (std::find(m_templateStack.begin(), m_templateStack.end(), source) != m_templateStack.end()) {
                // With A based on B and B based on A, the stack holds A and B when B's root names
                // A again. That reference is refused, which ends the recursion with the layers of
                // B and A.
                m_report.Error(file, subject, "template", "template loop through \"" + path + "\"");
            } else if (source->GetData().root) {
                m_templateStack.push_back(source);
                const Template::Data& data = source->GetData();
                // The template's root may name a template too, so the count adds this one to those
                // entered below it. The new scope is marked as waiting for its root object, which
                // BuildLayers fills in.
                entered = 1 + Expand(*data.root, data.file, Scope{true, true, {}}, "", layers);
            }
        }
    }
    // The layer keeps a pointer to the description, so the JSON must outlive the layers. Its own
    // path stays empty until BuildLayers knows the names.
    layers.push_back(Layer{&entry, file, scope, parentPath, {}});
    return entered;
}

// Expects at least one layer, innermost template first. Creates a single object however many
// layers there are.
GameObject* ObjectBuilder::BuildLayers(std::vector<Layer>& layers, GameObject* parent, Scene* scene) {
    // Each file sees the object under the last name given up to its own layer.
    std::string name;
    for (Layer& layer : layers) {
        const json* given = Find(*layer.desc, "name");
        if (given && given->is_string()) name = given->get<std::string>();
        // If a template names its root "Wall" and an entry under "Room" renames it "Door", the
        // template's errors speak of "Wall" and the entry's of "Room/Door". Without a name of its
        // own, the entry would speak of "Room/Wall".
        layer.path = Join(layer.parentPath, name.empty() ? "GameObject" : name);
    }
    if (name.empty()) {
        Layer& outer = layers.back();
        // Reported as missing only when the outermost layer has no "name" key at all. A key that
        // is there but of the wrong type is left to the reader in ApplyObjectKeys.
        if (!Find(*outer.desc, "name")) m_report.Error(outer.file, outer.path, "name", "missing");
        name = "GameObject";
    }

    // The scene is passed only for an object without a parent.
    GameObject* object = m_runtime.CreateGameObject(name, parent ? nullptr : scene, parent);
    if (!parent) m_roots.emplace_back(object);
    // Must come before any field is read, because a queued reference copies its layer's scope.
    // Clearing the flag keeps children, which inherit the scope, from taking the root's place.
    for (Layer& layer : layers) {
        if (layer.scope.isNewObject) {
            layer.scope.root = object;
            layer.scope.isNewObject = false;
        }
    }
    for (const Layer& layer : layers) ApplyObjectKeys(*object, layer);

    // Components of every layer before any child, so awake order is the file's order.
    for (const Layer& layer : layers) {
        const json* components = Find(*layer.desc, "components");
        if (!components) continue;
        if (!components->is_array()) {
            m_report.Error(layer.file, layer.path, "components", "expected an array");
            continue;
        }
        for (size_t i = 0; i < components->size(); ++i) BuildComponent(*object, (*components)[i], layer, i);
    }
    for (const Layer& layer : layers) {
        const json* children = Find(*layer.desc, "children");
        if (!children) continue;
        if (!children->is_array()) {
            m_report.Error(layer.file, layer.path, "children", "expected an array");
            continue;
        }
        // Tested before the depth, so an empty list at the limit is no error.
        if (children->empty()) continue;
        if (m_depth >= kMaxObjectDepth) {
            m_report.Error(layer.file, layer.path, "children",
                           "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
            continue;
        }
        // Counts the child lists being built around this point: a top object's list is checked at
        // 0, its child's at 1, a grandchild's at 2. Siblings share one level.
        ++m_depth;
        // Children take the file, scope and path of the layer that lists them, so those from a
        // template resolve references in that template even when a scene entry wraps it.
        for (const json& child : *children) BuildObject(child, layer.file, layer.scope, layer.path, object, nullptr);
        --m_depth;
    }
    return object;
}

// Runs once per layer. The values start from what the object has now, so a key this layer leaves
// out writes back what an earlier layer set.
void ObjectBuilder::ApplyObjectKeys(GameObject& object, const Layer& layer) {
    Transform& transform = object.GetTransform();
    std::string name;
    bool active = object.GetActiveSelf();
    int32_t layerIndex = object.GetLayer();
    std::string tag = object.GetTag();
    Vector3 position = transform.GetLocalPosition();
    Quaternion rotation = transform.GetLocalRotation();
    Vector3 scale = transform.GetLocalScale();

    // The reader calls back into Reference, which has no scope parameter and takes it from here.
    // It must be set before each reader runs.
    m_readScope = layer.scope;
    JsonFieldReader reader(*layer.desc, layer.file, layer.path, m_report, *this);
    // Read but not applied: the object was created with the final name already.
    reader.Value("name", name);
    reader.Value("active", active);
    reader.Value("layer", layerIndex);
    reader.Value("tag", tag);
    reader.Value("position", position);
    reader.Value("rotation", rotation);
    reader.Value("scale", scale);
    // These keys are handled elsewhere; marking them keeps Finish from treating them as unknown.
    for (const char* key : {"components", "children", "template"}) reader.MarkKnown(key);
    reader.Finish();

    // Both ends are allowed. A value such as 32 is reported and the object keeps the layer it had.
    if (layerIndex >= 0 && layerIndex <= kMaxLayer) {
        object.SetLayer(layerIndex);
    } else {
        m_report.Error(layer.file, layer.path, "layer",
                       std::to_string(layerIndex) + " is out of range (0.." + std::to_string(kMaxLayer) + ")");
    }
    object.SetTag(tag);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    // Inside the batch, so an inactive object is never awoken.
    object.SetActive(active);
}

// Adds a new component for each valid entry; it does not look for one of the same type from an
// earlier layer. The index counts within this layer's own array, so an error may read
// "components[1].type".
void ObjectBuilder::BuildComponent(GameObject& object, const json& entry, const Layer& layer, size_t index) {
    const std::string at = "components[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        m_report.Error(layer.file, layer.path, at, "expected { \"type\": ..., \"fields\": { ... } }");
        return;
    }
    for (const auto& [key, value] : entry.items())
        if (key != "type" && key != "enabled" && key != "fields")
            m_report.Error(layer.file, layer.path, at + "." + key, "unknown key");
    const json* type = Find(entry, "type");
    if (!type || !type->is_string()) {
        m_report.Error(layer.file, layer.path, at + ".type", type ? "expected a string" : "missing");
        return;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    if (typeName == "Transform") {
        m_report.Error(layer.file, layer.path, at,
                       "the Transform is not a component entry: give the object's position, rotation and scale");
        return;
    }
    const ComponentTypeInfo* info = TypeRegistry::FindComponent(typeName);
    if (!info) {
        m_report.Error(layer.file, layer.path, at, "unknown component type \"" + typeName + "\"");
        return;
    }
    Component* component = object.AddComponentInstance(info->create());
    const std::string subject = layer.path + " [" + typeName + "]";
    if (const json* enabled = Find(entry, "enabled")) {
        if (enabled->is_boolean())
            component->SetEnabled(enabled->get<bool>());
        else
            m_report.Error(layer.file, subject, "enabled", "expected true or false");
    }
    // Stands in for missing fields, so VisitFields still runs. Declared before the reader, so it
    // outlives it.
    const json none;
    const json* fields = Find(entry, "fields");
    m_readScope = layer.scope;
    JsonFieldReader reader(fields ? *fields : none, layer.file, subject, m_report, *this);
    component->VisitFields(reader);
    reader.Finish();
}

// Checks the shape only; the target may not exist yet, so nothing is looked up here.
void ObjectBuilder::Reference(const json& value, const ReferenceSlot& slot, const FieldLocation& where) {
    const char* shape =
        "expected a reference { \"object\": \"path\" } or { \"object\": ..., \"component\": ... }, or null";
    if (!value.is_object()) {
        m_report.Error(where.file, where.subject, where.field, shape);
        return;
    }
    for (const auto& [key, v] : value.items())
        if (key != "object" && key != "component")
            m_report.Error(where.file, where.subject, where.field + "." + key, "unknown key");
    const json* object = Find(value, "object");
    const json* component = Find(value, "component");
    if (!object || !object->is_string() || (component && !component->is_string())) {
        m_report.Error(where.file, where.subject, where.field, shape);
        return;
    }
    std::string componentName = component ? component->get<std::string>() : std::string();
    // The flag is stored beside the name so that an empty "component" string still asks for a
    // component by name, unlike a key left out.
    m_pending.push_back(
        PendingReference{slot, m_readScope, object->get<std::string>(), componentName, component != nullptr, where});
}

bool ObjectBuilder::AssetValue(const json& value, const std::type_info& expected, const FieldLocation& where,
                               Asset*& out) {
    return m_assets.ResolveField(value, expected, where, m_report, out);
}

// In a template the path starts below the root, and an empty path is the root itself. In a scene
// the first part names a top object: "Room/Door" looks for "Door" under a root called "Room".
GameObject* ObjectBuilder::FindInScope(const Scope& scope, const std::string& path) const {
    if (scope.inTemplate) {
        GameObject* root = scope.root.Get();
        if (!root || path.empty()) return root;
        Transform* found = root->GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (const auto& handle : m_sceneRoots) {
        GameObject* root = handle.Get();
        if (!root || root->GetName() != first) continue;
        if (slash == std::string::npos) return root;
        // Several roots may share a name, so a miss here goes on to the next one.
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
    }
    return nullptr;
}

void ObjectBuilder::ResolveReferences() {
    std::vector<PendingReference> pending;
    // Swapped out first, so a second call does not resolve the same references again, and anything
    // queued meanwhile can't disturb the loop.
    pending.swap(m_pending);
    for (const PendingReference& reference : pending) Resolve(reference);
}

void ObjectBuilder::Resolve(const PendingReference& reference) {
    const FieldLocation& where = reference.where;
    auto fail = [&](const std::string& message) { m_report.Error(where.file, where.subject, where.field, message); };
    // Named only for an error line: the lookup walks every registered type.
    auto expected = [&] { return TypeNames::OfMangled(reference.slot.expectedType); };
    GameObject* object = FindInScope(reference.scope, reference.objectPath);
    if (!object) {
        const char* scopeNote = reference.scope.inTemplate ? " below the template root" : "";
        fail("no object \"" + reference.objectPath + "\"" + scopeNote);
        return;
    }
    if (reference.hasComponent) {
        for (const auto& component : object->GetComponents()) {
            // Compared by exact type name. The first match decides: if the slot refuses it, later
            // components of that type are not tried.
            if (component->GetTypeName() != reference.component) continue;
            if (!reference.slot.set(component.get()))
                fail("\"" + reference.objectPath + "\" [" + reference.component + "] is not a " + expected());
            return;
        }
        fail("no component " + reference.component + " on \"" + reference.objectPath + "\"");
        return;
    }
    // With no component named, the slot is offered the object first and then its components in
    // order, and the first one it accepts wins.
    if (reference.slot.set(object)) return;
    for (const auto& component : object->GetComponents())
        if (reference.slot.set(component.get())) return;
    fail("\"" + reference.objectPath + "\" has no " + expected());
}

}  // namespace engine
