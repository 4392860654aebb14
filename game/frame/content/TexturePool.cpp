/*
 * Keeps textures alive per owner in two containers that hold the same entries: a list in order of
 * association, which gives their age, and a map from owner id for lookup. Associating a texture
 * first cleans up, then adds to both; RemoveTexture takes an entry out of both again. Users are
 * counted on the entry, and the count decides what a clean-up may drop. Callers may hold an entry
 * longer than the pool does, but its texture is gone once the pool drops it.
 */
#include "game/frame/content/TexturePool.h"

#include <algorithm>
#include <atomic>

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT_NAMED(OstervaineCommon::TexturePool, "TexturePool");

namespace OstervaineCommon {

namespace {
const std::string c_prefix = "[TexturePool] ";

// Ids start at 1 and only count up. Relaxed ordering is enough because only the uniqueness of the
// number matters, not its order relative to other memory.
uint64_t NextOwnerId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

TextureOwner::TextureOwner() : m_id(NextOwnerId()) {}
TextureOwner::TextureOwner(const TextureOwner&) : m_id(NextOwnerId()) {}
TextureOwner::TextureOwner(TextureOwner&& other) noexcept : m_id(other.m_id) { other.m_id = NextOwnerId(); }
// The target's former id is given up, so an entry held under it can no longer be found through an
// owner and stays in the list until a clean-up drops it.
TextureOwner& TextureOwner::operator=(TextureOwner&& other) noexcept {
    // Without this check a self-move would draw a new id and lose the owner's own entry.
    if (this != &other) {
        m_id = other.m_id;
        other.m_id = NextOwnerId();
    }
    return *this;
}

TexturePool::ActiveTexture::ActiveTexture(uint64_t referenceObject, std::unique_ptr<engine::RenderTexture> texture)
    : m_renderTexture(std::move(texture)), m_referenceObject(referenceObject) {}

TexturePool::ActiveTexture::ActiveTexture(uint64_t referenceObject, std::unique_ptr<engine::Texture> texture)
    : m_texture(std::move(texture)), m_referenceObject(referenceObject) {}

TexturePool::ActiveTexture::~ActiveTexture() { ReleaseTexture(); }

// Clears the finished mark too, so an entry taken up again before the next clean-up survives it.
void TexturePool::ActiveTexture::Use() {
    ++m_users;
    m_permanentlyFinished = false;
}

void TexturePool::ActiveTexture::StopUse() {
    // A count below 0 would keep the entry from ever being idle again.
    if (m_users <= 0) {
        DebugLogWrapper::LogWarning(c_prefix + "A texture was let go of more often than it was used");
        return;
    }
    --m_users;
}

// With two users the first call only lowers the count to 1; the second reaches 0 and sets the
// mark. Called with no users, it logs the warning from StopUse and still sets the mark, since the
// count is 0.
void TexturePool::ActiveTexture::StopUsePermanent() {
    StopUse();
    if (m_users == 0) m_permanentlyFinished = true;
}

engine::Texture* TexturePool::ActiveTexture::GetTexture() const {
    return m_renderTexture ? m_renderTexture->GetColorTexture() : m_texture.get();
}

engine::RenderTexture* TexturePool::ActiveTexture::GetRenderTexture() const {
    // An entry whose texture was already released answers nullptr without an error; only a plain
    // texture is reported.
    if (!m_renderTexture && m_texture)
        DebugLogWrapper::LogError(c_prefix + "The texture of this entry is not a render texture");
    return m_renderTexture.get();
}

// Runs when the pool drops the entry and again in the destructor; the second run finds both
// pointers null and does nothing.
void TexturePool::ActiveTexture::ReleaseTexture() {
    if (m_renderTexture) m_renderTexture->Release();
    m_renderTexture.reset();
    m_texture.reset();
}

TexturePool::TexturePool() = default;
TexturePool::~TexturePool() = default;

void TexturePool::Awake() { MarkSingletonNeverDestroyed(this); }

TexturePool::ActiveTexturePtr TexturePool::AssociateRenderTexture(const TextureOwner& relatedObject,
                                                                  std::unique_ptr<engine::RenderTexture> texture) {
    // Must come before the insertion: a new entry has no users yet, so with 15 entries in use a
    // later clean-up would count 16 and drop the newcomer as the only idle one. The pool can
    // therefore hold 16 entries after this call. The clean-up may also drop this owner's own
    // earlier entry, in which case the offered texture is accepted.
    ClearTextures();
    return Associate(std::make_shared<ActiveTexture>(relatedObject.GetId(), std::move(texture)));
}

TexturePool::ActiveTexturePtr TexturePool::AssociateRenderTexture(const TextureOwner& relatedObject,
                                                                  std::unique_ptr<engine::Texture> texture) {
    ClearTextures();
    return Associate(std::make_shared<ActiveTexture>(relatedObject.GetId(), std::move(texture)));
}

TexturePool::ActiveTexturePtr TexturePool::Associate(ActiveTexturePtr entry) {
    auto held = m_associatedRenderTextures.find(entry->GetReference());
    if (held != m_associatedRenderTextures.end()) {
        // A second entry would sit in the list unreachable, and its removal would detach this one.
        DebugLogWrapper::LogWarning(c_prefix + "The owner already has a texture; it keeps that one");
        return held->second;  // the offered texture goes with `entry`
    }
    m_associatedRenderTextures.emplace(entry->GetReference(), entry);
    m_activeRenderTextures.push_back(entry);
    return entry;
}

// Looking an entry up does not count as using it; without a Use it remains open to the idle
// clean-up.
TexturePool::ActiveTexturePtr TexturePool::GetAssociatedTexture(const TextureOwner& relatedObject) const {
    auto it = m_associatedRenderTextures.find(relatedObject.GetId());
    return it == m_associatedRenderTextures.end() ? nullptr : it->second;
}

engine::Texture* TexturePool::FindAssociatedTextureNotForRender(const TextureOwner& relatedObject) const {
    ActiveTexturePtr entry = GetAssociatedTexture(relatedObject);
    return entry ? entry->GetTexture() : nullptr;
}

engine::Texture* TexturePool::UseAssociatedTexture(const TextureOwner& relatedObject) {
    ActiveTexturePtr entry = GetAssociatedTexture(relatedObject);
    if (!entry) return nullptr;
    entry->Use();
    return entry->GetTexture();
}

// An owner without an entry is ignored silently. This never marks the entry finished, so its
// texture stays until the idle limit pushes it out.
void TexturePool::StopUsingAssociatedTexture(const TextureOwner& relatedObject) {
    if (ActiveTexturePtr entry = GetAssociatedTexture(relatedObject)) entry->StopUse();
}

void TexturePool::ClearPermanentTextures() {
    // Collected first, because RemoveTexture erases from the list this loop walks.
    std::vector<ActiveTexturePtr> finished;
    for (const ActiveTexturePtr& entry : m_activeRenderTextures)
        if (entry->IsPermanentlyFinished()) finished.push_back(entry);
    for (const ActiveTexturePtr& entry : finished) RemoveTexture(entry);
}

void TexturePool::ClearTextures() {
    DebugLogWrapper::Log(c_prefix + "Pre clear: " + std::to_string(m_activeRenderTextures.size()));
    // Finished entries go first, so they already count towards getting down to the limit and spare
    // idle ones.
    ClearPermanentTextures();
    const size_t count = m_activeRenderTextures.size();
    if (count > c_maxIdleTextures) {
        const size_t wanted = count - c_maxIdleTextures;
        std::vector<ActiveTexturePtr> idle;
        // Walks from the oldest association, so with 20 entries the first 5 idle ones are taken.
        // If fewer are idle, the pool simply stays above the limit.
        for (const ActiveTexturePtr& entry : m_activeRenderTextures) {
            if (idle.size() >= wanted) break;
            if (entry->IsIdle()) idle.push_back(entry);
        }
        for (const ActiveTexturePtr& entry : idle) RemoveTexture(entry);
    }
    DebugLogWrapper::Log(c_prefix + "Post clear: " + std::to_string(m_activeRenderTextures.size()));
}

void TexturePool::RemoveTexture(const ActiveTexturePtr& at) {
    // The argument may refer to an element of the list erased below; this copy keeps the entry
    // alive until the end.
    ActiveTexturePtr keep = at;
    keep->ReleaseTexture();
    auto mapped = m_associatedRenderTextures.find(keep->GetReference());
    // Compares the entry as well as the id, so another entry under the same id would keep its
    // mapping.
    if (mapped != m_associatedRenderTextures.end() && mapped->second == keep) m_associatedRenderTextures.erase(mapped);
    // std::remove keeps the remaining entries in order, which the oldest-first clean-up depends
    // on.
    m_activeRenderTextures.erase(std::remove(m_activeRenderTextures.begin(), m_activeRenderTextures.end(), keep),
                                 m_activeRenderTextures.end());
}

}  // namespace OstervaineCommon
