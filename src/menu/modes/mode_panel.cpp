/*
 * Builds the menu page with one card for each game mode and runs the toggles that open and close
 * it and the modes' own screens. BuildModePanel makes the widgets and fills in the references of
 * GameModePanels, which the toggles use without a check. A press on a card ends in a toggle that
 * flips the panel's active flag. Boss rush and endless ask UnlockRequirements first, and give a
 * warning instead of opening while locked. The lock overlays only picture that answer, and
 * RefreshModeLocks renews them at the start, after a save loads and when the page opens.
 */
#include "menu/modes/mode_panel.h"

#include "core/resources/resource_database.h"
#include "core/save/meta_save_manager.h"
#include "engine/scene/scenes.h"
#include "menu/campaign/difficulty_selector.h"
#include "menu/campaign/level_start.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_state.h"
#include "menu/home/resource_bar.h"
#include "menu/modes/boss_rush_panel.h"
#include "progress/badges/badges.h"
#include "progress/modes/game_end_router.h"
#include "progress/modes/game_mode_manager.h"
#include "progress/modes/unlock_requirements.h"
#include "widgets/kit.h"
#include "widgets/warnings/warnings.h"

namespace orsk {
namespace {

// Returns the state after the flip, so a caller can tell opening (true) from closing (false).
bool Flip(Object& panel) {
    panel.SetActive(!panel.IsActiveSelf());
    return panel.IsActiveSelf();
}

struct ModeLook {
    const char* name;
    const char* title;
    const char* picture;
    const char* text;
    Tone tone;
};

// Cards join the buttons list in the order of the calls, which is also the order in which
// PlayIntroAnimation brings them in.
CardFace& AddModeCard(Object& row, GameModePanels& panels, const ModeLook& look) {
    CardFace& card = AddCard(row, look.name).Set(look.title, look.picture, look.text);
    card.Sized(540, 780);
    card.frameColor = Theme::Get().Of(look.tone);
    card.title.FontSize(Theme::Get().Of(TextStyle::Title).size);
    card.description.FontSize(34);
    card.picture.Flex(3.2f);
    panels.buttons.emplace_back(card);
    return card;
}

// Hands the overlay and its label back through the two references. The bare "LVL" stands only
// until RefreshModeLocks writes the level into it.
void AddLock(CardFace& card, Ref<Object>& overlay, Ref<Label>& level) {
    LockOverlay& lock = AddLockOverlay(card, "LVL");
    lock.icon.Sized(140);
    overlay = lock.object;
    level = lock.label.FontSize(Theme::Get().Of(TextStyle::Title).size);
}

void AddModeCards(Object& row, GameModePanels& panels) {
    CardFace& campaign = AddModeCard(row, panels,
                                     {"Campaign", "Campaign", "mode_campaign",
                                      "Hold the hall from the green fjords to the land of fire.", Tone::Confirm});
    campaign.Does(panels, &GameModePanels::ToggleCampaignMap);
    AddBadge(campaign, "StarReward");
    IconValue& difficulty = AddIconValue(campaign.footer, "Difficulty");
    // The selector must exist by now, since its instance is dereferenced here.
    DifficultySelectorButtonsUI::Instance()->currentDiffLabel = difficulty.label;
    DifficultySelectorButtonsUI::Instance()->difficultyIconImageForCampaignButton = difficulty.icon;

    CardFace& bossRush = AddModeCard(row, panels,
                                     {"BossRush", "Boss Rush", "mode_boss_rush",
                                      "Boss after boss. The longer you stand, the more you win.", Tone::Danger});
    bossRush.Does(panels, &GameModePanels::ToggleBossRushMap);
    AddIconValue(bossRush.footer, "Price", "boss_key", "One key a run");
    // The lock does not replace the test in ToggleBossRushMap: the press handler is attached
    // whether the mode is open or not.
    AddLock(bossRush, panels.bossRushLockOverlay, panels.bossRushRequiredLevelText);

    CardFace& endless = AddModeCard(
        row, panels,
        {"Endless", "Endless", "mode_endless", "The waves never stop. How many can you outlast?", Tone::Magic});
    endless.Does(panels, &GameModePanels::ToggleEndlessMap);
    AddIconValue(endless.footer, "Price", "endless", "Free to enter");
    AddLock(endless, panels.endlessLockOverlay, panels.endlessRequiredLevelText);
}

Object& AddEndlessPanel(Object& canvas, GameModePanels& panels) {
    Dialog& dialog = AddDialog(canvas, "EndlessPanel", "Endless", 900);
    // Closing goes through the same toggle as the card, which lets an open panel close even when
    // the mode counts as locked.
    dialog.ClosedBy(panels, &GameModePanels::ToggleEndlessMap);
    AddImage(AddInset(dialog.body, "Preview").Padding(8), "Picture", "scene_endless").Sized(768, 432);
    AddParagraph(dialog.body, "Text", "Each wave is stronger than the last, and there is no last. It costs no energy.");
    AddButton(dialog.footer, "StartEndless", "BATTLE", Tone::Confirm).Large().Does(GameModePanels::EnterEndless);
    return dialog;
}

} // namespace

void GameModePanels::Started() {
    RefreshModeLocks();
    MetaSaveManager::Instance()->OnSaveLoaded.Add(*this, &GameModePanels::RefreshModeLocks);
    // These handlers flip rather than open, so a return brings up its screen only if that is still
    // closed. The boss-rush and endless ones pass the unlock test as well.
    GameEndRouter::OnReturnToCampaign.Add(*this, &GameModePanels::ToggleCampaignMap);
    GameEndRouter::OnReturnToBossRush.Add(*this, &GameModePanels::ToggleBossRushMap);
    GameEndRouter::OnReturnToEndless.Add(*this, &GameModePanels::ToggleEndlessMap);
}

void GameModePanels::ToggleGameModePanel() {
    if (Flip(*gameModePanel)) {
        // The player's level may have changed since the last refresh, so the locks are renewed
        // before the cards slide in.
        RefreshModeLocks();
        PlayIntroAnimation();
        MainMenuStateController::Instance()->SetState(MainMenuState::CampaignMap);
    } else {
        MainMenuStateController::Instance()->GoHome();
    }
}

void GameModePanels::ToggleCampaignMap() const { Flip(*campaignMap); }

void GameModePanels::ToggleBossRushMap() const {
    // A gate that moves while the panel is open must not shut the player in.
    if (bossRushPanel->IsActiveSelf() || UnlockRequirements::IsUnlockedBossRush()) {
        // Opening yields true, which shows the key counter and hides the resource bar. Closing
        // yields false and swaps them back.
        ShowKeysForResources(Flip(*bossRushPanel));
    } else {
        Warnings().ShowLockedPanel({WarningId::LockedBossRushLevel, UnlockRequirements::BossRushLevel()});
    }
}

void GameModePanels::ToggleEndlessMap() const {
    if (endlessPanel->IsActiveSelf() || UnlockRequirements::IsUnlockedEndless()) {
        Flip(*endlessPanel);
    } else {
        Warnings().ShowLockedPanel({WarningId::LockedEndlessLevel, UnlockRequirements::EndlessLevel()});
    }
}

void GameModePanels::ShowKeysForResources(bool keys) const {
    bossRushExtraUI->SetActive(keys);
    resourceUI->SetActive(!keys);
}

void GameModePanels::EnterEndless() {
    if (RequireFullLoadout()) {
        // The mode is set before the scene is loaded, so that the level finds it in place. Without
        // a full loadout neither happens.
        GameModeManager::Ensure().current = GameMode::Endless;
        Scenes::Load("Level_Endless");
    }
}

void GameModePanels::RefreshModeLocks() const {
    // Without a save there is no player to test, so the overlays stay as they are until
    // OnSaveLoaded calls this again.
    if (!FindPlayerSave()) {
        return;
    }
    bossRushLockOverlay->SetActive(!UnlockRequirements::IsUnlockedBossRush());
    // A required level of 5 reads "5 LVL".
    bossRushRequiredLevelText->SetText("{0} LVL", UnlockRequirements::BossRushLevel());
    endlessLockOverlay->SetActive(!UnlockRequirements::IsUnlockedEndless());
    endlessRequiredLevelText->SetText("{0} LVL", UnlockRequirements::EndlessLevel());
}

void GameModePanels::PlayIntroAnimation() {
    // A sequence left from an earlier opening would go on moving the same cards, so it is killed
    // first.
    intro.Kill();
    intro = Tween::Sequence(*this);
    for (const Ref<Widget>& button : buttons) {
        // All the cards take their start offset within this loop, while the slides are chained. A
        // card that waits for its turn therefore stays at offsetY, and three cards at 0.4 each
        // take 1.2 together.
        button->SetOffset({0, offsetY});
        intro.Then(WidgetTween::Slide(*button, Direction::Vertical, 0, animDuration).Eased(Ease::OutBack));
    }
}

void BuildModePanel(HomeScreen& home) {
    auto& panels = home.systems->Add<GameModePanels>();
    Page& page =
        AddPage(*home.screens, "ModePanel", "To Battle").ClosedBy(panels, &GameModePanels::ToggleGameModePanel);
    // As the first sibling the page is drawn beneath the other screens, so the campaign map can
    // open over it.
    page.object.SetAsFirstSibling();
    AddWalletCounter(page.header, ResourceIds::Energy);
    AddModeCards(AddRow(page.body, "Modes").Gap(Theme::Get().largeGap * 1.5f), panels);
    home.play->Does(panels, &GameModePanels::ToggleGameModePanel);
    home.campaignMap->ClosedBy(panels, &GameModePanels::ToggleCampaignMap);

    panels.gameModePanel = page.object;
    panels.campaignMap = home.campaignMap->object;
    panels.resourceUI = home.resourceBar->object;
    panels.endlessPanel = AddEndlessPanel(*home.screens, panels);
    // bossRushPanel and bossRushExtraUI have no value from the lines above, yet ToggleBossRushMap
    // dereferences both, so they must be set before the first press.
    BuildBossRushPanel(home, panels);
}

} // namespace orsk
