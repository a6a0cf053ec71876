// The run-long singletons of the game keep their first instance across scene
// loads; a later one writes one error line and removes itself.
#pragma once

#include <string>
#include <string_view>

#include "game/flow/SingletonMessages.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"

namespace game {

// Whether `self` is now the live instance; a duplicate is removed.
template <class T>
bool ClaimRunLongInstance(T& self, engine::Handle<T>& instance, std::string_view typeName) {
    if (instance) {
        engine::Log::Error(std::string(SINGLETON_DUPLICATE_MESSAGE) + " (" + std::string(typeName) + ")");
        self.engine().Destroy(self);
        return false;
    }
    instance = self;
    self.engine().DontDestroyOnLoad(self.gameObject());
    return true;
}

template <class T>
void ReleaseRunLongInstance(const T& self, engine::Handle<T>& instance) {
    if (instance.Get() == &self) instance.Reset();
}

}  // namespace game
