#include "devtools/older_collection/older_hero_panel.h"

#include "menu/upgrades/upgrade_screen.h"
#include "progress/heroes/awakening.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_selection.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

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

HeroPortreButtonUI::HeroPortreButtonUI() : heroImage(AddImage(object, "Portrait").Cover(16)) {}

void HeroPortreButtonUI::SetHero(const HeroInnitSO& hero) {
    heroInnitData = hero;
    heroImage.SetSprite(hero.HeroCollectionPortreSprite);
    SetRarity(hero.rarity);
}

void PortraitPanel::OpenPanel() const {
    Tween::KillAll(panel->frame.object);
    panel->Open();
    Tween::Scale(panel->frame, 1, 0.4f).From(0.f).Eased(Ease::OutBack);
}

void PortraitPanel::ClosePanel() const {
    Tween::KillAll(panel->frame.object);
    Tween::Scale(panel->frame, 0, 0.3f).Eased(Ease::InBack).OnComplete([this] { panel->Close(); });
}

Snapshot<HeroPortreButtonUI> PortraitPanel::InitButtons() const {
    Snapshot<HeroPortreButtonUI> buttons;
    for (const HeroInnitSO* hero : HeroSelectionManager::Ensure().HeroesInGame()) {
        auto& button = AddWidget<HeroPortreButtonUI>(*heroSelectionPanelTransform, "Portrait_" + hero->HeroID);
        button.SetHero(*hero);
        buttons.Add(button);
    }
    return buttons;
}

void UpgradeSystemUI::Started() {
    HeroSelectionManager& selection = HeroSelectionManager::Ensure();
    for (HeroPortreButtonUI& button : InitButtons()) {
        button.Does(*this, [this, &button] { OnHeroSelected(*button.HeroInnitData()); });
        selection.OnHeroSelected.Add(button, [&button](const HeroInnitSO& hero, HeroRuntimeData&) {
            button.selected = button.HeroInnitData() == &hero;
        });
    }
    HeroStatUpgradeManager& levelling = HeroStatUpgradeManager::Ensure();
    levelling.Run(levelling.Innit());
    OnHeroSelected.Add(selection, &HeroSelectionManager::SelectHero);
    OnAwaken.Add(HeroAwakeningManager::Ensure(), &HeroAwakeningManager::HandleAwakening);
    OnUpgrade.Add(levelling, [] {
        if (const HeroInnitSO* hero = MetaUpgradeUIManager::Instance()->currentHero) {
            HeroStatUpgradeManager::HandleUpgrade(*hero);
        }
    });
}

UpgradeSystemUI& BuildOlderHeroPanel(Object& canvas) {
    auto& view = AddPortraitPanel<UpgradeSystemUI>(canvas, "OlderHeroPanel", "Heroes");
    Group& footer = view.panel->footer;
    AddButton(footer, "ClearSave", "Clear Save", Tone::Danger).Does([] { Log::Info("All hero saves cleared."); });
    AddButton(footer, "Upgrade", "Upgrade", Tone::Confirm).Does(view, [&view] { view.OnUpgrade(); });
    return view;
}

HeroSelectionUI& BuildHeroSelection(Object& canvas) {
    return AddPortraitPanel<HeroSelectionUI>(canvas, "HeroSelection", "Hero Selection");
}

} // namespace orsk::dev
