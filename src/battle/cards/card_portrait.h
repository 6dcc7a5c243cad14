#pragma once

#include "widgets/kit/tiles.h"

namespace orsk {

class Chip;
class TowerDefinitionSO;
class UpgradeCard;
class WaveModifierSO;

/// The face of a card in a hand: its kind, name, picture and what it does, in a frame of its rarity.
class CardPortrait final : public Fluent<CardPortrait, RarityFrame> {
public:
    static constexpr Vec2 Extent{450, 700};

    CardPortrait();

    Label& title;
    Group& stage;
    Image& backdrop;
    Image& picture;
    Image& upgradeIconImage;
    /// A star for each step of an upgrade.
    Box& steps;
    Box& sheet;
    Label& rewardDescription;
    Label& note;
    /// A new tower's numbers.
    Group& stats;
    Chip& kind;

    void Show(const WaveModifierSO& card);
    /// A gleam crosses the frame between 0 and 1.
    void SetShine(float position) { paint.shine = {position, 0.25f, position > 0 && position < 1 ? 0.5f : 0}; }

private:
    void Update() override;
    void ShowSteps(const UpgradeCard& card) const;
    void ShowTowerStats(const TowerDefinitionSO& tower) const;
};

Widget& AddCardBack(Object& parent);

} // namespace orsk
