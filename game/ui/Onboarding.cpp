/*
 * Plays a two-step tutorial as one coroutine that waits on flags. Init arms it, Activate starts it
 * once, and Selected and Moved just set the flags that TutorialCO waits for. After both steps
 * DeleteOnboarding stores the done mark and destroys the object.
 */
#include "game/ui/Onboarding.h"

#include "game/flow/ExtensionMethods.h"
#include "game/flow/PrefsKeys.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/storage/Prefs.h"

namespace game {

namespace em = ExtensionMethods;

namespace {
constexpr float kHandMove = 0.4f;
}

void Onboarding::DeclareFields(engine::Fields<Onboarding>& f) {
    f("_UI", &Onboarding::_UI);
    f("_block1", &Onboarding::_block1);
    f("_block2", &Onboarding::_block2);
    f("_hand", &Onboarding::_hand);
    f("_handFinalPos", &Onboarding::_handFinalPos);
}

void Onboarding::Activate() {
    // The _started flag keeps a repeated action from running a second routine over the same
    // objects.
    if (!_armed || _started) return;
    _started = true;
    StartRoutine(TutorialCO());
}

engine::Routine Onboarding::TutorialCO() {
    engine::Log::Info("Tutorial: touch the screen");
    em::Activate(_block1);
    em::Activate(_UI);
    // The flags are not cleared, so an input that arrives before its wait begins still counts.
    co_await engine::WaitUntil([this] { return _selected; });
    em::Activate(_block2);
    if (auto* hand = _hand.Get()) engine::Tweens::LocalMove(hand->transform(), _handFinalPos, kHandMove);
    // Waits as long as the hand's move takes, so the first block stays until the hand should have
    // arrived.
    co_await engine::WaitSeconds(kHandMove);
    em::Deactivate(_block1);
    engine::Log::Info("Tutorial: drag to walk");
    co_await engine::WaitUntil([this] { return _moved; });
    em::Deactivate(_block2);
    em::Deactivate(_UI);
    DeleteOnboarding();
}

void Onboarding::DeleteOnboarding() {
    engine::Prefs::SetString(PREFS_ONBOARDING_DONE, ONBOARDING_DONE_VALUE);
    em::Deactivate(_UI);
    engine::Log::Info("Tutorial done");
    engine().Destroy(gameObject());
}

REGISTER_COMPONENT(Onboarding);
REGISTER_ACTION(Onboarding, Activate);
REGISTER_ACTION(Onboarding, Selected);
REGISTER_ACTION(Onboarding, Moved);

}  // namespace game
