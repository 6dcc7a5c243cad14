/*
 * Shows the daily rewards as a row of tiles and pays out the one that is due. BetterDailyReward
 * decides which day that is, and RefreshStates copies its answer to the tiles after the grid is
 * built, on a timer, on opening and after a claim. A tap on the due tile pays the wallet, then has
 * the rules record and save the claim, which also closes the panel. When the menu starts, a flow
 * step opens the same panel and waits for it to close. BuildDailyReward wires the parts together
 * but leaves the tiles to Innit.
 */
#include "menu/daily/daily_rewards_panel.h"

#include "core/rarity/rarity_type.h"
#include "core/resources/resource_manager.h"
#include "core/rewards/wallet_reward.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "menu/daily/daily_reward.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_controllers.h"
#include "menu/startup/popup_flow.h"
#include "progress/badges/badges.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {
namespace {

constexpr Vec2 TileSize{200, 330};
constexpr float LastTileWidth = 290;

/// Opens the panel when the menu starts, until today's reward is claimed.
class DailyRewardStep final : public Component, public IMetaFlowStep {
public:
    explicit DailyRewardStep(DailyRewardsPanel& panel) : dailyPanel(panel) {}

    int order = 10;

    std::string_view Name() const override { return "DailyRewardStep"; }
    int Order() const override { return order; }
    bool CanRun() override { return dailyPanel->dailyReward->IsRewardReady(); }

    Routine RunStep() override {
        // Reset before Show, or a second run would end at once on the last run's result.
        closed = false;
        dailyPanel->Show([this] { closed = true; });
        co_await Until([this] { return closed; });
    }

private:
    Ref<DailyRewardsPanel> dailyPanel;
    bool closed = false;
};

// Only a blueprint that has a reward panel icon uses it; other resources keep their usual icon.
const Sprite* IconOf(const ResourceTypeSO& resource) {
    const bool hasOwn = dynamic_cast<const BlueprintResourceSO*>(&resource) && resource.resourceRewardPanelIcon;
    return hasOwn ? resource.resourceRewardPanelIcon : resource.resourceIcon;
}

RewardSlotUI& AddDayTile(Object& row, int day) {
    const Theme& theme = Theme::Get();
    // Days count from 1 here, so the last is day 7, while the rules count from 0.
    const bool last = day == BetterDailyReward::CYCLE_LENGTH;
    const float width = last ? LastTileWidth : TileSize.x;
    RarityFrame& frame = AddRarityFrame(row, Format("Day_{0}", day));
    frame.SetRarity(last ? RarityType::Legendary : RarityType::Rare).Sized(width, TileSize.y);
    frame.Column(theme.smallGap).Padding({theme.smallGap, theme.gap, theme.smallGap, theme.largeGap});

    RewardSlotUI& tile = frame.object.Add<RewardSlotUI>();
    tile.clickButton = frame;
    tile.dayLabel = AddLabel(frame, "Day", {}, TextStyle::Strong);
    tile.icon = AddImage(frame, "Icon").Width(width * 0.66f).Flex();
    tile.amountText = AddLabel(frame, "Amount", {}, TextStyle::Button);
    tile.claimedMark = AddIcon(frame, "Claimed", "check", 130).CenteredAt(Anchor::Center).object;

    Chip& highlight = AddChip(frame, "Highlight", "CLAIM", Tone::Confirm);
    highlight.CenteredAt(Anchor::Bottom).PassingTaps().label.FontSize(theme.Of(TextStyle::Strong).size);
    Breathe(highlight, 1.15f);
    tile.claimableHighlight = highlight.object;
    frame.Does(tile, &RewardSlotUI::OnClickCollect);
    return tile;
}

} // namespace

void DailyRewardTable::DayConfig::Fields(Archive& a) { a.Require("resource", resource)("amount", amount); }

void DailyRewardTable::Fields(Archive& a) { a.Require("days", days); }

void DailyRewardTable::Check(Problems& problems) const {
    problems.Require(Count(days) == BetterDailyReward::CYCLE_LENGTH, "a cycle has exactly {0} days",
                     BetterDailyReward::CYCLE_LENGTH);
    for (const DayConfig& day : days) {
        CheckWalletReward(*day.resource, day.amount, problems);
    }
}

void RewardSlotUI::Setup(const Sprite* overrideIcon, const ResourceTypeSO& resource, int amt) {
    resourceTypeSo = resource;
    // A negative amount becomes 0, so a tap never pays out a negative sum.
    amount = Max(amt, 0);
    icon->SetSprite(overrideIcon ? overrideIcon : IconOf(resource));
    amountText->SetText("x" + resource.formatAmount(amount));
}

void RewardSlotUI::SetDayNumber(int dayNumber) { dayLabel->SetText("Day {0}", dayNumber); }

void RewardSlotUI::SetClaimed(bool claimed) {
    isClaimed = claimed;
    ApplyStateToButton();
}

void RewardSlotUI::SetClickEnabled(bool canClick) {
    clickEnabled = canClick;
    ApplyStateToButton();
}

