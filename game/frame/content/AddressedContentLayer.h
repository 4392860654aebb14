// The addressed-content layer as the game uses it: a reference starts an asynchronous load that
// answers a load handle, awaited frame by frame and released through the layer once the template
// is no longer wanted. A released handle is no longer valid and answers no template.
#pragma once

#include <memory>
#include <string>

#include "engine/routines/AsyncOperation.h"

namespace engine {
class Template;
}

class AssetReference;

// One load of one reference.
class AddressedLoadOperation : public engine::AsyncOperation {
public:
    enum class Status { None, Succeeded, Failed };  // None while it runs
    static const char* StatusName(Status status);

    explicit AddressedLoadOperation(std::string assetGUID) : m_assetGUID(std::move(assetGUID)) {}

    bool IsDone() const override { return GetStatus() != Status::None; }
    virtual Status GetStatus() const { return m_status; }
    bool IsValid() const { return m_valid; }
    // The template once the load succeeded, while the handle is valid.
    engine::Template* GetResult() const { return m_valid && GetStatus() == Status::Succeeded ? m_result : nullptr; }
    const std::string& GetErrorMessage() const { return m_errorMessage; }
    const std::string& GetAssetGUID() const { return m_assetGUID; }

    // The layer's side.
    void Succeed(engine::Template* result);
    void Fail(std::string message);
    void Invalidate() { m_valid = false; }

private:
    std::string m_assetGUID;
    Status m_status = Status::None;
    engine::Template* m_result = nullptr;
    std::string m_errorMessage;
    bool m_valid = true;
};

class AddressedContentLayer {
public:
    virtual ~AddressedContentLayer() = default;
    virtual std::shared_ptr<AddressedLoadOperation> LoadAssetAsync(const AssetReference& reference) = 0;
    // Releases a valid handle once; releasing an invalid one is refused with an error.
    virtual void Release(const std::shared_ptr<AddressedLoadOperation>& handle) = 0;
};
