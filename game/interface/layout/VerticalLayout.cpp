/*
 * Children are stacked downwards from local y 0, each placed from the position and collider height
 * of the one before it. AddChild parents, places and then records a child, while
 * RepositionChildren forgets the records and places the transform's current children again in
 * their order. Both go through PositionChild, which relies on m_lastChild still naming the
 * previous entry and adds to the running height.
 */
#include "game/interface/layout/VerticalLayout.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/interface/buttons/TwoStateButton.h"

VX_REGISTER_COMPONENT(VerticalLayout);

void VerticalLayout::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_padding", m_padding);
    engine::Field(v, "m_childScaleFactor", m_childScaleFactor);
}

engine::BoxCollider* VerticalLayout::ColliderOf(engine::GameObject& child) {
    if (auto* own = child.GetComponent<engine::BoxCollider>()) return own;
    return child.GetComponentInChildren<engine::BoxCollider>(true);
}

engine::BoxCollider* VerticalLayout::SetSize(engine::GameObject& child) {
    engine::BoxCollider* collider = ColliderOf(child);
    if (!collider) return nullptr;
    TwoStateButton* button = child.GetComponent<TwoStateButton>();
    if (!button) button = child.GetComponentInChildren<TwoStateButton>(true);
    if (button) {
        // Scaling starts from the original size, not the current one, so placing a button
        // repeatedly does not compound the factor. An original size of zero leaves the button as
        // it is.
        const engine::Vector2 original = button->originalSize();
        if (!(original == engine::Vector2()))
            button->UpdateSize({original.x * m_childScaleFactor.x, original.y * m_childScaleFactor.y});
    }
    return collider;
}

void VerticalLayout::PositionChild(engine::GameObject& child) {
    const engine::BoxCollider* collider = SetSize(child);
    if (collider) m_height += collider->GetSize().y;
    engine::GameObject* previous = m_lastChild.Get();
    if (!previous) {
        child.GetTransform().SetLocalPosition({0, 0, 0});
    } else {
        const engine::BoxCollider* previousCollider = ColliderOf(*previous);
        const float previousHeight = previousCollider ? previousCollider->GetSize().y : 0.0f;
        // With padding 10 and collider heights 40 and 30, the first three children land at 0, -50
        // and -90. A previous child without a collider counts as height 0, so only the padding
        // separates the two.
        child.GetTransform().SetLocalPosition(
            {0, previous->GetTransform().GetLocalPosition().y - previousHeight - m_padding, 0});
    }
    // Padding is added after the last child as well: heights 40 and 30 with padding 10 total 90,
    // not 80.
    m_height += m_padding;
}

void VerticalLayout::AdoptChild(engine::GameObject& child) {
    child.GetTransform().SetParent(&GetTransform(), false);
    child.GetTransform().SetLocalScale({1, 1, 1});
}

void VerticalLayout::AddChild(engine::GameObject& child) {
    m_children.emplace_back(&child);
    AdoptChild(child);
    PositionChild(child);
    // Set after PositionChild, otherwise the child would be placed below itself.
    m_lastChild = &child;
}

// Without destroy the objects stay parented here, so a later RepositionChildren takes them in
// again.
void VerticalLayout::ClearList(bool destroy) {
    m_lastChild.Reset();
    m_height = 0.0f;
    if (destroy)
        for (const auto& child : m_children)
            if (engine::GameObject* o = child.Get()) engine::Runtime::Current().Destroy(o);
    m_children.clear();
}

// Entries come from the transform, so children parented without AddChild are included. Their scale
// is not reset as AddChild does.
void VerticalLayout::RepositionChildren() {
    m_children.clear();
    m_height = 0.0f;
    m_lastChild.Reset();
    engine::Transform& node = GetTransform();
    for (size_t c = 0; c < node.GetChildCount(); ++c) {
        engine::GameObject& child = node.GetChild(c)->GetGameObject();
        PositionChild(child);
        m_children.emplace_back(&child);
        m_lastChild = &child;
    }
}
