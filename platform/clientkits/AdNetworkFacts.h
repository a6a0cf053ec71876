// What the ad network's client kit hands with its notifications: the facts of
// one served ad with its waterfall, an error, and the notification records.
#pragma once

#include <string>
#include <vector>

namespace clientkits {

struct WaterfallResponse {
    std::string networkName;
    int latencyMillis = 0;
    bool filled = false;
};

struct Waterfall {
    std::string name;
    std::string testName;
    int latencyMillis = 0;
    std::vector<WaterfallResponse> responses;
};

struct AdFacts {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0.0;
    std::string revenuePrecision;
    std::string dspName;
    Waterfall waterfall;
};

struct AdError {
    int code = 0;
    std::string message;
    std::string mediatedNetworkMessage;
    Waterfall waterfall;
};

// Loaded, displayed, clicked, hidden, revenue paid.
struct AdNotice {
    std::string adUnitId;
    AdFacts facts;
};

// Load failed (no facts) and display failed.
struct AdErrorNotice {
    std::string adUnitId;
    AdError error;
    AdFacts facts;
};

struct RewardNotice {
    std::string adUnitId;
    std::string label;
    int amount = 0;
    AdFacts facts;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

}  // namespace clientkits
