// Base of everything the engine can destroy (scene objects, components, assets): an instance id
// that is never 0 for a live object, a name, and a slot that handles use to tell whether it is gone.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return m_instanceId; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Slot and generation used by Handle; valid until the object is deleted.
    uint32_t GetSlotIndex() const { return m_slotIndex; }
    uint32_t GetSlotGeneration() const { return m_slotGeneration; }

    // Set once destruction was requested (deferred); the object still answers until it is deleted.
    bool IsDestroyRequested() const { return m_destroyRequested; }
    void MarkDestroyRequested() { m_destroyRequested = true; }

    // Looks a live object up by its slot; nullptr once the slot's object was deleted. Inline: every
    // handle read comes through here, many times a frame.
    static Object* FromSlot(uint32_t index, uint32_t generation) {
        if (index == 0 || index >= s_slotCount) return nullptr;
        const SlotView& slot = s_slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

private:
    friend struct ObjectTable;
    struct SlotView {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // The object table's storage as handles read it; the table keeps it current as it grows.
    static inline const SlotView* s_slots = nullptr;
    static inline uint32_t s_slotCount = 0;

    int32_t m_instanceId;
    uint32_t m_slotIndex;
    uint32_t m_slotGeneration;
    bool m_destroyRequested = false;
    std::string m_name;
};

}  // namespace engine
