// "Constant Render Textures": the start-up step that makes the game's shared render textures
// once, from the scene's table, and keeps them in the texture pool for the whole run, each
// found by its identifier.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/content/TexturePool.h"

namespace engine {
class RenderTexture;
}

class CommonRenderTextures : public OstervaineCommon::Singleton<CommonRenderTextures>, public LoadableSystem {
public:
    // One shared render texture: identifier and size in pixels. The record owns its pool entry.
    struct CachedTexture {
        std::string m_id;
        int32_t m_width = 0;
        int32_t m_height = 0;
        OstervaineCommon::TextureOwner m_textureOwner;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsLoadComplete() override { return m_complete; }
    void StartLoad() override;
    void ContinueLoad() override {}
    std::string GetName() override { return "Constant Render Textures"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    // The render texture of that identifier, or nullptr.
    engine::RenderTexture* GetRenderTexture(const std::string& id) const;

    void SetTable(std::vector<CachedTexture> textures) { m_renderTextures = std::move(textures); }

private:
    std::vector<CachedTexture> m_renderTextures;
    std::map<std::string, const CachedTexture*> m_lookupTable;
    bool m_complete = false;
};
