// The sounds the game asks for by number; scenes store the numbers.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/Fields.h"

namespace game {

// The explicit numbers are the stored form of a sound, so renumbering or reusing one would make
// existing scene data point at a different sound. A new sound takes a fresh number and also needs
// a row in the name table below.
enum class SoundId : std::int32_t {
    ButtonUniversal = 0,
    Door = 1,
    Walk = 2,
    DestroyBox = 3,
    ShootAxe = 4,
    Lose = 5,
    Run = 6,
    ButcherAttack = 7,
    UniversalAttack = 8,
    PlayerDie = 9,
    GhostAttack = 10,
    MediumAttack = 11,
    SmallAttack = 12,
    PickUpKey = 13,
    GhostActivate = 14,
    ButcherActivate = 15,
    ScientistActivate = 16,
    KidsActivate = 17,
};

}  // namespace game

// Pairs each id with its text name. Nothing ties the rows to the enum at compile time, so an id
// added above without a row here still compiles, but SoundIdName reports it as unknown.
template <>
struct engine::EnumNames<game::SoundId> {
    static constexpr std::pair<std::string_view, game::SoundId> values[] = {
        {"ButtonUniversal", game::SoundId::ButtonUniversal},
        {"Door", game::SoundId::Door},
        {"Walk", game::SoundId::Walk},
        {"DestroyBox", game::SoundId::DestroyBox},
        {"ShootAxe", game::SoundId::ShootAxe},
        {"Lose", game::SoundId::Lose},
        {"Run", game::SoundId::Run},
        {"ButcherAttack", game::SoundId::ButcherAttack},
        {"UniversalAttack", game::SoundId::UniversalAttack},
        {"PlayerDie", game::SoundId::PlayerDie},
        {"GhostAttack", game::SoundId::GhostAttack},
        {"MediumAttack", game::SoundId::MediumAttack},
        {"SmallAttack", game::SoundId::SmallAttack},
        {"PickUpKey", game::SoundId::PickUpKey},
        {"GhostActivate", game::SoundId::GhostActivate},
        {"ButcherActivate", game::SoundId::ButcherActivate},
        {"ScientistActivate", game::SoundId::ScientistActivate},
        {"KidsActivate", game::SoundId::KidsActivate}};
};

namespace game {

// The id's name, or "unknown" for a number outside the table.
constexpr std::string_view SoundIdName(SoundId id) {
    // A linear search by value: number 13 yields PickUpKey, while 18 matches no row and falls
    // through.
    for (const auto& [name, value] : engine::EnumNames<SoundId>::values)
        if (value == id) return name;
    return "unknown";
}

}  // namespace game
