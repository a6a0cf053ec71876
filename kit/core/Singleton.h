// A plain object singleton, created on first use. The language guards the
// creation of a function-local static with a lock, so the first use may come
// from any thread.
#pragma once

namespace Lumeno::Core {

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace Lumeno::Core
