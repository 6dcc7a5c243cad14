/*
 * Runs the page where an owned hero is levelled, equipped and awakened, and where one that is not
 * owned can be unlocked with shards. Show is the single way to refresh it: it stores currentHero,
 * redraws the header, picks the owned or locked controls and returns to the "Overall" tab. The
 * actions change the save through the progress code, then call Show again before they celebrate.
 * BuildHeroUpgradePanel must have filled the view's references before any of this runs.
 */
#include "menu/heroes/hero_upgrade_panel.h"

#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "menu/collection/collection_screen.h"
#include "menu/heroes/awakening_view.h"
#include "menu/heroes/hero_info_panel.h"
#include "menu/upgrades/prices.h"
#include "menu/upgrades/showcase.h"
#include "menu/upgrades/swipe_pages.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_progression.h"
#include "widgets/kit.h"
#include "widgets/warnings/warnings.h"

namespace orsk {

HeroStarDisplay::HeroStarDisplay() {
    Row();
    // Makes as many stars as the Legendary rarity needs; SetStars later only switches them on and
    // off, so a larger count shows no more than these.
    for (int i = 0; i < GetStarCountForRarity(RarityType::Legendary); ++i) {
        AddIcon(object, "Star", Theme::Get().starIcon, 46);
    }
}

void HeroStarDisplay::SetStars(int starCount) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        object.Child(i).SetActive(i < starCount);
    }
}

// Looks the record up in the save on each call, so a read after a level-up or an unlock sees the
// new values. currentHero must be set.
HeroSaveData& HeroUpgradePanelView::Record() const { return PlayerSave().heroes[currentHero->HeroID]; }

void HeroUpgradePanelView::Show(const HeroInnitSO& hero) {
    currentHero = hero;
    // Has to be read before Open, which would make the dialog active. Only a fresh opening returns
    // to the first page; a refresh after a level-up leaves the player on the page they were
    // reading.
    const bool opening = !dialog->IsActive();
    dialog->Open();
    ShowHero(hero, *dialog, *showcase);
    starDisplay->SetStars(hero.rarity);
    ApplyLockedViewOnlyUI();
    SwitchTab("Overall");
    if (opening) {
        swipePanelController->ScrollToPanel(0);
    }
}

// The level-up controls sit inside the "Overall" tab, but the locked row sits beside the tabs and
// so shows under both of them. The unlock button follows whether the held shards cover
// requiredShardCost.
void HeroUpgradePanelView::ApplyLockedViewOnlyUI() {
    const bool owned = Record().isUnlocked;
    ownedRoot->SetActive(owned);
    traitsButton->SetActive(owned);
    lockedUnlockInfoRoot->SetActive(!owned);
    lockedUnlockButton->SetInteractable(
        ShowHeld(*lockedUnlockShards, *currentHero->heroShard, currentHero->requiredShardCost));
}

void HeroUpgradePanelView::SwitchTab(std::string_view tabName) {
    const bool overall = tabName == "Overall";
    overallTabContent->SetActive(overall);
    awakenTabContent->SetActive(!overall);
    Tabs::ShowChosen(*overallTabButton, overall);
    Tabs::ShowChosen(*awakenTabButton, !overall);
    // Only the tab that becomes visible is filled, so the other one may hold old data until it is
    // chosen.
    overall ? PopulateOverallTab() : awakenTabContent->Show(*currentHero);
}

void HeroUpgradePanelView::PopulateOverallTab() {
    swipePanelController->Setup(*currentHero, Record());
    UpdateUpgradeCosts();
    const bool equipped = PlayerSave().equippedHeroID == currentHero->HeroID;
    equipButton->SetText(equipped ? "Equipped" : "Equip").SetInteractable(!equipped);
}

