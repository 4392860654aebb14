#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// The engine's process-wide table of live objects; main thread only.
struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so an empty handle is all zeros
    std::vector<uint32_t> freeSlots;
    int32_t nextInstanceId = 1;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    if (!table.freeSlots.empty()) {
        m_slotIndex = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        m_slotIndex = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    Slot& slot = table.slots[m_slotIndex];
    slot.object = this;
    m_slotGeneration = slot.generation;
    m_instanceId = table.nextInstanceId++;
    if (table.nextInstanceId <= 0) table.nextInstanceId = 1;  // ids wrap but never reach 0
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[m_slotIndex];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    table.freeSlots.push_back(m_slotIndex);
}

Object* Object::FromSlot(uint32_t index, uint32_t generation) {
    ObjectTable& table = Table();
    if (index == 0 || index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace engine
