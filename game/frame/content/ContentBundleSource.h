// The content bundle loader as the start-up steps see it: a step they wait for, and the catalogue
// assets of the bundles it holds by bundle name. The bundle loader implements this; the steps find
// it among the loaded objects, and do without bundles when there is none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSlot.h"
#include "engine/routines/AsyncOperation.h"
#include "game/frame/startup/LoadableSystem.h"

namespace engine {
class Asset;
}

// An asynchronous request for the catalogue assets of one bundle.
class CatalogueAssetRequest : public engine::AsyncOperation {
public:
    // Once done: the assets, in the order the bundle gives them.
    virtual std::vector<engine::Asset*> GetAssets() const = 0;
};

class ContentBundleSource : public LoadableSystem, public engine::SlotMember<ContentBundleSource> {
public:
    // Starts the request; nullptr when no bundle of that name is held.
    virtual std::shared_ptr<CatalogueAssetRequest> RequestCatalogueAssets(const std::string& bundleName) = 0;

    // The bundle loader among the loaded objects, or nullptr.
    static ContentBundleSource* Find();
};
