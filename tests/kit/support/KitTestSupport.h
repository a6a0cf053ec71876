// What the kit's tests share: the kit's fixture content, a fresh data folder
// and preference store, a quiet engine, modules created in one batch as a
// scene would create them, and a record of the analytics events.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNAnalytics.h"
#include "platform/device/Application.h"
#include "platform/device/Culture.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Prefs.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace Lumeno::Testing {

inline std::filesystem::path KitFixtures() {
    return std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / "kit";
}

// The design events with fields, in the order they were raised.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() {
        _subscription = Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Subscribe(
            [this](const Analytics::DesignEventDictioArgs& e) { events.push_back(e); });
    }
    ~AnalyticsRecorder() {
        Analytics::LNAnalytics::Callbacks().OnSendDesignEventDictio.Unsubscribe(_subscription);
    }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& e : events) ids.push_back(e.eventId);
        return ids;
    }
    std::vector<Analytics::DesignEventDictioArgs> events;

private:
    engine::Subscription _subscription;
};

// Objects added between Begin and End wake together in execution order, as a scene's do.
class ModuleBatch {
public:
    explicit ModuleBatch(engine::Engine& world) : _world(world) { _world.BeginBatch(); }
    ~ModuleBatch() { End(); }
    ModuleBatch(const ModuleBatch&) = delete;
    ModuleBatch& operator=(const ModuleBatch&) = delete;

    template <class T>
    T& Add() {
        T& component = _world.CreateObject(engine::ShortTypeName(typeid(T))).template AddComponent<T>();
        _created.push_back(&component);
        return component;
    }
    void End() {
        if (_ended) return;
        _ended = true;
        _world.EndBatch(_created);
    }

private:
    engine::Engine& _world;
    std::vector<engine::Component*> _created;
    bool _ended = false;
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
        Analytics::LNAnalytics::Callbacks().Clear();
        engine::Culture::SetDevice(engine::Culture::Invariant());
        engine::Application::SetInfo(_previousApplication);
        UseContent(_previousContent);
    }

    // Another folder of settings assets and scenes; the loaded assets are forgotten.
    void UseContent(const std::filesystem::path& root) {
        engine::Content::SetRoot(root);
        engine::Resources::ClearCache();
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

    std::filesystem::path _previousContent;
    engine::ApplicationInfo _previousApplication;
};

}  // namespace Lumeno::Testing
