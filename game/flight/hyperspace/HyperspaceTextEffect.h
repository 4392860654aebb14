// The streaking text drawn over the view in hyperspace: hidden until given an opacity, and hidden
// again at 0. The arrival fades it out.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

class HyperspaceTextEffect : public OstervaineCommon::Singleton<HyperspaceTextEffect> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // Shown exactly while alpha is not 0, tinted white at clamp01(alpha).
    void SetAlpha(float alpha);

    engine::Handle<engine::GameObject> m_displayObject;
    engine::Handle<engine::Renderer> m_renderer;
};
