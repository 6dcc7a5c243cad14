/*
 * Runs one slot of the hand from deal to choice. SetupCardWithRewardOnly fills it at scale 0,
 * DealIn grows it and turns it face up, and a press leads through PlaySelectionAnimation to
 * AcceptReward, which hands the card to CardManager and tells the listeners. Deactivate empties
 * the slot for the next hand. Growing and the press act on the slot's own object, while turning
 * and rising act on the leaf inside it, so the two can move at once.
 */
#include "battle/cards/wave_card_ui.h"

#include "battle/cards/card_manager.h"
#include "battle/cards/card_portrait.h"
#include "battle/cards/upgrade_cards.h"
#include "core/common/extensions.h"
#include "core/events/event_bus.h"
#include "core/stats/stat_visual_library.h"
#include "engine/audio/audio.h"
#include "engine/text/strings.h"
#include "widgets/kit.h"

namespace orsk {

namespace {

constexpr Color StatTextColor = Color::Hex(0x0066CC);

// The pattern follows the stat: a FireRate of 0.2 reads as "-0.2s", a CritChance of 0.05 as "+5%",
// and a Damage of 5 as "+5". A stat without a visual entry goes by its enum name.
std::string StatChange(const StatUpgradeEntry& entry) {
    const auto* look = StatVisualLibrarySO::Get().GetVisualData(entry.StatType);
    const char* pattern = entry.StatType == StatType::FireRate     ? "{0} -{1:0.##}s"
                          : entry.StatType == StatType::CritChance ? "{0} +{1:0.##%}"
                                                                   : "{0} +{1:0.##}";
    const std::string name = ToLower(look ? look->displayName : EnumName(entry.StatType));
    return Format(pattern, StringExtensions::AddColor(name, StatTextColor), entry.Value);
}

} // namespace

void WaveCardUI::SetupCardWithRewardOnly(WaveModifierSO& card) {
    rewardModifier = card;
    front->Show(card);
    const auto* upgrade = dynamic_cast<const InGameTowerUpgradeRewardSO*>(&card);
    // At the ability's turn a list longer than MaxUpgradeCount would still have a next entry, so
    // the offer is ruled out first. ShowStats must come after Show, as it appends to the text that
    // is there.
    if (upgrade && !upgrade->OffersAbility() && upgrade->PeekNextUpgrade()) {
        ShowStats(*upgrade->PeekNextUpgrade());
    }
    object.SetLocalScale(0);
    object.SetActive(true);
}

void WaveCardUI::ShowStats(const TowerLevelUpgrade& step) const {
    std::vector<std::string> changes;
    for (const StatUpgradeEntry& entry : step.StatUpgrades) {
        if (entry.Value > 0) {
            changes.push_back(StatChange(entry));
        }
    }
    // With no raised stat the text stays as it was, without a stray line break.
    if (!changes.empty()) {
        Label& text = front->rewardDescription;
        text.SetText(text.Text() + "\n" + Join(changes, "\n"));
    }
}

void WaveCardUI::DealIn() {
    Audio::Play("CardDeal");
    ShowFront(false);
    Tween::Scale(object, 1, 0.3f).Eased(Ease::OutBack).RealTime();
    // The leaf narrows to nothing at 0.26 s, and the sides are swapped while it is edge-on and the
    // change can't be seen. It is open again at 0.42 s, and the shine then runs until 0.87 s.
    Tween::Sequence(leaf->object)
        .ThenWait(0.16f)
        .Then(Tween::Scale(*leaf, Vec3{0, 1.06f, 1}, 0.1f).Eased(Ease::InSine))
        .ThenCall([this] { ShowFront(true); })
        .Then(Tween::Scale(*leaf, 1, 0.16f).Eased(Ease::OutBack))
        .Then(Tween::Between(leaf->object, 0.f, 1.f, 0.45f, [this](float at) { front->SetShine(at); }))
        .RealTime();
}

void WaveCardUI::ShowFront(bool show) const {
    front->SetActive(show);
    back->SetActive(!show);
}

void WaveCardUI::PlaySelectionAnimation() {
    // An empty slot does nothing, and BeginChoice can turn the press down.
    if (!rewardModifier || !CardManager::Instance()->BeginChoice(*rewardModifier)) {
        return;
    }
    Audio::Play("CardPick");
    // A press may come in the middle of the deal. The turn is brought to its end so that the front
    // shows, while the growth is dropped because the sequence below scales the same object and
    // ends at 1 itself.
    Tween::CompleteAll(leaf->object);
    Tween::KillAll(object);
    front->selected = true;
    Tween::Sequence(object)
        .Then(Tween::Scale(object, 1.1f, 0.1f).Eased(Ease::OutBack))
        .Then(Tween::Scale(object, 1, 0.1f).Eased(Ease::InOutSine))
        .OnComplete([this] { AcceptReward(); })
        .RealTime();
}

void WaveCardUI::AcceptReward() {
    CardManager::Instance()->SetRewardCard(*rewardModifier);
    CardManager::Instance()->ApplyRewards();
    OnCardSelected();
    EventBus::Publish("CardSelected");
}

void WaveCardUI::Rise(float seconds) const { WidgetTween::Slide(*leaf, {0, 50}, seconds).RealTime(); }

void WaveCardUI::Deactivate() {
    // Tweens go first, or they could write over the values reset below. This also drops a pending
    // AcceptReward, which needs rewardModifier.
    Tween::KillAll(object);
    Tween::KillAll(leaf->object);
    leaf->SetOffset({});
    leaf->object.SetLocalScale(1);
    front->selected = false;
    front->SetShine(0);
    rewardModifier = nullptr;
    object.SetActive(false);
}

WaveCardUI& AddCardView(Object& row, std::string name) {
    // Inactive until a card is set up in it.
    Button& button = AddTapArea(row, std::move(name)).Inactive();
    WaveCardUI& view = button.object.Add<WaveCardUI>();
    view.executeButton = button.Does(view, &WaveCardUI::PlaySelectionAnimation);
    view.leaf = AddGroup(button, "Leaf").Sized(CardPortrait::Extent.x, CardPortrait::Extent.y).PassingTaps();
    view.back = AddCardBack(*view.leaf);
    view.front = AddWidget<CardPortrait>(*view.leaf, "Front");
    return view;
}

} // namespace orsk
