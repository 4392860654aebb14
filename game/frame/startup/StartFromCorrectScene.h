// Sends a scene that was opened first (without the system objects) back to the start-up scene.
#pragma once

#include <string>

#include "engine/core/Component.h"

class StartFromCorrectScene : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

private:
    std::string m_sceneToLoad = "InitialLoad";
};
