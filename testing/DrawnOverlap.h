// Layout checks for tests: what an object and the objects below it draw, as a box on the screen's
// plane, and whether two such boxes lie over each other.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/render/RendererBounds.h"

namespace testing_support {

inline engine::Bounds Drawn(const engine::GameObject& object) {
    return engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(object);
}

// A box that draws nothing (a spacing line, a hidden text) lies over nothing.
inline bool OverlapOnScreen(const engine::Bounds& a, const engine::Bounds& b) {
    if (a.extents.x <= 0 || a.extents.y <= 0 || b.extents.x <= 0 || b.extents.y <= 0) return false;
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

inline std::string Describe(const engine::Bounds& b) {
    return "x " + std::to_string(b.Min().x) + ".." + std::to_string(b.Max().x) + ", y " + std::to_string(b.Min().y) +
           ".." + std::to_string(b.Max().y);
}

// Of a list's objects (a roll's lines, say), the first two that lie over each other, described;
// empty when none do.
inline std::string FirstOverlap(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = i + 1; j < objects.size(); ++j) {
            const engine::GameObject* a = objects[i].Get();
            const engine::GameObject* b = objects[j].Get();
            if (a && b && OverlapOnScreen(Drawn(*a), Drawn(*b)))
                return "line " + std::to_string(i) + " (" + Describe(Drawn(*a)) + ") lies over line " +
                       std::to_string(j) + " (" + Describe(Drawn(*b)) + ")";
        }
    return {};
}

}  // namespace testing_support
