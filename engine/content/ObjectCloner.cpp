/*
 * Copies a live hierarchy in two passes that share m_copies and m_componentPairs. CopyStructure
 * builds the objects and components depth-first and records which copy stands for which original.
 * CopyFields then writes each original's fields to JSON and reads them into its copy, and the
 * reader hands links back through Reference and AssetValue. Links travel as identities of live
 * objects, so the JSON only has meaning inside the running process.
 */
#include "engine/content/ObjectCloner.h"

#include <nlohmann/json.hpp>
#include <typeindex>

#include "engine/content/Asset.h"
#include "engine/content/ContentReport.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/content/TypeNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {
const char* const kCopyFile = "(copy)";
}

ObjectCloner::ObjectCloner(Runtime& runtime, ContentReport& report) : m_runtime(runtime), m_report(report) {}

ObjectCloner::~ObjectCloner() = default;

GameObject* ObjectCloner::Clone(GameObject& original, GameObject* parent, Scene* scene) {
    GameObject* copy = CopyStructure(original, parent, scene);
    // Fields only once every copy exists, so internal references find their targets.
    for (auto& [from, to] : m_componentPairs) CopyFields(*from, *to);
    return copy;
}

GameObject* ObjectCloner::CopyStructure(GameObject& original, GameObject* parent, Scene* scene) {
    // A parent already fixes the place of the copy, so the scene is passed on only without one.
    GameObject* copy = m_runtime.CreateGameObject(original.GetName(), parent ? nullptr : scene, parent);
    m_copies[&original] = copy;
    // The component loop below skips the Transform, so it is mapped here; otherwise references to
    // it would stay on the original.
    m_copies[&original.GetTransform()] = &copy->GetTransform();
    copy->SetLayer(original.GetLayer());
    copy->SetTag(original.GetTag());
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
    to.SetLocalScale(from.GetLocalScale());
    copy->SetActive(original.GetActiveSelf());

    for (const auto& component : original.GetComponents()) {
        // The GameObject constructor has already given the copy its Transform, so creating another
        // would leave it with two.
        if (component.get() == &original.GetTransform()) continue;
        const ComponentTypeInfo* info = TypeRegistry::FindComponent(std::type_index(typeid(*component)));
        if (!info) {
            // A skipped component gets no entry in m_copies, so references to it from copied
            // fields keep pointing to the original.
            m_report.Error(original.GetTransform().GetPath(), "", "",
                           "cannot copy a " + TypeNames::Of(typeid(*component)) + ": its type is not registered");
            continue;
        }
        Component* added = copy->AddComponentInstance(info->create());
        added->SetEnabled(component->IsEnabled());
        m_copies[component.get()] = added;
        m_componentPairs.emplace_back(component.get(), added);
    }
    for (size_t i = 0; i < original.GetChildCount(); ++i) CopyStructure(*original.GetChild(i), copy, nullptr);
    return copy;
}

void ObjectCloner::CopyFields(Component& original, Component& copy) {
    JsonFieldWriter writer;
    original.VisitFields(writer);
    std::string subject = original.GetTransform().GetPath() + " [" + original.GetTypeName() + "]";
    JsonFieldReader reader(writer.GetResult(), kCopyFile, subject, m_report, *this);
    copy.VisitFields(reader);
    reader.Finish();
}

void ObjectCloner::Reference(const json& value, const ReferenceSlot& slot, const FieldLocation& where) {
    Object* target = JsonFieldWriter::FromIdentity(value);
    if (!target) {  // gone since it was written
        slot.set(nullptr);
        return;
    }
    // If A has a child B and A is cloned, a reference to B is found here and becomes B's copy; one
    // to an object outside A has no entry and is set unchanged.
    auto it = m_copies.find(target);
    if (!slot.set(it != m_copies.end() ? it->second : target))
        m_report.Error(where.file, where.subject, where.field, "the copied reference has the wrong type");
}

bool ObjectCloner::AssetValue(const json& value, const std::type_info&, const FieldLocation&, Asset*& out) {
    // Assets are shared with the original, not duplicated; an identity that yields null or a
    // non-asset gives a null pointer.
    out = dynamic_cast<Asset*>(JsonFieldWriter::FromIdentity(value));
    return true;
}

}  // namespace engine
