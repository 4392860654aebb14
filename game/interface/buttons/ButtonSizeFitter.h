// The parts a sized button (StandardButton, TwoStateButton, SliderBar) fits to its size: the box
// collider, the sliced face, the hover frame (smaller by its padding) and the text's wrap width.
// Each step adds the component it changed to `changed`, so the caller refreshes only those; a
// part that is missing or already fits is left alone.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class ButtonSizeFitter {
public:
    using Changed = std::vector<engine::Component*>;

    // The object's box collider at the size, its depth kept (at least 1).
    static void FitCollider(engine::GameObject& object, engine::Vector2 size, Changed& changed);
    // A sliced sprite face at the size (any other face is left alone).
    static void FitFace(engine::Component* face, engine::Vector2 size, Changed& changed);
    // The hover hierarchy's sliced frame at the size less the padding.
    static void FitHoverFrame(engine::GameObject* hover, engine::Vector2 size, engine::Vector2 padding,
                              Changed& changed);
    // A multi-font text mesh wrapping at the width less the padding.
    static void FitTextWrap(engine::Component* text, float width, float padding, Changed& changed);
};
