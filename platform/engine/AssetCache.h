// Assets read from content files (clips, sounds, materials), once per file for
// the run: a file that is missing or bad is reported once and then reads as none.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/engine/Content.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace engine {

template <class A>
class AssetCache {
public:
    // Builds the asset from its file; throws (ContentError) when the file is bad.
    using Reader = std::function<std::shared_ptr<A>(const std::filesystem::path& file)>;

    // `what` names the asset in the report, as in "Clip 'Walk'".
    static std::shared_ptr<A> Get(const std::filesystem::path& file, std::string_view what, const Reader& read) {
        std::lock_guard lock(Mutex());
        auto& entries = Entries();
        std::string key = file.lexically_normal().string();
        if (auto it = entries.find(key); it != entries.end()) return it->second;
        std::shared_ptr<A> asset;
        if (!std::filesystem::exists(file)) {
            Log::Error(std::string(what) + " is missing (" + file.string() + ")");
        } else {
            try {
                asset = read(file);
            } catch (const std::exception& e) {
                Log::Error(std::string(what) + " was not loaded: " + e.what());
            }
        }
        entries.emplace(std::move(key), asset);
        return asset;
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::map<std::string, std::shared_ptr<A>>& Entries() {
        static std::map<std::string, std::shared_ptr<A>> entries;
        return entries;
    }
};

// The JSON of an asset file; throws ContentError naming the file when it is not JSON.
inline Json ReadAssetJson(const std::filesystem::path& file) {
    return Content::ParseJson(Content::ReadText(file), file.string());
}

}  // namespace engine
