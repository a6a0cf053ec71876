// Values in reusable slots, named by ids that carry a generation and the
// serial of the world that made them. An id reads empty once its slot is
// released, and an id from another world never resolves here.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {

// `Holder` owns the value (a unique_ptr) or only points at it (a raw pointer).
template <class T, class Holder = std::unique_ptr<T>>
class SlotMap {
public:
    explicit SlotMap(std::uint32_t world) : _world(world) {}

    HandleId Insert(Holder value) {
        std::uint32_t index;
        if (_free.empty()) {
            index = static_cast<std::uint32_t>(_slots.size());
            _slots.emplace_back();
        } else {
            index = _free.back();
            _free.pop_back();
        }
        Slot& slot = _slots[index];
        slot.value = std::move(value);
        return {index, slot.generation, _world};
    }

    T* Find(HandleId id) const {
        if (id.world != _world || id.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? Pointer(slot.value) : nullptr;
    }

    // Whether `id`, taken from this map, still names `value`: Find without the world check.
    bool Holds(HandleId id, const T* value) const {
        return id.index < _slots.size() && _slots[id.index].generation == id.generation &&
               Pointer(_slots[id.index].value) == value;
    }

    // Frees the slot of a live id and hands back what it held.
    Holder Release(HandleId id) {
        Slot& slot = _slots[id.index];
        Holder value = std::exchange(slot.value, Holder{});
        if (++slot.generation == 0) slot.generation = 1;  // 0 never names a live value
        _free.push_back(id.index);
        return value;
    }

private:
    struct Slot {
        Holder value{};
        std::uint32_t generation = 1;
    };

    static T* Pointer(const Holder& value) {
        if constexpr (std::is_pointer_v<Holder>) {
            return value;
        } else {
            return value.get();
        }
    }

    std::uint32_t _world;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

}  // namespace engine