void HeroUpgradePanelView::UpdateUpgradeCosts() {
    const HeroSaveData& record = Record();
    // There is no next stage in two cases: the track has ended, or the level cap stops the hero
    // before its end.
    const UpgradeInfo* stage = NextHeroStage(*currentHero, record);
    // Covers the stage's listed resources only. Experience is checked apart below and does not
    // disable the button, because too few books can still be banked.
    const bool affordable = stage && price->Show(stage->ResourceRequirements);
    upgradeButton->SetInteractable(affordable);
    experienceBar->SetActive(stage);
    books->SetActive(stage);
    if (!stage) {
        // At level 20 of a 30-stage track the cap is what blocks, so the hint tells the player to
        // raise it. At level 30 the hint stays empty.
        const bool trackEnds = record.CurrentLevel >= Count(currentHero->heroStatUpgradeStagesSO->UpgradeStages);
        price->ShowMax(trackEnds ? "" : "Raise the level cap on the hero's first page.");
        return;
    }
    const int need = HeroStatUpgradeManager::GetXPForLevel(record.CurrentLevel);
    const int banked = HeroStatUpgradeManager::GetBankedXP(record);
    const int inBooks = HeroStatUpgradeManager::GetTotalAvailableXP();
    // If a level needs 100 XP with 30 banked, the books must bring 70. With 50 in books this is
    // false: the bar stands at 30 of 100, its trail reaches 0.8 and the book count turns to the
    // warning colour.
    const bool reaches = inBooks >= need - banked;
    experienceBar->SetProgress(banked, need).label.SetText("XP {0}/{1}", banked, need);
    // The sum is made in floating point, so two large integers cannot overflow, and is clamped
    // because books may hold more than one level needs.
    experienceBar->trail = Clamp01((float(banked) + float(inBooks)) / float(need));
    books->label.SetText("{0} XP", inBooks).SetColor(reaches ? Color::White : Theme::Get().bad);
    // Speaks of books only when the other resources suffice and experience is the one thing short.
    if (affordable && !reaches) {
        price->hint.SetText(inBooks > 0 ? "Too few books for a level: they are banked, and no gold is spent."
                                        : "Not enough: experience books");
    }
}

void HeroUpgradePanelView::LevelUp() {
    // Success of TryLevelUp does not prove that a level was gained, as the books may only have
    // been banked. Comparing the level before and after chooses between the full celebration and a
    // small bump of the bar.
    const int before = Record().CurrentLevel;
    if (!HeroStatUpgradeManager::TryLevelUp(*currentHero)) {
        Warnings().ShowHeroPanelCustom("You need experience books to level up a hero.");
        return;
    }
    AnalyticsManager::Design(Format("upgrade:hero:{0}:to_level:{1}", currentHero->HeroID, Record().CurrentLevel));
    Show(*currentHero);
    if (Record().CurrentLevel > before) {
        showcase->Celebrate("Level Up!", "LevelUp");
    } else {
        Audio::Play("Xp");
        Bump(*experienceBar);
    }
}

void HeroUpgradePanelView::Equip() const {
    EquipManager::RequestEquip(currentHero->HeroID, DefinitionType::Hero);
    MetaUpgradeUIManager::Instance()->Close();
}

void HeroUpgradePanelView::TryUnlockHeroFromLockedView() {
    // A refused unlock changes nothing here and only warns. On success the collection is redrawn
    // too, since it lies outside this page.
    if (!TryUnlockHero(*currentHero)) {
        Warnings().ShowShardPanel({WarningId::NotEnoughShards});
        return;
    }
    CollectionUIController::Redraw();
    Show(*currentHero);
    showcase->Celebrate("Unlocked!", "Reward");
}

void HeroUpgradePanelView::OpenTraits() const {
    // The trait tab is opened first, and the list is then built for this hero.
    CollectionUIController::Instance()->OpenTraitTab();
    MetaUpgradeUIManager::Instance()->BuildTraitList(*currentHero, DefinitionType::Hero);
}

void HeroUpgradePanelView::BackToInfo() const { MetaUpgradeUIManager::Instance()->OpenHero(currentHero->HeroID); }

