/*
 * Clips come from a constructor call or from content JSON, and both ways demand a length above 0,
 * since ClipState divides by it to get normalised time.
 */
#include "platform/animation/ClipAsset.h"

#include <stdexcept>

#include "platform/engine/AssetCache.h"

namespace engine {

ClipAsset::ClipAsset(std::string name, float length, bool looping, float speed)
    : _name(std::move(name)), _length(length), _looping(looping), _speed(speed) {
    // Negated so that a NaN length, which fails every comparison, throws as well.
    if (!(_length > 0.0f)) throw std::invalid_argument("clip '" + _name + "' must last longer than 0 seconds");
}

std::shared_ptr<const ClipAsset> ClipAsset::LoadAsset(std::string_view name) {
    auto file = Content::Path("Clips/" + std::string(name) + ".json");
    return AssetCache<const ClipAsset>::Get(file, "Clip '" + std::string(name) + "'", [&](const auto& path) {
        auto clip = std::make_shared<ClipAsset>();
        // DeclareFields lists no name, so it has to come from the request.
        clip->_name = std::string(name);
        ReadContext ctx{path.string(), "", "", "", nullptr};
        ReadFields(clip.get(), FieldsOf<ClipAsset>(), ReadAssetJson(path), ctx);
        // Normalised times divide by the length.
        ctx.field = "length";
        // A length still at its default of 0 ends up here too.
        if (!(clip->_length > 0.0f)) ctx.Fail("must be above 0 seconds");
        return std::shared_ptr<const ClipAsset>(std::move(clip));
    });
}

}  // namespace engine
