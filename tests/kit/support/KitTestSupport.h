// What the kit's tests share: the kit's fixture content, a fresh data folder
// and preference store, a quiet engine, the kit's modules in a scene made in
// code, and a record of the analytics events.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/ILNModuleServices.h"
#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNAnalytics.h"
#include "platform/device/Application.h"
#include "platform/device/Culture.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Prefs.h"
#include "tests/kit/support/ModuleScene.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace Lumeno::Testing {

inline std::filesystem::path KitFixtures() {
    return std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / "kit";
}

// The identifiers of design events, in the order they were raised.
inline std::vector<std::string> EventIds(const std::vector<Analytics::DesignEventDictioArgs>& events) {
    std::vector<std::string> ids;
    for (const auto& e : events) ids.push_back(e.eventId);
    return ids;
}

// The module framework's design events, in the order they were raised; they
// still reach the kit's services behind it.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() { _previous = Core::ProvideModuleServices(std::make_unique<Recording>(*this)); }
    ~AnalyticsRecorder() { Core::ProvideModuleServices(std::move(_previous)); }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    std::vector<std::string> Ids() const { return EventIds(events); }
    std::vector<Analytics::DesignEventDictioArgs> events;

private:
    class Recording final : public Core::ILNModuleServices {
    public:
        explicit Recording(AnalyticsRecorder& owner) : _owner(owner) {}
        void AddDefaultValue(std::string_view key, int value) override {
            _owner._previous->AddDefaultValue(key, value);
        }
        bool GetBooleanValue(std::string_view key) override { return _owner._previous->GetBooleanValue(key); }
        void InitializeDefaultValues() override { _owner._previous->InitializeDefaultValues(); }
        void NewDesignEvent(std::initializer_list<std::string_view> idParts, Core::EventFields fields,
                            float value) override {
            _owner.events.push_back({Analytics::LNAnalytics::CreateEventId(idParts), fields, value});
            _owner._previous->NewDesignEvent(idParts, std::move(fields), value);
        }

    private:
        AnalyticsRecorder& _owner;
    };

    std::unique_ptr<Core::ILNModuleServices> _previous;
};

class KitTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        _previousContent = engine::Content::Root();
        _previousApplication = engine::Application::Info();
        UseContent(KitFixtures());
        auto info = _previousApplication;
        info.persistentDataPath = data.path();
        engine::Application::SetInfo(info);
        OpenPreferences();
        world = std::make_unique<engine::Engine>();
    }

    void TearDown() override {
        world.reset();
        engine::Prefs::Use(nullptr);
        prefs.reset();
        engine::Culture::SetDevice(engine::Culture::Invariant());
        engine::Application::SetInfo(_previousApplication);
        UseContent(_previousContent);
    }

    // Another folder of settings assets and scenes; the loaded assets are forgotten.
    void UseContent(const std::filesystem::path& root) {
        engine::Content::SetRoot(root);
        engine::Resources::ClearCache();
    }

    // A copy of the kit's fixture content in which the named settings assets read as given.
    void UseFixturesWith(const std::vector<std::pair<std::string, engine::Json>>& assets) {
        std::filesystem::copy(
            KitFixtures(), _content.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        for (const auto& [name, json] : assets) {
            std::ofstream(_content.path() / "Resources" / "Lumeno" / (name + ".json")) << json.dump(2);
        }
        UseContent(_content.path());
    }

    // The application ends and starts again over the same saved data.
    void NewRun() {
        world.reset();
        engine::Prefs::Use(nullptr);
        prefs.reset();
        OpenPreferences();
        world = std::make_unique<engine::Engine>();
    }

    void Steps(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) world->Step(dt);
    }

    engine::testing::LogCatcher log;
    engine::testing::TempDirectory data;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::Engine> world;

private:
    void OpenPreferences() {
        prefs = engine::PreferenceStore::Open(data.path() / "prefs.sqlite");
        engine::Prefs::Use(prefs.get());
    }

    engine::testing::TempDirectory _content;
    std::filesystem::path _previousContent;
    engine::ApplicationInfo _previousApplication;
};

}  // namespace Lumeno::Testing
