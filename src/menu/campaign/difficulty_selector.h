#pragma once

#include "core/definitions/difficulty.h"
#include "engine/base/event.h"
#include "engine/scene/singleton.h"

namespace orsk {

class DropDown;
class Image;
class Label;
class Sprite;
class ToneButton;

/// One difficulty to choose. A locked one still answers, so that it can say why.
class DiffButton final : public Component {
public:
    Ref<ToneButton> button;
    Ref<Object> lockOverlay;
    Ref<Object> selectedFx;

    MapDiffuculty Difficulty() const { return difficulty; }
    void Setup(MapDiffuculty diff, bool unlocked, std::function<void(MapDiffuculty)> onClick);
    void SetSelected(bool selected) const;
    static const Sprite& GetIconFor(MapDiffuculty diff);

private:
    MapDiffuculty difficulty = MapDiffuculty::Normal;
};

/// A row with the easiest on the left. The list runs the other way, from the hardest down.
std::vector<Ref<DiffButton>> AddDifficultyButtons(Object& parent);

/// Keeps the campaign map's and the level pop-up's difficulty buttons in step with the player's choice.
class DifficultySelectorButtonsUI final : public Singleton<DifficultySelectorButtonsUI> {
public:
    std::vector<Ref<DiffButton>> buttons;
    std::vector<Ref<DiffButton>> secondaryButtons;
    Ref<Label> currentDiffLabel;
    Ref<Label> LevelInfoDiffLabel;
    Ref<Image> difficultyIconImage;
    Ref<Image> difficultyIconImageForCampaignButton;

    /// At the start-up and at each choice. The star rewards fill their track from it.
    Event<MapDiffuculty> OnDifficultyShown;

    /// A saved choice that is locked shows as the hardest open one, and stays in the save until the next choice.
    void Innit();
    void OnButtonClicked(MapDiffuculty diff) const;

private:
    void Show(MapDiffuculty diff) const;
    void Select(int index) const;
    void UpdateHeaderLabel(MapDiffuculty diff) const;
};

/// The same choice as a drop-down, which snaps back from a locked option without a word.
class DifficultySelectorUI final : public Component {
public:
    explicit DifficultySelectorUI(DropDown& options);

    Event<MapDiffuculty> OnDifficultyShown;

    void Innit();
    void OnDifficultyChanged(int index);

private:
    Ref<DropDown> dropdown;
    int _lastValidIndex = 0;
};

} // namespace orsk
