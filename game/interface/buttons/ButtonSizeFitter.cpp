/*
 * Resizes the parts of a button in four independent steps. Each looks up its part, compares it
 * with the wanted size and only then writes and reports it, so repeating a call with the same size
 * reports nothing new.
 */
#include "game/interface/buttons/ButtonSizeFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprites/SlicedSprite.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace {
// Sizes that differ by less than this are the same: float noise must not refresh a mesh.
constexpr float kSameSizeSqr = 1e-10f;
}  // namespace

void ButtonSizeFitter::FitCollider(engine::GameObject& object, engine::Vector2 size, Changed& changed) {
    auto* collider = object.GetComponent<engine::BoxCollider>();
    if (!collider) return;
    const engine::Vector3 current = collider->GetSize();
    // A depth of 0 counts as not fitting even when width and height match, so a flat collider
    // still gets its depth of 1.
    if (current.x == size.x && current.y == size.y && current.z != 0.0f) return;
    collider->SetSize({size.x, size.y, std::max(current.z, 1.0f)});
    changed.push_back(collider);
}

void ButtonSizeFitter::FitFace(engine::Component* face, engine::Vector2 size, Changed& changed) {
    auto* sliced = dynamic_cast<engine::SlicedSprite*>(face);
    if (!sliced || sliced->GetDimensions() == size) return;
    sliced->SetDimensions(size);
    changed.push_back(sliced);
}

void ButtonSizeFitter::FitHoverFrame(engine::GameObject* hover, engine::Vector2 size, engine::Vector2 padding,
                                     Changed& changed) {
    auto* frame = hover ? hover->GetComponent<engine::SlicedSprite>() : nullptr;
    if (!frame) return;
    const engine::Vector2 wanted = size - padding;
    // The limit is a squared length: sizes closer than 0.00001 units count as equal.
    if ((frame->GetDimensions() - wanted).SqrMagnitude() < kSameSizeSqr) return;
    frame->SetDimensions(wanted);
    changed.push_back(frame);
}

void ButtonSizeFitter::FitTextWrap(engine::Component* text, float width, float padding, Changed& changed) {
    auto* mesh = dynamic_cast<MultiFontTextMesh*>(text);
    if (!mesh) return;
    // Cut to a whole number before comparing: width 120.7 less padding 10 wraps at 110, and so
    // does width 120.9, so that change leaves the mesh alone.
    const int wrap = static_cast<int>(width - padding);
    if (mesh->GetData().wordWrapWidth == wrap) return;
    mesh->SetWordWrapWidth(wrap);
    changed.push_back(mesh);
}
