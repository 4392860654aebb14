// Building an addressed model under a parent over the frames, as a weapon pod fits the models of
// its upgrade: the address is a content path, a glTF model ("models/Turret.gltf") or a template
// ("templates/weapons/Pod.json"). The copy is made on the frame after the request, when the
// content has been read, and the operation then reports how it went (Completed fires once).
// A failed one leaves nothing behind: no content, a broken file, the parent destroyed meanwhile,
// or an error while building (what was built so far is destroyed).
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/AsyncOperation.h"

namespace engine {

class ContentLibrary;
class GameObject;
class Runtime;
class Scene;

class InstantiateOperation final : public AsyncOperation {
public:
    enum class Status { None, Succeeded, Failed };  // None while it runs

    // Under `parent`, or at the root of the active scene when there is none. Needs the runtime's
    // content library (Runtime::SetContent).
    static std::shared_ptr<InstantiateOperation> Start(Runtime& runtime, std::string address,
                                                       GameObject* parent = nullptr);

    bool IsDone() const override { return m_status != Status::None; }
    Status GetStatus() const { return m_status; }
    // The new object while it lives, once succeeded.
    GameObject* GetResult() const;
    const std::string& GetAddress() const { return m_address; }
    const std::string& GetErrorMessage() const { return m_errorMessage; }

    Event<InstantiateOperation&> Completed;

    // The frame's work (its routine calls it); public for the routine only.
    void Run(Runtime& runtime);

private:
    InstantiateOperation(std::string address, GameObject* parent);
    GameObject* Build(Runtime& runtime, ContentLibrary& content, GameObject* parent, Scene* scene);
    void Finish(Status status, std::string error);

    std::string m_address;
    Handle<GameObject> m_parent;
    bool m_hadParent = false;
    Status m_status = Status::None;
    Handle<GameObject> m_result;
    std::string m_errorMessage;
};

}  // namespace engine
