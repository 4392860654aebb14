// The runtime's slot for one type: every T enters it when made and leaves it when it goes, so "the
// T of the running scenes" is read from a short list instead of a walk of every scene object. A
// component type opts in by deriving from SlottedComponent<T> (or SlottedComponent<T, Base>); a
// narrow interface that scene components implement derives from SlotMember<T>.
//
//     class CommsServices : public engine::SlotMember<CommsServices> { ... };
//     CommsServices* comms = engine::SceneSlot<CommsServices>::FindActive();
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"

namespace engine {

template <class T>
class SlotMember;

// Benchmarks only: while a runtime holds one, slot lookups walk the scenes as they did before
// the slots, the same-run reference the slots' figures are read against.
struct SceneWalkLookupReference {};

template <class T>
class SceneSlot {
public:
    // The oldest T on an object active in a loaded scene, or nullptr.
    static T* FindActive() {
        RuntimeServices* services = RuntimeServices::Current();
        if (services && services->Find<SceneWalkLookupReference>()) return Runtime::Current().FindObjectOfType<T>();
        SceneSlot* slot = services ? services->Find<SceneSlot>() : nullptr;
        if (!slot) return nullptr;
        for (Member& member : slot->m_members)
            if (T* found = ActiveInScene(member)) return found;
        return nullptr;
    }
    // Every T on an object active in a loaded scene, oldest first, after what `out` holds.
    static void FindAllActive(std::vector<T*>& out) {
        RuntimeServices* services = RuntimeServices::Current();
        if (services && services->Find<SceneWalkLookupReference>()) return Runtime::Current().FindObjectsOfType<T>(out);
        SceneSlot* slot = services ? services->Find<SceneSlot>() : nullptr;
        if (!slot) return;
        for (Member& member : slot->m_members)
            if (T* found = ActiveInScene(member)) out.push_back(found);
    }

private:
    // A member enters from SlotMember's constructor, before the object deriving from it exists, so
    // its T and Component are cast for once on the first look-up that finds it on an object (an
    // object is given to a component only once it is whole). Look-ups run on the main thread.
    struct Member {
        SlotMember<T>* slotMember;
        T* self = nullptr;
        const Component* component = nullptr;
    };

    static T* ActiveInScene(Member& member) {
        if (!member.component && !Resolve(member)) return nullptr;
        const GameObject* object = member.component->TryGetGameObject();
        return object && object->GetScene() && object->IsActiveInHierarchy() ? member.self : nullptr;
    }
    static bool Resolve(Member& member) {
        const Component* component = dynamic_cast<const Component*>(member.slotMember);
        if (!component || !component->TryGetGameObject()) return false;
        T* self = dynamic_cast<T*>(member.slotMember);
        if (!self) return false;
        member.self = self;
        member.component = component;
        return true;
    }

    friend class SlotMember<T>;
    std::vector<Member> m_members;  // oldest first
};

// Made and destroyed under the current runtime, like every component.
template <class T>
class SlotMember {
public:
    SlotMember() {
        if (RuntimeServices* services = RuntimeServices::Current())
            services->Get<SceneSlot<T>>().m_members.push_back({this});
    }
    virtual ~SlotMember() {
        RuntimeServices* services = RuntimeServices::Current();
        if (SceneSlot<T>* slot = services ? services->Find<SceneSlot<T>>() : nullptr)
            std::erase_if(slot->m_members, [this](const auto& member) { return member.slotMember == this; });
    }
    SlotMember(const SlotMember&) = delete;
    SlotMember& operator=(const SlotMember&) = delete;
};

template <class T, class Base = Component>
class SlottedComponent : public Base, public SlotMember<T> {
public:
    static T* FindInSlot() { return SceneSlot<T>::FindActive(); }
};

}  // namespace engine
