/*
 * Shows one milestone of a star track and pays out its reward. AddStarRewardEntry builds the
 * widgets and wires the two tap areas, and Setup must then bind the entry to a track and a place,
 * since both tap handlers find their milestone through them. A claim is recorded in the player's
 * save, the reward is granted, the save is written and Setup runs again, so the widgets are
 * redrawn as a whole rather than patched one by one.
 */
#include "menu/stars/star_reward_entry.h"

#include "core/definitions/definition_database.h"
#include "core/resources/resource_manager.h"
#include "core/save/first_instance.h"
#include "core/save/meta_save_manager.h"
#include "engine/draw/sprite.h"
#include "menu/collection/collection_screen.h"
#include "progress/badges/badges.h"
#include "progress/campaign/level_progression.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {
namespace {

constexpr float TileSize = 100;
constexpr float BarHeight = 22;

void ClaimRewardHero(const HeroInnitSO& hero) { PlayerSave().heroes[hero.HeroID].isUnlocked = true; }

void ClaimRewardTower(const TowerDefinitionSO& tower) {
    PlayerSave().towers[tower.towerID].isUnlocked = true;
    GiveFirstInstance(tower);
}

void ClaimReward_Spell(const SpellStrategySO& spell) {
    SpellSaveData& row = PlayerSave().spells[spell.abilityID];
    row.isUnlocked = true;
    // A spell at level 0 rises to 1, while one already at level 3 stays there, so the reward never
    // lowers a level.
    row.level = Max(row.level, 1);
    GiveFirstInstance(spell);
}

// Pays out a single kind: the first that is set, tried as resource, hero, tower, spell. The last
// branch follows its pointer untested, so an entry with nothing set must not come here;
// CheckStarTracks reports such entries.
void Grant(const RewardEntry& reward) {
    if (reward.resourceType) {
        ResourceManager::Instance()->Earn(reward.resourceType, reward.amount, "StarReward");
    } else if (reward.resourceHero) {
        ClaimRewardHero(*reward.resourceHero);
    } else if (reward.resourceTower) {
        ClaimRewardTower(*reward.resourceTower);
    } else {
        ClaimReward_Spell(*reward.resourceSpell);
    }
}

} // namespace

void StarRewardUIEntry::Setup(const StarRewardStageSO& rewardTrack, int place, int earnedStars) {
    track = rewardTrack;
    index = place;
    const StarRewardStage& stage = Stage();
    const bool claimed = track->IsClaimed(index);
    // The total is compared, not spent: 10 earned stars make unclaimed milestones at 5 and at 10
    // both claimable, and one at 11 stays shut.
    const bool claimable = !claimed && earnedStars >= stage.requiredStars;
    const bool isResource = stage.reward.resourceType;
    const Theme& theme = Theme::Get();

    tile->Set(LookOf(stage.reward).icon, isResource ? Format("x{0}", stage.reward.amount) : "");
    tile->frameColor = theme.Of(isResource ? Tone::Neutral : Tone::Magic);
    tile->selected = claimable;
    tile->SetOpacity(claimed ? 0.55f : 1);
    starRequirementText->SetText(ToText(stage.requiredStars));
    tickIcon->SetActive(claimed);
    backgroundImage->SetAlpha(claimed ? 0.5f : (claimable ? 1 : 0));
    // The bar is filled by the claim itself, not by the stars earned so far. The last milestone
    // has nothing to lead on to: in a track of 5, index 4 gives 5 < 5 and hides it.
    progressBarFill->SetValue(claimed ? 1 : 0).SetActive(index + 1 < Count(track->rewardStages));
    firstEntryHighlight->SetActive(index == 0);
    // Both tap areas cover the whole entry, so just one is active at a time. ClaimReward relies on
    // this to run only for a milestone that is due.
    claimButton->SetActive(claimable);
    iconButton->SetActive(!claimable);
}

