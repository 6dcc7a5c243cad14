#include "support/game_test.h"

#include "engine/math/random.h"
#include "engine/text/strings.h"

namespace orsk {

void GameTest::Launch(const std::string& scene) {
    if (options.dataDir.empty()) {
        options.dataDir = dataDir;
    }
    options.scene = scene;
    if (const std::vector<std::string> problems = LaunchGame(options); !problems.empty()) {
        throw driver::Stuck(Join(problems, "\n"));
    }
    Step();
}

void GameTest::Relaunch(const std::string& scene) {
    // The stream goes on, or the new run would hand out the same identifiers again.
    const RandomStream stream = Random();
    RestartEngine();
    Random() = stream;
    Launch(scene);
}

} // namespace orsk
