// Settings assets: content/Resources/<path>.json read into a typed object through the same
// field declarations that scenes use, once per file for the running engine.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/AssetCache.h"
#include "platform/engine/ContentCache.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace engine {

class Resources {
public:
    // The asset, kept by the running engine; null when it is missing or bad. A missing asset is
    // looked for again at the next request; a bad one stays null. Each is reported once.
    template <class T>
    static T* Load(std::string_view path);
    // content/Resources/<path>.txt, or nothing; kept and reported the same way.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::filesystem::path FileFor(std::string_view path, std::string_view extension);
    // Tests only: the running engine forgets every loaded asset.
    static void ClearCache();

private:
    // False, with the reason reported once, when `file` cannot be loaded now.
    static bool Present(std::string_view path, const std::filesystem::path& file);
    static ContentCache* Cache();
};

template <class T>
T* Resources::Load(std::string_view path) {
    static_assert(HasFields<T>, "a settings asset declares its fields");
    const std::filesystem::path file = FileFor(path, ".json");
    if (!Present(path, file)) return nullptr;
    return Cache()
        ->Get<T>(file,
                 [&]() -> std::shared_ptr<T> {
                     try {
                         auto object = std::make_shared<T>();
                         ReadFields(object.get(), FieldsOf<T>(), ReadAssetJson(file),
                                    {file.string(), "", "", "", nullptr});
                         return object;
                     } catch (const ContentError& e) {
                         Log::Error(e.what());
                         return nullptr;
                     }
                 })
        .get();
}

}  // namespace engine
