// The layers a view draws, as a data asset, so every camera of one kind of view shares one
// authored choice (the ship's interior views, the views from outside).
#pragma once

#include <cstdint>

#include "engine/content/Asset.h"
#include "engine/physics/LayerMask.h"

class LayerSettings final : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    int32_t GetLayerMask() const { return m_layerMask; }

    int32_t m_layerMask = engine::LayerMask::kEverything;
};
