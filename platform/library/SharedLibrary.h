// A shared library opened at run time instead of at the program's start, so that a run maps it
// (and everything it depends on) only once a feature needs it. It stays open for the rest of
// the process.
#pragma once

#include <optional>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // `file` is the library's run-time name, as "libcurl.so.4".
    explicit SharedLibrary(const char* file);

    // Sets `entry` to the library's function `name`, or to null when it has none.
    template <class F>
    void Find(F& entry, const char* name) {
        entry = reinterpret_cast<F>(Symbol(name));
    }

    // Empty while the library is open and has every function asked for; otherwise why not.
    const std::string& error() const { return _error; }

private:
    void* Symbol(const char* name);
    void Fail();

    void* _handle = nullptr;
    std::string _error;
};

// The table of entries that `load` fills from its libraries, made by the first call for each
// table type and kept for the rest of the process; null, with the reason in `error`, when it
// could not be made.
template <class Table>
const Table* LoadOnce(std::optional<Table> (*load)(std::string& error), std::string& error) {
    static std::string loadError;
    static const std::optional<Table> loaded = load(loadError);
    error = loadError;
    return loaded ? &*loaded : nullptr;
}

}  // namespace engine
