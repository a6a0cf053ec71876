// The game's single point of contact with the kit's analytics: turns level
// start, finish and failure into progression events. A run-long singleton
// that lives in the boot scene.
#pragma once

#include <string>
#include <string_view>

#include "game/flow/RewardType.h"
#include "kit/services/AnalyticsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"

namespace game {

class Analytics final : public engine::Component {
public:
    // The same for every progression event.
    static constexpr std::string_view SUB_LEVEL = "main";
    static constexpr int SCORE = -1;
    // How a level ended, as the game's flow reports it.
    static constexpr std::string_view RESULT_WIN = "win";
    static constexpr std::string_view RESULT_FAIL = "fail";
    static constexpr std::string_view RESULT_QUIT = "quit";

    static void DeclareFields(engine::Fields<Analytics>&) {}

    // The one live instance, or null.
    static Analytics* Instance() { return s_instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void RaiseLevelStart(int level);
    // The time and the result are not sent.
    void RaiseLevelFinish(int level, int time, std::string_view result);
    void RaiseLevelReset(int level, int time, std::string_view result);
    // The rewarded front's hooks and a free event: this game reports none of them.
    void ShowReward(RewardType type);
    void ApplyReward(RewardType type);
    void RaiseEvent(std::string_view eventName, const Lumeno::Analytics::CustomFields& parameters,
                    bool sendEventsBuffer);

private:
    static inline engine::Handle<Analytics> s_instance;
};

}  // namespace game
