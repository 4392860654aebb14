// Keeps its object (with the whole hierarchy it roots) alive across every later scene load.
#pragma once

#include "engine/core/Component.h"

class DoNotDestroyOnLoad : public engine::Component {
public:
    void Awake() override;
};
