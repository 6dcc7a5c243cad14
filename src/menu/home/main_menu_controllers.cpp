/*
 * Writes the player's name and opens panels through references that must be filled before the
 * method that uses them is called.
 */
#include "menu/home/main_menu_controllers.h"

#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/ui/graphics.h"
#include "progress/modes/unlock_requirements.h"
#include "widgets/warnings/warnings.h"

namespace orsk {

void MetaMainMenuUIController::SetPlayerName() const { playerName->SetText(PlayerSave().playerName); }

void MetaMainMenuUIController::ToggleDailyRewards() const {
    dailyRewardsPanel->SetActive(!dailyRewardsPanel->IsActiveSelf());
}

// While the converter is locked, its panel stays as it is and a warning names the level that opens
// it.
void MetaMainMenuUIController::ToggleConverter() const {
    if (UnlockRequirements::IsUnlockedConverter()) {
        converterPanel->SetActive(true);
    } else {
        Warnings().ShowLockedPanel({WarningId::OpensAtConverterLevel, UnlockRequirements::ConverterLevel()});
    }
}

} // namespace orsk
