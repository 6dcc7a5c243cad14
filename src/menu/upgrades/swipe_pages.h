#pragma once

#include "core/stats/stat_type.h"
#include "engine/ui/widget.h"

namespace orsk {

class GameEntityInstanceData;
class HeroInnitSO;
class InstancedDefinition;
class Label;
class ScrollView;
class Tabs;
struct HeroSaveData;

/// Pages side by side that the player drags through freely, under tabs that mark the nearest one and lead to each.
class BaseSwipePanelController : public Fluent<BaseSwipePanelController> {
public:
    int CurrentPanelIndex() const;
    void ScrollToPanel(int panelIndex);

protected:
    BaseSwipePanelController();

    /// A column as large as the view.
    Group& AddPanelPage(const std::string& title);
    Label& AddDescription(Object& page);

private:
    void LateUpdate() override;
    void FitPages();
    void GlideToPanel(int panelIndex);
    void OnScrollValueChanged(float position);

    Tabs& panelIndicators;
    ScrollView& swipeScrollRect;
    float pageWidth = 0;
};

/// The two pages of a tower, spell or hero: what it is and gains next, and all its stats.
class StatSwipePanelController : public BaseSwipePanelController {
public:
    StatSwipePanelController();

    /// `next` holds what the coming level changes, and is empty when there is none.
    void Populate(std::string_view description, const StatMap& current, const StatMap& next);

private:
    Ref<Label> descriptionText, gainsHeading;
    Ref<Group> gains, statFieldContainer;
};

/// The pages of a hero on its upgrade panel, at its level and the next.
class HeroUpgradeSwipePanelController final : public StatSwipePanelController {
public:
    void Setup(const HeroInnitSO& hero, const HeroSaveData& record);
};

/// The pages of an owned tower or spell.
class InstanceSwipePanelController : public StatSwipePanelController {
public:
    virtual void Setup(const GameEntityInstanceData& instance, const InstancedDefinition& definition) = 0;
};

/// The pages of an owned tower. Multishot and homing are left off them.
class TowerSwipePanelController final : public InstanceSwipePanelController {
    void Setup(const GameEntityInstanceData& instance, const InstancedDefinition& definition) override;
};

/// The pages of an owned spell. Its cooldown stands among the stats, as some spells gain only that by a level.
class SpellSwipePanelController final : public InstanceSwipePanelController {
    void Setup(const GameEntityInstanceData& instance, const InstancedDefinition& definition) override;
};

} // namespace orsk
