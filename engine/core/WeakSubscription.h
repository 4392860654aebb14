// The rule for every reference one object keeps to another (lists of fighters, objectives, arrows,
// targets, sky-fade and music contributions): it never reaches a destroyed object.
//  - A stored reference to an engine object is a Handle (engine/core/Handle.h): it reads as
//    missing once the object is destroyed, and a list that holds it keeps the entry and skips it.
//    Raw pointers are for the duration of a call only; a record that is not an engine object is
//    held by its owner and seen by others through a weak pointer.
//  - An object that listens to an event (engine/Event.h) it does not own subscribes through
//    SubscribeWhileAlive: should it be destroyed without unsubscribing, its handler is never called
//    again and the subscription drops out at the publisher's next firing.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Event.h"
#include "engine/core/Object.h"

namespace engine {

// Subscribes `handler` on behalf of `owner`; answers the subscription's id (0 for no owner or no
// handler), for an owner that does unsubscribe.
template <class... Args>
SubscriptionId SubscribeWhileAlive(Event<Args...>& event, const Object* owner,
                                   std::type_identity_t<std::function<void(Args...)>> handler) {
    if (!owner || !handler) return 0;
    auto id = std::make_shared<SubscriptionId>(0);
    const uint32_t index = owner->GetSlotIndex(), generation = owner->GetSlotGeneration();
    // The event is alive while it calls its handler, so the reference to it holds for that call.
    *id = event.Subscribe([&event, id, index, generation, handler = std::move(handler)](Args... args) {
        if (!Object::FromSlot(index, generation)) {
            event.Unsubscribe(*id);
            return;
        }
        handler(args...);
    });
    return *id;
}

// The same for a member function of the subscriber itself.
template <class T, class... Args>
SubscriptionId SubscribeWhileAlive(Event<Args...>& event, T* subscriber, void (T::*fn)(Args...)) {
    static_assert(std::is_base_of_v<Object, T>, "only engine objects can be told apart once destroyed");
    if (!subscriber || !fn) return 0;
    return SubscribeWhileAlive(event, static_cast<const Object*>(subscriber),
                               [subscriber, fn](Args... args) { (subscriber->*fn)(args...); });
}

}  // namespace engine
