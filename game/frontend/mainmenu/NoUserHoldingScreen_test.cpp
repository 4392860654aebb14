// The holding screen waits for the file storage however long it takes, and hands over in the
// frame the storage is ready.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/FileSystemBase.h"
#include "game/frontend/mainmenu/NoUserHoldingScreen.h"

namespace {

// Storage that holds nothing and is ready only when told (a platform whose user has not signed in).
class StorageReadyWhenTold final : public FileSystemBase {
public:
    bool IsSupportedOnPlatform() override { return true; }
    bool Exists(const std::string&) override { return false; }
    std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string&) override { return std::nullopt; }
    void WriteAllBytes(const std::string&, const std::vector<uint8_t>&) override {}
    std::optional<std::string> ReadAllText(const std::string&) override { return std::nullopt; }
    void WriteAllText(const std::string&, const std::string&) override {}
    bool IsReady() override { return m_ready; }
    bool m_ready = false;
};

TEST(NoUserHoldingScreen, WaitsForAStorageThatIsNeverReadyAndGoesOnOnceItIs) {
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::GameObject* storage = runtime.CreateGameObject("FileSystem");
    storage->SetActive(false);
    auto* backEnd = storage->AddComponent<StorageReadyWhenTold>();
    storage->AddComponent<OstervaineCommon::FileSystem>()->SetFileSystems({backEnd});
    storage->SetActive(true);
    auto* holding = runtime.CreateGameObject("Holding")->AddComponent<NoUserHoldingScreen>();
    using S = NoUserHoldingScreen::CurrentState;

    for (int frame = 0; frame < 30 * 60; ++frame) runtime.Step(1.0 / 30);
    EXPECT_EQ(holding->GetState(), S::WaitForSignIn) << "a minute on, still waiting";

    backEnd->m_ready = true;
    runtime.Step(1.0 / 30);
    EXPECT_EQ(holding->GetState(), S::Loaded) << "loaded and handed over in the frame the storage is ready";
}

}  // namespace
