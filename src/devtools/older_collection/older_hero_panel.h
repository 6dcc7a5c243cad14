#pragma once

#include "widgets/kit/tiles.h"

namespace orsk {

class Dialog;
class HeroInnitSO;
class ProgressBar;
class ResourceTypeSO;
struct HeroRuntimeData;

namespace dev {

/// A number against the most that it can be.
class StatBarUI final : public Fluent<StatBarUI> {
public:
    StatBarUI();

    Image& Icon;
    ProgressBar& bar;
    Label& StatText;
    float CurrentProgressValue = 0;
    float MaxProgressValue = 0;

    void Show(float current, float most);
};

/// A hero's portrait in its rarity's frame. A tap reports the hero.
class HeroPortreButtonUI final : public Fluent<HeroPortreButtonUI, RarityFrame> {
public:
    HeroPortreButtonUI();

    Event<const HeroInnitSO&> OnHeroClicked;

    const HeroInnitSO* HeroInnitData() const { return heroInnitData; }
    void SetHero(const HeroInnitSO& hero);

private:
    Image& heroImage;
    Ref<const HeroInnitSO> heroInnitData;
};

/// A dialog with a portrait of every hero, which grows from nothing and shrinks away.
class PortraitPanel : public Component {
public:
    Ref<Dialog> panel;
    Ref<Widget> heroSelectionPanelTransform;

    void OpenPanel() const;
    void ClosePanel() const;

protected:
    Snapshot<HeroPortreButtonUI> InitButtons() const;
};

/// The portraits alone; they do nothing.
class HeroSelectionUI final : public PortraitPanel {
    void Started() override { InitButtons(); }
};

/// Selects any hero, owned or not, and levels the one last opened on the upgrade screen for books alone.
class UpgradeSystemUI final : public PortraitPanel {
public:
    struct ResourceStatUIData {
        Ref<const ResourceTypeSO> resourceType;
        Ref<StatBarUI> resourceStatBar;
    };

    Ref<Label> currentLevelText;
    Ref<StatBarUI> HealthBarUI;
    Ref<StatBarUI> StrengthBarUI;
    std::vector<ResourceStatUIData> resourceStatUIDatas;

    Event<const HeroInnitSO&> OnHeroSelected;
    Event<> OnUpgrade;
    Event<const HeroInnitSO&> OnUpgradeCompleted;
    Event<> OnAwaken;
    /// Once, as the panel starts.
    Event<> OnAvaliable;

    void OnHeroSelectButtonClicked(const HeroInnitSO& selectedHero) const { OnHeroSelected(selectedHero); }

private:
    void Started() override;
    void UpdateHeroStatsUI(const HeroRuntimeData& stats, const HeroInnitSO& hero);
};

UpgradeSystemUI& BuildOlderHeroPanel(Object& canvas);
HeroSelectionUI& BuildHeroSelection(Object& canvas);

} // namespace dev
} // namespace orsk
