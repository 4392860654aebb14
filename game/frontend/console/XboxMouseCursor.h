// A console's pointer, carried by scenes shared with console builds; it has no behaviour here.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class XboxMouseCursor : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Handle<engine::GameObject> m_mouseCursor;
    engine::Handle<engine::Transform> m_positioning;
};
