/*
 * Carries one rewarded request at a time from click to resume. ShowReward stores the callback and
 * stops game time; the hub's reward event runs the callback through ApplyReward, while the closed
 * event, a failed display or the watch routine restores time through Resume. Reward and resume are
 * separate paths, so neither relies on the other having come first.
 */
#include "game/flow/RewardsManager.h"

#include <string>

#include "game/flow/AdAnswerLimit.h"
#include "game/flow/Analytics.h"
#include "game/flow/InterstitialManager.h"
#include "game/flow/RunLongSingleton.h"
#include "kit/ads/LNMediation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace game {

using engine::Log;
using Lumeno::Mediation::LNMediation;
using Lumeno::Mediation::MediationAdInfo;

void RewardsManager::Awake() {
    if (ClaimRunLongInstance(*this, s_instance, "RewardsManager")) Init();
}

// The hub subscriptions belong to this component and drop out with it.
void RewardsManager::OnDestroy() {
    ReleaseRunLongInstance(*this, s_instance);
}

void RewardsManager::Init() {
    // A second wait would subscribe to the hub twice and handle each of its events twice.
    if (_waitStarted) return;
    _waitStarted = true;
    StartRoutine(WaitReady());
}

engine::Routine RewardsManager::WaitReady() {
    co_await engine::WaitUntil([] { return LNMediation::IsRewardedReady(); });
    _isReady = true;
    auto& hub = LNMediation::Callbacks();
    hub.OnRewardedAdRewardReceived.Subscribe(*this, [this](const MediationAdInfo& i) { ApplyReward(i); });
    hub.OnRewardedAdClosed.Subscribe(*this, [this](const MediationAdInfo& i) { ResetGame(i); });
    // Raised after the hub subscriptions, so a button revealed by it cannot start an ad whose
    // events go unheard.
    onReady.Raise();
}

void RewardsManager::ShowReward(RewardType type, std::function<void()> callback) {
    if (Analytics* analytics = Analytics::Instance()) analytics->ShowReward(type);
    _rewardType = type;
    _callback = std::move(callback);
    // A rewarded ad restarts the interstitial cool-down too, so that an interstitial does not
    // follow right behind it.
    if (InterstitialManager* interstitials = InterstitialManager::Instance())
        interstitials->UpdateWaitReload();
    _showing = true;
    engine::Time::SetTimeScale(0.0f);
    onShow.Raise();
    _answerWatch = StartRoutine(WaitForAnswer());
    LNMediation::ShowRewarded([this](bool rewarded) { Callback(rewarded); },
                              std::string(RewardPlacement(type)));
}

void RewardsManager::Callback(bool rewarded) {
    if (rewarded) return;  // the reward itself comes with the hub's reward event
    _callback = nullptr;
    Resume();
}

engine::Routine RewardsManager::WaitForAnswer() {
    // Unscaled, since game time stands still during the ad.
    co_await engine::WaitUnscaledSeconds(AD_ANSWER_LIMIT_SECONDS);
    _answerWatch = {};
    Log::Warning("The rewarded ad never closed; the game goes on");
    // After the limit the request is given up: a reward reported later finds no callback to run.
    _callback = nullptr;
    Resume();
}

void RewardsManager::ApplyReward(const MediationAdInfo&) {
    // Taken out before it runs, so a callback that makes a new request does not have that
    // request's callback cleared.
    auto callback = std::move(_callback);
    _callback = nullptr;  // one reward per request, whatever else the network reports
    if (Analytics* analytics = Analytics::Instance()) analytics->ApplyReward(_rewardType);
    if (callback) callback();
    onEnd.Raise();
}

void RewardsManager::ResetGame(const MediationAdInfo&) {
    // The callback is left in place, so a reward reported after the close is still given.
    Resume();
}

void RewardsManager::Resume() {
    // A close that follows a failed display or the watch ends here, so time is restored and
    // onClose raised once per show.
    if (!_showing) return;
    _showing = false;
    if (_answerWatch) StopRoutine(_answerWatch);
    _answerWatch = {};
    engine::Time::SetTimeScale(1.0f);
    onClose.Raise();
}

REGISTER_COMPONENT(RewardsManager);

}  // namespace game
