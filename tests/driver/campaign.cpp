/*
 * Takes a player through the tutorial and the campaign, and records how the tries go. A loop picks
 * the first level without a star, enters it from the home screen, plays it to its end panel and
 * goes home again. Before entering, it rests until the energy suffices, collects rewards and
 * spends them. The record is read from the running scene, so it has to be taken while the end
 * panel is still up.
 */
#include "driver/campaign.h"

#include "battle/castle/castle_health.h"
#include "battle/level/revive.h"
#include "battle/waves/wave_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "driver/chores.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_progression.h"
#include "progress/energy/energy_manager.h"

namespace orsk::driver {
namespace {

// `PlayCampaign` tests for this with `==`. That is enough, as the count returns to 0 after the try
// that falls back.
constexpr int DefeatsBeforeFallingBack = 2;

// Adds up before dividing, so a larger castle weighs more: 50 of 100 and 300 of 300 give 350 / 400
// = 0.875, not the mean of the two shares. It needs at least one castle in the scene.
float CastleHealth() {
    float held = 0;
    float most = 0;
    for (const CastleHealthComponent& castle : FindAll<CastleHealthComponent>()) {
        held += castle.CurrentHealth;
        most += castle.MaxHealth;
    }
    return held / most;
}

// Divides by the number of slots, not by the length of the list, so a shorter list lowers the
// mean.
float MeanTowerLevel() {
    float sum = 0;
    for (const std::string& id : PlayerSave().equippedTowerInstanceIDs) {
        sum += float(PlayerSave().towerInstances.ValueOr(id).Level);
    }
    return sum / PlayerSaveData::TowerSlots;
}

// Finds the level by the name of the active scene, so it has to be called before the bot leaves
// the level.
int RunningLevelNumber() {
    const std::vector<LevelData>& levels = LevelDatabase::Get().levels;
    const auto level = std::ranges::find(levels, Scenes::ActiveName(), &LevelData::sceneName);
    return level == levels.end() ? 0 : int(level - levels.begin()) + 1;
}

/// The index of the first level that has no star, or the number of levels when all have.
int NextLevel() {
    const std::vector<LevelData>& levels = LevelDatabase::Get().levels;
    const auto isWon = [](const LevelData& level) { return LevelProgressionSystem::GetLevelStars(level.id) > 0; };
    return int(std::ranges::find_if_not(levels, isWon) - levels.begin());
}

// One minute-based interval passes for each missing point: with a cost of 5, 2 in hand and an
// interval of 10 minutes, it stays away for 60 * 3 * 10 = 1800 seconds.
void RestUntilAffordable(const Player& player, const LevelData& level) {
    const MetaEnergyManager& energy = *MetaEnergyManager::Instance();
    const int lacking = level.normalRequiredEnergy - ResourceManager::Instance()->GetResourceAmount(energy.energyType);
    if (lacking > 0) {
        StayAway(player, TimeSpan::FromSeconds(60.0 * lacking * energy.settings->regenIntervalMinutes));
    }
}

// `index` counts from 0 but the buttons count from 1, so index 4 taps `Level_5`. Collecting comes
// before spending, so that what was just gained can be spent on this visit.
void Enter(const Player& player, int index) {
    const LevelData& level = LevelDatabase::Get().levels[index];
    RestUntilAffordable(player, level);
    CollectRewards(player);
    SpendEarnings(player);
    player.Tap("Play");
    player.Tap("Campaign");
    Reach(player, Format("Level_{0}", index + 1));
    player.Tap("StartLevel");
    player.WaitUntilScene(level.sceneName);
}

} // namespace

std::string Describe(const Attempt& attempt) {
    return Format(
        "level {0}: {1} in wave {2} after {3:F1} min, castle {4:0%}, revives {5}, towers at {6:F1}, player {7}",
        attempt.level, attempt.won ? "won" : "lost", attempt.wave, attempt.minutes, attempt.health, attempt.revives,
        attempt.towerLevel, attempt.playerLevel);
}

Attempt AttemptLevel(const Player& player, Effort effort) {
    const float start = Time::Now();
    const bool won = PlayLevel(player, effort);
    // The fields are filled after `PlayLevel` returns, from the state that the level ended in. A
    // `WaveReached` of "7/20" is cut at the slash and gives 7; text that is no number gives 0.
    return {.level = RunningLevelNumber(),
            .won = won,
            .revives = *ReviveSessionManager::UsedRevives,
            .health = CastleHealth(),
            .wave = ParseInt(Split(Player::Read("WaveReached"), '/').front()).value_or(0),
            .kills = WaveManager::Instance()->endlessTotalScore,
            .minutes = (Time::Now() - start) / 60,
            .towerLevel = MeanTowerLevel(),
            .playerLevel = PlayerSave().playerLevel};
}

void PlayCampaign(const Player& player, Effort effort, const std::function<void(const Attempt&)>& report) {
    int attempts = 0;
    const auto play = [&] {
        // Counts before playing, so the full number of attempts is played and the next call
        // throws. The try within the tutorial counts too.
        if (++attempts > MostCampaignAttempts) {
            throw Stuck(Format("the campaign takes more than {0} attempts", MostCampaignAttempts));
        }
        const Attempt attempt = AttemptLevel(player, effort);
        report(attempt);
        return attempt.won;
    };

    // The tutorial drops the result of `play`, so a defeat there does not add to `defeats` below.
    PlayTutorial(player, effort, play);
    GoHome(player);
    for (int defeats = 0; NextLevel() < Count(LevelDatabase::Get().levels); GoHome(player)) {
        const bool fallsBack = defeats == DefeatsBeforeFallingBack;
        // With index 4 next and two defeats behind it, this enters index 3. `Max` keeps the first
        // level from falling back to -1; it is then simply tried again.
        Enter(player, Max(NextLevel() - int(fallsBack), 0));
        // Reads as `(play() || fallsBack) ? 0 : defeats + 1`. `play()` stands first so that it
        // runs even when falling back, and that try clears the count whether won or lost.
        defeats = play() || fallsBack ? 0 : defeats + 1;
    }
}

} // namespace orsk::driver
