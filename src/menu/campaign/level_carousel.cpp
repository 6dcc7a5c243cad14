/*
 * Shows the levels as a row of cards that settles on one of them, and starts that one from the
 * play button. When a save has loaded, the cards are rebuilt, and a first snap follows some frames
 * later. Scrolling restyles the cards by their distance from the middle, while a tap on a card or
 * the end of a drag starts a snap. What ties this together is currentIndex: snaps and live
 * dragging set it, and the highlight and PlayButtonHandler read it.
 */
#include "menu/campaign/level_carousel.h"

#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "menu/campaign/level_popup.h"
#include "menu/campaign/level_start.h"
#include "progress/campaign/level_database.h"
#include "progress/energy/energy_manager.h"
#include "progress/quests/quest_event_router.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

constexpr Vec2 CardSize{480, 380};
// With cards 480 wide, the padding at each end comes to (1500 - 480) / 2 = 510, which puts the
// first card's centre at 510 + 240 = 750, the middle of the view.
constexpr float ViewWidth = 1500;
// Measured on the real clock, so that a snap ends in time even if its steps make little headway.
constexpr float LongestSnap = 1.2f;
constexpr float NearEnough = 0.1f;

LevelButtonUI& AddLevelCard(Object& row, const LevelData& level) {
    RarityFrame& frame = AddRarityFrame(row, "Card_" + level.sceneName);
    frame.Sized(CardSize.x, CardSize.y).Column().Padding(Theme::Get().padding);
    auto& card = frame.object.Add<LevelButtonUI>();
    card.button = frame;
    card.thumbnail = AddImage(frame, "Thumbnail", level.thumbnail).Fill();
    card.levelName = AddLabel(frame, "Name", {}, TextStyle::Heading);
    card.lockOverlay = AddLockOverlay(frame).object;
    return card;
}

} // namespace

const LevelData& LevelButtonUI::GetLevelData() const { return LevelDatabase::Get().levels[levelIndex]; }

void LevelButtonUI::Setup(const LevelData& data, bool unlocked, int index) {
    levelIndex = index;
    isUnlocked = unlocked;
    levelName->SetText(data.displayName);
    lockOverlay->SetActive(!unlocked);
    button->OnClick.Clear();
    button->OnClick.Add(*this, [this] {
        // Raised before the pop-up opens: the carousel answers with SnapToIndex, which makes this
        // card the current one at once, though the scrolling takes longer.
        OnLevelSelected(GetLevelData());
        LevelRewardsPanelUIController::Instance()->ShowForLevelIndex(levelIndex);
        Log::Trace("THEY ARE TOUCHİNG ME!");
    });
}

void LevelButtonUI::SetSelected(bool selected) const {
    button->selected = selected;
    // This multiplies with the card's own scale: by default an unselected card at its smallest
    // shows its title at 0.75 * 0.9 = 0.675 of full size.
    levelName->object.SetLocalScale(selected ? titleSelectedScale : titleUnselectedScale);
}

void LevelButtonUI::SetAlpha(float alpha) const { button->SetOpacity(alpha); }

void LevelButtonUI::StartWobble() {
    StopWobble(false);
    // The pose read below is the one to swing around, so the layout has to be settled first.
    thumbnail->LayoutNow();
    Object& target = *thumbnail;
    wobbleBase = target.LocalPose();
    wobble = Tween::Sequence(*this).RealTime().Loops(Tween::Forever, Loop::BackAndForth);
    // With the defaults, the first leg goes to 6 above the base height at -3 degrees and the
    // second to 6 below it at 3 degrees, in 0.6 each. The loop then plays them backwards. Only the
    // first leg swells, and only with animateScale.
    for (const float side : {1.f, -1.f}) {
        const float height = wobbleBase.position.y + side * wobbleYOffset;
        const float swell = animateScale && side > 0 ? 1 + wobbleScaleDelta : 1;
        wobble
            .Then(Tween::RotateLocal(target, Quat::Euler(0, 0, -side * wobbleAngle), wobbleHalfPeriod)
                      .Eased(Ease::InOutSine))
            .With(Tween::MoveLocal(target, Axis::Y, height, wobbleHalfPeriod).Eased(Ease::InOutSine))
            .With(Tween::Scale(target, wobbleBase.scale * swell, wobbleHalfPeriod).Eased(Ease::InOutSine));
    }
}

void LevelButtonUI::StopWobble(bool resetToBase) {
    // Without a live wobble, wobbleBase may never have been filled, and restoring it would
    // misplace the thumbnail.
    if (wobble && resetToBase) {
        thumbnail->object.SetLocalPose(wobbleBase);
    }
    wobble.Kill();
}

void LevelSelectUIController::Innit() {
    MetaSaveManager::Instance()->OnSaveLoaded.AddOnce(*this, &LevelSelectUIController::InitializeLevelSelectUI);
    scrollRect->OnScrolled.AddOnce(*this, &LevelSelectUIController::UpdateCardVisuals);
    scrollRect->Pointer().OnDragEnd.AddOnce(*this, &LevelSelectUIController::SnapToClosest);
}

void LevelSelectUIController::InitializeLevelSelectUI() {
    Populate();
    Run(InitialSnap());
    UpdateCardVisuals();
}

void LevelSelectUIController::Populate() {
    scrollRect->content.object.DestroyChildren();
    // The list refers to the cards just destroyed, so it is emptied along with them.
    levelButtons.clear();
    for (const LevelData& level : LevelDatabase::Get().levels) {
        // The count before this card is added equals the level's index in the database.
        const int index = Count(levelButtons);
        LevelButtonUI& card = AddLevelCard(scrollRect->content, level);
        card.Setup(level, level.IsUnlocked(PlayerSave().selectedDifficulty), index);
        card.OnLevelSelected.Add(*this, [this, index] { SnapToIndex(index, true); });
        levelButtons.emplace_back(card);
    }
}

