// A list-keeping layout: each child is placed as it is added, below the previous one by the height
// of its box collider plus the padding, and the layout knows its total height (which a scroll area
// reads as the content height). Two-state buttons are resized from their remembered size as they
// are placed. It can rebuild itself from its current children.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

class VerticalLayout : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Forgets every entry (destroying their objects when asked) and the height.
    virtual void ClearList(bool destroy);
    virtual void PositionChild(engine::GameObject& child);
    virtual void AddChild(engine::GameObject& child);
    void RepositionChildren();
    // Resizes a two-state button on or under the child from its remembered size; answers the
    // child's box collider (on it, else the first under it), or nullptr.
    engine::BoxCollider* SetSize(engine::GameObject& child);

    float Height() const { return m_height; }
    void SetPadding(float padding) { m_padding = padding; }
    size_t GetChildCount() const { return m_children.size(); }

protected:
    static engine::BoxCollider* ColliderOf(engine::GameObject& child);
    void AdoptChild(engine::GameObject& child);

    float m_padding = 0.0f;
    engine::Vector2 m_childScaleFactor{1, 1};
    std::vector<engine::Handle<engine::GameObject>> m_children;
    engine::Handle<engine::GameObject> m_lastChild;
    float m_height = 0.0f;
};
