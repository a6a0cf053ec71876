// Decides the character's step loop from the body's real speed and the clip
// that shows: the walk loop while the walking clip plays and the body moves,
// the run loop once it goes fast with the running clip, none when it slows down.
#pragma once

#include <memory>

#include "game/audio/SoundId.h"
#include "platform/animation/ClipAsset.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class Health;

class CharacterMoveSound final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CharacterMoveSound>& f);

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Which loops were started and not stopped since.
    bool IsMove() const { return _isMove; }
    bool IsRun() const { return _isRun; }

private:
    void OnDie();
    void StopLoop() const;
    void PlayLoop(SoundId id) const;
    bool Shows(const std::shared_ptr<const engine::ClipAsset>& clip) const;

    std::shared_ptr<const engine::ClipAsset> _moveAnimation;
    std::shared_ptr<const engine::ClipAsset> _runAnimation;
    float _speedMove = 2.3f;
    float _speedStop = 1.0f;

    bool _isMove = false;
    bool _isRun = false;
    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::Handle<engine::Rigidbody> _body;
    engine::Handle<engine::CharacterController> _controller;
};

}  // namespace game