Routine LevelSelectUIController::InitialSnap() {
    // The snap measures where the cards lie, so they need time to be laid out. At least one frame
    // passes, even if initialWaitFrames is 0 or less.
    for (int frame = 0; frame < Max(initialWaitFrames, 1); ++frame) {
        co_await NextFrame();
    }
    SnapToIndex(initialIndex, false);
}

float LevelSelectUIController::DistanceFromCenter(int index) const {
    return levelButtons[index]->button->CanvasRect().Center().x - scrollRect->CanvasRect().Center().x;
}

void LevelSelectUIController::SnapToIndex(int index, bool smooth) {
    // Without cards the upper bound of the clamp below would be -1.
    if (levelButtons.empty()) {
        return;
    }
    // Set at once, so a press on play during the slide already starts the card being approached.
    // The clamp keeps GoToNextLevel on the last card and GoToPreviousLevel on the first.
    currentIndex = Clamp(index, 0, Count(levelButtons) - 1);
    // For example, scrolled to 480 with the card's centre 480 to the right of the middle, the
    // target is 960.
    const float target = scrollRect->Scrolled() + DistanceFromCenter(currentIndex);
    scrollRect->StopMoving();
    if (smooth) {
        Run(snapping, SmoothSnap(target));
    } else {
        // A smooth snap still under way would pull the view back towards its own target.
        snapping.Stop();
        scrollRect->SetScrolled(target);
        UpdateCardVisuals();
    }
}

Routine LevelSelectUIController::SmoothSnap(float target) {
    float velocity = 0;
    const float deadline = Time::RealNow() + LongestSnap;
    while (std::abs(scrollRect->Scrolled() - target) > NearEnough && Time::RealNow() < deadline) {
        scrollRect->SetScrolled(SmoothDamp(scrollRect->Scrolled(), target, velocity, snapSmoothTime, Time::Delta()));
        UpdateCardVisuals();
        co_await NextFrame();
    }
    // The loop stops within 0.1 of the target or at the deadline, so the last step lands exactly.
    scrollRect->SetScrolled(target);
    UpdateCardVisuals();
}

int LevelSelectUIController::GetClosestIndexToCenter() const {
    int closest = 0;
    for (int i = 1; i < Count(levelButtons); ++i) {
        // The strict comparison gives a tie to the lower index: of two cards at -240 and 240, the
        // left one wins. Without cards the result is 0.
        closest = std::abs(DistanceFromCenter(i)) < std::abs(DistanceFromCenter(closest)) ? i : closest;
    }
    return closest;
}

void LevelSelectUIController::UpdateCardVisuals() {
    // During a snap the cards that pass the middle must not replace its target, and without a held
    // pointer a view that is coasting leaves the selection alone.
    if (liveSelectWhileDragging && !snapping && Input::PointerHeld()) {
        currentIndex = GetClosestIndexToCenter();
    }
    for (int i = 0; i < Count(levelButtons); ++i) {
        // With the defaults, a card 200 from the middle is 0.5 away, which gives it a scale of
        // 0.875 and an opacity of 0.8.
        const float away = std::abs(DistanceFromCenter(i)) / influenceWidth;
        levelButtons[i]->SetScale(Lerp(maxScale, minScale, away));
        if (fadeNonSelected) {
            levelButtons[i]->SetAlpha(Lerp(1, minAlpha, away));
        }
    }
    UpdateSelectionFlags();
}

void LevelSelectUIController::UpdateSelectionFlags() const {
    for (int i = 0; i < Count(levelButtons); ++i) {
        levelButtons[i]->SetSelected(i == currentIndex);
    }
}

const LevelData* LevelSelectUIController::GetSelectedLevelData() const {
    if (levelButtons.empty()) {
        Log::Error("[LevelSelectUIController] No selected level data found!");
        return nullptr;
    }
    return &levelButtons[currentIndex]->GetLevelData();
}

std::string LevelSelectUIController::SelectedSceneName() const {
    // Checks for cards itself, so an empty carousel yields an empty name without the error that
    // GetSelectedLevelData logs.
    return levelButtons.empty() ? "" : GetSelectedLevelData()->sceneName;
}

void PlayButtonHandler::OnPlayPressed() const {
    // A second press in the frame of the first would pay again for the same start.
    if (Scenes::IsLoadPending() || !RequireFullLoadout()) {
        return;
    }
    const PurchaseScope purchase;
    // Tested before any energy is spent, so a locked level costs nothing. It also fails when there
    // are no cards, so the last branch can rely on a selected level.
    if (!levelSelectUI->SelectedLevelUnlocked()) {
        Log::Info("Level locked!");
    } else if (!MetaEnergyManager::Instance()->SpendEnergy(energyCostPerLevel)) {
        Log::Info("Not enough energy!");
    } else {
        // Reached only once the energy has been spent, so a refused start does not count towards
        // quests.
        QuestEventRouter::OnEnergySpent(energyCostPerLevel);
        PlayerSave().currentLevelId = levelSelectUI->GetSelectedLevelData()->id;
        SaveProgress();
        Scenes::Load(levelSelectUI->SelectedSceneName());
    }
}

LevelSelectUIController& AddLevelCarousel(Object& parent) {
    ScrollView& view =
        AddWidget<ScrollView>(parent, "Carousel", Direction::Horizontal).Sized(ViewWidth, CardSize.y + 60);
    // Room at both ends, so that the first and the last card can reach the middle.
    view.content.Gap(0).Padding({(ViewWidth - CardSize.x) / 2, 0});
    auto& carousel = view.object.Add<LevelSelectUIController>();
    carousel.scrollRect = view;
    return carousel;
}

} // namespace orsk
