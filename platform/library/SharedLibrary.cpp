/*
 * Wraps dlopen and dlsym and keeps the reason for the first failure.
 */
#include "platform/library/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file) : _handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) Fail();
}

void* SharedLibrary::Symbol(const char* name) {
    if (!_handle) return nullptr;
    void* found = dlsym(_handle, name);
    if (!found && _error.empty()) Fail();
    return found;
}

void SharedLibrary::Fail() {
    // Reading dlerror also clears it, so the message is fetched just once.
    const char* why = dlerror();
    _error = why ? why : "unknown error";
}

}  // namespace engine
