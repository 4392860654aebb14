/*
 * Creates the shared render textures at start-up and looks them up by identifier afterwards.
 * StartLoad builds each texture and hands it to the texture pool under its record's owner;
 * GetRenderTexture goes from identifier to record to pool entry. All the work is done in
 * StartLoad, so the step is complete as soon as it returns.
 */
#include "game/frame/content/CommonRenderTextures.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/content/TexturePool.h"

VX_REGISTER_COMPONENT(CommonRenderTextures);

using OstervaineCommon::TexturePool;

// The texture owner is left out, as it is the link to the pool entry and not scene data.
void CommonRenderTextures::CachedTexture::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_id", m_id);
    engine::Field(v, "m_width", m_width);
    engine::Field(v, "m_height", m_height);
}

void CommonRenderTextures::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderTextures", m_renderTextures);
}

void CommonRenderTextures::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

void CommonRenderTextures::StartLoad() {
    // A second call would otherwise create the textures again and add another use to the pool.
    if (m_complete) return;
    TexturePool* pool = TexturePool::Instance();
    if (!pool) DebugLogWrapper::LogError("[TexturePool] No texture pool to keep the constant render textures in", this);
    for (const CachedTexture& record : m_renderTextures) {
        // Without a pool no texture is made, but the step still completes, so start-up goes on and
        // lookups give nullptr.
        if (!pool) break;
        auto texture = std::make_unique<engine::RenderTexture>(record.m_width, record.m_height, 24,
                                                               engine::RenderTextureFormat::ARGB32);
        texture->SetUseMipMap(false);
        texture->SetAutoGenerateMips(false);
        texture->SetFilterMode(engine::FilterMode::Bilinear);
        texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        if (!texture->Create())
            DebugLogWrapper::LogError("Constant render texture " + record.m_id + " has no size", this);
        // One user that never lets go: the texture is never dropped.
        pool->AssociateRenderTexture(record.m_textureOwner, std::move(texture))->Use();
        // The map points into m_renderTextures, so the table must not be changed once this has
        // run. Of two records with the same identifier the later one is found.
        m_lookupTable[record.m_id] = &record;
    }
    m_complete = true;
}

engine::RenderTexture* CommonRenderTextures::GetRenderTexture(const std::string& id) const {
    auto it = m_lookupTable.find(id);
    if (it == m_lookupTable.end()) return nullptr;
    TexturePool* pool = TexturePool::Instance();
    TexturePool::ActiveTexturePtr entry = pool ? pool->GetAssociatedTexture(it->second->m_textureOwner) : nullptr;
    return entry ? entry->GetRenderTexture() : nullptr;
}
