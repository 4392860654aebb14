/*
 * Builds the object behind a content path one frame after it is asked for. Start gives a routine
 * shared ownership of the operation; the routine waits a frame and calls Run, which finds the
 * content library and the parent or active scene, calls Build and hands the outcome to Finish.
 * Finish is where the status changes and Completed fires, so each way out of a first Run that
 * returns normally goes through it.
 */
#include "engine/model/InstantiateOperation.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/model/Model.h"
#include "engine/routines/RoutineAwaitables.h"

namespace engine {

namespace {

// A coroutine's state lives in its parameters (captures of a temporary lambda would not last).
Routine RunLater(std::shared_ptr<InstantiateOperation> operation, Runtime* runtime) {
    // The wait lets the caller subscribe to Completed on the operation Start returns before it can
    // fire. The shared pointer keeps the operation alive even if the caller drops it; the runtime
    // is a plain pointer and has to outlive the routine.
    co_await NextFrame{};
    operation->Run(*runtime);
}

// Only the characters of `s` are lowered, so `tail` must be given in lower case: "A.GLTF" ends
// with ".gltf". The size test keeps the backward comparison inside `s`.
bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && std::equal(t.rbegin(), t.rend(), s.rbegin(), [](char a, char b) {
               return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
           });
}

// The objects directly under `parent` (or at the root of `scene`) now.
std::vector<Handle<GameObject>> ChildrenOf(GameObject* parent, Scene* scene) {
    std::vector<Handle<GameObject>> out;
    if (parent) {
        Transform& t = parent->GetTransform();
        for (size_t i = 0; i < t.GetChildCount(); ++i) out.emplace_back(&t.GetChild(i)->GetGameObject());
    } else if (scene) {
        for (size_t i = 0; i < scene->GetRootCount(); ++i) out.emplace_back(scene->GetRoot(i));
    }
    return out;
}

}  // namespace

// m_hadParent tells "no parent asked for" from "parent destroyed since", as the handle gives null
// for both.
InstantiateOperation::InstantiateOperation(std::string address, GameObject* parent)
    : m_address(std::move(address)), m_parent(parent), m_hadParent(parent != nullptr) {}

std::shared_ptr<InstantiateOperation> InstantiateOperation::Start(Runtime& runtime, std::string address,
                                                                  GameObject* parent) {
    std::shared_ptr<InstantiateOperation> operation(new InstantiateOperation(std::move(address), parent));
    // Owned by no object: deactivating the parent must not leave the operation hanging unfinished.
    runtime.GetRoutines().Start(0, RunLater(operation, &runtime));
    return operation;
}

GameObject* InstantiateOperation::GetResult() const { return m_status == Status::Succeeded ? m_result.Get() : nullptr; }

void InstantiateOperation::Run(Runtime& runtime) {
    if (IsDone()) return;
    ContentLibrary* content = ContentLibrary::Current();
    if (!content) return Finish(Status::Failed, "no content library to build \"" + m_address + "\" from");
    GameObject* parent = m_parent.Get();
    if (m_hadParent && !parent) return Finish(Status::Failed, "the parent of \"" + m_address + "\" is gone");
    Scene* scene = parent ? nullptr : runtime.GetActiveScene();
    if (!parent && !scene) return Finish(Status::Failed, "no scene to build \"" + m_address + "\" in");

    // Taken before building so a failure can be undone by difference: with A here before and A and
    // B after, only B is destroyed.
    const std::vector<Handle<GameObject>> before = ChildrenOf(parent, scene);
    GameObject* built = nullptr;
    std::string error;
    try {
        built = Build(runtime, *content, parent, scene);
        if (!built) error = "nothing could be built from \"" + m_address + "\"";
    } catch (const std::exception& e) {
        error = "building \"" + m_address + "\" failed: " + e.what();
    }
    if (!built) {
        // Whatever appeared under the parent meanwhile is a part-built copy.
        for (const Handle<GameObject>& h : ChildrenOf(parent, scene))
            if (std::find(before.begin(), before.end(), h) == before.end())
                if (GameObject* o = h.Get()) runtime.DestroyImmediate(o);
        return Finish(Status::Failed, error);
    }
    // Set before Finish, whose Completed listeners may already call GetResult.
    m_result = built;
    Finish(Status::Succeeded, {});
}

GameObject* InstantiateOperation::Build(Runtime& runtime, ContentLibrary& content, GameObject* parent, Scene* scene) {
    const std::string path = ContentFile::Normalise(m_address);
    if (path.empty()) return nullptr;
    // The extension is tested before the folder, so a .glb under templates is still loaded as a
    // model.
    if (EndsWith(path, ".gltf") || EndsWith(path, ".glb")) {
        Model* model = content.Load<Model>(path);
        return model ? model->Instantiate(runtime, scene, parent) : nullptr;
    }
    if (ContentFile::TopFolder(path) == "templates") {
        Template* source = content.Load<Template>(path);
        return source ? content.Instantiate(*source, parent, scene) : nullptr;
    }
    return nullptr;
}

// Completed comes last, so a listener sees the final status and message.
void InstantiateOperation::Finish(Status status, std::string error) {
    m_status = status;
    m_errorMessage = std::move(error);
    if (status == Status::Failed) Log::Error("[Instantiate] " + m_errorMessage);
    Completed.Invoke(*this);
}

}  // namespace engine
