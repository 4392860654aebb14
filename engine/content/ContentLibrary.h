// The game's content on disk (scenes, templates, design-data assets, text resources under one
// content root) and the only road from those files into the running engine. Loads lazily and
// keeps every asset for the whole run. File formats are described in content/README.md.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;
class Scene;
class Template;

class ContentLibrary final : public SceneSource {
public:
    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary() override;

    const std::filesystem::path& GetRoot() const { return m_root; }

    // Scenes are "scenes/<name>.json".
    bool HasScene(const std::string& name) const override;
    bool BuildScene(const std::string& name, Scene& scene) override;

    // An asset by content path ("catalogues/roles/Engineer.json", "resources/MainBuildInfo.txt");
    // nullptr, with the error logged, when it is missing, broken or not of the expected type.
    Asset* LoadAsset(const std::string& path, const std::type_info& expected);
    template <class T>
    T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAsset(path, typeid(T)));
    }
    // Every asset of the given type below a content folder, in path order.
    std::vector<Asset*> LoadAllAssets(const std::string& folder, const std::type_info& expected);
    // A built-in resource by name: "resources/<name>" with any extension.
    Asset* LoadResource(const std::string& name, const std::type_info& expected);

    // A copy of a template (inactive template, inactive copy) under `parent`, or at the root of
    // `scene` (the active scene when null). nullptr when the template cannot be built.
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr, Scene* scene = nullptr);
    // A copy of a live object with all its serialised fields, references inside it remapped.
    GameObject* Instantiate(GameObject& original, GameObject* parent = nullptr, Scene* scene = nullptr);

    // Loads every scene, template and asset in a scratch runtime without running game code;
    // answers one line per problem ("file: field path: what is wrong"), empty when all is well.
    std::vector<std::string> CheckAll();

    // The library of the current runtime, if it has one.
    static ContentLibrary* Current();

private:
    struct Impl;
    std::filesystem::path m_root;
    std::unique_ptr<Impl> m_impl;
};

// A reusable object description ("templates/<path>.json"), instantiated by the library.
class Template final : public Asset {
public:
    Template();
    ~Template() override;
    struct Data;
    const Data& GetData() const { return *m_data; }
    Data& GetMutableData() { return *m_data; }

private:
    std::unique_ptr<Data> m_data;
};

}  // namespace engine
