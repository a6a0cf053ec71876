// Where a follower is along a path and how it moves on, independent of any
// scene object: the follower component owns one and applies the percent.
#pragma once

#include <string_view>
#include <utility>

namespace engine {

enum class FollowDirection { Forward, Backward };

enum class FollowWrap {
    Clamp,     // stop at the end it runs into
    Loop,      // jump from one end to the other and go on
    PingPong,  // turn round at each end
};

// Names for content files (see Fields.h).
template <class E>
struct EnumNames;

template <>
struct EnumNames<FollowDirection> {
    static constexpr std::pair<std::string_view, FollowDirection> values[] = {
        {"Forward", FollowDirection::Forward}, {"Backward", FollowDirection::Backward}};
};

template <>
struct EnumNames<FollowWrap> {
    static constexpr std::pair<std::string_view, FollowWrap> values[] = {
        {"Clamp", FollowWrap::Clamp}, {"Loop", FollowWrap::Loop}, {"PingPong", FollowWrap::PingPong}};
};

class SplineFollowerState {
public:
    float Speed() const { return _speed; }
    // Units of path length per second; a negative speed runs against the direction.
    void SetSpeed(float unitsPerSecond) { _speed = unitsPerSecond; }

    FollowDirection Direction() const { return _direction; }
    void SetDirection(FollowDirection direction) { _direction = direction; }

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    FollowWrap Wrap() const { return _wrap; }
    void SetWrap(FollowWrap wrap) { _wrap = wrap; }

    double Percent() const { return _percent; }
    void SetPercent(double percent);

    float PathLength() const { return _pathLength; }
    // The length of the spline being followed; the percent is kept.
    void SetPathLength(float length);

    // Moves on by dt seconds. Returns true when this step reached an end: once
    // on arrival in Clamp (not again while it waits there), at every wrap in
    // Loop and at every turn in PingPong. On a path of no length a Clamp
    // follower arrives at once and the other modes stand still.
    bool Advance(float dt);

private:
    bool AdvanceClamped(double target);
    bool AdvanceLooped(double target);
    bool AdvancePingPong(double step);

    float _speed = 1.0f;
    FollowDirection _direction = FollowDirection::Forward;
    bool _paused = false;
    FollowWrap _wrap = FollowWrap::Clamp;
    double _percent = 0.0;
    float _pathLength = 0.0f;
};

}  // namespace engine
