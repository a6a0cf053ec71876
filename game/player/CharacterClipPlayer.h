// Chooses what the body's clip player shows: idle, walk or escape run from the
// movement's speed, the action clips of scripted sequences (with a callback at
// the action moment and one at the clip's end) and the two death clips.
#pragma once

#include <functional>
#include <utility>

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class CharacterClipPlayer final : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void DeclareFields(engine::Fields<CharacterClipPlayer>& f);

    // Registers the action moments and ends on the action clips; once.
    void Init();

    // Ignored while dead or in an action; above 0.05 walks or runs, else stands.
    void SetSpeed(float speed, bool isRun);
    void SetIdle();
    void SetMove();
    void SetRun();
    void StartMove();
    void StopMove();

    void Take(Callback begin, Callback complete);
    void OpenDoor(Callback begin, Callback complete);
    void TakeFromFloo(Callback begin, Callback complete);
    void Attack(Callback begin, Callback complete);
    void Jump();
    void Push();
    void SetTake();
    void SetOpenDoor();
    void SetPush();

    void BeginAction();
    void OnEndAction();
    void SetDie();
    void SetPushed();
    void ResetState();

    bool IsDead() const { return _isDead; }
    bool InAction() const { return _inAction; }
    bool IsRun() const { return _isRun; }
    engine::ClipPlayer* ClipPlayer() const { return _clipPlayer.Get(); }

private:
    void StartAction(const engine::ClipTransition& clip, Callback begin, Callback complete);
    void Play(const engine::ClipTransition& clip);

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::ClipTransition _Idle;
    engine::ClipTransition _Move;
    engine::ClipTransition _MoveEscape;
    engine::ClipTransition _take;
    engine::ClipTransition _takeFromFloo;
    engine::ClipTransition _openDoor;
    engine::ClipTransition _push;
    engine::ClipTransition _die;
    engine::ClipTransition _pushedDie;
    engine::ClipTransition _jump;
    engine::ClipTransition _attack;
    float actionPercent = 0.5f;

    bool _moveRequested = false;
    bool _escapeMode = false;  // nothing switches it on yet
    bool _isDead = false;
    bool _inAction = false;
    bool _isRun = false;
    Callback _beginCallback;
    Callback _completeCallback;
};

}  // namespace game
