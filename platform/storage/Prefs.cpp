/*
 * Forwards static calls to the store last given to Use. Each call but Use and Current fetches the
 * pointer through Store(), which logs its absence, and falls back to the default, false or no
 * action when it is null.
 */
#include "platform/storage/Prefs.h"

#include "platform/engine/Log.h"

namespace engine {

namespace {

PreferenceStore* current = nullptr;
bool reportedMissing = false;

// reportedMissing keeps the error to one line however many calls follow; Use rearms it.
PreferenceStore* Store() {
    if (!current && !reportedMissing) {
        reportedMissing = true;
        Log::Error("[Prefs] no preference store in use; values are neither read nor kept");
    }
    return current;
}

}  // namespace

void Prefs::Use(PreferenceStore* store) {
    current = store;
    // Reset even when store is null, so calls made after the store is withdrawn are reported once
    // too.
    reportedMissing = false;
}

PreferenceStore* Prefs::Current() {
    // Reads the pointer directly, so asking whether a store is set logs nothing.
    return current;
}

void Prefs::SetInt(std::string_view key, int value) {
    if (auto* store = Store()) store->SetInt(key, value);
}

int Prefs::GetInt(std::string_view key, int def) {
    auto* store = Store();
    return store ? store->GetInt(key, def) : def;
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (auto* store = Store()) store->SetFloat(key, value);
}

float Prefs::GetFloat(std::string_view key, float def) {
    auto* store = Store();
    return store ? store->GetFloat(key, def) : def;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (auto* store = Store()) store->SetString(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    auto* store = Store();
    return store ? store->GetString(key, def) : std::string(def);
}

bool Prefs::HasKey(std::string_view key) {
    auto* store = Store();
    return store && store->HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (auto* store = Store()) store->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (auto* store = Store()) store->DeleteAll();
}

bool Prefs::Save() {
    auto* store = Store();
    return store && store->Save();
}

}  // namespace engine
