// Draws the render model with OpenGL 3.3. First every enabled camera with a target texture paints
// into that render texture (a framebuffer with a depth buffer when the texture asks for depth bits;
// multisampled and resolved after each camera when it asks for anti-aliasing; its pixels read back
// after the camera when it asks for them); then the window's framebuffer (sized as engine::Screen)
// is cleared to the background colour and the screen's cameras paint their DrawLists into their
// viewports, cameras in drawing order, each clearing as its clear flags say (by default only the
// depth, so the interface draws over the 3D view).
//
// A camera's CameraEffect components are told before and after it draws; those that process the
// image get its picture (drawn into a picture of their own first) in turn and draw it through a
// material into the next, the last into the camera's own target.
//
// Programs: a material's shader names one; any other draws with the surface program. The surface
// shader draws vertex colours, a main texture or the six character
// textures; on lit meshes it adds the scene's lights, the shadow/highlight ramp, rim, emission and
// flash; it bends skinned meshes on the GPU with up to 63 bones (fewer on a context with few vertex
// uniforms; bigger rigs are skinned on the CPU). The six-atlas font shader picks the atlas by the
// glyph's second texture coordinate. The outline shader draws outline meshes (see DrawMaterial) in
// one colour, grown around their mesh, between the opaque and the blended pass, and "Flat"
// materials in their tint, unlit. The image-effect programs: "ImageCopy" (also for an unknown
// name), "Tint" (times "_Color"), "OutlineEdge" (rings of two "_UVStepWidth" steps around what
// was drawn, clear elsewhere), "OverlayComposite" ("_OverlayTex" laid over by its alpha) and
// "CombineTextures" ("_TextureB" over "_TextureA"). Colours multiply:
// vertex colour times the material's "_Color" and "_Tint". A texture whose pixels nothing holds
// draws white (a missing font atlas draws nothing); a render texture's colour texture shows what
// its cameras drew. GL headers stay in the .cpp; create, use and destroy it while its context is
// current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RenderTexture;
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
    // One frame of only the cameras that draw into textures (portraits, liveries): a frame whose
    // screen is not looked at still makes the pictures the game asked for.
    void RenderTextures(const Runtime& runtime);
    // Meshes drawn by the last Render.
    int GetDrawCount() const;
    // The frame drawn so far (read it before the window presents it): RGBA, opaque, top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const;
    // What cameras drew into a render texture (RGBA with its alpha, top row first); false when
    // nothing was drawn into it yet.
    bool ReadPixels(const RenderTexture& texture, std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const;

private:
    void Draw(const Runtime& runtime, bool screen);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
