// Scene wiring for a page driven by gamepad as well as touch: the event generators switch
// themselves off when created, so this switches the listed ones on when the scene starts and,
// when asked, makes the controller stack current (touches reach the selectables on their own
// road whichever stack is current).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnableInputEventGenerators : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    std::vector<engine::Handle<engine::Component>> m_generators;
    bool m_useControllerStack = false;
};
