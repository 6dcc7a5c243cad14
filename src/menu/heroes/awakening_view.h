#pragma once

#include "engine/ui/graphics.h"

namespace orsk {

class HeroInnitSO;
class IconValue;
class PassiveAbilitySO;
class ScrollList;
class ToneButton;

/// One perk in a hero's list.
class PassiveEntryUI final : public Fluent<PassiveEntryUI, Box> {
public:
    PassiveEntryUI();

    void Setup(const PassiveAbilitySO& perk, bool isUnlocked);
    void PlayUnlockAnimation();

private:
    Image& iconImage;
    Group& words;
    Label& statNameText;
    Label& descriptionText;
    Label& statValueText;
    Image& lockOverlay;
};

/// Replaces the children of `container` with a row for each of the hero's perks.
void BuildPassiveList(Object& container, const HeroInnitSO& hero);

/// A hero's perks, and the button that awakens the next. A hero that is not owned shows only the perks.
class AwakeningView final : public Fluent<AwakeningView> {
public:
    AwakeningView();

    Event<> OnAwakened;

    void Show(const HeroInnitSO& hero);

private:
    void OnClickAwaken();

    ScrollList& perks;
    Group& footer;
    Label& awakeningLevelText;
    IconValue& cost;
    ToneButton& awakenButton;
    Ref<const HeroInnitSO> currentHero;
};

} // namespace orsk
