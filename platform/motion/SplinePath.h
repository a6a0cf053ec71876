// A path through the scene for followers: a spline through points given in
// this object's space, or, when none are given, through its children's
// positions in child order. The shape is taken in world space on first use;
// a path that moves later keeps that shape.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/motion/Spline.h"

namespace engine {

class SplinePath final : public Component {
public:
    static void DeclareFields(Fields<SplinePath>& f) {
        f("_points", &SplinePath::_points);
        f("_closed", &SplinePath::_closed);
    }

    // Points in this object's space; an empty list takes the children's positions.
    void SetPoints(std::vector<Vec3> localPoints, bool closed);
    const Spline& spline() const;

private:
    std::vector<Vec3> _points;
    bool _closed = false;
    mutable std::optional<Spline> _spline;
};

}  // namespace engine