void StarRewardUIEntry::ClaimReward() {
    const RewardEntry& reward = Stage().reward;
    // The claim and the grant both come before SaveProgress, so that one write covers the two.
    MarkClaimed();
    Grant(reward);
    SaveProgress();
    // The star total is not kept here, so the milestone's own requirement stands in for it. The
    // outcome does not depend on it: a claimed milestone is not claimable, whatever was earned.
    Setup(*track, index, Stage().requiredStars);
    RefreshStarRewardBadges();

    const RewardLook look = LookOf(reward);
    std::optional<Present> wrapping;
    if (!reward.resourceType) {
        CollectionUIController::Redraw();
        wrapping = {Sprite::Named("gift"), look.icon, Theme::Get().Of(Tone::Magic), look.title};
    }
    RewardPopupController::Ensure().Show(std::vector<IconAmount>{{look.icon, look.amount}}, wrapping);
}

void StarRewardUIEntry::OnClickShowTooltip() {
    const RewardLook look = LookOf(Stage().reward);
    if (!look.title.empty() || !look.description.empty()) {
        TooltipBinder::Ensure().Show(look.title, look.description, *tile, tooltipOffset);
    }
}

const StarRewardStage& StarRewardUIEntry::Stage() const { return track->rewardStages[index]; }

void StarRewardUIEntry::MarkClaimed() const {
    std::vector<bool>& claimed = PlayerSave().claimedStarRewards[track->difficulty];
    // New places are filled with false: claiming index 3 in a list of 2 makes it 4 long and leaves
    // index 2 unclaimed. Claiming index 0 after that keeps the length at 4, where a plain resize
    // to 1 would drop the later claims.
    claimed.resize(Max(Count(claimed), index + 1));
    claimed[index] = true;
}

StarRewardUIEntry& AddStarRewardEntry(Object& parent, std::string name) {
    constexpr float Width = StarRewardUIEntry::Width;
    const Theme& theme = Theme::Get();
    Group& root = AddGroup(parent, std::move(name)).Width(Width).Column(theme.smallGap / 2);
    StarRewardUIEntry& entry = root.object.Add<StarRewardUIEntry>();

    Group& prize = AddGroup(root, "Prize").Sized(TileSize);
    entry.backgroundImage =
        AddImage(prize, "Glow", "glow").Sized(TileSize * 2.1f).CenteredAt(Anchor::Center).Colored(theme.trim);
    entry.tile = AddItemTile(prize, "Tile").Sized(TileSize).PassingTaps();
    entry.tickIcon = AddIcon(prize, "Claimed", "check", TileSize * 0.6f).CenteredAt(Anchor::Center);

    Group& trail = AddGroup(root, "Trail").Width(Width);
    entry.firstEntryHighlight =
        AddProgressBar(trail, "Start").SetValue(1).AtLeast(0).Sized(Width / 2, BarHeight).At(Anchor::Left);
    // Reaches from the middle of this entry to the middle of the next: with a Width of 190 it
    // starts at 95 and ends at 285. The first entry has no bar coming in from its left, so the
    // Start bar fills its 0 to 95.
    entry.progressBarFill = AddProgressBar(trail, "Bar").Sized(Width, BarHeight).At(Anchor::Left, {Width / 2, 0});
    IconValue& stars = AddIconValue(trail, "Stars", "star", {}, TextStyle::Body);
    stars.paint = {.top = theme.inset, .radius = theme.radius * 2, .borderWidth = 3, .borderColor = theme.outline};
    stars.Gap(4).Padding({4, 0, theme.gap * 0.8f, 0});
    entry.starRequirementText = stars.label;

    entry.iconButton = AddTapArea(root, "Info").Cover().Does(entry, &StarRewardUIEntry::OnClickShowTooltip);
    entry.claimButton = AddTapArea(root, "Claim").Cover().Does(entry, &StarRewardUIEntry::ClaimReward);
    // Hangs under the claim button, so the dot comes and goes with it and needs no handling in
    // Setup.
    AddRedDot(AddGroup(*entry.claimButton, "Corner").Sized(TileSize * 0.9f).At(Anchor::Top, {0, -8}));
    return entry;
}

void RefreshStarRewardBadges() {
    // Asked afresh rather than simply cleared, as another milestone may still be due after a
    // claim.
    const bool claimable = LevelProgressionSystem::HasAnyClaimableStarReward();
    MetaNotificationManager::SetFlag("StarReward", claimable);
    MetaNotificationManager::SetFlag("PlayButton", claimable);
}

} // namespace orsk
