#pragma once

#include "engine/scene/component.h"

namespace orsk {

class CastleUpgradeStageSO;
class Image;
class Label;
class PriceButton;
class ProgressBar;
class Widget;

/// One stage in the row of the castle screen.
class CastleUpgradeNodeUI final : public Component {
public:
    enum class Progress { Bought, Next, Later };

    /// All but the info, which does not fade with it.
    Ref<Widget> face;
    Ref<Image> upgradeIcon;
    Ref<Image> typeIconImage;
    /// Leads on to the next node.
    Ref<ProgressBar> fillImage;
    Ref<Label> statNameText;
    Ref<Label> requiredLevelText;
    Ref<Label> infoText;
    Ref<Widget> infoPanel;
    Ref<PriceButton> upgradeButton;
    Ref<Widget> lockOverlay;
    Ref<Widget> unlockOverlay;
    Ref<Widget> upgradeArrow;
    Ref<Widget> yellowCircle;

    void Setup(const CastleUpgradeStageSO& stage, Progress progress, bool isLast);
    /// Opens or closes its info, and closes any other.
    void OnClick();
    void OnUpgradeClicked();

private:
    static inline Ref<CastleUpgradeNodeUI> currentlyOpenInfo;

    Ref<const CastleUpgradeStageSO> stageData;
};

CastleUpgradeNodeUI& AddCastleUpgradeNode(Object& parent, std::string name);

} // namespace orsk
