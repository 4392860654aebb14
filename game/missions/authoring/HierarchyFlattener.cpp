#include "game/missions/authoring/HierarchyFlattener.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(HierarchyFlattener);

void HierarchyFlattener::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_childrenToFlatten", m_childrenToFlatten);
    engine::Field(v, "m_all", m_all);
    engine::Field(v, "m_autoFlatten", m_autoFlatten);
}

void HierarchyFlattener::Start() {
    if (m_autoFlatten) Flatten();
}

void HierarchyFlattener::Flatten() {
    if (m_hasFlattened) return;
    m_hasFlattened = true;
    engine::GameObject& self = GetGameObject();
    if (m_all) {
        m_childrenToFlatten.clear();
        for (size_t i = 0; i < self.GetChildCount(); ++i) m_childrenToFlatten.emplace_back(self.GetChild(i));
    }
    engine::Transform* parent = GetTransform().GetParent();
    std::vector<HierarchyFlattener*> nested;
    for (const auto& handle : m_childrenToFlatten) {
        engine::GameObject* child = handle.Get();
        if (!child) continue;
        child->SetName(self.GetName() + "**" + child->GetName());
        child->GetTransform().SetParent(parent, true);
        if (HierarchyFlattener* inner = child->GetComponent<HierarchyFlattener>()) nested.push_back(inner);
    }
    // Only now that their own objects have moved: their children land beside them.
    for (HierarchyFlattener* inner : nested) inner->Flatten();
}
