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

/// A tester's answers to the test build's survey. Nothing fills it in.
struct TestBuildData {
    std::string playerId;
    std::string playerName;
    std::string question1answer;
    std::string question2answer;
    std::string question3answer;
};

/// A player's record for the test build's cloud save, which nothing fills in.
struct TestPlayerIdentity {
    std::string playedId;
    std::string username;
    int level = 0;
    float health = 0;
};

/// An empty stand-in for the test build's cloud save.
class TestCloudSaveManager {};

} // namespace orsk::dev
