// A texture the game renders into, made in code (portraits, photos, previews): its size, depth
// buffer, colour format, mip, filter and wrap settings, and storage on the device that is created
// and released explicitly. Headless there is no device: the storage is its colour buffer, a
// texture of the same size that materials sample; that texture object stays valid for the life of
// the render texture, also while its storage is released.
//
// Anti-aliasing draws with several samples per pixel and resolves them into the colour buffer
// after each camera; a device that takes fewer samples draws with as many as it takes. A read-back
// request has the renderer copy the next picture drawn into it to memory, for pictures the game
// keeps (photos written to files).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture;

enum class RenderTextureFormat { ARGB32, Depth, RGB565 };
enum class FilterMode { Point, Bilinear, Trilinear };

class RenderTexture final : public Object {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depthBits,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    int32_t GetDepth() const { return m_depthBits; }
    RenderTextureFormat GetFormat() const { return m_format; }

    // Settings take effect at the next Create().
    bool GetUseMipMap() const { return m_useMipMap; }
    void SetUseMipMap(bool use) { m_useMipMap = use; }
    bool GetAutoGenerateMips() const { return m_autoGenerateMips; }
    void SetAutoGenerateMips(bool generate) { m_autoGenerateMips = generate; }
    FilterMode GetFilterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode) { m_filterMode = mode; }
    TextureWrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_wrapMode = mode; }
    // A texture that only feeds the screen's own frame (a post-process pass) need not be drawn in
    // a frame whose screen is not drawn; pictures kept for later (portraits) must be.
    bool IsScreenPass() const { return m_screenPass; }
    void SetScreenPass(bool screenPass) { m_screenPass = screenPass; }
    // Samples per pixel: 1 (none), 2, 4 or 8; other values take the nearest of these below.
    int32_t GetAntiAliasing() const { return m_antiAliasing; }
    void SetAntiAliasing(int32_t samples);

    // Asks for the pixels of the next picture drawn into the texture; a request drops the pixels
    // read before. The renderer answers through SetReadPixels.
    void RequestReadPixels();
    bool IsReadPixelsRequested() const { return m_readRequested; }
    // RGBA with its alpha, the top row first, width * height * 4 bytes; nullptr until read.
    const std::vector<uint8_t>* GetReadPixels() const { return m_hasReadPixels ? &m_readPixels : nullptr; }
    void SetReadPixels(std::vector<uint8_t> rgba);

    // Makes the storage on the device; true once it exists (also when it already did).
    bool Create();
    // Frees the storage; the render texture can be created again.
    void Release();
    bool IsCreated() const { return m_created; }

    // The colour buffer as a texture, for material properties.
    Texture* GetColorTexture() const { return m_colorTexture.get(); }

private:
    int32_t m_width;
    int32_t m_height;
    int32_t m_depthBits;
    RenderTextureFormat m_format;
    bool m_useMipMap = false;
    bool m_autoGenerateMips = true;
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    int32_t m_antiAliasing = 1;
    bool m_screenPass = false;
    bool m_created = false;
    bool m_readRequested = false;
    bool m_hasReadPixels = false;
    std::vector<uint8_t> m_readPixels;
    std::unique_ptr<Texture> m_colorTexture;
};

}  // namespace engine
