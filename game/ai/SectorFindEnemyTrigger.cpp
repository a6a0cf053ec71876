/*
 * Tests one target against a distance and a cone on each active frame, and passes the outcome to
 * the base class checks, which deal with the tag holder and the events.
 */
#include "game/ai/SectorFindEnemyTrigger.h"

#include "game/player/Character.h"
#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

void SectorFindEnemyTrigger::DeclareFields(engine::Fields<SectorFindEnemyTrigger>& f) {
    f.Inherit<FindEnemyTriggerBase>();
    f("_original", &SectorFindEnemyTrigger::_original);
    f("_target", &SectorFindEnemyTrigger::_target);
    f("_distanceLost", &SectorFindEnemyTrigger::_distanceLost).Unit("m");
    f("_distanceVision", &SectorFindEnemyTrigger::_distanceVision).Unit("m");
    f("_angleVision", &SectorFindEnemyTrigger::_angleVision).Unit("degrees");
}

void SectorFindEnemyTrigger::Update() {
    if (!_activated) return;
    // Repeated each frame while the target is empty, so a character that appears later is still
    // picked up.
    if (!_target) {
        if (auto* character = engine().FindObjectOfType<Character>())
            _target = &character->gameObject();
    }
    SeeControl();
}

void SectorFindEnemyTrigger::SeeControl() {
    engine::GameObject* eye = _original.Get();
    engine::GameObject* target = _target.Get();
    if (!eye || !target) return;
    engine::Vec3 toTarget = target->transform().position() - eye->transform().position();
    float distance = toTarget.Magnitude();
    // With _distanceLost 10 and _distanceVision 8, a target at 9 m triggers neither check, which
    // keeps the border from flickering. Were _distanceLost the smaller, a target between the two
    // could go through both checks in one frame.
    if (_distanceLost < distance) CheckLoseTarget(*target);
    // The angle covers both sides: 90 degrees admits a target 44 degrees off the axis but not one
    // at 45.
    if (distance < _distanceVision &&
        engine::Vec3::Angle(eye->transform().forward(), toTarget) < _angleVision * 0.5f)
        CheckFindedTarget(*target);
}

REGISTER_COMPONENT(SectorFindEnemyTrigger);

}  // namespace game::AI
