#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Engine;

// An object's identity: a slot in its engine's table plus a serial that is unique across every engine of the
// process, so a stale id never resolves to a newer object in the same slot, nor to an object of another engine.
struct ObjectId {
    uint32_t index = 0;
    uint64_t serial = 0;  // 0: empty

    explicit operator bool() const { return serial != 0; }
    bool operator==(const ObjectId&) const = default;
};

// Base of game objects and components: anything a WeakRef can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    // Creation serial: unique and increasing, so it orders objects by creation.
    uint64_t Serial() const { return _id.serial; }
    // The engine this object lives in; valid for the object's whole life.
    Engine& GetEngine() const { return *_engine; }

private:
    friend class ObjectTable;
    ObjectId _id;
    Engine* _engine = nullptr;
};

// The slots of one engine's objects. Resolution is a bounds check and a serial compare.
class ObjectTable {
public:
    explicit ObjectTable(Engine& engine) : _engine(engine) {}
    ~ObjectTable();

    void Register(Object& object);
    void Unregister(Object& object);
    Object* Resolve(ObjectId id) const {
        if (id.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[id.index];
        return s.serial == id.serial ? s.object : nullptr;
    }
    size_t LiveCount() const { return _slots.size() - _free.size(); }
    // How many objects have left the table so far: while it stays the same, every object resolved before is alive.
    uint64_t Releases() const { return _releases; }

    // The table of the engine that is running on this thread (null when none is).
    static ObjectTable* Current() { return _current; }
    static void SetCurrent(ObjectTable* table) { _current = table; }

private:
    struct Slot {
        Object* object = nullptr;
        uint64_t serial = 0;
    };
    Engine& _engine;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    uint64_t _releases = 0;
    static thread_local ObjectTable* _current;
};

}  // namespace engine
