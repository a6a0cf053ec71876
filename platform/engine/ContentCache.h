// What one engine has read from content files (object templates, settings assets), each
// kept under the absolute path of its file: another content folder or another engine reads
// its own files. Settings may be asked for from any thread, so the cache takes a lock.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class ContentCache {
public:
    // The entry of type T read from `file`. When there is none, `load` runs under the lock (and
    // may ask for other entries: a template reads those it includes) and what it returns is kept
    // for the engine, a null pointer too; what it throws reaches the caller and keeps nothing, so
    // the next request loads again.
    template <class T, class Load>
    std::shared_ptr<T> Get(const std::filesystem::path& file, Load&& load) {
        std::lock_guard lock(_mutex);
        return Typed<T>(Find<T>(file, load));
    }
    // The same for the file that `fileOf()` names for `name` inside the content folder `folder`,
    // read by `load(file)`. Asked for again by the same name in the same absolute folder, the entry
    // is found without building the file's path: what a template costs each time it is instanced.
    template <class T, class FileOf, class Load>
    std::shared_ptr<T> GetNamed(const std::filesystem::path& folder, std::string_view name, FileOf&& fileOf,
                                Load&& load) {
        std::lock_guard lock(_mutex);
        auto find = [&] {
            const std::filesystem::path file = fileOf();
            auto loadFile = [&] { return load(file); };
            return Find<T>(file, loadFile);
        };
        if (!folder.is_absolute()) return Typed<T>(find());
        Names& names = _byName[std::type_index(typeid(T))];
        if (names.folder != folder.native()) {
            names.folder = folder.native();
            names.entries.clear();
        }
        auto it = names.entries.find(name);
        if (it == names.entries.end()) it = names.entries.emplace(std::string(name), find()).first;
        return Typed<T>(it->second);
    }
    // True the first time a problem with `file` is to be reported, false after that.
    bool FirstReport(const std::filesystem::path& file) {
        std::lock_guard lock(_mutex);
        return _reported.insert(KeyOf(file)).second;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _entries.clear();
        _bySpelling.clear();
        _byName.clear();
        _reported.clear();
    }

private:
    // The entries found by name in one content folder.
    struct Names {
        std::string folder;
        std::map<std::string, std::shared_ptr<const void>, std::less<>> entries;
    };

    // Under the lock.
    template <class T, class Load>
    const std::shared_ptr<const void>& Find(const std::filesystem::path& file, Load& load) {
        // An absolute path spelled as before names the same file: found without working out its key.
        auto& spellings = _bySpelling[std::type_index(typeid(T))];
        const bool absolute = file.is_absolute();
        if (absolute)
            if (auto it = spellings.find(file.native()); it != spellings.end()) return it->second;
        std::string key = KeyOf(file) + "#" + typeid(T).name();
        auto it = _entries.find(key);
        if (it == _entries.end()) it = _entries.emplace(std::move(key), load()).first;
        if (absolute) spellings.emplace(file.native(), it->second);
        return it->second;
    }

    template <class T>
    static std::shared_ptr<T> Typed(const std::shared_ptr<const void>& entry) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(entry));
    }
    static std::string KeyOf(const std::filesystem::path& file) {
        return std::filesystem::absolute(file).lexically_normal().string();
    }

    std::recursive_mutex _mutex;  // a load asks for what it includes under the same lock
    std::map<std::string, std::shared_ptr<const void>> _entries;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<const void>>>
        _bySpelling;
    std::unordered_map<std::type_index, Names> _byName;
    std::set<std::string> _reported;
};

}  // namespace engine
