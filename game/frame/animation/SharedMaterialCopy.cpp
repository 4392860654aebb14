/*
 * The caller owns the returned copy and must keep it alive while the renderers use it, since they
 * are handed only a raw pointer; empty handles among the others are skipped.
 */
#include "game/frame/animation/SharedMaterialCopy.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

std::unique_ptr<engine::Material> ShareMaterialCopy(engine::Renderer* first,
                                                    const std::vector<engine::Handle<engine::Renderer>>& others) {
    const engine::Material* source = first ? first->GetSharedMaterial() : nullptr;
    if (!source) return nullptr;
    std::unique_ptr<engine::Material> copy = source->CreateInstance();
    first->SetSharedMaterial(copy.get());
    for (const auto& handle : others)
        if (engine::Renderer* renderer = handle.Get()) renderer->SetSharedMaterial(copy.get());
    return copy;
}
