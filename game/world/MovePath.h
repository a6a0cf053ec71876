// Sends its prop along a spline path and calls back when the end is reached.
// A scene sets the path and speed of its own move (Move), or code gives them
// (StartMove).
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"

namespace game {

class MovePath final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<MovePath>& f);

    // Takes the spline follower beside it and holds it still until a move starts.
    void Awake() override;
    void Init();
    // A new move replaces a running one and waits for its own end.
    void StartMove(engine::SplinePath* path, float speed, std::function<void()> callBack);
    // The move the scene set up.
    void Move();
    void Finished(double percent);

    bool Reached() const { return _reached; }

private:
    engine::Routine MoveCO(engine::Handle<engine::SplinePath> path, float speed,
                           std::function<void()> callBack);

    engine::Handle<engine::SplinePath> _path;
    float _speed = 1.0f;

    engine::Handle<engine::SplineFollower> _follower;
    bool _reached = false;
};

}  // namespace game
