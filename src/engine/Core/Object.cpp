/*
 * Issues and withdraws object identities. Register pairs a table slot, reused if one is free, with
 * a serial from a process-wide counter; Unregister empties the slot, so ids issued for it earlier
 * no longer match.
 */
#include "engine/Core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextSerial{1};
}

thread_local ObjectTable* ObjectTable::_current = nullptr;

Object::~Object() = default;

ObjectTable::~ObjectTable() = default;

void ObjectTable::Register(Object& object) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    // Relaxed order is enough, because only the uniqueness of the number matters across threads.
    uint64_t serial = g_nextSerial.fetch_add(1, std::memory_order_relaxed);
    _slots[index] = Slot{&object, serial};
    object._id = ObjectId{index, serial};
    object._engine = &_engine;
}

void ObjectTable::Unregister(Object& object) {
    ObjectId id = object._id;
    // Since the id is cleared below, a second call stops here and the slot cannot enter the free
    // list twice.
    if (!id || id.index >= _slots.size() || _slots[id.index].serial != id.serial) return;
    _slots[id.index] = Slot{};
    _free.push_back(id.index);
    ++_releases;
    object._id = ObjectId{};
}

}  // namespace engine
