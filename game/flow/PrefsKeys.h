// Every key the game keeps in the preference store, with the fixed values
// some of them hold. Saved data refers to these texts: never change one.
// Owned items add one key each, named after their item type (CharacterInventory).
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr std::string_view PREFS_LEVEL_NUMBER = "LevelNumber";         // int, last completed level
inline constexpr std::string_view PREFS_LEVEL_COUNT = "LevelCount";           // int
inline constexpr std::string_view PREFS_LEVEL_RANDOM = "LevelRandom";         // int 0 or 1
inline constexpr std::string_view PREFS_AD_ACTIVATED = "ADActivated";         // int 0 or 1
inline constexpr std::string_view PREFS_BOOT_SCENE = "BootScene";             // string
inline constexpr std::string_view PREFS_RESUME_SCENE = "ResumeScene";         // string, a scene name
inline constexpr std::string_view PREFS_LEVEL_INDEX = "LevelIndex";           // int, 1-based
inline constexpr std::string_view PREFS_ENDLESS_MODE = "EndlessMode";         // presence only
inline constexpr std::string_view PREFS_FIRST_WIN = "FirstWin";               // presence only
inline constexpr std::string_view PREFS_GAME_MODE = "GameMode";               // one of the GAME_MODE_ texts
inline constexpr std::string_view PREFS_ONBOARDING_DONE = "OnboardingDone";   // presence only
inline constexpr std::string_view PREFS_RECOMMENDED_SHOWN = "RecommendedShown";  // presence only
inline constexpr std::string_view PREFS_INTERSTITIALS_OFF = "InterstitialsOff";  // presence only
inline constexpr std::string_view PREFS_SHIELD_BOUGHT = "ShieldBought";       // int 0 or 1

inline constexpr std::string_view GAME_MODE_GAME = "Game";
inline constexpr std::string_view GAME_MODE_CREATIVE = "Creative";
inline constexpr std::string_view ONBOARDING_DONE_VALUE = "Done";

namespace detail {
inline constexpr std::array kAllPrefsKeys{
    PREFS_LEVEL_NUMBER, PREFS_LEVEL_COUNT,  PREFS_LEVEL_RANDOM,    PREFS_AD_ACTIVATED,      PREFS_BOOT_SCENE,
    PREFS_RESUME_SCENE, PREFS_LEVEL_INDEX,  PREFS_ENDLESS_MODE,    PREFS_FIRST_WIN,         PREFS_GAME_MODE,
    PREFS_ONBOARDING_DONE, PREFS_RECOMMENDED_SHOWN, PREFS_INTERSTITIALS_OFF, PREFS_SHIELD_BOUGHT,
};
constexpr bool AllDistinct() {
    for (size_t i = 0; i < kAllPrefsKeys.size(); ++i)
        for (size_t j = i + 1; j < kAllPrefsKeys.size(); ++j)
            if (kAllPrefsKeys[i] == kAllPrefsKeys[j]) return false;
    return true;
}
}  // namespace detail
static_assert(detail::AllDistinct(), "two preference keys share a text");

}  // namespace game
