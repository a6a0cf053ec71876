// Static access to the preference store the application opened, for code that
// has no store of its own to hand. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/PreferenceStore.h"

namespace engine {

class Prefs {
public:
    // The caller keeps ownership; pass null before the store is destroyed.
    static void Use(PreferenceStore* store);
    static PreferenceStore* Current();

    // Without a store these act on an empty store that keeps nothing, and the
    // first such call after each Use logs an error.
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False without a store, since nothing was kept.
    static bool Save();
};

}  // namespace engine
