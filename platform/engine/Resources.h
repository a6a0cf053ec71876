// Settings assets: content/Resources/<path>.json read once per path into a
// typed object through the same field declarations that scenes use.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace engine {

class Resources {
public:
    // The asset, kept for the run; null when it is missing or bad (reported once per path).
    template <class T>
    static T* Load(std::string_view path);
    // content/Resources/<path>.txt, or nothing (reported once per path).
    static std::optional<std::string> LoadText(std::string_view path);
    static std::filesystem::path FileFor(std::string_view path, std::string_view extension);
    // Tests only: forget every loaded asset.
    static void ClearCache();

private:
    static std::mutex& Mutex();
    // Null: missing or bad, already reported.
    static std::map<std::string, std::shared_ptr<void>, std::less<>>& Cache();
    static std::optional<Json> ReadJson(std::string_view path);
};

template <class T>
T* Resources::Load(std::string_view path) {
    static_assert(HasFields<T>, "a settings asset declares its fields");
    std::lock_guard lock(Mutex());
    auto& cache = Cache();
    auto key = std::string(path) + "#" + typeid(T).name();
    if (auto it = cache.find(key); it != cache.end()) return static_cast<T*>(it->second.get());
    std::shared_ptr<T> loaded;
    if (auto json = ReadJson(path)) {
        auto object = std::make_shared<T>();
        try {
            ReadFields(object.get(), FieldsOf<T>(), *json, {FileFor(path, ".json").string(), "", "", "", nullptr});
            loaded = object;
        } catch (const ContentError& e) {
            Log::Error(e.what());
        }
    }
    cache.emplace(key, loaded);
    return loaded.get();
}

}  // namespace engine
