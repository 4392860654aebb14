// The plain loop a frame of idle components is measured against, the idle component itself and
// the objects of the plain loop, kept in their own translation unit so that neither side can be
// devirtualised or inlined differently.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace bench {

// An object with one empty virtual, as plain game code without an engine would tick it.
class PlainTicked {
public:
    virtual ~PlainTicked() = default;
    virtual void Update();
};

void PlainUpdateLoop(const std::vector<PlainTicked*>& objects);
// The same plain loop over components: their Update called directly, no engine in between.
void PlainComponentLoop(const std::vector<engine::Component*>& components);
std::unique_ptr<PlainTicked> MakePlainTicked();

// Adds a component whose Update does nothing (it still overrides it, so the frame calls it).
void AddIdleUpdater(engine::GameObject& object);
// Adds a component that overrides none of the per-frame calls, like an idle sprite.
void AddIdleSprite(engine::GameObject& object);

}  // namespace bench
