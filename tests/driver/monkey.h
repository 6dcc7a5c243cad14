#pragma once

#include "driver/session.h"
#include "engine/base/ordered_map.h"
#include "engine/math/random.h"

#include <functional>

namespace orsk::driver {

/// A restless player: taps, double taps, drags and keys, and now and then a minimised, resized or relaunched window
/// or a wrong clock. It prefers the controls that it has tried least, and so works its way into every screen. The same
/// seed makes the same inputs.
///
/// It throws `Stuck` when a balance is negative, when a double tap is paid twice, when the game stands still with
/// nothing to tap, or when it finds no way back to the home screen.
class Monkey {
public:
    Monkey(Session& game, std::uint64_t seed) : session(game), player(game.player), random(seed) {}

    void Play(int inputs);
    /// Has `watcher` called with the number of every `every`th input once it is made and checked.
    void Watch(int every, std::function<void(int input)> watcher);
    /// The inputs made in each scene, and the taps on each control, with how many of them left the screen as it was.
    std::string Report() const;

private:
    /// Goes home, and more often than not on to a level of one of the three modes.
    void StartOuting();
    float Hesitation();
    void MakeInput();
    void Disturb();
    void TapWithTwoFingers(Vec2 first, Vec2 second) const;
    Vec2 Anywhere();
    Vec2 Somewhere();
    /// Counts the last tap as one that changed nothing when, a while after it, the screen reads as it did before it.
    void JudgeLastTap();

    Session& session;
    const Player& player;
    RandomStream random;
    int inputsLeftInOuting = 100;
    OrderedMap<std::string, int> inputsByScene;
    OrderedMap<std::string, int> tapsByControl;
    OrderedMap<std::string, int> idleTapsByControl;
    /// The control that `Somewhere` picked last, or nothing when it picked a point.
    std::string picked;
    std::string tappedControl;
    std::string screenBeforeTap;
    float tapTime = 0;
    int watchEvery = 0;
    std::function<void(int input)> watch;
};

/// From anywhere at all, by the shortest way that a player has. The tutorial has no way out but through.
void FindWayHome(const Player& player);

} // namespace orsk::driver
