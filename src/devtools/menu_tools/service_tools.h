#pragma once

#include "engine/scene/component.h"

namespace orsk::dev {

/// A gold count that lives only in the preferences, for trying out analytics.
class TempGoldAnalytics final : public Component {
public:
    static constexpr const char* GoldKey = "Gold";

    static void AddGold(int amount);
    /// Stops at 0.
    static void RemoveGold(int amount);
    static void SendGoldDataToAnalytics();
};

/// Signs in anonymously as it is created.
class TestCloudLogin final : public Component {
    void Created() override { Run(SignIn()); }
    static Routine SignIn();
};

// The records of a test build's survey and cloud save.

struct TestBuildData {
    std::string playerId;
    std::string playerName;
    std::string question1answer;
    std::string question2answer;
    std::string question3answer;
};

struct TestPlayerIdentity {
    std::string playedId;
    std::string username;
    int level = 0;
    float health = 0;
};

class TestCloudSaveManager {};

} // namespace orsk::dev
