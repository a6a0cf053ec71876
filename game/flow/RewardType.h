// The rewards a rewarded ad gives; the name is the placement sent with the request.
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/Fields.h"

namespace game {

enum class RewardType { BuyCross = 0, SkipCode = 1, SkipLevel = 2 };

constexpr std::string_view RewardPlacement(RewardType type) {
    switch (type) {
        case RewardType::BuyCross:
            return "BuyCross";
        case RewardType::SkipCode:
            return "SkipCode";
        case RewardType::SkipLevel:
            return "SkipLevel";
    }
    return "default";
}

}  // namespace game

template <>
struct engine::EnumNames<game::RewardType> {
    static constexpr std::pair<std::string_view, game::RewardType> values[] = {
        {"BuyCross", game::RewardType::BuyCross},
        {"SkipCode", game::RewardType::SkipCode},
        {"SkipLevel", game::RewardType::SkipLevel},
    };
};
