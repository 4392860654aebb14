// The logo renderer with its standard and Chinese textures, kept in the scenes that hold it. The
// switch between them is not made at run time.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

class SwitchToChineseLogo : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override {}

private:
    engine::Handle<engine::Renderer> m_logoRenderer;
    engine::Texture* m_logoTextureStandard = nullptr;
    engine::Texture* m_logoTextureChinese = nullptr;
    std::string m_lastLanguageToken;
};
