/*
 * Builds the summon page and keeps it in step with the chosen pool, the wallet and the free
 * summon. BuildSummons creates the manager, the screen and the widgets, and fills the references
 * that the screen's methods use, so they must be in place before Innit. Choosing a pool redraws
 * what depends on it, while a timer renews the countdown and the button each second. A tap asks
 * the manager for an outcome and shows it in the reward popup.
 */
#include "menu/summons/summon_screen.h"

#include "core/resources/resource_manager.h"
#include "engine/draw/sprite.h"
#include "engine/time/clock.h"
#include "menu/home/home_screen.h"
#include "menu/summons/summon_manager.h"
#include "menu/summons/summon_tiles.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/badges/badges.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"
#include "widgets/motion/sway.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {
namespace {

constexpr float ShardFadeSeconds = 0.15f;
constexpr float PortalSize = 470;
/// From the middle of the portal.
constexpr std::array<Vec2, 4> FeaturedPlaces{{{-430, 70}, {430, 70}, {-730, -50}, {730, -50}}};

// The slide is relative, so each widget sways about its own place in the showcase.
void Hover(Widget& widget, float seconds) {
    Swaying(WidgetTween::Slide(widget, Direction::Vertical, 22, seconds).Relative());
}

// Clearing first lets the same showcase be refilled when the pool changes. The glow is 470 * 2.6 =
// 1222 across and the rays are 1128, so both reach well beyond the portal.
void FillShowcase(Object& showcase, const SummonItemDatabase& pool, Color light) {
    showcase.DestroyChildren();
    AddImage(showcase, "Glow", "glow").Sized(PortalSize * 2.6f).CenteredAt(Anchor::Center).Colored(light);
    AddTurningRays(showcase, PortalSize * 2.4f, Lit(light, 0.3f));
    PopIn(AddIcon(showcase, "Portal", "portal", PortalSize).CenteredAt(Anchor::Center));
    // Outcomes beyond the number of places are not shown, and fewer leave places empty.
    for (int i = 0; i < Min(Count(pool.featured), Count(FeaturedPlaces)); ++i) {
        Group& place = AddGroup(showcase, "Place").CenteredAt(Anchor::Center, FeaturedPlaces[i]);
        // The pop plays on the item and the sway on the group around it, so the two do not move
        // the same widget. Delays of 0, 0.06, 0.12 and 0.18 seconds bring the items in one by one,
        // and sway times from 1.5 to 2.19 seconds keep them out of step.
        PopIn(*AddSummonItem(place, pool, pool.featured[i]).Get<Widget>(), 0.06f * float(i));
        Hover(place, 1.5f + 0.23f * float(i));
    }
}

void BuildIndexPage(Object& root, SummonUIController& screen) {
    Dialog& dialog = AddDialog(root, "SummonIndex", "Chances", 1640, 940);
    dialog.ClosedBy(screen, &SummonUIController::ToggleSummonInfoPanel);
    screen.summonInfoPanel = dialog;
    screen.indexContentContainer = AddScrollGrid(dialog.body, "Outcomes", {}, {480, 150});
    AddLabel(dialog.footer, "Note", "A hero that you own is never summoned again.", TextStyle::Muted);
}

void BuildSummonBar(Object& body, SummonUIController& screen) {
    const Theme& theme = Theme::Get();
    Group& bar = AddRow(body, "SummonBar").FillWidth().Gap(theme.largeGap);
    // Left and right both start at width 0 and flex, so they share the remaining space equally and
    // the summon button stays in the middle.
    Group& left = AddRow(bar, "Left").Width(0).Flex().Align(Anchor::Right);
    Box& free = AddInset(left, "NextFree").Gap(0).Padding({theme.largeGap, theme.smallGap}).Width(340);
    AddLabel(free, "Caption", "Next free summon", TextStyle::Muted);
    screen.freeSummonCountdownText = AddIconValue(free, "Countdown", "clock").label;

    PriceButton& summon = AddPriceButton(bar, "SummonButton", "Summon");
    summon.Large().Width(520).Does(screen, &SummonUIController::OnSummonClick);
    // The parts of the price button are kept, because RefreshButton and UpdateShardIcon change
    // them separately.
    screen.buttonText = summon.label;
    screen.shardImage = summon.currency;
    screen.priceText = summon.amount;

    Group& right = AddRow(bar, "Right").Width(0).Flex().Align(Anchor::Left);
    AddButton(right, "Chances", "Chances", Tone::Neutral)
        .WithIcon("info")
        .Does(screen, &SummonUIController::ToggleSummonInfoPanel)
        .Width(340);
}

} // namespace

