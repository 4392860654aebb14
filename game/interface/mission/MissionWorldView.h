// What the interface reads of the running mission's control hub to place things over the world:
// its two cameras (mission control implements it; the interface never names the hub). Outside a
// mission there is none.
#pragma once

namespace engine {
class Camera;
}

class MissionWorldView {
public:
    virtual ~MissionWorldView() = default;

    // The camera that renders the world; nullptr when the hub has none.
    virtual engine::Camera* GetMainCamera() const = 0;
    // The orthographic interface camera; it carries the sprite toolkit's camera (screen extents).
    virtual engine::Camera* GetInterfaceCamera() const = 0;

    // The hub, or nullptr when there is none.
    static const MissionWorldView* Find();

    using Finder = const MissionWorldView* (*)();
    // Mission control installs its lookup when the program starts; answers the one it replaces.
    static Finder SetFinder(Finder finder);
};
