#pragma once

#include "driver/session.h"

#include <string>

namespace orsk::bench {

/// The real game on a temporary folder, with a fixed seed and clock, for a player who is past the tutorial.
/// An error in its log throws.
class GameRun {
public:
    explicit GameRun(const std::string& scene);

    const std::string& DataDir() const { return folder.path; }
    const driver::Player& Player() const { return session.player; }
    void Step() const { Player().Wait(driver::Player::FrameSeconds); }
    /// Returns after the scene's first frame.
    void Load(const std::string& scene) const;

private:
    struct TemporaryFolder {
        TemporaryFolder();
        TemporaryFolder(const TemporaryFolder&) = delete;
        ~TemporaryFolder();

        std::string path;
    };

    TemporaryFolder folder;
    driver::Session session;
};

} // namespace orsk::bench
