// One copy of a renderer's material, given to it and to the others listed, so that a change to
// the copy shows on all of them and on nothing else.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// nullptr (nothing changed) when the first renderer has no material.
std::unique_ptr<engine::Material> ShareMaterialCopy(engine::Renderer* first,
                                                    const std::vector<engine::Handle<engine::Renderer>>& others);
