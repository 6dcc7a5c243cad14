/*
 * Fills a scrolling strip with the milestones of one difficulty, and checks the track assets
 * against the campaign. BuildStarRewardTrack makes the strip, collects the tracks and subscribes
 * Populate to the difficulty selector, so that showing another difficulty rebuilds the row.
 * Populate empties the row, adds an entry per stage and remembers the first unclaimed one as the
 * place to scroll to.
 */
#include "menu/stars/star_reward_track.h"

#include "core/rewards/wallet_reward.h"
#include "core/save/meta_save_manager.h"
#include "engine/data/content.h"
#include "menu/campaign/difficulty_selector.h"
#include "menu/home/home_screen.h"
#include "menu/stars/star_reward_entry.h"
#include "progress/badges/badges.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_progression.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

void CheckStarTracks(Problems& problems) {
    const LevelDatabase* campaign = Assets::First<LevelDatabase>();
    for (const StarRewardStageSO& track : Assets::All<StarRewardStageSO>()) {
        for (const auto& [stars, reward] : track.rewardStages) {
            // Without a LevelDatabase there is no limit to compare with, and the check passes.
            // With 20 levels and a MostStars of 3, say, a milestone could ask for at most 60
            // stars.
            problems.Require(!campaign || stars <= Count(campaign->levels) * LevelProgressionSystem::MostStars,
                             "'{0}' asks for {1} stars, more than the campaign has", track.AssetName(), stars);
            if (reward.resourceType) {
                CheckWalletReward(*reward.resourceType, reward.amount, problems);
            } else {
                // Grant takes an entry without resource, hero or tower to be a spell, so one with
                // nothing set has to be caught here.
                problems.Require(reward.resourceHero || reward.resourceTower || reward.resourceSpell,
                                 "'{0}' gives nothing at {1} stars", track.AssetName(), stars);
            }
        }
    }
}

} // namespace

void StarRewardPanelUIController::Innit() {
    Populate(MapDiffuculty::Normal);
    RefreshStarRewardBadges();
}

void StarRewardPanelUIController::Populate(MapDiffuculty difficulty) {
    Clear();
    const int earned = LevelProgressionSystem::GetTotalStars(difficulty);
    earnedText->SetText(ToText(earned));
    const auto found = std::ranges::find(rewardDefs, difficulty, [](const auto& track) { return track->difficulty; });
    // A difficulty may have no track. The row then stays empty, while the earned stars, set before
    // the search, are still right.
    if (found == rewardDefs.end()) {
        return;
    }
    const StarRewardStageSO& track = **found;
    for (int index = 0; index < Count(track.rewardStages); ++index) {
        StarRewardUIEntry& entry =
            AddStarRewardEntry(contentRoot->content, Format("Milestone_{0}", track.rewardStages[index].requiredStars));
        entry.Setup(track, index, earned);
        // This may be a milestone that is due or one still out of reach. Clear has reset
        // firstUnclaimed, so the first match in the new row is the one kept; with all claimed it
        // stays null and nothing scrolls.
        if (!firstUnclaimed && !track.IsClaimed(index)) {
            firstUnclaimed = entry.object;
        }
    }
    ScrollToFirstUnclaimed();
}

void StarRewardPanelUIController::RefreshUI() { Populate(PlayerSave().selectedDifficulty); }

void StarRewardPanelUIController::Clear() {
    contentRoot->Clear();
    firstUnclaimed = nullptr;
}

void StarRewardPanelUIController::ScrollToFirstUnclaimed() {
    // A hidden strip is left alone. Enabled calls this again when the strip is shown, so a row
    // filled in the meantime still gets its scroll.
    if (firstUnclaimed && object.IsActive()) {
        contentRoot->ScrollTo(*firstUnclaimed->Get<Widget>());
    }
}

void BuildStarRewardTrack(const HomeScreen& home) {
    const Theme& theme = Theme::Get();
    Box& strip = AddPlate(*home.starTrack, "StarTrack").Row(theme.gap).Fill();
    strip.Padding({theme.padding, 0, theme.smallGap, 4});
    auto& track = strip.object.Add<StarRewardPanelUIController>();
    // The selector has to be built before this strip, as its instance is used untested.
    DifficultySelectorButtonsUI::Instance()->OnDifficultyShown.Add(track, &StarRewardPanelUIController::Populate);
    // Populate takes the first of these whose difficulty matches, so a second track for the same
    // difficulty would not be shown.
    for (const StarRewardStageSO& stages : Assets::All<StarRewardStageSO>()) {
        track.rewardDefs.emplace_back(stages);
    }

    Group& total = AddColumn(strip, "Earned").Gap(0).Width(theme.tileSize * 0.8f);
    AddIcon(total, "Star", "star", theme.iconSize * 1.4f);
    track.earnedText = AddLabel(total, "EarnedStars", "0", TextStyle::Title);
    track.contentRoot = AddScrollRow(strip, "Milestones", "No rewards on this difficulty.").Bare();
    // The entries sit edge to edge because the bar of each one runs on into the next; a gap here
    // would break the trail.
    track.contentRoot->content.Gap(0).Padding({0, theme.smallGap, 0, theme.gap});
    AddBadge(*home.play, "PlayButton");
}

void RegisterStarRewardRules(AssetTypes& types) { types.AddRule("star tracks", CheckStarTracks); }

} // namespace orsk