// Both setters end here, so the look follows from the two flags in whatever order they are set.
void RewardSlotUI::ApplyStateToButton() {
    const bool claimable = clickEnabled && !isClaimed;
    clickButton->SetEnabled(claimable);
    clickButton->selected = claimable;
    clickButton->SetOpacity(isClaimed ? dimmedAlpha : normalAlpha);
    claimedMark->SetActive(isClaimed);
    claimableHighlight->SetActive(claimable);
}

void RewardSlotUI::OnClickCollect() {
    if (!clickEnabled) {
        return;
    }
    // Asked again because clickEnabled is only as fresh as the last refresh.
    if (dailyReward->HasClaimedToday()) {
        Log::Info("[RewardSlotUI] Bugün ödül zaten alınmış.");
        return;
    }
    // The claim's save records the payment too, so the file never holds one without the other.
    ResourceManager::Instance()->Earn(resourceTypeSo, amount, "rewardPanel");
    // Nothing this sets off may call BuildGrid: that destroys the tiles, and this one is still
    // used below.
    dailyReward->ClaimReward();
    OnCollected(*this);
    ShowReward(*resourceTypeSo, amount);
    Log::Info("[RewardSlotUI] Claimed {0} x {1}", amount, resourceTypeSo->resourceName);
}

void DailyRewardsPanel::Innit() {
    BuildGrid();
    RefreshStates();
    // Stops the earlier timer, so that a second Innit does not leave two running.
    refreshing.Stop();
    // The repeated refresh makes the next tile claimable when the day changes while the panel is
    // open.
    refreshing = Every(1, [this] { RefreshStates(); }, 1);
}

void DailyRewardsPanel::BuildGrid() {
    container->object.DestroyChildren();
    // The slots refer to the tiles just destroyed, and their count numbers the new ones from 1.
    slots.clear();
    for (const auto& [resource, amount] : table->days) {
        const int day = Count(slots) + 1;
        RewardSlotUI& tile = AddDayTile(*container, day);
        tile.dailyReward = dailyReward;
        tile.Setup(resource->resourceIcon, *resource, amount);
        tile.SetDayNumber(day);
        tile.OnCollected.Add(*this, &DailyRewardsPanel::RefreshStates);
        slots.emplace_back(tile);
    }
}

void DailyRewardsPanel::RefreshStates() {
    // With days 0 and 1 claimed and today's reward still open, due is 2. After today's claim it is
    // -1, which matches no tile, so none can be tapped.
    const int due = dailyReward->IsRewardReady() ? dailyReward->GetNextUnclaimedDay() : -1;
    for (int day = 0; day < Count(slots); ++day) {
        // A full mask makes GetNextUnclaimedDay return 0, a day already claimed; the second test
        // keeps that tile open instead of dimmed.
        slots[day]->SetClaimed(dailyReward->IsDayClaimed(day) && day != due);
        slots[day]->SetClickEnabled(day == due);
    }
}

void DailyRewardsPanel::Show(std::function<void()> onClosed) {
    whenClosed = std::move(onClosed);
    panel->SetActive(true);
    RefreshStates();
}

void DailyRewardsPanel::ClosePanel() {
    panel->SetActive(false);
    // The callback is taken out before it runs, so it runs once, and a Show from inside it can
    // store a new one.
    if (const auto onClosed = std::exchange(whenClosed, nullptr)) {
        onClosed();
    }
}

void BuildDailyReward(const HomeScreen& home) {
    Object& root = AddGroup(*home.dialogs, "DailyReward").Cover();
    BetterDailyReward& rules = root.Add<BetterDailyReward>();
    DailyRewardsPanel& view = root.Add<DailyRewardsPanel>();
    // Each side needs the other: the rules refresh and close the view, and the view and its flow
    // step ask the rules.
    rules.dailyRewardsPanel = view;
    view.dailyReward = rules;
    view.table = Assets::Get<DailyRewardTable>("DailyRewards");

    Dialog& dialog = AddDialog(root, "DailyRewards", "Daily Rewards", 1780);
    dialog.ClosedBy(view, &DailyRewardsPanel::ClosePanel);
    // Show and ClosePanel switch only the dialog; the rules and the view sit on the root, outside
    // it.
    view.panel = dialog.object;
    AddLabel(dialog.body, "Hint", "A gift waits in the hall every day.");
    view.container = AddRow(dialog.body, "Days").Padding({0, Theme::Get().gap});

    Group& clock = AddRow(dialog.footer, "NextDay");
    AddLabel(clock, "Caption", "Next day in", TextStyle::Muted);
    rules.remainingTimeText = AddIconValue(clock, "TimeLeft", "clock").label;

    home.controller->dailyRewardsPanel = view.panel;
    // RefreshUI sets the flag of this name, so the two must agree.
    AddBadge(home.daily->Does(*home.controller, &MetaMainMenuUIController::ToggleDailyRewards), "DailyReward");
    home.popupFlow->stepBehaviours.emplace_back(root.Add<DailyRewardStep>(view));
}

void RegisterDailyRewardAssets(AssetTypes& types) {
    types.Add<DailyRewardTable>();
    // BuildDailyReward loads the table by this name.
    types.Require<DailyRewardTable>("DailyRewards");
}

} // namespace orsk
