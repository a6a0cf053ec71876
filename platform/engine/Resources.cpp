/*
 * Locates assets under Resources and keeps loaded text in the running engine's cache. Present must
 * succeed before Cache() is dereferenced, since there is no cache without an engine.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"

namespace engine {

ContentCache* Resources::Cache() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->LoadedContent() : nullptr;
}

std::filesystem::path Resources::FileFor(std::string_view path, std::string_view extension) {
    // The extension is appended as given, so it includes its dot.
    return Content::Path("Resources/" + std::string(path) + std::string(extension));
}

bool Resources::Present(std::string_view path, const std::filesystem::path& file) {
    ContentCache* cache = Cache();
    if (!cache) {
        Log::Error("Resource '" + std::string(path) + "' was asked for with no engine running");
        return false;
    }
    // The disk is checked before the cache, so a file added later is found, and one removed counts
    // as missing even if cached.
    if (std::filesystem::exists(file)) return true;
    if (cache->FirstReport(file))
        Log::Error("Resource '" + std::string(path) + "' is missing (" + file.string() + ")");
    return false;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::filesystem::path file = FileFor(path, ".txt");
    if (!Present(path, file)) return std::nullopt;
    auto text = Cache()->Get<const std::string>(file, [&]() -> std::shared_ptr<const std::string> {
        try {
            return std::make_shared<const std::string>(Content::ReadText(file));
        } catch (const ContentError& e) {
            Log::Error(e.what());
            return nullptr;
        }
    });
    if (!text) return std::nullopt;
    // Returns a copy, which stays valid after ClearCache.
    return *text;
}

void Resources::ClearCache() {
    if (ContentCache* cache = Cache()) cache->Clear();
}

}  // namespace engine
