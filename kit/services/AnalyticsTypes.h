// What analytics calls carry: the progression, ad action and ad format kinds
// (their names are sent as text), design-event fields, and one record per hub
// event since a hub event carries a single value.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/ILNModuleServices.h"
#include "platform/device/Culture.h"

namespace Lumeno::Analytics {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

enum class AdAction {
    Clicked = 1,
    FailedShow = 2,
    Loaded = 3,
    Request = 4,
    RewardReceived = 5,
    Show = 6,
    Undefined = 7,
    Dismissed = 8,
    Impression = 9,
};

enum class AdType {
    Banner = 1,
    Interstitial = 2,
    OfferWall = 3,
    Playable = 4,
    RewardedVideo = 5,
    Video = 6,
    Undefined = 7,
    AppOpen = 8,
    MREC = 9,
};

// The names the back-ends send.
std::string_view NameOf(ProgressionStatus status);
std::string_view NameOf(AdAction action);
std::string_view NameOf(AdType type);

using FieldValue = Core::EventFieldValue;
// A field's value as text: numbers in the culture, bools as "True"/"False".
std::string FieldText(const FieldValue& value, const engine::Culture& culture);
using CustomFields = Core::EventFields;

struct ProgressionEventArgs {
    ProgressionStatus status = ProgressionStatus::Start;
    std::string level;
    std::string subLevel;
    int score = 0;
};

struct DesignEventSimpleArgs {
    std::string eventId;
    float value = 0.0f;
};

struct DesignEventDictioArgs {
    std::string eventId;
    CustomFields customFields;
    float value = 0.0f;
};

struct AdEventArgs {
    AdAction action = AdAction::Undefined;
    AdType type = AdType::Undefined;
    std::string adSdkName;
    std::string adPlacement;
};

struct EventReceivedArgs {
    std::string eventName;
    bool received = false;
};

}  // namespace Lumeno::Analytics
