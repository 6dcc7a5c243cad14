#pragma once

#include "widgets/kit/tiles.h"

namespace orsk {

class Dialog;
class HeroInnitSO;

namespace dev {

class HeroPortreButtonUI final : public Fluent<HeroPortreButtonUI, RarityFrame> {
public:
    HeroPortreButtonUI();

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
    Event<const HeroInnitSO&> OnHeroSelected;
    Event<> OnUpgrade;
    Event<> OnAwaken;

private:
    void Started() override;
};

UpgradeSystemUI& BuildOlderHeroPanel(Object& canvas);
HeroSelectionUI& BuildHeroSelection(Object& canvas);

} // namespace dev
} // namespace orsk
