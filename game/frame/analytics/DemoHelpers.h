// Records the application's identifier, product name and version when its object is created,
// for the usage analytics to put on every event.
#pragma once

#include <string>

#include "engine/core/Component.h"

class DemoHelpers : public engine::Component {
public:
    inline static std::string ProductID;
    inline static std::string ProductName;
    inline static std::string ProductVersion;

    void Awake() override;
};
