/*
 * Builds the reward pop-up at first use and plays rewards into it as a timed sequence. The free
 * functions and the icon overload turn their rows into display records, which end up in one
 * routine: it opens the wrapping if there is one, then the panel, and then grows the tiles in
 * turn. Later calls reuse the same panel and present view.
 */
#include "widgets/rewards/reward_popup.h"

#include "core/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {
namespace {

// Twelve rewards, for example, fill rows of five, five and two.
constexpr int TilesInARow = 5;
constexpr float PopupWidth = 1060;
constexpr float RaysSize = 1700;

RewardDisplayList RecordsOf(const std::vector<IconAmount>& rewards) {
    RewardDisplayList records;
    for (const auto& [icon, amount] : rewards) {
        records.push_back(
            std::make_shared<ResourceRewardDisplayData>(icon, amount, ResourceManager::Instance()->GetByIcon(icon)));
    }
    return records;
}

} // namespace

RewardPopupController& RewardPopupController::Ensure() {
    if (!Instance()) {
        const Wiring wiring;
        const Theme& theme = Theme::Get();
        Canvas& canvas = NewCanvas("Rewards", Order::Popup + 1);
        Dialog& dialog = AddDialog(canvas, "RewardPopup", "Rewards", PopupWidth);
        // What is added later is drawn in front. The frame exists before the rays do, so they take
        // over its sibling index to end up behind it.
        AddTurningRays(dialog, RaysSize, theme.trim).object.SetSiblingIndex(dialog.frame.object.SiblingIndex());
        ScrollList& tiles = AddScrollGrid(dialog.body, "RewardTiles").AtLeast(0, theme.tileSize + 2 * theme.padding);
        tiles.content.Grid({theme.tileSize, theme.tileSize}, theme.gap, TilesInARow).Align(Anchor::Center).CenterRows();
        AddButton(dialog.footer, "Continue", "Continue", Tone::Confirm).Hides(dialog);

        RewardPopupController& popup = canvas.object.Add<RewardPopupController>();
        popup.rewardPanel = dialog;
        popup.rewardContainer = tiles;
        popup.presentView = AddPresentView(canvas);
    }
    return *Instance();
}

void RewardPopupController::Show(const std::vector<IconAmount>& rewards, std::optional<Present> wrapping) {
    Show(RecordsOf(rewards), std::move(wrapping));
}

// An earlier present is hidden first: the new routine touches the present view only when it has a
// wrapping, and would otherwise leave the old one over the panel.
void RewardPopupController::Show(RewardDisplayList rewards, std::optional<Present> wrapping) {
    presentView->Hide();
    Run(spawning, SpawnRewardsWithStrategy(std::move(rewards), std::move(wrapping)));
}

bool RewardPopupController::IsOpen() const { return rewardPanel->IsActive() || presentView->IsShown(); }

// The parameters are taken by value because the routine lives on after `Show` returns; references
// to the caller's list could dangle after the first `co_await`.
Routine RewardPopupController::SpawnRewardsWithStrategy(RewardDisplayList rewards, std::optional<Present> wrapping) {
    if (wrapping) {
        rewardPanel->Close();
        co_await presentView->Open(*wrapping);
    }
    rewardPanel->Open();
    rewardContainer->Clear();
    // All take their places first, so that the dialog does not grow under the player's finger.
    std::vector<Ref<Object>> tiles;
    for (const auto& reward : rewards) {
        RewardItemUI& item = AddRewardItem(rewardContainer->content);
        RewardDisplayStrategyFactory::GetStrategy(reward->DisplayType).Display(item, *reward);
        item.object.SetLocalScale(0);
        tiles.emplace_back(item.object);
    }
    // `IsOpen` is asked again before each tile, so closing the panel ends the sequence, sounds
    // included. At half a second a tile, six rewards take about three seconds.
    for (auto tile = tiles.begin(); tile != tiles.end() && IsOpen(); ++tile) {
        Audio::Play("Reward");
        co_await Tween::Scale(**tile, 1, 0.5f).Eased(Ease::OutBack);
    }
}

// Rows without a resource type are dropped here, because the overload below reads the icon through
// the resource.
void ShowRewards(const std::vector<RewardEntry>& rows) {
    std::vector<ResolvedReward> resources;
    for (const RewardEntry& row : rows) {
        if (row.resourceType) {
            resources.push_back({row.resourceType, row.amount});
        }
    }
    ShowRewards(resources);
}

void ShowRewards(const std::vector<ResolvedReward>& rows) {
    RewardDisplayList records;
    for (const auto& [resource, amount] : rows) {
        records.push_back(std::make_shared<ResourceRewardDisplayData>(resource->resourceIcon, amount, resource));
    }
    RewardPopupController::Ensure().Show(std::move(records));
}

void ShowReward(const ResourceTypeSO& resource, int amount) {
    // The vector's type is spelled out to choose the overload for resolved rewards over the one
    // for `RewardEntry`.
    ShowRewards(std::vector<ResolvedReward>{{resource, amount}});
}

} // namespace orsk
