// The one front through which every reward button asks for a rewarded ad: it
// freezes game time while the ad plays, applies the reward once when the ad
// network reports it earned, and resumes at the close, at a failure to
// display, or when the ad never answers. A run-long singleton.
#pragma once

#include <functional>

#include "game/flow/RewardType.h"
#include "kit/ads/MediationAdInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

namespace game {

class RewardsManager final : public engine::Component {
public:
    static RewardsManager* Instance() { return s_instance.Get(); }

    engine::Event<> onReady;
    engine::Event<> onShow;
    engine::Event<> onEnd;
    // The ad is over, earned or not: closed, failed to display or never answered.
    engine::Event<> onClose;

    void ShowReward(RewardType type, std::function<void()> callback);
    bool IsReady() const { return _isReady; }
    bool IsShowing() const { return _showing; }
    void Init();
    void ApplyReward(const Lumeno::Mediation::MediationAdInfo& info);
    void ResetGame(const Lumeno::Mediation::MediationAdInfo& info);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine WaitReady();
    engine::Routine WaitForAnswer();
    void Callback(bool rewarded);
    void Resume();

    static inline engine::Handle<RewardsManager> s_instance;

    std::function<void()> _callback;
    RewardType _rewardType = RewardType::BuyCross;
    bool _isReady = false;
    bool _waitStarted = false;
    bool _showing = false;
    engine::RoutineHandle _answerWatch;
};

}  // namespace game
