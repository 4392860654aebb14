// World-space boxes around what renderers draw: a renderer's box is its object's mesh (from the
// MeshFilter) carried into world space, a skinned renderer's its bounds about its root bone; a
// renderer without a mesh draws nothing and measures as an empty box at its object's position.
// Layouts measure their children with it.
#pragma once

#include "engine/math/Bounds.h"

namespace engine {

class GameObject;
class Renderer;

class RendererBounds {
public:
    // The renderer's world box; false (with an empty box at its position) when it has no mesh.
    static bool TryGetWorldBounds(const Renderer& renderer, Bounds& out);
    // The object's own enabled renderer's box, or an empty box at its position when it has none,
    // grown to enclose the box of every enabled renderer of an active object below it whose
    // size is not zero.
    static Bounds GetRendererBoundsOfObjectAndAllChildren(const GameObject& object);
};

}  // namespace engine
