/*
 * Builds and fills one node of the castle's track: a medal with its state, a buy button and an
 * info panel. AddCastleUpgradeNode makes the widgets without a stage, so Setup must follow before
 * the node can be used. A purchase goes to CastleUpgradeManager, whose event makes the screen
 * replace the nodes, so a node does not update itself.
 */
#include "menu/castle/castle_upgrade_node.h"

#include "core/resources/resource_database.h"
#include "core/save/meta_save_manager.h"
#include "menu/castle/castle_upgrade_manager.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"

namespace orsk {
namespace {

constexpr float NodeWidth = 270;
constexpr float MedalSize = 160;

// Costs in other resources add nothing here, which is why the stage's Check reports them. Several
// rows of gold are summed.
int GoldCost(const CastleUpgradeStageSO& stage) {
    int gold = 0;
    for (const ResourceCost& row : stage.stageData.costs) {
        gold += row.ResourceType->resourceID == ResourceIds::Gold ? row.Amount : 0;
    }
    return gold;
}

void AddMedal(Object& root, CastleUpgradeNodeUI& node) {
    const Theme& theme = Theme::Get();
    Button& medal = AddTapArea(root, "Info").Sized(MedalSize).Does(node, &CastleUpgradeNodeUI::OnClick);
    medal.clickSound = theme.clickSound;
    // The bar links two medals. They stand 270 - 160 = 110 apart, and its 142 lets it run 16 under
    // each. The offset of 144 starts it 16 before this medal's right edge.
    node.fillImage = AddProgressBar(medal, "Bar", Tone::Action).Sized(NodeWidth - MedalSize * 0.8f, 28);
    node.fillImage->At(Anchor::Left, {MedalSize * 0.9f, 0});
    node.yellowCircle =
        AddImage(medal, "Halo", "glow").Sized(MedalSize * 2.1f).CenteredAt(Anchor::Center).Colored(theme.trim);
    node.upgradeIcon = AddIcon(medal, "Medal", {}, MedalSize);
    node.typeIconImage = AddIcon(medal, "Stat", {}, MedalSize * 0.56f);

    // The three marks share a corner. The check and the arrow exclude each other, as do the lock
    // and the arrow, since a buyable stage needs the level that the lock reports as missing.
    const Vec2 corner{0.86f, 0.16f};
    node.lockOverlay = AddIcon(medal, "Locked", "lock").CenteredAt(corner);
    node.unlockOverlay = AddIcon(medal, "Bought", "check").CenteredAt(corner);
    node.upgradeArrow = AddIcon(medal, "Arrow", "arrow_up").CenteredAt(corner);
    Breathe(*node.upgradeArrow, 1.25f);
}

} // namespace

void CastleUpgradeNodeUI::Setup(const CastleUpgradeStageSO& stage, Progress progress, bool isLast) {
    stageData = stage;
    const bool bought = progress == Progress::Bought;
    // CanUpgradeNext speaks of the track's next stage and not of this node's, so the node must
    // first be that stage.
    const bool buyable = progress == Progress::Next && CastleUpgradeManager::Instance()->CanUpgradeNext();
    const int level = stage.stageData.requiredPlayerLevel;

    requiredLevelText->SetText("{0} \n LVL", level);
    statNameText->SetText(stage.upgradeID);
    infoText->SetText("+{0:0.##}", stage.stageData.valueIncrease);
    upgradeIcon->SetSprite(bought ? stage.unlockedicon : stage.lockedicon);
    typeIconImage->SetSprite(stage.typeicon);
    upgradeButton->SetPrice("gold", GoldCost(stage)).SetInteractable(buyable);
    // The bar leads to the following node, so the last one has none.
    fillImage->SetValue(bought ? 1 : 0).SetActive(!isLast);

    // Depends on the level alone: a later stage may be without a lock and yet not buyable, which
    // the fading shows.
    lockOverlay->SetActive(PlayerSave().playerLevel < level);
    unlockOverlay->SetActive(bought);
    upgradeArrow->SetActive(buyable);
    yellowCircle->SetActive(buyable);
    face->SetOpacity(progress == Progress::Later ? 0.5f : 1);
}

void CastleUpgradeNodeUI::OnClick() {
    // Kept before the open panel is closed, because currentlyOpenInfo changes below. It is shared
    // by the nodes, so one panel is open at a time: tapping A and then B closes A and opens B, and
    // tapping B again closes it.
    const bool wasOpen = currentlyOpenInfo == this;
    if (currentlyOpenInfo) {
        currentlyOpenInfo->infoPanel->SetActive(false);
    }
    currentlyOpenInfo = wasOpen ? nullptr : this;
    if (!wasOpen) {
        PopIn(*infoPanel);
    }
}

void CastleUpgradeNodeUI::OnUpgradeClicked() {
    CastleUpgradeManager& manager = *CastleUpgradeManager::Instance();
    // Upgrade does not test the player's level, so it is tested here. Upgrade also finds its stage
    // by type, which is this one as long as the stages were bought in the track's order.
    if (manager.NextStage() == stageData && manager.CanUpgradeNext()) {
        manager.Upgrade(stageData->upgradeType);
    }
}

CastleUpgradeNodeUI& AddCastleUpgradeNode(Object& parent, std::string name) {
    const Theme& theme = Theme::Get();
    Group& root = AddGroup(parent, std::move(name)).Width(NodeWidth);
    auto& node = root.object.Add<CastleUpgradeNodeUI>();
    Group& face = AddColumn(root, "Face").Gap(theme.smallGap * 0.8f);
    node.face = face;
    node.requiredLevelText = AddLabel(face, "RequiredLevel", {}, TextStyle::Muted);
    AddMedal(face, node);
    node.statNameText = AddLabel(face, "StatName", {}, TextStyle::Strong);
    node.upgradeButton = AddPriceButton(face, "Buy");
    node.upgradeButton->Compact().Width(NodeWidth * 0.78f).Does(node, &CastleUpgradeNodeUI::OnUpgradeClicked);

    // A child of the root and not of the face, so the fading of later stages leaves the panel
    // fully legible.
    Box& info = AddParchment(root, "InfoPanel").Padding({theme.largeGap, theme.smallGap});
    node.infoPanel = info.At(Anchor::Top).PassingTaps().Inactive();
    node.infoText = AddLabel(info, "Value", {}, TextStyle::Ink).FontSize(theme.Of(TextStyle::Button).size);
    return node;
}

} // namespace orsk
