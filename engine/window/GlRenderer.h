// Draws the render model with OpenGL 3.3 into the current context's framebuffer (the window's,
// sized as engine::Screen): the frame is cleared to the background colour, then every enabled
// camera paints its DrawList into its viewport, cameras in drawing order. Three shaders serve the
// three kinds of DrawMaterial: vertex colours, a main texture, and the six-atlas font shader that
// picks the atlas by the glyph's second texture coordinate. Colours multiply: vertex colour times
// the material's "_Color" and "_Tint". A texture whose pixels no asset holds draws white (a
// missing font atlas draws nothing). GL headers stay in the .cpp; create, use and destroy it
// while its context is current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Runtime;
class TexturePixelSource;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False, with the reason, when the shaders cannot be built on this context.
    bool Initialise(std::string* error = nullptr);
    TexturePixelSource& GetTextureSource();
    void SetBackgroundColor(const Color& color);

    // One frame of the runtime's cameras.
    void Render(const Runtime& runtime);
    // Meshes drawn by the last Render.
    int GetDrawCount() const;
    // The frame drawn so far (read it before the window presents it): RGBA, opaque, top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
