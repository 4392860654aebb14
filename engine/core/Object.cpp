#include "engine/core/Object.h"

#include <vector>

namespace engine {

// The engine's process-wide table of live objects; main thread only.
struct ObjectTable {
    using Slot = Object::SlotView;
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so an empty handle is all zeros
    std::vector<uint32_t> freeSlots;
    int32_t nextInstanceId = 1;

    ObjectTable() { Publish(); }
    ~ObjectTable() {  // handles read after the table is gone find nothing
        Object::s_slots = nullptr;
        Object::s_slotCount = 0;
    }
    void Publish() {
        Object::s_slots = slots.data();
        Object::s_slotCount = static_cast<uint32_t>(slots.size());
    }
};

namespace {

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
        table.slots.push_back(ObjectTable::Slot{});
        table.Publish();
    }
    ObjectTable::Slot& slot = table.slots[m_slotIndex];
    slot.object = this;
    m_slotGeneration = slot.generation;
    m_instanceId = table.nextInstanceId++;
    if (table.nextInstanceId <= 0) table.nextInstanceId = 1;  // ids wrap but never reach 0
}

Object::~Object() {
    ObjectTable& table = Table();
    ObjectTable::Slot& slot = table.slots[m_slotIndex];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    table.freeSlots.push_back(m_slotIndex);
}

}  // namespace engine
