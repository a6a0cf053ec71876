/*
 * Passes each request to the one cross-promotion manager; the video's end is heard through the hub
 * that Callbacks returns.
 */
#include "kit/ads/LNCrosspromo.h"

#include "kit/ads/LNCrosspromoManager.h"

namespace Lumeno::Crosspromo {

void LNCrosspromo::Play() {
    LNCrosspromoManager::Instance().Play();
}

void LNCrosspromo::Close() {
    LNCrosspromoManager::Instance().Close();
}

CrosspromoCallbacks& LNCrosspromo::Callbacks() {
    return LNCrosspromoManager::Instance().Callbacks();
}

}  // namespace Lumeno::Crosspromo
