// One full-screen interface page; the screen manager knows it by its object's name.
#pragma once

#include "engine/core/Component.h"

class UIScreen : public engine::Component {
public:
    // Every collider on the screen's object and below it, in objects that are active.
    void EnableColliders(bool enable);
};
