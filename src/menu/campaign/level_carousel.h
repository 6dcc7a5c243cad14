#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orsk {

class Label;
class RarityFrame;
class ScrollView;
class Widget;
struct LevelData;

/// One card of the carousel. A locked one can be tapped too.
class LevelButtonUI final : public Component {
public:
    Ref<RarityFrame> button;
    Ref<Widget> thumbnail;
    Ref<Label> levelName;
    Ref<Object> lockOverlay;

    float titleSelectedScale = 1;
    float titleUnselectedScale = 0.9f;
    float wobbleAngle = 3;
    float wobbleYOffset = 6;
    float wobbleHalfPeriod = 0.6f;
    bool animateScale = false;
    float wobbleScaleDelta = 0.015f;

    Event<const LevelData&> OnLevelSelected;

    void Setup(const LevelData& data, bool unlocked, int index);
    const LevelData& GetLevelData() const;
    bool IsUnlocked() const { return isUnlocked; }

    void SetSelected(bool selected) const;
    void SetScale(float scale) const { object.SetLocalScale({scale, scale, 1}); }
    void SetAlpha(float alpha) const;
    void StartWobble();
    void StopWobble(bool resetToBase);

private:
    int levelIndex = 0;
    bool isUnlocked = false;
    Tween wobble;
    Pose wobbleBase;
};

/// A row of level cards that snaps to the one nearest its middle, and shrinks and fades the others.
class LevelSelectUIController final : public Component {
public:
    Ref<ScrollView> scrollRect;

    float maxScale = 1;
    float minScale = 0.75f;
    float snapSmoothTime = 0.15f;
    /// The distance from the middle at which a card is at its smallest and faintest.
    float influenceWidth = 400;
    bool fadeNonSelected = true;
    float minAlpha = 0.6f;
    bool liveSelectWhileDragging = true;
    int initialIndex = 0;
    int initialWaitFrames = 2;

    /// From then on the cards are made afresh at the end of every start-up.
    void Innit();
    void InitializeLevelSelectUI();

    void SnapToIndex(int index, bool smooth);
    void SnapToClosest() { SnapToIndex(GetClosestIndexToCenter(), true); }
    void GoToNextLevel() { SnapToIndex(currentIndex + 1, true); }
    void GoToPreviousLevel() { SnapToIndex(currentIndex - 1, true); }
    int GetClosestIndexToCenter() const;
    void UpdateCardVisuals();
    void UpdateSelectionFlags() const;

    /// Null, with an error, while there are no cards.
    const LevelData* GetSelectedLevelData() const;
    bool SelectedLevelUnlocked() const { return !levelButtons.empty() && levelButtons[currentIndex]->IsUnlocked(); }
    std::string SelectedSceneName() const;

private:
    void Populate();
    Routine InitialSnap();
    Routine SmoothSnap(float target);
    /// How far to the right of the middle the card is.
    float DistanceFromCenter(int index) const;

    std::vector<Ref<LevelButtonUI>> levelButtons;
    int currentIndex = 0;
    RoutineHandle snapping;
};

/// Starts the carousel's focused level, at a flat price.
class PlayButtonHandler final : public Component {
public:
    Ref<LevelSelectUIController> levelSelectUI;
    int energyCostPerLevel = 5;

    void OnPlayPressed() const;
};

/// It is empty until its `Innit` and the next start-up's end.
LevelSelectUIController& AddLevelCarousel(Object& parent);

} // namespace orsk
