// The store's asset-pack service as the asset-pack loader uses it: whether a pack is on the
// device, and the retrieval of a pack's content bundle, polled frame by frame until it answers
// the bundle or an error code. No build of this edition has one; tests stand in for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/routines/AsyncOperation.h"

class AssetBundle;

// One retrieval of a pack's bundle.
class AssetPackRetrieval : public engine::AsyncOperation {
public:
    // Once done: 0 when the bundle arrived, else the store's error code.
    virtual int32_t GetError() const = 0;
    // Once done without an error: the bundle, handed over (nullptr after the first call).
    virtual std::unique_ptr<AssetBundle> TakeAssetBundle() = 0;
};

class AssetPackService {
public:
    virtual ~AssetPackService() = default;
    virtual bool IsPackDownloaded(const std::string& packName) = 0;
    virtual std::shared_ptr<AssetPackRetrieval> RetrieveAssetBundleAsync(const std::string& packName) = 0;
};
