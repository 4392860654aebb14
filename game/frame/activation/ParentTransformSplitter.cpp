/*
 * Deals children out in turn over a row of nodes created under this object. The first SetChild
 * call creates the nodes; each later one continues with the next node and wraps round after the
 * last.
 */
#include "game/frame/activation/ParentTransformSplitter.h"

#include <algorithm>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ParentTransformSplitter);

void ParentTransformSplitter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_numberOfParents", m_numberOfParents);
}

void ParentTransformSplitter::CreateParents() {
    m_initialized = true;
    // At least one node must exist, since SetChild indexes the list and takes a remainder by this
    // number.
    m_numberOfParents = std::max(m_numberOfParents, 1);
    engine::Runtime& runtime = engine::Runtime::Current();
    for (int32_t i = 0; i < m_numberOfParents; ++i)
        m_parents.emplace_back(
            runtime.CreateGameObject("Parent (" + std::to_string(i) + ")", nullptr, &GetGameObject()));
}

void ParentTransformSplitter::SetChild(engine::Transform* t) {
    if (!m_initialized) CreateParents();
    if (!t) return;
    // A node destroyed meanwhile leaves its share with this object itself.
    engine::GameObject* parent = m_parents[static_cast<size_t>(m_currentParent)].Get();
    t->SetParent(parent ? &parent->GetTransform() : &GetTransform());
    // With 3 nodes the children go to 0, 1, 2, 0 and so on; a null child returns earlier and uses
    // up no turn.
    m_currentParent = (m_currentParent + 1) % m_numberOfParents;
}
