/*
 * Shows one hero on a single dialog and hooks that dialog into the collection and the upgrade
 * screen. `BuildOlderHeroPage` creates the widgets and hands the tab buttons and tab contents to
 * those two controllers, which must already exist. From then on the upgrade screen's event brings
 * a hero to `OpenHeroLegacy`, which fills every part from the hero's definition and save record.
 * Unlocking goes back through the same screen, so the page keeps no hero of its own.
 */
#include "devtools/older_collection/older_hero_page.h"

#include "core/definitions/hero_definition.h"
#include "core/save/meta_save_manager.h"
#include "core/upgrades/power_calculation.h"
#include "menu/collection/collection_screen.h"
#include "menu/heroes/awakening_view.h"
#include "menu/heroes/hero_info_panel.h"
#include "menu/upgrades/prices.h"
#include "menu/upgrades/showcase.h"
#include "menu/upgrades/stat_rows.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/heroes/hero_progression.h"
#include "widgets/kit.h"
#include "widgets/warnings/warnings.h"

namespace orsk::dev {

// Pages are numbered in the order they are added: About is 0, Stats 1 and Perks 2. `Setup` scrolls
// to 1, so a page added before Stats would change which one opens first.
HeroSwipePanelController::HeroSwipePanelController()
    : descriptionText(AddDescription(AddPanelPage("About"))), stats(AddPanelPage("Stats")) {
    passiveAbilityContainer = AddScrollList(AddPanelPage("Perks"), "List").Bare().content;
}

void HeroSwipePanelController::Setup(const HeroInnitSO& hero, int level) {
    descriptionText->SetText(hero.HeroDescription);
    FillStatRows(*stats, PowerCalculationService::HeroStats(hero, level));
    BuildPassiveList(*passiveAbilityContainer, hero);
    ScrollToPanel(1);
}

void OlderHeroPage::OpenHeroLegacy(const HeroInnitSO& hero) {
    const HeroSaveData& record = PlayerSave().heroes[hero.HeroID];
    dialog->Open();
    // The collection's hero tab is this page's own fields, as `BuildOlderHeroPage` has set it, so
    // the page opens on them and not on the awakening.
    CollectionUIController::Instance()->OpenHeroTab();
    ShowHero(hero, *dialog, *showcase);
    heroSwipeController->Setup(hero, record.CurrentLevel);
    awakening->Show(hero);

    // The unlock row and the price take turns: a locked hero shows its shards against their cost,
    // an unlocked one the price of its next stage.
    unlockPanel->SetActive(!record.isUnlocked);
    ShowHeld(*unlockShards, *hero.heroShard, hero.requiredShardCost, "{0} / {1}");
    price->SetActive(record.isUnlocked);
    // Null means that no stage is left, and the price view then shows its maximum with no text.
    if (const UpgradeInfo* stage = NextHeroStage(hero, record)) {
        price->Show(stage->ResourceRequirements);
    } else {
        price->ShowMax("");
    }
}

// Acts on the upgrade screen's `currentHero`, which must be set, since it is used without a check.
// After an unlock the collection is redrawn and the hero opened again, because the lock row and
// price were filled in for a locked hero.
void OlderHeroPage::Unlock() const {
    MetaUpgradeUIManager& screen = *MetaUpgradeUIManager::Instance();
    if (TryUnlockHero(*screen.currentHero)) {
        CollectionUIController::Redraw();
        screen.OpenHero(screen.currentHero->HeroID);
    } else {
        Warnings().ShowShardPanel({WarningId::NotEnoughShards});
    }
}

void BuildOlderHeroPage(Object& canvas) {
    CollectionUIController& collection = *CollectionUIController::Instance();
    MetaUpgradeUIManager& screen = *MetaUpgradeUIManager::Instance();
    const auto [dialog, showcase, details] = AddUpgradeDialog(canvas, "OlderHeroPage");
    auto& page = dialog.object.Add<OlderHeroPage>();
    page.dialog = dialog;
    page.showcase = showcase;

    Group& bar = AddRow(details, "Tabs").FillWidth();
    // Ties a tab button to a method of the collection and returns it, so that the upgrade screen
    // can hold on to it.
    const auto addTab = [&](const std::string& name, void (CollectionUIController::*open)()) -> ToneButton& {
        return AddButton(bar, name + "Tab", name).Compact().Flex().Does(collection, open);
    };
    screen.heroTabButton = addTab("Hero", &CollectionUIController::OpenHeroTab);
    screen.awakenTabButton = addTab("Awaken", &CollectionUIController::OpenAwakenTab);
    screen.blessingTabButton = addTab("Blessing", &CollectionUIController::OpenTraitTab);

    Group& fields = AddColumn(details, "Fields").Fill().Gap(Theme::Get().smallGap);
    page.heroSwipeController = AddWidget<HeroSwipePanelController>(fields, "Pages");
    page.price = AddPriceView(fields);
    Group& unlock = AddRow(fields, "Locked");
    page.unlockPanel = unlock;
    page.unlockShards = AddHeldAmount(unlock, "Shards");
    AddButton(unlock, "Unlock", "Unlock", Tone::Confirm).Does(page, &OlderHeroPage::Unlock);
    page.awakening = AddWidget<AwakeningView>(details, "Awakening");

    // Only the hero and awakening tabs are redirected to this page. The trait tab stays the
    // collection's own, and its button here merely opens it.
    collection.heroTab = fields;
    collection.awakenTab = page.awakening;
    screen.heroInfoPanelView = nullptr;
    screen.heroUpgradePanelView = nullptr;
    // With the screen's two hero views cleared above, this event is how a hero reaches the page,
    // and closing the screen closes the dialog too.
    screen.OnOlderHeroPage.Add(page, &OlderHeroPage::OpenHeroLegacy);
    screen.OnClosed.Add(dialog, &Dialog::Close);
}

} // namespace orsk::dev
