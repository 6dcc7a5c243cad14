#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Dialog;
class DifficultySelectorButtonsUI;
class Image;
class Label;
class LevelRewardSO;
class SceneLevelManager;
class Sprite;
class Widget;
enum class EnemyIndexType;
struct LevelData;

/// Shows a level, or the boss rush, before it is played: its picture, boss, enemies and rewards, and a play button.
class LevelRewardsPanelUIController final : public Singleton<LevelRewardsPanelUIController> {
public:
    Ref<SceneLevelManager> sceneLevelManager;
    Ref<Dialog> levelRewardInfoPanel;
    Ref<Image> levelPreviewImage;
    Ref<Image> bossImage;
    Ref<Label> bossNameText;
    Ref<Object> enemyInfoPanel;
    Ref<Widget> enemyGridParent;
    Ref<Widget> gridContent;
    Ref<Button> playButton;
    /// What the developers' T shows in the reward pop-up.
    Ref<const LevelRewardSO> testRewardSO;

    void ShowForLevelIndex(int levelIndex);
    /// The boss and the enemies stay those of the level shown last.
    void ShowForBossRush();
    /// Shows again what it shows, for another difficulty.
    void Refresh();
    void Return() const;
    void ToggleInfoPanel() const { enemyInfoPanel->SetActive(!enemyInfoPanel->IsActiveSelf()); }
    static void LoadTutorialScene();

    /// What a win pays on the selected difficulty.
    void PopulateGrid(const LevelRewardSO* so) const;
    void Clear() const;
    void PopulateEnemyComposition(const LevelData& levelData) const;
    static const Sprite& GetIconForType(EnemyIndexType type);

private:
    void Update() override;
    void SetPlayAction(std::function<void()> action);

    /// Nothing for the boss rush.
    std::optional<int> shownLevel;
};

void BuildLevelPopup(Object& canvas, SceneLevelManager& levels, DifficultySelectorButtonsUI& difficulty);

} // namespace orsk
