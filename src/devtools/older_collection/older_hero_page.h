#pragma once

#include "menu/upgrades/swipe_pages.h"

namespace orsk {

class AwakeningView;
class Dialog;
class HeroInnitSO;
class IconValue;
class PriceView;
class Showcase;

namespace dev {

/// Three pages on a hero, which open on the middle one: its description, its stats and its perks.
class HeroSwipePanelController final : public BaseSwipePanelController {
public:
    HeroSwipePanelController();

    void Setup(const HeroInnitSO& hero, int level);

private:
    Ref<Label> descriptionText;
    Ref<Group> stats, passiveAbilityContainer;
};

/// All of a hero on one page: its unlock, the price of its next level, its awakening and the way to its traits.
class OlderHeroPage final : public Component {
public:
    Ref<Dialog> dialog;
    Ref<Showcase> showcase;
    Ref<Widget> unlockPanel;
    Ref<IconValue> unlockShards;
    Ref<PriceView> price;
    Ref<HeroSwipePanelController> heroSwipeController;
    Ref<AwakeningView> awakening;

    void OpenHeroLegacy(const HeroInnitSO& hero);
    void Unlock() const;
};

/// Takes the place of the upgrade screen's two hero views.
void BuildOlderHeroPage(Object& canvas);

} // namespace dev
} // namespace orsk
