/*
 * Loads templates by content path and hands back handles that show their outcome a frame later.
 * LoadAssetAsync does the work at once and stores success or failure in the handle, which hides it
 * until the frame count moves on. Failed loads are counted as held too, so their handles also need
 * a Release to bring the count back to 0.
 */
#include "game/frame/content/ContentLibraryAddressedLayer.h"

#include <filesystem>
#include <system_error>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Time.h"
#include "game/frame/content/AssetReference.h"
#include "game/frame/core/DebugLogWrapper.h"

namespace {

// Answers its outcome from the frame after it was started, as an asynchronous load does.
class FrameDelayedLoad final : public AddressedLoadOperation {
public:
    explicit FrameDelayedLoad(std::string assetGUID)
        : AddressedLoadOperation(std::move(assetGUID)), m_requestFrame(engine::Time::FrameCount()) {}
    Status GetStatus() const override {
        // Started in frame 10, it answers None throughout frame 10 and the stored outcome from
        // frame 11.
        return engine::Time::FrameCount() > m_requestFrame ? AddressedLoadOperation::GetStatus() : Status::None;
    }

private:
    int64_t m_requestFrame;
};

}  // namespace

std::shared_ptr<AddressedLoadOperation> ContentLibraryAddressedLayer::LoadAssetAsync(const AssetReference& reference) {
    auto handle = std::make_shared<FrameDelayedLoad>(reference.GetAssetGUID());
    // Counted under the identifier as given, not the normalised path, because Release looks it up
    // by the handle's identifier.
    ++m_held[reference.GetAssetGUID()];
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    const std::string path = engine::ContentFile::Normalise(reference.GetAssetGUID());
    // With an error code the file check answers false instead of throwing.
    std::error_code ec;
    if (!content) {
        handle->Fail("no content library to load " + reference.ToString() + " from");
    } else if (path.empty() || engine::ContentFile::TopFolder(path) != "templates" ||
               !std::filesystem::is_regular_file(content->GetRoot() / path, ec)) {
        handle->Fail("no template at \"" + reference.GetAssetGUID() + "\"");
    } else {
        // A broken template file logs its own errors and gives no template.
        handle->Succeed(content->Load<engine::Template>(path));
    }
    return handle;
}

void ContentLibraryAddressedLayer::Release(const std::shared_ptr<AddressedLoadOperation>& handle) {
    if (!handle || !handle->IsValid()) {
        DebugLogWrapper::LogError("[AddressedContent] Release of a load handle that is not valid");
        return;
    }
    // Ended before the count drops, so a second release of this handle stops at the check above
    // and cannot take off another load's count.
    handle->Invalidate();
    auto it = m_held.find(handle->GetAssetGUID());
    if (it != m_held.end() && --it->second <= 0) m_held.erase(it);
}

int ContentLibraryAddressedLayer::GetHeldCount(const std::string& assetGUID) const {
    auto it = m_held.find(assetGUID);
    return it == m_held.end() ? 0 : it->second;
}
