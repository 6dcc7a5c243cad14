/*
 * Builds two dialogs of hero portraits, one of which also shows and raises a hero's level. The
 * shared base creates the portraits and animates opening and closing, and
 * `UpgradeSystemUI::Started` connects everything else. A tap passes from the portrait through the
 * panel's event to the `HeroSelectionManager`, whose own event then marks the portrait and redraws
 * the bars. A level gained comes back the same way, through the levelling manager's event.
 */
#include "devtools/older_collection/older_hero_panel.h"

#include "core/resources/resource_manager.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/heroes/awakening.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_selection.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

// Fills in the panel that every `PortraitPanel` needs. The dialog's own pop-in is turned off
// because `OpenPanel` scales the same frame, and its closing is sent to `ClosePanel` so that the
// shrinking is seen.
template <class Panel> Panel& AddPortraitPanel(Object& canvas, const std::string& name, std::string_view title) {
    Group& root = AddGroup(canvas, name).Cover();
    auto& view = root.object.Add<Panel>();
    Dialog& dialog = AddDialog(root, "Dialog", title, 1300).ClosedBy(view, &PortraitPanel::ClosePanel);
    dialog.popsIn = false;
    view.panel = dialog;
    view.heroSelectionPanelTransform = AddRow(dialog.body, "Portraits");
    return view;
}

} // namespace

// `StatText` is bound to the label inside `bar`, so `bar` has to stay declared before it: members
// are initialised in the order of their declaration.
StatBarUI::StatBarUI()
    : Icon(AddIcon(object, "Icon", {}, 56)), bar(AddProgressBar(object, "Bar").AtLeast(0).Width(280)),
      StatText(bar.label) {
    Row(Theme::Get().smallGap);
}

void StatBarUI::Show(float current, float most) {
    CurrentProgressValue = current;
    MaxProgressValue = most;
    // Treating the maximum as at least 1 avoids a division by zero. 50 of 200 fills a quarter, and
    // 0 of 0 leaves the bar empty.
    bar.SetValue(current / Max(most, 1));
    StatText.SetText("{0:0} / {1:0}", current, most);
}

HeroPortreButtonUI::HeroPortreButtonUI() : heroImage(AddImage(object, "Portrait").Cover(16)) {
    // A tap reads `heroInnitData`, so `SetHero` must have been called before the button can be
    // used.
    Does(*this, [this] { OnHeroClicked(*heroInnitData); });
}

void HeroPortreButtonUI::SetHero(const HeroInnitSO& hero) {
    heroInnitData = hero;
    heroImage.SetSprite(hero.HeroCollectionPortreSprite);
    SetRarity(hero.rarity);
}

void PortraitPanel::OpenPanel() const {
    // Stops a shrink that is still running; its completion would otherwise close the panel that
    // was just reopened.
    Tween::KillAll(panel->frame.object);
    panel->Open();
    Tween::Scale(panel->frame, 1, 0.4f).From(0.f).Eased(Ease::OutBack);
}

void PortraitPanel::ClosePanel() const {
    Tween::KillAll(panel->frame.object);
    // The dialog is closed only once the frame has shrunk, or the animation would never be seen.
    Tween::Scale(panel->frame, 0, 0.3f).Eased(Ease::InBack).OnComplete([this] { panel->Close(); });
}

// Makes one portrait for each hero in the game and returns them, so that a derived panel can
// attach its own listeners.
Snapshot<HeroPortreButtonUI> PortraitPanel::InitButtons() const {
    Snapshot<HeroPortreButtonUI> buttons;
    for (const HeroInnitSO* hero : HeroSelectionManager::Ensure().HeroesInGame()) {
        auto& button = AddWidget<HeroPortreButtonUI>(*heroSelectionPanelTransform, "Portrait_" + hero->HeroID);
        button.SetHero(*hero);
        buttons.Add(button);
    }
    return buttons;
}

