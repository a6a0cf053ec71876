// An animation clip as content: content/Clips/<name>.json gives its length in
// seconds, whether it loops and the speed it plays at by default.
//   {"length": 1.2, "looping": false, "speed": 1}
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Fields.h"

namespace engine {

class ClipAsset {
public:
    ClipAsset() = default;
    // Throws std::invalid_argument unless the length is above 0.
    ClipAsset(std::string name, float length, bool looping, float speed = 1.0f);

    // The clip of that name, read once; none (reported) when it is missing or bad.
    static std::shared_ptr<const ClipAsset> LoadAsset(std::string_view name);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool looping() const { return _looping; }
    float speed() const { return _speed; }

    static void DeclareFields(Fields<ClipAsset>& f) {
        f("length", &ClipAsset::_length).Unit("s");
        f("looping", &ClipAsset::_looping);
        f("speed", &ClipAsset::_speed);
    }

private:
    std::string _name;
    float _length = 0.0f;
    bool _looping = false;
    float _speed = 1.0f;
};

}  // namespace engine
