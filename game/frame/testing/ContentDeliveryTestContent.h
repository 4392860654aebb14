// Test support for the content-delivery tests: a runtime reading the fixture content root
// (game/frame/testdata/ContentDelivery, bundles under its "streaming" folder), and a catalogue item
// type of those fixtures that notes each entry into its catalogue.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/startup/SystemLoader.h"

class ContentDeliveryTestItem final : public CatalogueAsset {
public:
    // Identifier names in the order the items entered their catalogue.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "m_id", m_id); }
    std::string GetIdentifierName() const override { return m_id; }
    void AddToCatalogue() override { Journal().push_back(m_id); }

private:
    std::string m_id;
};

inline const engine::detail::AssetRegistrar<ContentDeliveryTestItem> s_contentDeliveryTestItemRegistrar{
    "ContentDeliveryTestItem"};

// A runtime over the fixture content, with the system objects' scene and a system loader.
struct ContentDeliveryTestContent {
    static std::filesystem::path Root() {
        return std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/frame/testdata/ContentDelivery";
    }
    static std::filesystem::path Streaming() { return Root() / "streaming"; }

    ContentDeliveryTestContent() : content(Root()) {
        engine::Application::SetStreamingAssetsPath({});
        runtime.SetContent(&content);
        ContentDeliveryTestItem::Journal().clear();
        scene = runtime.CreateScene("InitialLoad");
        system = runtime.CreateGameObject("SystemPrefab", scene);
        runtime.DontDestroyOnLoad(system);
        loader = system->AddComponent<SystemLoader>();
    }
    ~ContentDeliveryTestContent() { engine::Application::SetStreamingAssetsPath({}); }

    // A new object under the system objects (they survive scene loads).
    engine::GameObject* Object(const std::string& name) { return runtime.CreateGameObject(name, nullptr, system); }

    // Only the messages that start with the prefix, in order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& m : log.Messages())
            if (m.rfind(prefix, 0) == 0) found.push_back(m);
        return found;
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::ContentLibrary content;
    engine::Scene* scene = nullptr;
    engine::GameObject* system = nullptr;
    SystemLoader* loader = nullptr;
};