namespace {

void AddTabBar(Object& details, HeroUpgradePanelView& view) {
    Group& bar = AddRow(details, "Tabs").FillWidth().Gap(Theme::Get().smallGap);
    AddSignButton(bar, "Back", Sign::Left, Tone::Premium).Sized(96).Does(view, &HeroUpgradePanelView::BackToInfo);
    const auto addTab = [&](const std::string& name) -> ToneButton& {
        ToneButton& tab = AddButton(bar, name + "Tab", name).Compact().Flex().Height(96);
        // The name is captured by value because the tap comes long after this call, when the
        // parameter no longer exists. The view is captured by reference and has to outlive its
        // buttons.
        return tab.Does(view, [&view, name] { view.SwitchTab(name); });
    };
    view.overallTabButton = addTab("Overall");
    view.awakenTabButton = addTab("Awaken");
    view.traitsButton =
        AddButton(bar, "Traits", "Traits", Tone::Magic).WithIcon("trait_rune").Compact().Flex().Height(96);
    view.traitsButton->Does(view, &HeroUpgradePanelView::OpenTraits);
}

void AddOverallTab(Object& details, HeroUpgradePanelView& view) {
    const float gap = Theme::Get().smallGap;
    Group& tab = AddColumn(details, "Overall").Fill().Gap(gap);
    view.overallTabContent = tab;
    view.swipePanelController = AddWidget<HeroUpgradeSwipePanelController>(tab, "Pages");

    Group& owned = AddColumn(tab, "LevelUp").FillWidth().Gap(gap);
    view.ownedRoot = owned;
    view.price = AddPriceView(owned);
    // The books and the experience bar join the price view's own row of amounts, so that
    // everything a level takes is read together.
    Group& amounts = view.price->amounts.FillWidth().Gap(Theme::Get().gap);
    view.books = AddCounter(amounts, "Books", "book_1");
    view.experienceBar = AddProgressBar(amounts, "Experience", Tone::Premium).Height(54);
    view.experienceBar->label.FontSize(32);
    Group& buttons = AddRow(owned, "Buttons").FillWidth();
    view.equipButton =
        AddButton(buttons, "Equip", "Equip", Tone::Premium).Flex(2).Does(view, &HeroUpgradePanelView::Equip);
    view.upgradeButton = AddButton(buttons, "Upgrade", "Level Up", Tone::Confirm).WithIcon("upgrade").Flex(3);
    view.upgradeButton->Does(view, &HeroUpgradePanelView::LevelUp);
}

} // namespace

HeroUpgradePanelView& BuildHeroUpgradePanel(Object& canvas) {
    const auto [dialog, showcase, details] = AddUpgradeDialog(canvas, "HeroUpgrade");
    auto& view = dialog.object.Add<HeroUpgradePanelView>();
    view.dialog = dialog;
    view.showcase = showcase;
    view.starDisplay = AddWidget<HeroStarDisplay>(showcase, "Stars").At(Anchor::TopLeft, {30, -84});
    AddTabBar(details, view);
    AddOverallTab(details, view);
    view.awakenTabContent = AddWidget<AwakeningView>(details, "Awakening");
    // AwakeningView has no showcase of its own, so it reports an awakening through this event and
    // the page celebrates it.
    view.awakenTabContent->OnAwakened.Add(view, [&view] { view.showcase->Celebrate("Awakened!", "LevelUp"); });

    Group& locked = AddRow(details, "Locked").FillWidth().Padding({0, Theme::Get().smallGap, 0, 0});
    view.lockedUnlockInfoRoot = locked;
    AddParagraph(locked, "How", "Summon to gather this hero's shards.", TextStyle::Muted).AlignLeft();
    view.lockedUnlockShards = AddHeldAmount(locked, "Shards");
    view.lockedUnlockButton = AddButton(locked, "Unlock", "Unlock", Tone::Confirm);
    view.lockedUnlockButton->Does(view, &HeroUpgradePanelView::TryUnlockHeroFromLockedView);
    return view;
}

} // namespace orsk
