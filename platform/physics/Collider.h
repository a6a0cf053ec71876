// The base of every collision volume of an object. A collider on an object with a Rigidbody,
// or below one with no body of its own in between, belongs to that body: solid colliders make
// up the body's shape and move with it; colliders of one body never touch each other, nor do
// colliders of one object without a body. Any other collider stands in the world where its
// transform puts it; a move of the transform is seen at the next physics step.
//
// A trigger takes no part in collisions. When a trigger and another collider begin to overlap,
// the components on each collider's own object (disabled ones too) get OnTriggerEnter with the
// other collider, then OnTriggerStay on every later physics step while the overlap lasts, then
// OnTriggerExit. A contact also ends when either collider is disabled, its object deactivated
// or destroyed: the exit comes after the next physics step, or before a destroyed collider
// goes, and reaches only objects that are active and not being destroyed. Solid against solid
// calls none of these hooks.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {

class Rigidbody;

// What the navigation mesh builder makes of a collider; physics itself ignores it.
//   Walkable: the top of the collider is ground that agents may walk on.
//   Obstacle: agents keep clear of the collider's footprint.
enum class NavigationRole { None, Walkable, Obstacle };

template <>
struct EnumNames<NavigationRole> {
    static constexpr std::pair<std::string_view, NavigationRole> values[] = {
        {"None", NavigationRole::None},
        {"Walkable", NavigationRole::Walkable},
        {"Obstacle", NavigationRole::Obstacle}};
};

class Collider : public Component {
public:
    // Changes made through the setters count at once; moves of the transform and changes of
    // the object's layer from the next physics step.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // Offset of the shape's centre from the object's origin, in the object's local space.
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center);
    // The layers this collider touches (kAllLayers by default). Two colliders touch only when
    // each one's mask holds the other's layer.
    std::uint32_t mask() const { return _mask; }
    void SetMask(std::uint32_t mask);
    NavigationRole navigation() const { return _navigation; }
    void SetNavigation(NavigationRole role) { _navigation = role; }
    // The layer of the collider's object.
    int layer() const;

    // The nearest enabled Rigidbody on this object or above it; null for a collider of its own.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider.
    Bounds bounds() const;

    // The collider's volume, with its object's scale applied.
    virtual ColliderShape shape() const = 0;
    // Where the volume's centre is in the world and how it is turned.
    virtual Pose worldPose() const;
    // Whether the collider becomes part of its body's shape; triggers keep an object of their own.
    virtual bool JoinsBodyShape() const { return !_isTrigger; }

    static void DeclareFields(Fields<Collider>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Tells the physics world that the volume or the filtering changed.
    void Changed();

private:
    bool _isTrigger = false;
    Vec3 _center;
    std::uint32_t _mask = kAllLayers;
    NavigationRole _navigation = NavigationRole::None;
};

}  // namespace engine
