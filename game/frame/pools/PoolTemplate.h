// What an object pool copies: a template asset ("templates/..."), or an object of a scene used
// as one. Its instance id is the pool's key. In content:
//   "m_prefabToPool": { "m_template": "templates/effects/HitSpark.json" }
//   "m_prefabToPool": { "m_sceneObject": { "object": "SystemPrefab/PoolTemplates/HitSpark" } }
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class FieldVisitor;
class Template;
}  // namespace engine

class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(engine::Template* templateAsset) : m_template(templateAsset) {}   // NOLINT: implicit on purpose
    PoolTemplate(engine::GameObject* sceneObject) : m_sceneObject(sceneObject) {}  // NOLINT: implicit on purpose

    void VisitFields(engine::FieldVisitor& v);

    bool IsSet() const { return m_template || m_sceneObject; }
    // The pool key: 0 when nothing is set (or the scene object is gone).
    int32_t GetInstanceID() const;
    std::string GetName() const;
    engine::Template* GetTemplateAsset() const { return m_template; }
    engine::GameObject* GetSceneObject() const { return m_sceneObject.Get(); }
    // A scene object used as a template is switched off, so that only its copies take part.
    void Deactivate() const;
    // An inactive copy under `parent`, its components not yet awoken; nullptr when it cannot be made.
    engine::GameObject* InstantiateInactive(engine::GameObject* parent) const;

private:
    engine::Template* m_template = nullptr;  // assets live for the whole run
    engine::Handle<engine::GameObject> m_sceneObject;
};
