// Physics layers: every object has a layer from 0 to 31 (GameObject::layer, default 0), and
// colliders and queries select layers with 32-bit masks, one bit per layer.
#pragma once

#include <cstdint>

namespace engine {

// The default mask of colliders and queries: every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// The mask bit of a layer; a layer outside 0..31 has none, so it touches nothing.
constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : 0u;
}

}  // namespace engine
