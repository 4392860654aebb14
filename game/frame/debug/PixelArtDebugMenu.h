// The livery pixel-art debug menu: opens the pixel-art screen. The livery items it offers and the
// editor it prepares belong to the campaign subsystem, which the frame cannot see.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PixelArtDebugMenu : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void ShowEditor();

private:
    engine::Handle<engine::GameObject> m_pixelArtScreen;
};
