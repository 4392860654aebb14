/*
 * Defines the empty updates, the loops that call them and the helpers that create their objects;
 * each loop makes one virtual call per entry.
 */
#include "FrameLoopReference.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace bench {
namespace {

class IdleUpdater : public engine::Component {
public:
    void Update() override;
};

class IdleSprite : public engine::Component {};

}  // namespace

void IdleUpdater::Update() {}

void PlainTicked::Update() {}

// The pointers are borrowed and called in vector order without a null check, so each must refer to
// a live object.
void PlainUpdateLoop(const std::vector<PlainTicked*>& objects) {
    for (PlainTicked* object : objects) object->Update();
}

void PlainComponentLoop(const std::vector<engine::Component*>& components) {
    for (engine::Component* component : components) component->Update();
}

std::unique_ptr<PlainTicked> MakePlainTicked() { return std::make_unique<PlainTicked>(); }

void AddIdleUpdater(engine::GameObject& object) { object.AddComponent<IdleUpdater>(); }
void AddIdleSprite(engine::GameObject& object) { object.AddComponent<IdleSprite>(); }

}  // namespace bench
