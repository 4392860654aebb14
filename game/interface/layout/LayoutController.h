// Base of the layouts that place a node's children from scratch, in sibling order, measured by
// what they draw. Screens and lists call RepositionChildren after adding, removing, showing or
// hiding children.
#pragma once

#include "engine/core/Component.h"

class LayoutController : public engine::Component {
public:
    virtual void RepositionChildren() = 0;
};
