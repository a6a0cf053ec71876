// The mark of every dangerous figure, which the player's enemy check looks for.
#pragma once

namespace game::AI {

class IEnemy {
public:
    virtual ~IEnemy() = default;
};

}  // namespace game::AI
