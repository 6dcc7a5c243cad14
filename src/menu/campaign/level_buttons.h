#pragma once

#include "engine/base/event.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Image;
class Label;
class Sprite;
class Stars;
struct LevelData;

/// A marker of the campaign map, or the boss rush's way into the level pop-up.
class SceneLevelButton final : public Component {
public:
    Ref<Button> button;
    Ref<Label> levelName;
    /// Only the boss-rush button has one.
    Ref<Image> thumbnail;
    // A boss-rush button has none of these.
    Ref<Image> bossImage;
    Ref<Object> lockOverlay;
    Ref<Object> selectionIndicator;
    /// Points at a level that is open and not yet won.
    Ref<Object> nextIndicator;
    Ref<Stars> starImages;

    Event<const LevelData&, int> OnLevelClicked;

    void Setup(const LevelData& data, bool unlocked, int index);
    void SetupAsBossRush(const Sprite& picture, std::string_view displayName) const;
    void SetSelected(bool selected) const { selectionIndicator->SetActive(selected); }
    static int GetStarsForLevel(std::string_view levelID);

    const LevelData& GetLevelData() const;
    bool IsUnlocked() const { return isUnlocked; }
    int GetLevelIndex() const { return levelIndex; }

private:
    void Choose() const;

    bool isUnlocked = false;
    int levelIndex = 0;
};

SceneLevelButton& AddLevelMarker(Object& parent, int levelIndex, Vec2 position);

/// The campaign map's markers, of which marker i shows level i, and the price on the level pop-up's play button.
class SceneLevelManager final : public Singleton<SceneLevelManager> {
public:
    std::vector<Ref<SceneLevelButton>> sceneLevelButtons;
    Ref<SceneLevelButton> bossRushButton;
    Ref<const Sprite> bossRushThumbnail;
    Ref<Label> SelectedSceneEnergy;
    /// The key, shown in place of the energy while the pop-up is the boss rush's.
    Ref<Object> bossRushSpecialImage;
    Ref<Object> bossRushEnergyImage;

    void InitializeSceneLevels();
    /// For another difficulty. The selected level stays selected, though no marker shows it.
    void RefreshAllButtons() const;
    void HandleLevelButtonClicked(const LevelData& levelData, int index);

    /// Null when nothing is selected.
    const LevelData* GetSelectedLevelData() const;
    bool SelectedLevelUnlocked() const { return currentSelectedButton && currentSelectedButton->IsUnlocked(); }
    std::string SelectedSceneName() const;
    /// The marker of the furthest level that is open.
    SceneLevelButton& Frontier() const;

    void ShowEnergyCost(const LevelData& level) const;
    void OpenBossRushImages() const { ShowBossRushImages(true); }
    void CloseBossRushImages() const { ShowBossRushImages(false); }

private:
    void ShowBossRushImages(bool shown) const;

    Ref<SceneLevelButton> currentSelectedButton;
};

} // namespace orsk
