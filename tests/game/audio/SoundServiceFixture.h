// The boot scene's ad objects and a sound service wired to them, over the ad
// network stand-in and the headless sound device, with the game's sounds.
#pragma once

#include <string>
#include <vector>

#include "game/audio/SoundService.h"
#include "platform/audio/AudioSystem.h"
#include "tests/game/flow/AdsFlowFixture.h"

namespace game::testing {

class SoundServiceTest : public AdsFlowTest {
protected:
    // The presets a case starts with: a few sounds of the game at their own volumes.
    static engine::Json Presets() {
        return engine::Json::array({{{"audioClipId", 0}, {"Clip", "Click"}, {"Volume", 0.8}},
                                    {{"audioClipId", 1}, {"Clip", "DoorCreak"}, {"Volume", 1}},
                                    {{"audioClipId", 2}, {"Clip", "StepsWalk"}, {"Volume", 0.6}},
                                    {{"audioClipId", 6}, {"Clip", "StepsRun"}, {"Volume", 0.7}},
                                    {{"audioClipId", 13}, {"Clip", "KeyJingle"}, {"Volume", 1}}});
    }

    // The ad objects and the service wake together, as in the boot scene.
    SoundService& Start(engine::Json fields = engine::Json::object()) {
        engine::Json service = {{"_interstitialManager", 5},
                                {"_rewardsManager", 6},
                                {"_effectUniquePref", "Templates/UniqueSound"},
                                {"_musicSource", 11},
                                {"_effectSource", 12},
                                {"_loopSource", 13},
                                {"_highPrioritySource", 14},
                                {"_musicClips", {"HouseDrone"}},
                                {"_clipPresets", Presets()},
                                {"_playMusic", true}};
        service.update(fields);
        engine::testing::SceneBuilder scene;
        scene.Object(1, "LNMain").With("LNMain");
        scene.Object(2, "LNRemoteConfigManager").With("LNRemoteConfigManager");
        scene.Object(3, "LNMediationManager").With("LNMediationManager");
        scene.Object(4, "LNMax").With("LNMax");
        scene.Object(5, "InterstitialManager").With("InterstitialManager");
        scene.Object(6, "RewardsManager").With("RewardsManager");
        scene.Object(10, "SoundService").With("SoundService", service);
        Source(scene, 11, "Music", true);
        Source(scene, 12, "Effects", false);
        Source(scene, 13, "Steps", true);
        Source(scene, 14, "HighPriority", false);
        scene.Instantiate(engine, "boot");
        Run(2.5f);  // the kit starts and the first ads load
        return *SoundService::Instance();
    }

    engine::NullAudioDevice& Device() { return *engine.System<engine::AudioSystem>().nullDevice(); }
    engine::AudioSource& SourceNamed(const std::string& name) {
        return *engine.FindObject(name)->GetComponent<engine::AudioSource>();
    }
    // The voices that started since `from` on the source of that name.
    std::vector<engine::VoiceRecord> StartedOn(const std::string& source, std::size_t from = 0) {
        std::vector<engine::VoiceRecord> found;
        const auto& started = Device().started();
        for (std::size_t i = from; i < started.size(); ++i)
            if (started[i].source == source) found.push_back(started[i]);
        return found;
    }

private:
    static void Source(engine::testing::SceneBuilder& scene, long long id, const std::string& name,
                       bool loop) {
        scene.Object(id, name, {{"parent", 10}})
            .With("AudioSource", {{"playOnAwake", false}, {"loop", loop}});
    }
};

}  // namespace game::testing
