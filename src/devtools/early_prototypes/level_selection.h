#pragma once

#include "engine/scene/singleton.h"

namespace orsk {
class Image;
class Label;
class SceneLevelManager;
class Sprite;
} // namespace orsk

namespace orsk::dev {

inline constexpr const char* EarlyBattleSceneName = "V2_Horizontal_AllInOne_2";

/// Gems that are kept in the preferences, and written there at intervals.
class MoneySystem final : public Survivor<MoneySystem> {
public:
    /// The stored gems are added to this as it starts.
    int money = 0;
    float saveInterval = 0;
    /// Optional.
    Ref<Label> moneyText;

    static void AddMoney(int amount);
    /// False, with nothing changed, when the gems are not there.
    static bool BuyItem(int cost);
    static int GetMoney() { return Ensure().money; }
    /// Stores the 0 at once.
    static void ResetMoney();
    void UpdateMoneyDisplay() const;

private:
    void Started() override;
    void Store() const;
};

/// Loads the level that is selected on the campaign map, for nothing. With none selected it says so in the log.
class LevelSelectButton final : public Component {
public:
    Ref<SceneLevelManager> sceneLevelManager;

    void LoadLevel() const;
};

/// Pans its object along x with the first finger, between two ends.
class LevelSelectController final : public Component {
public:
    float cameraMoveSpeed = 10;
    float smoothFactor = 0.5f;
    Vec3 minPosition{-375.9614f, 394, 36};
    Vec3 maxPosition{-129, 394, 36};

private:
    void Update() override;
};

/// A level's button, whose object is named by the level's number. Stars are the preferences "Lv1", "Lv2"...
class LevelSelectManager final : public Component {
public:
    std::vector<Ref<Image>> stars;
    /// Of a star that is earned.
    Ref<const Sprite> startSprite;

    /// It is open when the level before it has a star.
    void UpdateLevelStatus();
    void UpdateLevelImage() const;
    /// Only spends the energy.
    void PressSelection(std::string_view levelName) const;
    static void LoadGameplayScene();

private:
    /// Of this level, or of one that many places on. 0 when the object's name is no number.
    int StoredStars(int offset) const;

    bool unlocked = false;
};

/// An empty stand-in on the row of early level buttons.
class DailyManager final : public Component {};

} // namespace orsk::dev
