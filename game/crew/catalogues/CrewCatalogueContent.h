// The crew catalogues built without a scene, for tools and tests that want the game's crew content
// but not its start-up: one object holding every crew catalogue and the services, filled from the
// design data under the content folder "crew". Scene-only settings (the experience table, the
// biography formats) keep their defaults.
#pragma once

#include <string>

namespace engine {
class ContentLibrary;
class GameObject;
class Runtime;
class Scene;
}  // namespace engine

class CrewCatalogueContent {
public:
    static constexpr const char* c_folder = "crew";

    // The object "CrewCatalogues" in `scene` (the runtime's active scene when null), or nullptr
    // when there is no scene to put it in.
    static engine::GameObject* Create(engine::Runtime& runtime, engine::ContentLibrary& content,
                                      engine::Scene* scene = nullptr);
};
