/*
 * Shows the player's level, name and experience in a plate on the top bar. AddPlayerLevelBar
 * builds the widgets and hands the labels and the bar to their owners. Innit subscribes to the
 * save manager, after which a load, a gain or a level-up runs Refresh, which rereads all the
 * values it shows.
 */
#include "menu/home/player_level_bar.h"

#include "core/save/meta_save_manager.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_controllers.h"
#include "widgets/kit.h"

namespace orsk {

Routine MetaPlayerProgressionUI::Innit() {
    MetaSaveManager& saves = *MetaSaveManager::Instance();
    saves.OnSaveLoaded.AddOnce(*this, &MetaPlayerProgressionUI::Refresh);
    saves.OnXPChanged.AddOnce(*this, &MetaPlayerProgressionUI::Refresh);
    saves.OnPlayerLevelUp.AddOnce(*this, &MetaPlayerProgressionUI::Refresh);
    Refresh();
    co_await NextFrame();
}

void MetaPlayerProgressionUI::Refresh() const {
    const MetaSaveManager& saves = *MetaSaveManager::Instance();
    const int xp = saves.GetCurrentXP();
    const int need = saves.GetXPToNextLevel();
    levelText->SetText(ToText(saves.GetCurrentLevel()));
    // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A need
    // of 0 shows an empty bar instead of dividing by zero.
    xpBar->SetValue(need > 0 ? float(xp) / float(need) : 0).label.SetText("{0} / {1} XP", xp, need);
}

void AddPlayerLevelBar(Object& parent, const HomeScreen& home) {
    Box& plate = AddPill(parent, "Player").Sized(500, 108).Padding({116, 6, 30, 12});
    plate.paint.radius = 36;
    auto& view = plate.object.Add<MetaPlayerProgressionUI>();

    Group& lines = AddColumn(plate, "Lines").Flex().Gap(2).Align(Anchor::Left);
    // home.controller must already be set, since the label goes straight into it.
    home.controller->playerName = AddLabel(lines, "PlayerName", {}, TextStyle::Strong).Literal().AlignLeft().Height(48);
    view.xpBar = AddProgressBar(lines, "PlayerXp", Tone::Premium).Height(36);

    Image& crest = AddIcon(plate, "Crest", "level_crest", 132).CenteredAt(Anchor::Left, {44, 0});
    view.levelText = AddLabel(crest, "PlayerLevel", {}, TextStyle::Title).FontSize(56).Cover({24, 0, 24, 6});
}

} // namespace orsk
