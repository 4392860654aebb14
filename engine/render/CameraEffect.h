// A component on a camera's object that takes part in its drawing: told just before and just
// after the camera draws, and, when it processes the image, given the camera's picture to draw
// through a material into what comes next (the next effect, then the camera's target). Effects
// run in the object's component order. An effect that draws nothing passes the picture on as it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2Int.h"

namespace engine {

class Camera;
class Material;

// One step of the image-effect pass, given to an effect by the renderer.
class ImageEffectPass {
public:
    virtual ~ImageEffectPass() = default;
    // The picture's size in pixels.
    virtual Vector2Int GetSize() const = 0;
    // Draws the picture through the material's program (its shader's program name; a plain copy
    // for nullptr or a program the renderer lacks) over the whole destination.
    virtual void Blit(const Material* material) = 0;
};

class CameraEffect : public Component {
public:
    virtual void OnPreRender(Camera& camera) {}
    virtual void OnPostRender(Camera& camera) {}
    virtual bool ProcessesImage() const { return false; }
    virtual void OnRenderImage(Camera& camera, ImageEffectPass& pass) {}
};

}  // namespace engine
