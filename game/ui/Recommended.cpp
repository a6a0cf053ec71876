/*
 * Activates a message if a preferences key is missing and then writes that key, so later runs of
 * Awake leave the message alone.
 */
#include "game/ui/Recommended.h"

#include "game/flow/ExtensionMethods.h"
#include "game/flow/PrefsKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/storage/Prefs.h"

namespace game {

void Recommended::Awake() {
    // Only the key's presence counts, not its value.
    if (engine::Prefs::HasKey(PREFS_RECOMMENDED_SHOWN)) return;
    ExtensionMethods::Activate(_message);
    engine::Prefs::SetInt(PREFS_RECOMMENDED_SHOWN, 1);
}

REGISTER_COMPONENT(Recommended);

}  // namespace game
