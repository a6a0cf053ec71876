#include "platform/engine/Resources.h"

#include <filesystem>

#include "platform/engine/AssetCache.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

std::mutex& Resources::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<void>, std::less<>>& Resources::Cache() {
    static std::map<std::string, std::shared_ptr<void>, std::less<>> cache;
    return cache;
}

std::filesystem::path Resources::FileFor(std::string_view path, std::string_view extension) {
    return Content::Path("Resources/" + std::string(path) + std::string(extension));
}

std::optional<Json> Resources::ReadJson(std::string_view path) {
    auto file = FileFor(path, ".json");
    if (!std::filesystem::exists(file)) {
        Log::Error("Resource '" + std::string(path) + "' is missing (" + file.string() + ")");
        return std::nullopt;
    }
    try {
        return ReadAssetJson(file);
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    static std::mutex textMutex;
    static std::map<std::string, std::optional<std::string>, std::less<>> texts;
    std::lock_guard lock(textMutex);
    if (auto it = texts.find(path); it != texts.end()) return it->second;
    auto file = FileFor(path, ".txt");
    std::optional<std::string> text;
    if (std::filesystem::exists(file)) {
        text = Content::ReadText(file);
    } else {
        Log::Error("Resource '" + std::string(path) + "' is missing (" + file.string() + ")");
    }
    texts.emplace(std::string(path), text);
    return text;
}

void Resources::ClearCache() {
    std::lock_guard lock(Mutex());
    Cache().clear();
}

}  // namespace engine