void SummonUIController::Innit() {
    SetPool(currentPool);
    // Stopping the old timer first means that a second call does not leave two running.
    countdown.Stop();
    countdown = Every(1, [this] { UpdateFreeSummonCountdown(); });
}

void SummonUIController::ToggleSummonPanel() {
    summonPanel->SetActive(!summonPanel->IsActiveSelf());
    if (summonPanel->IsActiveSelf()) {
        UpdateFreeSummonCountdown();
    }
}

void SummonUIController::ToggleSummonInfoPanel() {
    summonInfoPanel->SetActive(!summonInfoPanel->IsActiveSelf());
    UpdateShardTexts();
}

// currentPool must be set first, since the steps below read it, directly or through Pool().
void SummonUIController::SetPool(SummonPoolType selectedPool) {
    currentPool = selectedPool;
    RefreshButton();
    RefreshPoolUI();
    PopulateIndexPage();
    UpdateShardIcon();
}

void SummonUIController::TogglePool() {
    SetPool(currentPool == SummonPoolType::Common ? SummonPoolType::Advanced : SummonPoolType::Common);
}

void SummonUIController::OnSummonClick() {
    // This is read before the summon, which uses the free one up.
    const bool isFree = SummonManager::CanFreeSummon(currentPool);
    // On a refusal there is no popup here. For too few shards, PayForSummon has already shown its
    // warning.
    if (const SummonItemSO* outcome = manager->PerformSummon(currentPool, isFree, false)) {
        const Present wrapping{shardImage->GetSprite(), outcome->RewardIcon(),
                               Lit(Theme::Get().Of(outcome->RarityType), 0.2f), outcome->displayName};
        RewardPopupController::Ensure().Show(std::vector<IconAmount>{{outcome->RewardIcon(), outcome->amount}},
                                             wrapping);
        AnalyticsManager::Design("CORE:SUMMON:SUMMON_ATTEMPT");
    }
    // This runs after a refusal too. It brings the countdown, the button and both shard counters
    // up to date with what the summon spent or earned.
    UpdateFreeSummonCountdown();
}

const SummonItemDatabase& SummonUIController::Pool() const { return manager->Pool(currentPool); }

void SummonUIController::RefreshButton() {
    const bool isFree = SummonManager::CanFreeSummon(currentPool);
    buttonText->SetText(isFree ? "Free" : "Summon");
    shardImage->SetActive(!isFree);
    priceText->SetText(isFree ? "" : ToText(Pool().summonCost));
    // The common pool is tested even while the advanced one is chosen, so the badge still tells of
    // a waiting free summon. The flag is only raised here; UseFreeSummon lowers it.
    if (SummonManager::CanFreeSummon(SummonPoolType::Common)) {
        MetaNotificationManager::SetFlag("SummonFree", true);
    }
    UpdateShardTexts();
}

void SummonUIController::UpdateShardTexts() {
    const ResourceManager& wallet = *ResourceManager::Instance();
    commonShardText->SetText(ToText(wallet.GetResourceAmount(manager->commonSummonPool->summonResource)));
    rareShardText->SetText(ToText(wallet.GetResourceAmount(manager->advancedSummonPool->summonResource)));
}

void SummonUIController::RefreshPoolUI() {
    const bool common = currentPool == SummonPoolType::Common;
    commonPoolButton->SetOpacity(common ? 1 : 0.5f);
    advancedPoolButton->SetOpacity(common ? 0.5f : 1);
    FillShowcase(*showcase, Pool(), Theme::Get().Of(common ? Tone::Premium : Tone::Magic));
}

