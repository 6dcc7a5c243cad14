/*
 * Builds the campaign map's level markers and keeps them in step with the level database and the
 * save. AddLevelMarker makes a marker without level data, and InitializeSceneLevels then fills the
 * markers and subscribes to their clicks. A click raises OnLevelClicked, on which
 * SceneLevelManager moves the highlight, shows the energy price and saves the level's id; after
 * that the level pop-up opens. Markers and levels share one index, so there must be at least as
 * many markers as levels.
 */
#include "menu/campaign/level_buttons.h"

#include "core/save/meta_save_manager.h"
#include "menu/campaign/level_popup.h"
#include "menu/settings/menu_audio.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_progression.h"
#include "progress/heroes/hero_selection.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"
#include "widgets/motion/sway.h"

namespace orsk {
namespace {

// Serves as the corner radius too: being more than half the side, it rounds the boxes into discs.
constexpr float MedalSize = 144;

/// A disc in a rim, with the level's boss looking out of it.
void AddMedal(Button& button, SceneLevelButton& marker) {
    const Theme& theme = Theme::Get();
    const Color face = theme.Of(Tone::Premium);
    Box& medal = AddBox(button, "Medal",
                        {.top = InShade(face, 0.35f),
                         .bottom = Lit(face, 0.15f),
                         .radius = MedalSize,
                         .borderWidth = 10,
                         .borderColor = Lit(theme.trim, 0.35f),
                         .borderBottom = InShade(theme.trim, 0.2f)});
    medal.Cover();
    marker.bossImage = AddImage(medal, "Boss").Cover({12, 2, 12, 22});
}

void AddNamePlate(Button& button, SceneLevelButton& marker, int levelIndex) {
    Box& plate = AddPill(button, "Plate").Height(44).Padding({0, 0, 18, 0}).CenteredAt(Anchor::Bottom, {0, -10});
    plate.paint.top = Theme::Get().backdrop;
    plate.paint.bottom.reset();
    // Indices start at 0 and the numbers shown at 1, so index 4 reads "5".
    AddChip(plate, "Number", ToText(levelIndex + 1), Tone::Danger).AtLeast(50, 46);
    marker.levelName = AddLabel(plate, "Name", {}, TextStyle::Small);
}

Object& AddNextIndicator(Button& button) {
    Image& arrow = AddIcon(button, "Next", "map_pointer", 76).CenteredAt(Anchor::Top, {0, 44});
    Swaying(WidgetTween::Slide(arrow, Direction::Vertical, 66, 0.5f));
    return arrow;
}

} // namespace

// Refers to the database's own entry, not to a copy. Until Setup has run, the index is 0 and this
// gives the first level.
const LevelData& SceneLevelButton::GetLevelData() const { return LevelDatabase::Get().levels[levelIndex]; }

int SceneLevelButton::GetStarsForLevel(std::string_view levelID) {
    return Clamp(LevelProgressionSystem::GetLevelStars(levelID), 0, LevelProgressionSystem::MostStars);
}

void SceneLevelButton::Setup(const LevelData& data, bool unlocked, int index) {
    isUnlocked = unlocked;
    levelIndex = index;
    const int stars = GetStarsForLevel(data.id);
    levelName->SetText(data.displayName);
    bossImage->SetSprite(data.bossSprite).SetGrey(!unlocked);
    lockOverlay->SetActive(!unlocked);
    // An open level without stars gets the pointer, one with stars gets the stars instead, and a
    // locked level without stars gets neither. Several markers can have the pointer at once.
    nextIndicator->SetActive(unlocked && stars == 0);
    starImages->SetEarned(stars).SetActive(stars > 0);
    button->SetInteractable(unlocked);
    button->showsState = unlocked;
    // RefreshAllButtons runs Setup again on the same marker, and without the clearing each run
    // would add another Choose.
    button->OnClick.Clear();
    button->OnClick.Add(*this, &SceneLevelButton::Choose);
    SetSelected(false);
}

void SceneLevelButton::Choose() const {
    if (const HeroInnitSO* hero = HeroManager::Ensure().selectedHeroInnit) {
        HeroSelectionManager::Ensure().SelectHero(*hero);
    }
    // The event comes before the pop-up, so that the manager has already changed its selection and
    // the saved level when the pop-up opens.
    OnLevelClicked(GetLevelData(), levelIndex);
    LevelRewardsPanelUIController::Instance()->ShowForLevelIndex(levelIndex);
}

// Touches only the parts that a boss-rush button has. Its click goes straight to the pop-up
// without OnLevelClicked, so the selected level and the saved level id stay as they were.
void SceneLevelButton::SetupAsBossRush(const Sprite& picture, std::string_view displayName) const {
    levelName->SetText(displayName);
    thumbnail->SetSprite(&picture);
    button->OnClick.Clear();
    button->OnClick.Add(*LevelRewardsPanelUIController::Instance(), &LevelRewardsPanelUIController::ShowForBossRush);
}

SceneLevelButton& AddLevelMarker(Object& parent, int levelIndex, Vec2 position) {
    const Theme& theme = Theme::Get();
    Button& button = AddTapArea(parent, Format("Level_{0}", levelIndex + 1));
    button.Sized(MedalSize).CenteredAt(Anchor::BottomLeft, position).Does(SoundManager::PlayClickSound);
    auto& marker = button.object.Add<SceneLevelButton>();
    marker.button = button;

    Image& rays = AddIcon(button, "Selected", "rays", 300).CenteredAt(Anchor::Center).Colored(Lit(theme.trim, 0.5f));
    // A full turn ends where it began, and the linear easing keeps the speed even, so the endless
    // loop shows no seam.
    Tween::Turn(rays, {0, 0, -360}, 14).Eased(Ease::Linear).Loops(Tween::Forever);
    marker.selectionIndicator = rays.Inactive().object;
    AddBox(button, "Foot", {.top = theme.outline, .radius = MedalSize}).Cover({-5, -5, -5, -11});
    AddMedal(button, marker);

    Box& lock = AddBox(button, "Lock", {.top = theme.backdrop.WithAlpha(0.4f), .radius = MedalSize}).Cover();
    AddIcon(lock, "Padlock", theme.lockIcon, 64);
    marker.lockOverlay = lock.object;
    AddNamePlate(button, marker, levelIndex);

    marker.starImages = AddStars(button, "Stars", LevelProgressionSystem::MostStars, 56);
    marker.starImages->CenteredAt(Anchor::Top, {0, 6}).Gap(-6);
    marker.starImages->Star(1).Sized(72);
    marker.nextIndicator = AddNextIndicator(button);
    return marker;
}

void SceneLevelManager::InitializeSceneLevels() {
    RefreshAllButtons();
    for (const Ref<SceneLevelButton>& marker : sceneLevelButtons) {
        marker->OnLevelClicked.AddOnce(*this, &SceneLevelManager::HandleLevelButtonClicked);
    }
    bossRushButton->SetupAsBossRush(*bossRushThumbnail, "Boss Rush");
    // No level has been clicked yet at the start. The first click on a marker swaps the key for
    // the energy through CloseBossRushImages.
    OpenBossRushImages();
}

void SceneLevelManager::RefreshAllButtons() const {
    const std::vector<LevelData>& levels = LevelDatabase::Get().levels;
    for (int i = 0; i < Count(levels); ++i) {
        sceneLevelButtons[i]->Setup(levels[i], levels[i].IsUnlocked(PlayerSave().selectedDifficulty), i);
    }
    // The price depends on the difficulty, so it is worked out again for the selected level, if
    // there is one.
    if (const LevelData* selected = GetSelectedLevelData()) {
        ShowEnergyCost(*selected);
    }
}

void SceneLevelManager::HandleLevelButtonClicked(const LevelData& levelData, int index) {
    CloseBossRushImages();
    // The old highlight goes before the new one comes, so a second click on the same marker leaves
    // it lit.
    if (currentSelectedButton) {
        currentSelectedButton->SetSelected(false);
    }
    currentSelectedButton = sceneLevelButtons[index];
    currentSelectedButton->SetSelected(true);
    ShowEnergyCost(levelData);
    PlayerSave().currentLevelId = levelData.id;
    SaveProgress();
}

const LevelData* SceneLevelManager::GetSelectedLevelData() const {
    return currentSelectedButton ? &currentSelectedButton->GetLevelData() : nullptr;
}

std::string SceneLevelManager::SelectedSceneName() const {
    return currentSelectedButton ? GetSelectedLevelData()->sceneName : "";
}

// Keeps the last open marker of the whole list, so a gap does not stop it: with 0, 1 and 3 open it
// returns 3. When none is open it returns the first. The list must not be empty.
SceneLevelButton& SceneLevelManager::Frontier() const {
    SceneLevelButton* furthest = sceneLevelButtons.front();
    for (SceneLevelButton* marker : sceneLevelButtons) {
        furthest = marker->IsUnlocked() ? marker : furthest;
    }
    return *furthest;
}

void SceneLevelManager::ShowEnergyCost(const LevelData& level) const {
    SelectedSceneEnergy->SetText(ToText(level.RequiredEnergy(PlayerSave().selectedDifficulty)));
}

void SceneLevelManager::ShowBossRushImages(bool shown) const {
    bossRushSpecialImage->SetActive(shown);
    bossRushEnergyImage->SetActive(!shown);
}

} // namespace orsk
