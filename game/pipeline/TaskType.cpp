/*
 * Finds a kind's name for messages by scanning the EnumNames table.
 */
#include "game/pipeline/TaskType.h"

#include <string>

namespace game {

std::string_view TaskTypeName(TaskType type) {
    for (auto& [name, value] : engine::EnumNames<TaskType>::values)
        if (value == type) return name;
    return "unknown";
}

}  // namespace game
