// Scene wiring of an options screen: the options take effect as they change, and the system data
// is written once, when the screen closes (its object is switched off), and only when an option
// changed.
#pragma once

#include "engine/core/Component.h"

class SystemDataSaveOnClose : public engine::Component {
public:
    void OnDisable() override;
};
