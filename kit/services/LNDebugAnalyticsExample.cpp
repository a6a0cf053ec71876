/*
 * Sends sample analytics events when the debug panel's buttons are pressed. Each handler calls the
 * same public LNAnalytics functions as other callers would, so a press exercises the path from
 * there onwards. The handlers are registered as actions at the end of the file.
 */
#include "kit/services/LNDebugAnalyticsExample.h"

#include <string>
#include <utility>

#include "kit/services/LNAnalytics.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Debug {

namespace {
constexpr int kNoScore = -1;

// The three progression handlers differ only in status: level, sub-level and score are the same
// for each, so a start and its completion or failure refer to the same level.
void Progression(Analytics::ProgressionStatus status) {
    Analytics::LNAnalytics::NewProgressionEvent(status, std::string(LNDebugAnalyticsExample::LEVEL),
                                                std::string(LNDebugAnalyticsExample::SUB_LEVEL), kNoScore);
}
}  // namespace

void LNDebugAnalyticsExample::ProgressionStart() {
    Progression(Analytics::ProgressionStatus::Start);
}

void LNDebugAnalyticsExample::ProgressionComplete() {
    Progression(Analytics::ProgressionStatus::Complete);
}

void LNDebugAnalyticsExample::ProgressionFail() {
    Progression(Analytics::ProgressionStatus::Fail);
}

void LNDebugAnalyticsExample::ProgressionDesign() {
    // Uses the overload without custom fields; the dictionary handler below uses the one with
    // them.
    Analytics::LNAnalytics::NewDesignEvent(std::string(DESIGN_EVENT), 0.0f);
}

void LNDebugAnalyticsExample::ProgressionDesignDictionary() {
    // The std::string wrappers make both values texts outright, leaving no choice of value type to
    // a conversion from a character pointer.
    Analytics::CustomFields fields{{"debugKey1", std::string("debugValue1")},
                                   {"debugKey2", std::string("debugValue2")}};
    Analytics::LNAnalytics::NewDesignEvent(std::string(DESIGN_DICTIONARY_EVENT), std::move(fields), 0.0f);
}

REGISTER_COMPONENT(LNDebugAnalyticsExample);
REGISTER_ACTION(LNDebugAnalyticsExample, ProgressionStart);
REGISTER_ACTION(LNDebugAnalyticsExample, ProgressionComplete);
REGISTER_ACTION(LNDebugAnalyticsExample, ProgressionFail);
REGISTER_ACTION(LNDebugAnalyticsExample, ProgressionDesign);
REGISTER_ACTION(LNDebugAnalyticsExample, ProgressionDesignDictionary);

}  // namespace Lumeno::Debug
