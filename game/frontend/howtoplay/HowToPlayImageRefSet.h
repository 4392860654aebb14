// One how-to-play picture drawn for each input kind: the page shows the one of the controller the
// player uses, else the mouse and keyboard one.
#pragma once

#include "engine/content/Asset.h"

namespace engine {
class Texture;
}

class HowToPlayImageRefSet : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Texture* GetTexture() const;

    engine::Texture* m_defaultOrMouseKeyboardTexture = nullptr;
    engine::Texture* m_ps4ControllerTexture = nullptr;
    engine::Texture* m_ps4JapanOverrideControllerTexture = nullptr;
    engine::Texture* m_steamControllerTexture = nullptr;
    engine::Texture* m_switchControllerTexture = nullptr;
    engine::Texture* m_xboxControllerTexture = nullptr;
};
