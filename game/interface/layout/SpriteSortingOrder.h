// Holds the renderers of a group whose sorting order the scene sets; it does nothing at run time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
}

class SpriteSortingOrder : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override {}

    const std::vector<engine::Handle<engine::Renderer>>& GetRenderers() const { return m_renderers; }

private:
    std::vector<engine::Handle<engine::Renderer>> m_renderers;
};
