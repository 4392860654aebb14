// Per-renderer overrides of material properties: a renderer given a block draws its materials
// with the block's values in place of theirs, without copying a material. Renderers keep a copy
// of the block they are given, so a changed block takes effect when it is set again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/PropertyValues.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetColor(int32_t id, const Color& color) { m_colors[id] = color; }
    void SetColor(const std::string& name, const Color& color);
    void SetVector(int32_t id, const Vector4& value) { m_vectors[id] = value; }
    void SetVector(const std::string& name, const Vector4& value);
    void SetFloat(int32_t id, float value) { m_floats[id] = value; }
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    // Not owned: a destroyed texture reads as null.
    void SetTexture(int32_t id, Texture* texture);
    void SetTexture(const std::string& name, Texture* texture);

    // Each answers false (leaving `out` alone) when the block does not hold the property.
    bool TryGetColor(int32_t id, Color& out) const;
    bool TryGetVector(int32_t id, Vector4& out) const;
    bool TryGetFloat(int32_t id, float& out) const;
    bool TryGetTexture(int32_t id, Texture*& out) const;
    // White, zero and null when not held.
    Color GetColor(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    Texture* GetTexture(const std::string& name) const;

    // Takes every property `other` holds, keeping the rest of this block's.
    void MergeFrom(const MaterialPropertyBlock& other);

    bool IsEmpty() const { return m_colors.empty() && m_vectors.empty() && m_floats.empty() && m_textures.empty(); }
    void Clear();

private:
    // Room in place for what a renderer's block holds: the room lighting's three colours, the
    // flash and a tint, a float or two.
    PropertyValues<Color, 6> m_colors;
    PropertyValues<Vector4, 2> m_vectors;
    PropertyValues<float, 2> m_floats;
    PropertyValues<Handle<Texture>, 2> m_textures;
};

}  // namespace engine
