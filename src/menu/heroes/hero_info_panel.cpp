/*
 * Fills a hero's introduction page from its definition and its save record, and forwards the
 * page's buttons to the upgrade manager. BuildHeroInfoPanel creates the widgets and stores them in
 * the view, so it has to run before Show. Show then sets currentHero first, since the ability and
 * level cap sections and both button handlers read the hero from there.
 */
#include "menu/heroes/hero_info_panel.h"

#include "core/definitions/ability_strategy.h"
#include "core/definitions/hero_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/upgrades/power_calculation.h"
#include "menu/upgrades/showcase.h"
#include "menu/upgrades/stat_rows.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/heroes/hero_progression.h"
#include "widgets/kit.h"

namespace orsk {

// Works from the arguments and the save alone, so that the info page and the upgrade page share
// it. A caller that wants another picture or level text must set it afterwards.
void ShowHero(const HeroInnitSO& hero, Dialog& dialog, Showcase& showcase) {
    const HeroSaveData& record = PlayerSave().heroes[hero.HeroID];
    dialog.ribbon.tone = Tone::Neutral;
    dialog.title.SetText(hero.HeroName).SetColor(hero.heroNameColor);
    showcase.Show(hero.heroUpgradeCenterSprite, hero.heroBackgroundSprite, hero.rarity);
    showcase.SetPower(PowerCalculationService::CalculateHeroPower(&hero, &record, &hero));
    showcase.levelText.SetText(record.isUnlocked ? "LVL {0}/{1}" : "Locked", record.CurrentLevel,
                               HeroLevelCap(hero, record));
}

void HeroInfoPanelView::Show(const HeroInnitSO& hero) {
    currentHero = hero;
    const HeroSaveData& record = PlayerSave().heroes[hero.HeroID];
    dialog->Open();
    ShowHero(hero, *dialog, *showcase);
    // These two lines override what ShowHero has just set, so they must come after it: this page
    // has its own picture and shows the plain level, without the cap or the word "Locked".
    showcase->picture.SetSprite(hero.heroInfoPanelSprite);
    showcase->levelText.SetText("LVL {0}", record.CurrentLevel);
    FillStatRows(*statContainer, PowerCalculationService::HeroStats(hero, record.CurrentLevel));
    ShowAbility();
    ShowLevelCap();
    // A hero that is not owned has nothing to level, so only the "View" button remains for it.
    upgradeButton->SetActive(record.isUnlocked);
}

void HeroInfoPanelView::ShowAbility() {
    const AbilityStrategySO* ability = currentHero->HeroActiveAbilityData.heroAbilitySO;
    // A hero may have no ability; the whole plate is then hidden and its old contents are left
    // untouched.
    abilityPlate->SetActive(ability);
    if (ability) {
        abilityIconImage->SetSprite(ability->icon);
        // A missing ID falls back to the asset's name, and a missing description to the ID.
        abilityNameText->SetText(ability->abilityID.empty() ? ability->AssetName() : ability->abilityID);
        abilityDescriptionText->SetText(ability->description.empty() ? ability->abilityID : ability->description);
    }
}

void HeroInfoPanelView::ShowLevelCap() {
    const HeroProgression& rules = HeroProgression::Get();
    const HeroSaveData& record = PlayerSave().heroes[currentHero->HeroID];
    // With a track of 30 stages, an owned hero capped at 20 gets the plate, while one capped at 30
    // does not.
    const int cap = HeroLevelCap(*currentHero, record);
    // A cap beyond the end of the hero's track would buy nothing.
    levelCapPlate->SetActive(record.isUnlocked && cap < Count(currentHero->heroStatUpgradeStagesSO->UpgradeStages));
    levelCapText->SetText("Level cap {0}", cap);
    const int held = ResourceManager::Instance()->GetResourceAmount(rules.levelCapIncreaseResource);
    // The price reads as held over cost, so 3 held against a cost of 5 gives "3/5" and is marked
    // unaffordable. The target level is a saturating sum, which keeps a very large cap from
    // overflowing.
    raiseCapButton
        ->SetPrice(rules.levelCapIncreaseResource->resourceIcon, Format("{0}/{1}", held, rules.levelCapIncreaseCost))
        .SetAffordable(held >= rules.levelCapIncreaseCost)
        .SetText(Format("Raise to {0}", SaturatingAdd(cap, rules.levelCapIncreaseAmount)));
}

void HeroInfoPanelView::OpenUpgradePanel() const {
    MetaUpgradeUIManager::Instance()->OpenHeroUpgrade(currentHero->HeroID);
}

// The manager gets only the ID and does the raising. Nothing on this page is redrawn here.
void HeroInfoPanelView::RaiseLevelCap() const {
    MetaUpgradeUIManager::Instance()->TryIncreaseLevelCap(currentHero->HeroID);
}

HeroInfoPanelView& BuildHeroInfoPanel(Object& canvas) {
    const Theme& theme = Theme::Get();
    const auto [dialog, showcase, details] = AddUpgradeDialog(canvas, "HeroInfo");
    auto& view = dialog.object.Add<HeroInfoPanelView>();
    view.dialog = dialog;
    view.showcase = showcase;
    details.Gap(theme.gap * 0.8f);
    view.statContainer = AddGrid(details, "Stats", {}, 2).Gap(theme.smallGap);

    Box& ability = AddInset(details, "Ability").Row(theme.gap).Fill();
    view.abilityPlate = ability;
    view.abilityIconImage = AddIcon(ability, "Icon", {}, 150);
    Group& words = AddColumn(ability, "Words").Flex().Gap(4);
    view.abilityNameText = AddLabel(words, "Name", {}, TextStyle::Heading).AlignLeft().FillWidth();
    view.abilityDescriptionText = AddParagraph(words, "Description").AlignLeft();

    Box& cap = AddPlate(details, "LevelCap").Row(theme.gap).Padding({theme.padding, 12}).FillWidth();
    view.levelCapPlate = cap;
    view.levelCapText = AddLabel(cap, "Cap", {}, TextStyle::Strong).AlignLeft().Flex();
    view.raiseCapButton = AddPriceButton(cap, "RaiseCap", "Raise", Tone::Magic);
    view.raiseCapButton->Compact().Does(view, &HeroInfoPanelView::RaiseLevelCap);

    Group& buttons = AddRow(details, "Buttons").FillWidth();
    // Both buttons open the same panel. This one stays for a locked hero, whose upgrade page
    // offers the unlock instead.
    AddButton(buttons, "View", "View", Tone::Premium).Flex(2).Does(view, &HeroInfoPanelView::OpenUpgradePanel);
    view.upgradeButton = AddButton(buttons, "Upgrade", "Upgrade", Tone::Confirm).WithIcon("upgrade").Flex(3);
    view.upgradeButton->Does(view, &HeroInfoPanelView::OpenUpgradePanel);
    return view;
}

} // namespace orsk
