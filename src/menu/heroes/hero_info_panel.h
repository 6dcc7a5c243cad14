#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Dialog;
class HeroInnitSO;
class Image;
class Label;
class PriceButton;
class Showcase;
class ToneButton;
class Widget;

/// The page that introduces a hero: its stats, its ability and its level cap. Its buttons lead to the upgrade panel.
class HeroInfoPanelView final : public Component {
public:
    Ref<Dialog> dialog;
    Ref<Showcase> showcase;
    Ref<Widget> statContainer;

    Ref<Widget> abilityPlate;
    Ref<Image> abilityIconImage;
    Ref<Label> abilityNameText, abilityDescriptionText;

    Ref<Widget> levelCapPlate;
    Ref<Label> levelCapText;
    Ref<PriceButton> raiseCapButton;
    Ref<ToneButton> upgradeButton;

    void Show(const HeroInnitSO& hero);
    void OpenUpgradePanel() const;
    void RaiseLevelCap() const;

private:
    void ShowAbility();
    void ShowLevelCap();

    Ref<const HeroInnitSO> currentHero;
};

/// Puts a hero's name, picture, level and power on a page.
void ShowHero(const HeroInnitSO& hero, Dialog& dialog, Showcase& showcase);

HeroInfoPanelView& BuildHeroInfoPanel(Object& canvas);

} // namespace orsk
