/*
 * Lets the player choose the campaign's difficulty from button rows or a drop-down, and keeps the
 * choice in the save. Both number their choices from the hardest at 0, while the presets run from
 * the easiest, so two helpers convert between position and preset. At the start each shows the
 * saved choice, clamped to what is unlocked, without writing it back. A new choice is checked
 * against the highest unlocked difficulty before it is stored and announced through
 * OnDifficultyShown; the buttons then also refresh the level markers and the level pop-up.
 */
#include "menu/campaign/difficulty_selector.h"

#include "core/save/meta_save_manager.h"
#include "engine/draw/sprite.h"
#include "engine/text/strings.h"
#include "menu/campaign/level_buttons.h"
#include "menu/campaign/level_popup.h"
#include "progress/campaign/difficulty_config.h"
#include "widgets/kit.h"
#include "widgets/warnings/warnings.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr int PresetCount = Count(DifficultyConfig::Presets);
constexpr Color SelectedText{1, 0.84f, 0, 1};

// Buttons and options run from the hardest down.
MapDiffuculty DifficultyAtPosition(int position) { return DifficultyConfig::DifficultyAt(PresetCount - 1 - position); }

// The inverse of DifficultyAtPosition: with four presets, the easiest has index 0 and position 3,
// and position 3 leads back to index 0.
int PositionOf(MapDiffuculty diff) { return PresetCount - 1 - DifficultyConfig::IndexOf(diff); }

bool IsOpen(MapDiffuculty diff) { return DifficultyConfig::IsUnlocked(diff, PlayerSave().highestUnlockedDifficulty); }

MapDiffuculty ShownDifficulty() {
    return DifficultyConfig::ClampToUnlocked(PlayerSave().selectedDifficulty, PlayerSave().highestUnlockedDifficulty);
}

void StoreChoice(MapDiffuculty diff) {
    PlayerSave().selectedDifficulty = diff;
    SaveProgress();
}

DiffButton& AddDiffButton(Object& row, MapDiffuculty diff) {
    const Theme& theme = Theme::Get();
    ToneButton& button = AddButton(row, ToText(diff), {}, Tone::Neutral).Compact().Sized(208, 96);
    button.Padding({8, 0, 12, 10}).Gap(2).label.FontSize(28);
    auto& view = button.object.Add<DiffButton>();
    view.button = button;
    const BoxPaint rim{.top = Color::Clear, .radius = theme.radius + 4, .borderWidth = 6, .borderColor = SelectedText};
    view.selectedFx = AddBox(button, "SelectedFx", rim).Cover(-2).object;
    Box& lock = AddBox(button, "Lock", {.top = theme.backdrop.WithAlpha(0.5f), .radius = theme.radius}).Cover();
    AddIcon(lock, "Padlock", theme.lockIcon, 46).CenteredAt(Anchor::TopRight, {-18, -14});
    view.lockOverlay = lock.object;
    return view;
}

} // namespace

void DiffButton::Setup(MapDiffuculty diff, bool unlocked, std::function<void(MapDiffuculty)> onClick) {
    difficulty = diff;
    button->SetText(DifficultyConfig::DisplayName(diff)).WithIcon(GetIconFor(diff));
    // Dropping the old handler first keeps a repeated Setup from reporting one click twice.
    button->OnClick.Clear();
    button->OnClick.Add(*this, [diff, choose = std::move(onClick)] { choose(diff); });
    lockOverlay->SetActive(!unlocked);
    SetSelected(false);
}

void DiffButton::SetSelected(bool selected) const {
    selectedFx->SetActive(selected);
    button->label.SetColor(selected ? SelectedText : Color::White);
}

const Sprite& DiffButton::GetIconFor(MapDiffuculty diff) {
    return Sprite::Named("difficulty_" + ToLower(ToText(diff)));
}

std::vector<Ref<DiffButton>> AddDifficultyButtons(Object& parent) {
    Group& row = AddRow(parent, "Difficulties").Gap(Theme::Get().smallGap);
    std::vector<Ref<DiffButton>> buttons;
    for (const DifficultyEntry& preset : DifficultyConfig::Presets) {
        // The presets come easiest first, so inserting at the front leaves the list hardest first,
        // as DifficultyAtPosition expects, while the row keeps the order of creation.
        buttons.insert(buttons.begin(), AddDiffButton(row, preset.difficulty));
    }
    return buttons;
}

// Both lists must already hold a button for each preset, hardest first, since they are indexed by
// position. The padlocks are as of this call, whereas a click asks IsOpen again.
void DifficultySelectorButtonsUI::Innit() {
    for (int position = 0; position < PresetCount; ++position) {
        const MapDiffuculty diff = DifficultyAtPosition(position);
        for (DiffButton* button : {buttons[position], secondaryButtons[position]}) {
            button->Setup(diff, IsOpen(diff), [this](MapDiffuculty chosen) { OnButtonClicked(chosen); });
        }
    }
    // Must follow the loop, because Setup leaves its button unselected.
    Show(ShownDifficulty());
}

void DifficultySelectorButtonsUI::OnButtonClicked(MapDiffuculty diff) const {
    if (!IsOpen(diff)) {
        Warnings().ShowCampaingPanel(WarningId::DifficultyLocked);
        return;
    }
    // Stored before the refresh, because RefreshAllButtons reads the saved difficulty for the
    // locks and the energy price.
    StoreChoice(diff);
    Show(diff);
    SceneLevelManager::Instance()->RefreshAllButtons();
    LevelRewardsPanelUIController::Instance()->Refresh();
}

void DifficultySelectorButtonsUI::Show(MapDiffuculty diff) const {
    Select(PositionOf(diff));
    UpdateHeaderLabel(diff);
    OnDifficultyShown(diff);
}

void DifficultySelectorButtonsUI::Select(int index) const {
    for (int position = 0; position < PresetCount; ++position) {
        buttons[position]->SetSelected(position == index);
        secondaryButtons[position]->SetSelected(position == index);
    }
}

void DifficultySelectorButtonsUI::UpdateHeaderLabel(MapDiffuculty diff) const {
    currentDiffLabel->SetText(DifficultyConfig::DisplayName(diff));
    LevelInfoDiffLabel->SetText(DifficultyConfig::DisplayName(diff));
    difficultyIconImage->SetSprite(&DiffButton::GetIconFor(diff));
    difficultyIconImageForCampaignButton->SetSprite(&DiffButton::GetIconFor(diff));
}

DifficultySelectorUI::DifficultySelectorUI(DropDown& options) : dropdown(options) {
    std::vector<std::string> names = DifficultyConfig::GetDisplayNames();
    std::ranges::reverse(names);
    options.SetOptions(std::move(names));
}

void DifficultySelectorUI::Innit() {
    _lastValidIndex = PositionOf(ShownDifficulty());
    // Setting the value silently keeps the start-up from counting as a choice, which would
    // overwrite a saved difficulty that is locked.
    dropdown->SetValue(_lastValidIndex, Notify::No);
    dropdown->OnChanged.AddOnce(*this, &DifficultySelectorUI::OnDifficultyChanged);
}

void DifficultySelectorUI::OnDifficultyChanged(int index) {
    const MapDiffuculty diff = DifficultyAtPosition(index);
    if (!IsOpen(diff)) {
        // Silent, because a notification would run this method again for the restored option.
        dropdown->SetValue(_lastValidIndex, Notify::No);
        return;
    }
    _lastValidIndex = index;
    // Listeners run before the save changes, so the argument is what tells them the new
    // difficulty.
    OnDifficultyShown(diff);
    StoreChoice(diff);
}

} // namespace orsk
