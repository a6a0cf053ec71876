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
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class ContentCache {
public:
    // The entry of type T read from `file`. When there is none, `load` runs under the lock and
    // what it returns is kept for the engine, a null pointer too; what it throws reaches the
    // caller and keeps nothing, so the next request loads again.
    template <class T, class Load>
    std::shared_ptr<T> Get(const std::filesystem::path& file, Load&& load) {
        std::lock_guard lock(_mutex);
        // An absolute path spelled as before names the same file: found without working out its key.
        auto& spellings = _bySpelling[std::type_index(typeid(T))];
        const bool absolute = file.is_absolute();
        if (absolute)
            if (auto it = spellings.find(file.native()); it != spellings.end()) return Typed<T>(it->second);
        std::string key = KeyOf(file) + "#" + typeid(T).name();
        auto it = _entries.find(key);
        if (it == _entries.end()) it = _entries.emplace(std::move(key), load()).first;
        if (absolute) spellings.emplace(file.native(), it->second);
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
        _reported.clear();
    }

private:
    template <class T>
    static std::shared_ptr<T> Typed(const std::shared_ptr<const void>& entry) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(entry));
    }
    static std::string KeyOf(const std::filesystem::path& file) {
        return std::filesystem::absolute(file).lexically_normal().string();
    }

    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const void>> _entries;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<const void>>>
        _bySpelling;
    std::set<std::string> _reported;
};

}  // namespace engine
