/*
 * Holds the starting values of a level and writes the gold through to the preferences at each
 * increase.
 */
#include "progress/modes/gameplay_database.h"

#include "core/resources/resource_database.h"
#include "engine/text/log.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk {

namespace {

// Renaming this key would lose the gold that players have already stored.
constexpr const char* StartGoldKey = "BaseMoney";

} // namespace

// The member's initial 100 doubles as the fallback when nothing is stored yet.
GameplayDatabase::GameplayDatabase() { innitGold = Services().Prefs().GetInt(StartGoldKey, innitGold); }

const ResourceDatabaseSO& GameplayDatabase::ResourceDatabase() const {
    return Assets::Get<ResourceDatabaseSO>("LevelResources");
}

void GameplayDatabase::IncrementInnitGold(int amount) {
    innitGold = SaturatingAdd(innitGold, amount);
    Log::Info("InnitGold incremented: {0}", amount);
    Services().Prefs().SetInt(StartGoldKey, innitGold);
}

void GameplayDatabase::IncrementInnitCastleHP(float amount) {
    innitCastleHP += amount;
    Log::Info("InnitCastleHP incremented: {0}", amount);
}

} // namespace orsk