// Wires the panel up and draws it once. The builder must have filled in the labels, bars and
// portrait row before this runs.
void UpgradeSystemUI::Started() {
    HeroSelectionManager& selection = HeroSelectionManager::Ensure();
    for (HeroPortreButtonUI& button : InitButtons()) {
        button.OnHeroClicked.Add(*this, &UpgradeSystemUI::OnHeroSelectButtonClicked);
        selection.OnHeroSelected.Add(button, [&button](const HeroInnitSO& hero, HeroRuntimeData&) {
            // Each portrait hears every selection and compares the hero with its own, so choosing
            // one also clears the mark on the one before.
            button.selected = button.HeroInnitData() == &hero;
        });
    }
    HeroStatUpgradeManager& levelling = HeroStatUpgradeManager::Ensure();
    levelling.Run(levelling.Innit());
    OnHeroSelected.Add(selection, &HeroSelectionManager::SelectHero);
    OnAwaken.Add(HeroAwakeningManager::Ensure(), &HeroAwakeningManager::HandleAwakening);
    OnUpgrade.Add(*this, [this] {
        // The hero comes from the upgrade screen and not from the portraits. Nothing happens while
        // none has been opened there, and completion is reported only if the upgrade succeeded.
        const HeroInnitSO* hero = MetaUpgradeUIManager::Instance()->currentHero;
        if (hero && HeroStatUpgradeManager::HandleUpgrade(*hero)) {
            OnUpgradeCompleted(*hero);
        }
    });
    HeroStatUpgradeManager::OnHeroLevelUp.Add(*this, &UpgradeSystemUI::UpdateHeroStatsUI);
    // This event passes the hero before the stats, the reverse of `OnHeroLevelUp`, so a lambda
    // swaps them.
    selection.OnHeroSelected.Add(
        *this, [this](const HeroInnitSO& hero, HeroRuntimeData& stats) { UpdateHeroStatsUI(stats, hero); });
    // The listeners hear only later changes, so the hero already selected is drawn by hand.
    UpdateHeroStatsUI(HeroStatUpgradeManager::InitRuntimeData(*selection.CurrentHeroInnit),
                      *selection.CurrentHeroInnit);
    OnAvaliable();
}

void UpgradeSystemUI::UpdateHeroStatsUI(const HeroRuntimeData& stats, const HeroInnitSO& hero) {
    // Applying every upgrade stage to fresh stats gives the values at the top level, which serve
    // as the full length of the health and strength bars.
    HeroRuntimeData best(&hero);
    for (const UpgradeInfo& stage : hero.heroStatUpgradeStagesSO->UpgradeStages) {
        best.ApplyUpgrade(stage);
    }
    currentLevelText->SetText("{0}, level {1}", hero.Name(), stats.CurrentLevel);
    HealthBarUI->Show(stats.Health, best.Health);
    StrengthBarUI->Show(stats.Damage, best.Damage);
    // A resource bar measures the amount held against the resource's largest stack.
    for (const auto& [resource, bar] : resourceStatUIDatas) {
        bar->Show(float(ResourceManager::Instance()->GetResourceAmount(resource)), float(resource->maxStackSize));
    }
}

UpgradeSystemUI& BuildOlderHeroPanel(Object& canvas) {
    auto& view = AddPortraitPanel<UpgradeSystemUI>(canvas, "OlderHeroPanel", "Heroes");
    view.currentLevelText = AddLabel(view.panel->body, "Level", {}, TextStyle::Heading);
    Group& bars = AddRow(view.panel->body, "Bars");
    const auto addBar = [&bars](std::string name, Picture icon) -> StatBarUI& {
        auto& bar = AddWidget<StatBarUI>(bars, std::move(name));
        bar.Icon.SetSprite(icon.sprite);
        return bar;
    };
    view.HealthBarUI = addBar("Health", "stat_health");
    view.StrengthBarUI = addBar("Strength", "stat_damage");
    const ResourceTypeSO* book = ResourceManager::Instance()->GetByID("XPBoosterLevel1");
    view.resourceStatUIDatas.push_back({book, addBar("Books", book->resourceIcon)});

    Group& footer = view.panel->footer;
    AddButton(footer, "ClearSave", "Clear Save", Tone::Danger).Does([] { Log::Info("All hero saves cleared."); });
    // Only raises the event; the work is done by the listener that `Started` adds.
    AddButton(footer, "Upgrade", "Upgrade", Tone::Confirm).Does(view, [&view] { view.OnUpgrade(); });
    return view;
}

HeroSelectionUI& BuildHeroSelection(Object& canvas) {
    return AddPortraitPanel<HeroSelectionUI>(canvas, "HeroSelection", "Hero Selection");
}

} // namespace orsk::dev
