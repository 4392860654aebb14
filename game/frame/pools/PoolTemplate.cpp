/*
 * Resolves what a pool copies into a key, a name and fresh inactive copies. When both sources are
 * set, the template asset wins over the scene object in all three.
 */
#include "game/frame/pools/PoolTemplate.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "game/frame/core/DebugLogWrapper.h"

void PoolTemplate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_template", m_template);
    engine::Field(v, "m_sceneObject", m_sceneObject);
}

int32_t PoolTemplate::GetInstanceID() const {
    if (m_template) return m_template->GetInstanceID();
    if (engine::GameObject* object = m_sceneObject.Get()) return object->GetInstanceID();
    // Zero stands for "no template"; PoolManager reports an error when asked to pool with that
    // key.
    return 0;
}

std::string PoolTemplate::GetName() const {
    if (m_template) return m_template->GetName();
    if (engine::GameObject* object = m_sceneObject.Get()) return object->GetName();
    return "null";
}

void PoolTemplate::Deactivate() const {
    // Acts on the scene object even if an asset is set as well; an asset needs no switching off.
    if (engine::GameObject* object = m_sceneObject.Get()) object->SetActive(false);
}

engine::GameObject* PoolTemplate::InstantiateInactive(engine::GameObject* parent) const {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    engine::GameObject* sceneObject = m_sceneObject.Get();
    if (!content || (!m_template && !sceneObject)) {
        DebugLogWrapper::LogError("[POOLING] Cannot copy " + GetName() +
                                  (content ? ": no template" : ": no content library"));
        return nullptr;
    }
    // Switched off inside the batch, so nothing of the copy wakes before its pool wakes it.
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.BeginCreationBatch();
    engine::GameObject* copy =
        m_template ? content->Instantiate(*m_template, parent) : content->Instantiate(*sceneObject, parent);
    // This must come before EndCreationBatch, or the copy's components would wake while it is
    // still active. A failed copy skips it, but the batch is closed either way.
    if (copy) copy->SetActive(false);
    runtime.EndCreationBatch();
    return copy;
}
