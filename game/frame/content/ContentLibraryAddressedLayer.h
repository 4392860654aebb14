// The addressed-content layer over the content library: an identifier is a template's content
// path, a load completes on the frame after it was started, and the layer counts the valid
// handles of each identifier. The library keeps what it loaded for the whole run, so a release
// frees nothing here; it ends the handle.
#pragma once

#include <map>
#include <string>

#include "game/frame/content/AddressedContentLayer.h"

class ContentLibraryAddressedLayer : public AddressedContentLayer {
public:
    std::shared_ptr<AddressedLoadOperation> LoadAssetAsync(const AssetReference& reference) override;
    void Release(const std::shared_ptr<AddressedLoadOperation>& handle) override;

    // Valid handles of an identifier: loads started and not yet released.
    int GetHeldCount(const std::string& assetGUID) const;

private:
    std::map<std::string, int> m_held;
};
