// Stand-in for the GameAnalytics client kit: its settings object (platforms
// with keys and build, log and FPS flags), the submission switch, start-up,
// the progression, design and ad events, and its listener on the ad network's
// impressions. It sends nothing: every call is kept in its record. The secret
// key stays in memory; the record's file only says whether one was given.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clientkits/KitCallRecord.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Fields.h"

namespace clientkits {

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAAdAction { Clicked, FailedShow, Loaded, Request, RewardReceived, Show };
enum class GAAdType { Banner, Interstitial, OfferWall, Playable, RewardedVideo, Video };

std::string_view NameOf(GAProgressionStatus status);
std::string_view NameOf(GAAdAction action);
std::string_view NameOf(GAAdType type);

// The kit's object in the scene; the kit is not used without it. Like the kit, it lasts for the run.
class GameAnalyticsClient final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<GameAnalyticsClient>&) {}
    void Awake() override;
};

struct GAPlatformEntry {
    std::string platform;
    std::string gameKey;
    std::string secretKey;
    std::string build;
};

struct GASettings {
    std::vector<GAPlatformEntry> platforms;
    bool infoLogBuild = true;
    bool infoLogEditor = true;
    bool submitFpsAverage = false;
    bool submitFpsCritical = false;

    bool HasPlatform(std::string_view platform) const;
    // -1 when the list lacks it.
    int IndexOf(std::string_view platform) const;
    void AddPlatform(std::string platform);
    void RemovePlatformAt(int index);
    void UpdateGameKey(int index, std::string key);
    void UpdateSecretKey(int index, std::string key);
    void SetBuild(int index, std::string build);
};

class GameAnalyticsKit final : public engine::EngineSystem {
public:
    using TextFields = std::vector<std::pair<std::string, std::string>>;

    // The kit of the running engine.
    static GameAnalyticsKit& Get();

    GASettings settings;

    void SubscribeAdNetworkImpressions();
    void SetEnabledEventSubmission(bool enabled);
    bool EventSubmissionEnabled() const { return _submissionEnabled; }
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    void AddProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                             std::string_view progression02, std::optional<int> score = std::nullopt);
    void AddDesignEvent(std::string_view eventId, float value);
    // The fields are not merged with any global ones.
    void AddDesignEvent(std::string_view eventId, const TextFields& fields);
    void AddAdEvent(GAAdAction action, GAAdType type, std::string_view sdkName, std::string_view placement);

    const KitCallRecord& Record() const { return _record; }

private:
    // An event leaves only from a started kit with submission on.
    void Submit(std::string_view name, engine::Json args);

    KitCallRecord _record{"GameAnalytics.jsonl"};
    bool _submissionEnabled = true;
    bool _initialized = false;
    bool _listening = false;
};

}  // namespace clientkits
