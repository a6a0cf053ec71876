/*
 * Forwards level starts, finishes and resets to the kit through one shared helper, which sends
 * nothing while no game data is loaded. The first instance to wake is kept across scene loads, and
 * a later one destroys itself.
 */
#include "game/flow/Analytics.h"

#include "game/flow/GameData.h"
#include "game/flow/SingletonMessages.h"
#include "kit/services/LNAnalytics.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace game {

using Lumeno::Analytics::LNAnalytics;
using Lumeno::Analytics::ProgressionStatus;

namespace {

void Report(ProgressionStatus status, int level) {
    if (!GameData::Instance()) {
        engine::Log::Info("Analytics: no saved progress loaded, the level event is not sent");
        return;
    }
    // The level travels as text, so level 7 is sent as the string 7.
    LNAnalytics::NewProgressionEvent(status, std::to_string(level), std::string(Analytics::SUB_LEVEL),
                                     Analytics::SCORE);
}

}  // namespace

void Analytics::Awake() {
    if (!s_instance) {
        s_instance = *this;
        engine().DontDestroyOnLoad(gameObject());
    } else {
        engine::Log::Error(std::string(SINGLETON_DUPLICATE_MESSAGE) + " (Analytics)");
        engine().Destroy(*this);
    }
    engine::Log::Info("Analytics bridge ready");
}

void Analytics::OnDestroy() {
    // A duplicate is destroyed as well, and this check keeps it from clearing the handle to the
    // live instance.
    if (s_instance.Get() == this) s_instance.Reset();
}

void Analytics::RaiseLevelStart(int level) {
    Report(ProgressionStatus::Start, level);
}

void Analytics::RaiseLevelFinish(int level, int, std::string_view) {
    Report(ProgressionStatus::Complete, level);
}

void Analytics::RaiseLevelReset(int level, int, std::string_view) {
    // The result is ignored, so a quit reported through here counts as a failure just like a lost
    // level.
    Report(ProgressionStatus::Fail, level);
}

void Analytics::ShowReward(RewardType) {}

void Analytics::ApplyReward(RewardType) {}

void Analytics::RaiseEvent(std::string_view, const Lumeno::Analytics::CustomFields&, bool) {}

REGISTER_COMPONENT(Analytics);

}  // namespace game
