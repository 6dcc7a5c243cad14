/*
 * Builds the castle screen and keeps it in step with the player's gold and purchases.
 * BuildCastleUpgrades creates the manager and the widgets, and Innit subscribes the screen to
 * changes of gold and to the manager's purchases. Both events lead to PopulateUI, which rebuilds
 * the whole row of nodes from the saved count, refreshes the totals and the badge, and starts a
 * routine that scrolls to the stages bought last. While the screen is hidden, a change of gold
 * updates just the badge.
 */
#include "menu/castle/castle_screen.h"

#include "core/events/game_events.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "menu/castle/castle_upgrade_manager.h"
#include "menu/castle/castle_upgrade_node.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_state.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/badges/badges.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"

namespace orsk {
namespace {

constexpr float PictureSize = 420;
constexpr float TrackHeight = 440;

void BuildSummary(Object& body, CastleUpgradeUIController& screen) {
    const Theme& theme = Theme::Get();
    Group& summary = AddRow(body, "Summary").FillWidth().Flex().Gap(theme.largeGap * 2);
    Box& totals =
        AddPlate(summary, "Totals").Width(480).Align(Anchor::Left).Padding({theme.largeGap * 2, theme.padding});
    screen.totalDamageText = AddIconValue(totals, "TotalDamage", "stat_damage").label;
    screen.totalRangeText = AddIconValue(totals, "TotalRange", "stat_range").label;
    screen.totalHealthText = AddIconValue(totals, "TotalHealth", "stat_health").label;

    // The group takes 504 by 378 in the row. The rays, at 756, are larger than the room set aside
    // for them.
    Group& picture = AddGroup(summary, "Picture").Sized(PictureSize * 1.2f, PictureSize * 0.9f);
    AddTurningRays(picture, PictureSize * 1.8f, theme.trim.WithAlpha(0.6f));
    screen.castlePicture = AddIcon(picture, "Hall", "castle_portrait", PictureSize * 1.2f).CenteredAt(Anchor::Center);

    // As wide as the totals on the other side, which keeps the picture in the middle of the row.
    Group& action = AddColumn(summary, "Action").Width(480);
    AddParagraph(action, "Hint", "Every stage strengthens your hall in all battles.");
    // The click goes straight to the manager, and the screen hears of the result through
    // OnUpgraded. The manager is dereferenced here, so it must be set before the summary is built.
    screen.upgradeButton = AddButton(action, "UpgradeNext", "Upgrade", Tone::Confirm)
                               .Large()
                               .Does(*screen.manager, &CastleUpgradeManager::UpgradeNext);
}

} // namespace

// Needs the manager that BuildCastleUpgrades sets, so it has to run after it.
void CastleUpgradeUIController::Innit() {
    GameEvents::OnGoldChanged.AddOnce(*this, &CastleUpgradeUIController::OnGoldChanged);
    manager->OnUpgraded.AddOnce(*this, &CastleUpgradeUIController::OnUpgraded);
}

void CastleUpgradeUIController::ToggleCastleUpgrade() {
    castleUpgrade->SetActive(!castleUpgrade->IsActiveSelf());
    // The state was flipped just above, so true means that the screen has now opened. The
    // analytics event belongs to closing it.
    if (castleUpgrade->IsActiveSelf()) {
        PopulateUI();
        MainMenuStateController::Instance()->SetState(MainMenuState::Upgrade);
    } else {
        AnalyticsManager::Design("CORE:CASTLE");
        MainMenuStateController::Instance()->GoHome();
    }
}

void CastleUpgradeUIController::UpdateCastleUpgradeNotification() {
    // The flag's name must match the one given to AddBadge in BuildCastleUpgrades, or the badge
    // would not follow it.
    MetaNotificationManager::SetFlag("CastleUpgrade", manager->CanUpgradeAny());
}

void CastleUpgradeUIController::PopulateUI() {
    using enum CastleUpgradeNodeUI::Progress;
    const CastleStages& track = manager->upgradeDefinitions;
    const int bought = PlayerSave().castleUpgrades.totalUpgrades;
    scrollRect->Clear();
    for (int i = 0; i < Count(track); ++i) {
        // The saved count splits the track. With 2 bought of 5, indexes 0 and 1 are Bought, 2 is
        // Next, 3 and 4 are Later, and index 4 is marked as the last.
        AddCastleUpgradeNode(scrollRect->content, Format("Stage_{0}", i + 1))
            .Setup(*track[i], i < bought ? Bought : (i == bought ? Next : Later), i + 1 == Count(track));
    }
    // UpgradeNext does not test the player's level, so this is where the large button is held back
    // for it.
    upgradeButton->SetInteractable(manager->CanUpgradeNext());
    RefreshTotalUpgrades();
    Run(snapping, SnapToLastPurchased());
}

void CastleUpgradeUIController::RefreshTotalUpgrades() {
    // The names bind by position to the fields of Increases. All three are floats, so reordering
    // that struct would swap the labels without a compile error.
    const auto [damage, range, health] = manager->GetTotalIncreases();
    totalDamageText->SetText("Damage +{0}", damage);
    totalRangeText->SetText("Range +{0}", range);
    totalHealthText->SetText("Health +{0}", health);
    const ResourceManager& wallet = *ResourceManager::Instance();
    goldText->SetText(ToText(wallet.GetResourceAmount(wallet.GetByID(ResourceIds::Gold))));
    UpdateCastleUpgradeNotification();
}

void CastleUpgradeUIController::OnUpgraded() {
    PopulateUI();
    Audio::Play("Upgrade");
    // The picture lies outside the row that PopulateUI rebuilds, so the effects run on a widget
    // that stays.
    Bump(*castlePicture);
    ScatterTwinkles(*castlePicture->Parent(), PictureSize, Theme::Get().trim);
}

void CastleUpgradeUIController::OnGoldChanged() {
    // More or less gold can change which node is buyable, so a visible screen is rebuilt.
    // PopulateUI updates the badge as well.
    castleUpgrade->IsActive() ? PopulateUI() : UpdateCastleUpgradeNotification();
    Log::Info("[CASTLEGOLDCHANGE] Gold changed! and can upgrade is : {0}", manager->CanUpgradeAny());
}

Routine CastleUpgradeUIController::SnapToLastPurchased() {
    // The content's width is measured after two frames, to give the freshly rebuilt nodes time to
    // be laid out.
    co_await NextFrame();
    co_await NextFrame();
    const int nodes = scrollRect->content.object.ChildCount();
    const int bought = PlayerSave().castleUpgrades.totalUpgrades;
    // Has to come before the division by the number of nodes below.
    if (nodes == 0) {
        co_return;
    }
    // A saved count above the number of stages is treated like a finished track.
    if (bought <= 0 || bought >= nodes) {
        // A new track starts at its beginning, and a finished one shows its last stage.
        scrollRect->SetNormalizedPosition(bought <= 0 ? 0.f : 1.f);
        co_return;
    }
    // The further along the track, the more of what was bought stays in view: up to a node and a half.
    const float nodeWidth = scrollRect->content.Size().x / float(nodes);
    // With 10 nodes of 270 and a Range() of 1200, the span is 405 + 1200 = 1605. For 4 bought the
    // position is 1080 / 1605, about 0.67; for 9 it would be 1.51, which is clamped to 1. The test
    // prevents a division by zero while nothing has a size.
    if (const float span = 1.5f * nodeWidth + scrollRect->Range(); span > 0) {
        scrollRect->SetNormalizedPosition(Clamp01(nodeWidth * float(bought) / span));
    }
}

void BuildCastleUpgrades(const HomeScreen& home) {
    Object& root = AddGroup(*home.screens, "CastleUpgrades").Cover();
    auto& screen = root.Add<CastleUpgradeUIController>();
    screen.manager = root.Add<CastleUpgradeManager>();
    // Set before the screen can be opened, since every node and total is worked out from this
    // list.
    screen.manager->upgradeDefinitions = Assets::Get<CastleUpgradeTrack>("CastleUpgrades").stages;

    Page& page = AddPage(root, "CastlePage", "Castle");
    page.ClosedBy(screen, &CastleUpgradeUIController::ToggleCastleUpgrade).body.Clipping();
    screen.castleUpgrade = page;
    screen.goldText = AddCounter(page.header, "CastleGold", "gold").label;
    BuildSummary(page.body, screen);
    screen.scrollRect = AddScrollRow(AddGroup(page.body, "Track").FillWidth().Height(TrackHeight), "Stages");
    // Without a gap, the content's width divided by the nodes gives one node's width in
    // SnapToLastPurchased, and each node's bar reaches the next medal.
    screen.scrollRect->content.Gap(0);
    AddBadge(home.castle->Does(screen, &CastleUpgradeUIController::ToggleCastleUpgrade), "CastleUpgrade");
}

} // namespace orsk
