#pragma once

#include "core/definitions/entity_type.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Dialog;
class Group;
class HeroInfoPanelView;
class HeroInnitSO;
class HeroUpgradePanelView;
class IDefinition;
class InstancePage;
class Showcase;
class ToneButton;
class TraitList;

/// The screen on which the player looks at one tower, spell or hero, and improves it. It shows one page at a time.
class MetaUpgradeUIManager final : public Singleton<MetaUpgradeUIManager> {
public:
    Ref<InstancePage> towerUpgradePanel, spellUpgradePanel;
    Ref<HeroInfoPanelView> heroInfoPanelView;
    Ref<HeroUpgradePanelView> heroUpgradePanelView;
    Ref<TraitList> traitList;
    /// The hero last opened, also once the screen is closed.
    Ref<const HeroInnitSO> currentHero;

    // For the older hero page, which stands in for a hero view that the scene lacks.
    Event<const HeroInnitSO&> OnOlderHeroPage;
    Event<> OnClosed;
    Ref<ToneButton> heroTabButton, awakenTabButton, blessingTabButton;

    /// A tower by its instance or definition, a hero, or a spell of the older record.
    void Open(std::string id, DefinitionType type);
    void OpenTowerInstance(std::string instanceID);
    void OpenSpellInstance(std::string instanceID);
    void OpenHero(std::string id);
    void OpenHeroUpgrade(std::string id);
    void Close();

    /// "Hero", "Awaken" or "Blessing".
    void SetHighlightedTab(std::string_view tabName);
    void BuildTraitList(const IDefinition& definition, DefinitionType type);
    void TryIncreaseLevelCap(std::string heroID);
    /// Raises the older record of the first tower, for a little gold.
    static void ForceUpgradeTower();

    // Whether the step up from `level` is allowed and can be paid now. These need no screen. A hero is asked about
    // at its own level, with the experience that it has banked: whether its level-up button would take a level.
    static bool CanAffordUpgrade(std::string_view id, DefinitionType type, int level);
    static bool CanAffordUpgradeByInstanceID(std::string_view instanceID, DefinitionType type, int level);
    /// The value of the badge "CollectionUpgrade".
    static bool CanUpgradeAnyCollectionElement();
    static void UpdateUpgradeBadge();

private:
    void Created() override;

    /// Makes it the `currentHero`. False for one that the game or the save does not know.
    bool SelectHero(const std::string& id);
    void OpenOlderHeroPage();
    void OnHeroLevelUp(const HeroInnitSO& hero);
    void HidePagesExcept(const Component* page);
};

/// What every page of the upgrade screen starts from: a showcase, and a column beside it.
struct UpgradeDialog {
    Dialog& dialog;
    Showcase& showcase;
    Group& details;
};

/// Its close button closes the whole screen.
UpgradeDialog AddUpgradeDialog(Object& canvas, std::string name);

MetaUpgradeUIManager& BuildUpgradeScreen(Object& canvas);

} // namespace orsk
