#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class ResourceDatabaseSO;

/// What a level starts with. Only the gold outlives the run of the application.
class GameplayDatabase final : public Survivor<GameplayDatabase> {
public:
    GameplayDatabase();

    int InnitGold() const { return innitGold; }
    int InnitNodeCount() const { return innitNodeCount; }
    float InnitCastleHP() const { return innitCastleHP; }
    const ResourceDatabaseSO& ResourceDatabase() const;

    void IncrementInnitGold(int amount);
    void IncrementInnitNodeCount(int amount) { innitNodeCount += amount; }
    void IncrementInnitCastleHP(float amount);

private:
    int innitGold = 100;
    int innitNodeCount = 8;
    float innitCastleHP = 100;
};

} // namespace orsk
