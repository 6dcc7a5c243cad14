/*
 * Builds one dialog and reuses it for the campaign levels and for the boss rush. BuildLevelPopup
 * creates the widgets once and hands references to the controller, the scene level manager and the
 * difficulty selector. ShowForLevelIndex and ShowForBossRush then overwrite what those widgets
 * show and replace the play button's action, which leads to StartCampaignLevel or StartBossRush.
 * The controller remembers in shownLevel which of the two it showed, so that Refresh can repeat
 * it.
 */
#include "menu/campaign/level_popup.h"

#include "core/resources/resource_type.h"
#include "core/rewards/reward_pipeline.h"
#include "core/save/meta_save_manager.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "menu/campaign/difficulty_selector.h"
#include "menu/campaign/enemy_index_slot.h"
#include "menu/campaign/level_buttons.h"
#include "menu/campaign/level_start.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_reward_database.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_popup.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {
namespace {

// Both databases are assets of one type, so the name alone decides between campaign and boss rush
// rewards.
const LevelRewardSO* RewardsOf(int levelIndex, std::string_view database = "LevelRewardDatabase") {
    return Assets::Get<LevelRewardDatabaseSO>(database).GetByIndex(levelIndex);
}

// The loadout comes first because StartBossRush leaves that test to its caller and may take a key.
// The event is sent after a start that succeeded, so refused taps are not counted.
void PlayBossRush() {
    if (!RequireFullLoadout()) {
        Log::Info("[LevelRewardsPanelUI] Koleksiyon eksik → oyun başlatılmadı.");
    } else if (StartBossRush()) {
        AnalyticsManager::Design("BossRush:Start");
    } else {
        Log::Info("Anahtar yok.");
    }
}

void AddPreview(Object& parent, LevelRewardsPanelUIController& popup) {
    const Theme& theme = Theme::Get();
    Box& frame = AddInset(parent, "Preview").Padding(8);
    popup.levelPreviewImage = AddImage(frame, "Picture").Sized(672, 378);

    // The left padding keeps the name clear of the portrait: 120 wide, less the 8 by which it
    // hangs out on the left, is 112.
    Box& boss = AddPill(frame, "Boss").At(Anchor::BottomLeft, {22, 22}).Height(64).Padding({112, 0, theme.padding, 0});
    // The portrait and the name start with the boss rush's own values, because ShowForBossRush
    // does not set them. They stand until a level is shown.
    popup.bossImage = AddIcon(boss, "Portrait", "boss_rush", 120).At(Anchor::BottomLeft, {-8, -2});
    popup.bossNameText = AddLabel(boss, "BossName", "Every boss", TextStyle::Strong);

    Box& enemies = AddInset(parent, "Enemies").FillWidth().Height(160).Row(theme.smallGap).Padding(theme.smallGap);
    AddLabel(enemies, "Hint", "Each boss brings a horde of its own.", TextStyle::Muted);
    // One box in two roles: ToggleInfoPanel switches its object on and off, and
    // PopulateEnemyComposition fills it. The hint is a child of it too, so it goes when the first
    // level's slots replace the children.
    popup.enemyInfoPanel = enemies.object;
    popup.enemyGridParent = enemies;
    ToneButton& info = AddIconButton(frame, "EnemyInfo", "info", Tone::Premium).Sized(76);
    info.At(Anchor::BottomRight, {-18, 16}).Does(popup, &LevelRewardsPanelUIController::ToggleInfoPanel);
}

// The difficulty widgets go to the selector, and the popup keeps just the grid. The icon and the
// name are created empty here.
void AddRewards(Object& parent, LevelRewardsPanelUIController& popup, DifficultySelectorButtonsUI& difficulty) {
    difficulty.secondaryButtons = AddDifficultyButtons(parent);
    Box& well = AddInset(parent, "Rewards").Fill().Gap(Theme::Get().smallGap);
    Group& heading = AddRow(well, "Heading").Gap(Theme::Get().smallGap);
    difficulty.difficultyIconImage = AddIcon(heading, "DifficultyIcon", {}, 52);
    difficulty.LevelInfoDiffLabel = AddLabel(heading, "DifficultyName", {}, TextStyle::Heading);
    AddLabel(heading, "Title", "rewards", TextStyle::Heading);
    popup.gridContent = AddGrid(well, "Grid", {140, 140}).Flex().CenterRows();
}

// The parts of the price button go to the scene level manager, since the two modes show different
// ones: the energy amount for a level, the key for the boss rush. The zero is a starting value
// that ShowEnergyCost follows up for each level.
void AddPlayButton(Dialog& dialog, LevelRewardsPanelUIController& popup, SceneLevelManager& levels) {
    PriceButton& play = AddPriceButton(dialog.footer, "StartLevel", "BATTLE").SetPrice("energy", 0);
    levels.bossRushSpecialImage = AddIcon(play, "Key", "boss_key").object;
    levels.bossRushEnergyImage = play.currency.object;
    levels.SelectedSceneEnergy = play.amount;
    popup.playButton = play.Large();
}

} // namespace

