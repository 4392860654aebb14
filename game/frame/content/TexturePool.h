// The one owner of the textures the game renders itself (portraits, photos, previews, the constant
// render textures): each is associated with an owner object, found by it again instead of being
// rendered anew, and counted by its users. A texture nobody uses is released at once when its
// last user let go of it for good, otherwise only when more than 15 textures are held. Never
// destroyed: its textures outlive scene changes, and the scene loader cleans it up at each.
//
// Owners are known by their TextureOwner identity only and never touched: an owner that goes away
// lets go of its texture for good (StopUsePermanent), or its entry lingers until cleaned up; no
// later owner can ever find it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/frame/startup/SceneChangeServices.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

namespace OstervaineCommon {

// An owner's identity in the texture pool: a number drawn once and never drawn again, so a new
// owner that happens to get a freed owner's address never finds the old texture. A copy is a new
// owner; a move hands the identity over and leaves the source a fresh one.
class TextureOwner {
public:
    TextureOwner();
    TextureOwner(const TextureOwner&);
    TextureOwner(TextureOwner&& other) noexcept;
    TextureOwner& operator=(const TextureOwner&) { return *this; }
    TextureOwner& operator=(TextureOwner&& other) noexcept;
    uint64_t GetId() const { return m_id; }

private:
    uint64_t m_id;
};

class TexturePool : public Singleton<TexturePool>, public ITexturePoolClearing {
public:
    static constexpr size_t c_maxIdleTextures = 15;

    // One pooled texture and what the pool knows of it. It owns its texture; once the pool drops
    // the entry the texture is released and the entry answers none.
    class ActiveTexture {
    public:
        ActiveTexture(uint64_t referenceObject, std::unique_ptr<engine::RenderTexture> texture);
        ActiveTexture(uint64_t referenceObject, std::unique_ptr<engine::Texture> texture);
        ~ActiveTexture();

        void Use();
        // A user fewer; never below 0 (a stop without a use is logged).
        void StopUse();
        // A user fewer; the last one marks the entry permanently finished.
        void StopUsePermanent();
        bool IsPermanentlyFinished() const { return m_permanentlyFinished && m_users <= 0; }
        void SetWaitingInQueue() {
            m_ready = false;
            m_waiting = true;
        }
        void SetQueueFinished() {
            m_ready = true;
            m_waiting = false;
        }

        // The texture to sample (a render texture's colour buffer).
        engine::Texture* GetTexture() const;
        // The texture as a render texture; asking an entry that holds another texture is an error.
        engine::RenderTexture* GetRenderTexture() const;
        uint64_t GetReference() const { return m_referenceObject; }
        int GetUsers() const { return m_users; }
        bool IsReady() const { return m_ready; }
        bool IsQueuedForUpdate() const { return m_waiting; }
        bool IsIdle() const { return m_users <= 0 && !m_waiting; }

    private:
        friend class TexturePool;
        void ReleaseTexture();

        int m_users = 0;
        std::unique_ptr<engine::RenderTexture> m_renderTexture;
        std::unique_ptr<engine::Texture> m_texture;
        uint64_t m_referenceObject;
        bool m_ready = false;
        bool m_waiting = false;
        bool m_permanentlyFinished = false;
    };
    using ActiveTexturePtr = std::shared_ptr<ActiveTexture>;

    TexturePool();
    ~TexturePool() override;

    void Awake() override;

    // Cleans up first, then makes the owner's entry. An owner that already has one keeps it (the
    // texture offered is released), so that no entry is ever left behind unreachable.
    ActiveTexturePtr AssociateRenderTexture(const TextureOwner& relatedObject,
                                            std::unique_ptr<engine::RenderTexture> texture);
    ActiveTexturePtr AssociateRenderTexture(const TextureOwner& relatedObject,
                                            std::unique_ptr<engine::Texture> texture);
    ActiveTexturePtr GetAssociatedTexture(const TextureOwner& relatedObject) const;
    engine::Texture* FindAssociatedTextureNotForRender(const TextureOwner& relatedObject) const;
    // One more user of the owner's texture, which it answers (nullptr without an entry).
    engine::Texture* UseAssociatedTexture(const TextureOwner& relatedObject);
    void StopUsingAssociatedTexture(const TextureOwner& relatedObject);

    // Drops every entry that is permanently finished and unused.
    void ClearPermanentTextures();
    // Drops the permanently finished entries, then the oldest idle ones above 15 entries.
    void ClearTextures() override;

    size_t GetTextureCount() const { return m_activeRenderTextures.size(); }
    const std::vector<ActiveTexturePtr>& GetTextures() const { return m_activeRenderTextures; }

private:
    ActiveTexturePtr Associate(ActiveTexturePtr entry);
    void RemoveTexture(const ActiveTexturePtr& at);

    std::vector<ActiveTexturePtr> m_activeRenderTextures;
    std::unordered_map<uint64_t, ActiveTexturePtr> m_associatedRenderTextures;
};

}  // namespace OstervaineCommon
