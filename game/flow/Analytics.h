// The game's single point of contact with the kit's analytics: turns level
// start, finish and failure into progression events. A run-long singleton
// that lives in the boot scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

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
    static Analytics* Instance() { return s_instance; }

    void Awake() override;
    void OnDestroy() override;

    void RaiseLevelStart(int level);
    // The time and the result are not sent.
    void RaiseLevelFinish(int level, int time, std::string_view result);
    void RaiseLevelReset(int level, int time, std::string_view result);

private:
    static inline Analytics* s_instance = nullptr;
};

}  // namespace game