void LevelRewardsPanelUIController::ShowForLevelIndex(int levelIndex) {
    // Undoes what ShowForBossRush switched, as both modes share the one play button.
    sceneLevelManager->CloseBossRushImages();
    sceneLevelManager->SelectedSceneEnergy->SetActive(true);
    levelRewardInfoPanel->Open();
    const std::vector<LevelData>& levels = LevelDatabase::Get().levels;
    // Valid indexes run from 0 to the count less one: with 10 levels, 9 passes while 10 and -1 are
    // refused.
    if (levelIndex < 0 || levelIndex >= Count(levels)) {
        Log::Warning("[LevelRewardsPanelUI] LevelData not found for index={0}", levelIndex);
        Clear();
        return;
    }
    const LevelData& level = levels[levelIndex];
    // Stored after the range test, so Refresh repeats an index that has passed it.
    shownLevel = levelIndex;
    // Indexes start at 0 and titles at 1, so index 4 is headed "5.".
    levelRewardInfoPanel->title.SetText("{0}. {1}", levelIndex + 1, level.displayName);
    levelPreviewImage->SetSprite(level.thumbnail);
    bossImage->SetSprite(level.bossSprite);
    bossNameText->SetText(level.bossName);
    sceneLevelManager->ShowEnergyCost(level);
    // The action holds the index and looks the level up at the click, so it keeps no reference
    // into the database's vector.
    SetPlayAction([levelIndex] { StartCampaignLevel(LevelDatabase::Get().levels[levelIndex]); });
    PopulateGrid(RewardsOf(levelIndex));
    PopulateEnemyComposition(level);
}

void LevelRewardsPanelUIController::ShowForBossRush() {
    // An empty value is what sends Refresh back to this method.
    shownLevel.reset();
    levelRewardInfoPanel->title.SetText("Boss Rush");
    levelPreviewImage->SetSprite(sceneLevelManager->bossRushThumbnail);
    sceneLevelManager->SelectedSceneEnergy->SetActive(false);
    sceneLevelManager->OpenBossRushImages();
    SetPlayAction(PlayBossRush);
    // The boss rush has its own database, of which entry 0 is used.
    PopulateGrid(RewardsOf(0, "BossRushRewardDatabase"));
    levelRewardInfoPanel->Open();
}

// A full repeat is enough for a new difficulty, because PopulateGrid reads it from the save each
// time. A closed popup needs nothing, as the next showing reads it anyway.
void LevelRewardsPanelUIController::Refresh() {
    if (levelRewardInfoPanel->IsActive()) {
        // The test asks whether there is a value, not whether it is non-zero, so level 0 still
        // counts as a level.
        shownLevel ? ShowForLevelIndex(*shownLevel) : ShowForBossRush();
    }
}

void LevelRewardsPanelUIController::SetPlayAction(std::function<void()> action) {
    // Without this, actions would pile up with each showing, and one click would also start the
    // levels shown before.
    playButton->OnClick.Clear();
    playButton->OnClick.Add(*this, std::move(action));
}

void LevelRewardsPanelUIController::Return() const { levelRewardInfoPanel->Close(); }

void LevelRewardsPanelUIController::LoadTutorialScene() { Scenes::Load("Level_Tutorial"); }

// The amounts are worked out for the difficulty selected at this moment. The grid does not follow
// a later change until it is filled again.
void LevelRewardsPanelUIController::PopulateGrid(const LevelRewardSO* so) const {
    RewardUIPresenter::FillGrid(*gridContent,
                                RewardCalculator::Calculate(CampaignRewardSource(so), {PlayerSave().selectedDifficulty},
                                                            DefaultRewardMultiplierProvider::Instance()));
}

void LevelRewardsPanelUIController::Clear() const { gridContent->object.DestroyChildren(); }

void LevelRewardsPanelUIController::PopulateEnemyComposition(const LevelData& levelData) const {
    // The box is reused between levels, so the slots of the previous one have to go first.
    enemyGridParent->object.DestroyChildren();
    for (const EnemyIndex& row : levelData.enemyCompositions) {
        AddEnemyIndexSlot(*enemyGridParent, ToText(row.type)).Setup(GetIconForType(row.type), row.percentage);
    }
}

const Sprite& LevelRewardsPanelUIController::GetIconForType(EnemyIndexType type) {
    switch (type) {
    case EnemyIndexType::Fast: return Sprite::Named("enemy_fast");
    case EnemyIndexType::Tank: return Sprite::Named("enemy_tank");
    case EnemyIndexType::Archer: return Sprite::Named("enemy_archer");
    // A type without a case of its own gets the standard icon, so a newly added type raises no
    // error here.
    default: return Sprite::Named("enemy_standard");
    }
}

// A developer's shortcut. The save is looked for first because the selected difficulty is read
// from it below.
void LevelRewardsPanelUIController::Update() {
    if (!Input::DevKeyDown(Key::T) || !FindPlayerSave()) {
        return;
    }
    std::vector<IconAmount> rows;
    for (const LevelRewardEntry& row : testRewardSO->GetRewardsFor(PlayerSave().selectedDifficulty)) {
        // The fixed amount is shown as content gives it, without the calculator and multipliers
        // that PopulateGrid applies.
        rows.push_back({row.resourceType->resourceIcon, row.fixedAmount});
    }
    RewardPopupController::Ensure().Show(rows);
}

void BuildLevelPopup(Object& canvas, SceneLevelManager& levels, DifficultySelectorButtonsUI& difficulty) {
    auto& popup = levels.object.Add<LevelRewardsPanelUIController>();
    Dialog& dialog = AddDialog(canvas, "LevelPopup", {}, 1710).ClosedBy(popup, &LevelRewardsPanelUIController::Return);
    // The Show methods go through these references without testing them, so all of them must be
    // set before the popup is first shown.
    popup.sceneLevelManager = levels;
    popup.testRewardSO = RewardsOf(0);
    popup.levelRewardInfoPanel = dialog;

    Group& halves = AddRow(dialog.body, "Halves").FillWidth().Height(574);
    // The column's 688 is the picture's 672 plus the frame's padding of 8 on either side. Change
    // them together.
    AddPreview(AddColumn(halves, "Level").Width(688).FillHeight().Align(Anchor::Top), popup);
    AddRewards(AddColumn(halves, "Terms").Fill(), popup, difficulty);
    AddPlayButton(dialog, popup, levels);
}

} // namespace orsk
