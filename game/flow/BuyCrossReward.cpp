/*
 * Shows the cross and shields the player's health, keeping the purchase in the prefs so that Init
 * can restore it. The health target has to be set before Init, or a restored cross appears without
 * shielding anyone.
 */
#include "game/flow/BuyCrossReward.h"

#include "game/flow/ExtensionMethods.h"
#include "game/flow/PrefsKeys.h"
#include "game/player/Health.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/storage/Prefs.h"

namespace game {

using engine::Prefs;
namespace em = ExtensionMethods;

void BuyCrossReward::DeclareFields(engine::Fields<BuyCrossReward>& f) {
    f.Inherit<RewardBase>();
    f("_once", &BuyCrossReward::_once);
    f("_delayReset", &BuyCrossReward::_delayReset).Min(0).Unit("s");
    f("_sphere", &BuyCrossReward::_sphere);
    f("_cross", &BuyCrossReward::_cross);
}

void BuyCrossReward::Init() {
    RewardBase::Init();
    // A missing key and a stored 0 both mean not bought; Apply stores 1.
    _active = Prefs::HasKey(PREFS_SHIELD_BOUGHT) && Prefs::GetInt(PREFS_SHIELD_BOUGHT) > 0;
    if (_active) ActivateCross();
}

void BuyCrossReward::Ready() {
    if (!_active) em::Activate(_button);
}

void BuyCrossReward::Apply() {
    RewardBase::Apply();
    ActivateCross();
    Prefs::SetInt(PREFS_SHIELD_BOUGHT, 1);
}

void BuyCrossReward::ActivateCross() {
    em::Deactivate(_button);
    em::Activate(_sphere);
    em::Activate(_cross);
    if (Health* health = _health.Get()) health->SetImmortal();
}

void BuyCrossReward::DeactivateCross() {
    em::Deactivate(_sphere);
    em::Deactivate(_cross);
    _active = false;
}

void BuyCrossReward::ResetState() {
    DeactivateCross();
    // Clearing the saved value keeps the next Init from restoring a shield that is already spent.
    Prefs::SetInt(PREFS_SHIELD_BOUGHT, 0);
    if (!_once) StartRoutine(ReturnButton());
}

engine::Routine BuyCrossReward::ReturnButton() {
    co_await engine::WaitSeconds(_delayReset);
    // The flag is read again after the wait, so the button stays hidden if a cross has become
    // active meanwhile.
    if (!_active) em::Activate(_button);
}

REGISTER_COMPONENT(BuyCrossReward);

}  // namespace game
