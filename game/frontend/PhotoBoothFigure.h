// A photo booth's crew figure as content describes it. Scene files cannot name meshes, so when it
// wakes this gives the figure's character graphics their default body meshes and its fixed
// renderers (the bodies as they start, the space suit) their meshes, by name from the graphics'
// part models, and puts the whole figure on the booth's layer, which only the booth's camera sees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SkinnedMeshRenderer;
}
class CharacterGraphics;

class PhotoBoothFigure final : public engine::Component {
public:
    struct RendererMesh {
        engine::Handle<engine::SkinnedMeshRenderer> m_renderer;
        std::string m_mesh;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    engine::Handle<CharacterGraphics> m_graphics;
    std::string m_defaultMeshMale;
    std::string m_defaultMeshFemale;
    std::vector<RendererMesh> m_rendererMeshes;
    int32_t m_layer = 0;
};