// It lists the full pool, owned heroes included, so the chances shown are the rates from content
// and not those of the reduced draw.
void SummonUIController::PopulateIndexPage() {
    indexContentContainer->Clear();
    for (const SummonItemSO* item : Pool().SummonItems) {
        AddSummonInfoItem(indexContentContainer->content).Setup(item->ID, Pool());
    }
    indexContentContainer->ScrollToStart();
}

void SummonUIController::UpdateShardIcon() {
    // Ending earlier fades keeps quick changes of pool from running two sequences on one image.
    // The sprite is swapped while the image is invisible, after 0.15 of the 0.3 seconds, and
    // Pool() is read at that moment.
    Tween::KillAll(shardImage->object);
    Tween::Sequence(shardImage->object)
        .Then(WidgetTween::Fade(*shardImage, 0, ShardFadeSeconds))
        .ThenCall([this] { shardImage->SetSprite(Pool().summonResource->resourceIcon); })
        .Then(WidgetTween::Fade(*shardImage, 1, ShardFadeSeconds));
}

void SummonUIController::UpdateFreeSummonCountdown() {
    // The renewal must be checked before the time is read, or a period that has just run out would
    // give a negative remainder. RefreshButton then offers the free summon without waiting for a
    // tap.
    SummonManager::CheckAndResetFreeSummon();
    const TimeSpan left = SummonManager::GetNextFreeSummonRenewalTime() - Clock::UtcNow();
    // Hours are the truncated total, so a full day reads 24:00:00 and 90 minutes read 01:30:00.
    freeSummonCountdownText->SetText("{0:D2}:{1:D2}:{2:D2}", TruncateToInt(left.TotalHours()), left.Minutes(),
                                     left.Seconds());
    RefreshButton();
}

void BuildSummons(const HomeScreen& home) {
    Object& root = AddGroup(*home.screens, "Summons").Cover();
    auto& manager = root.Add<SummonManager>();
    // Both pools are needed from here on, as the counters and pool buttons below take their icons
    // from them.
    manager.commonSummonPool = Assets::Get<SummonItemDatabase>("CommonSummons");
    manager.advancedSummonPool = Assets::Get<SummonItemDatabase>("AdvancedSummons");
    auto& screen = root.Add<SummonUIController>();
    screen.manager = manager;

    Page& page = AddPage(root, "SummonPage", "Summon").ClosedBy(screen, &SummonUIController::ToggleSummonPanel);
    screen.summonPanel = page;
    const auto addCounter = [&](const char* name, SummonPoolType pool) -> Label& {
        return AddCounter(page.header, name, manager.Pool(pool).summonResource->resourceIcon).label;
    };
    screen.commonShardText = addCounter("CommonShards", SummonPoolType::Common);
    screen.rareShardText = addCounter("AdvancedShards", SummonPoolType::Advanced);

    page.body.Clipping();
    screen.showcase = AddGroup(page.body, "Showcase").Cover().PassingTaps();
    Group& pools = AddRow(page.body, "Pools");
    const auto addPoolButton = [&](SummonPoolType pool, Tone tone) -> ToneButton& {
        return AddButton(pools, Format("{0}Pool", pool), ToText(pool), tone)
            .WithIcon(manager.Pool(pool).summonResource->resourceIcon)
            .Does(screen, [&screen, pool] { screen.SetPool(pool); })
            .Width(380);
    };
    screen.commonPoolButton = addPoolButton(SummonPoolType::Common, Tone::Premium);
    screen.advancedPoolButton = addPoolButton(SummonPoolType::Advanced, Tone::Magic);
    AddBadge(*screen.commonPoolButton, "SummonFree");
    AddSpacer(page.body);
    BuildSummonBar(page.body, screen);
    BuildIndexPage(root, screen);
    // This badge and the one on the common pool's button share a flag, so they appear and go
    // together.
    AddBadge(home.summon->Does(screen, &SummonUIController::ToggleSummonPanel), "SummonFree");
}

} // namespace orsk
