// Test support: a runtime holding every crew catalogue and the crew services on one object, with
// design data made in code (fields set from JSON the way content sets them, assets named for the
// references between them), or the game's own crew content loaded from the content folder.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/appearance/CharacterAppearanceMasterList.h"
#include "game/crew/catalogues/CrewCatalogueContent.h"
#include "game/crew/catalogues/CrewCatalogueServices.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/crew/catalogues/CrewMemberBackstoryCatalogue.h"
#include "game/crew/catalogues/CrewNamesCatalogue.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/testing/TestFields.h"

class CrewTestWorld {
public:
    enum class Content { MadeInCode, Game };

    explicit CrewTestWorld(Content content = Content::MadeInCode) {
        // The scene has to exist before either branch, since both place the catalogue object in
        // it.
        scene = runtime.CreateScene("Crew");
        runtime.SetActiveScene(scene);
        if (content == Content::Game) {
            library = std::make_unique<engine::ContentLibrary>(VELTRANIX_CONTENT_DIR);
            // The runtime is given the library before the catalogues are created from it.
            runtime.SetContent(library.get());
            catalogues = CrewCatalogueContent::Create(runtime, *library, scene);
        } else {
            // One object carries the five catalogues, which start without a master list; a test
            // fills in what it needs. The services are added last, when the catalogues are already
            // there.
            catalogues = runtime.CreateGameObject("CrewCatalogues", scene);
            catalogues->AddComponent<CrewRoleCatalogue>();
            catalogues->AddComponent<CharacterAppearanceCatalogue>();
            catalogues->AddComponent<CrewEquipmentCatalogue>();
            catalogues->AddComponent<CrewNamesCatalogue>();
            catalogues->AddComponent<CrewMemberBackstoryCatalogue>();
            catalogues->AddComponent<CrewCatalogueServices>();
        }
        // Seeded after the set-up, so a test starts from the same random sequence whatever the
        // construction drew. The generator is shared state: making another world restarts the
        // sequence for the first one too.
        engine::SharedRandom::InitState(1);
    }

    // These accessors go through the catalogues' static instances and not through `catalogues`, so
    // keep to one world at a time.
    CrewRoleCatalogue& Roles() { return *CrewRoleCatalogue::Instance(); }
    CharacterAppearanceCatalogue& Looks() { return *CharacterAppearanceCatalogue::Instance(); }
    CrewEquipmentCatalogue& Gear() { return *CrewEquipmentCatalogue::Instance(); }
    CrewNamesCatalogue& Names() { return *CrewNamesCatalogue::Instance(); }
    CrewMemberBackstoryCatalogue& Backstories() { return *CrewMemberBackstoryCatalogue::Instance(); }

    // A design-data asset named `name` (also the name other fields refer to it by).
    template <class T>
    T* Make(const std::string& name, const nlohmann::json& values = nlohmann::json::object()) {
        auto asset = std::make_unique<T>();
        T* raw = asset.get();
        raw->SetName(name);
        // The name is registered before the values are applied and stays known to later Make and
        // Apply calls. Renaming the asset afterwards does not change it.
        fields.Name(name, raw);
        assets.push_back(std::move(asset));
        // A field that cannot be set marks the test as failed but does not stop it, and the asset
        // is still returned.
        if (std::string problems = fields.Apply(*raw, values); !problems.empty())
            ADD_FAILURE() << name << ": " << problems;
        return raw;
    }

    // Sets fields on something not created by Make, such as a component, with the same names
    // available to it.
    template <class T>
    void Apply(T& target, const nlohmann::json& values) {
        if (std::string problems = fields.Apply(target, values); !problems.empty()) ADD_FAILURE() << problems;
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    // Null unless the world was made with Content::Game.
    std::unique_ptr<engine::ContentLibrary> library;
    engine::GameObject* catalogues = nullptr;
    TestFields fields;
    // Owns what Make creates; the pointers it returned are good until the world is destroyed.
    std::vector<std::unique_ptr<engine::Asset>> assets;
};
