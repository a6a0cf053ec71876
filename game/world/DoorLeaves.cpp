/*
 * Starts one rotation tween per door leaf, pairing leaves with angles by index, and returns
 * without waiting for the motion.
 */
#include "game/world/DoorLeaves.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/motion/Tweens.h"

namespace game {

void SwingLeavesOpen(const std::vector<engine::Handle<engine::GameObject>>& leaves,
                     const std::vector<engine::Vec3>& openRotates, float duration,
                     std::string_view doorName) {
    if (openRotates.size() < leaves.size())
        engine::Log::Error("Door '" + std::string(doorName) +
                           "' has fewer open angles than leaves; the rest stay shut");
    // The shorter list sets the bound: three leaves with two angles turn leaves 0 and 1. A handle
    // that yields no object is skipped.
    for (std::size_t i = 0; i < leaves.size() && i < openRotates.size(); ++i)
        if (auto* leaf = leaves[i].Get())
            engine::Tweens::LocalRotate(leaf->transform(), openRotates[i], duration);
}

}  // namespace game
