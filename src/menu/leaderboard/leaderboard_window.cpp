/*
 * Builds the leaderboard page and fills it with what the backend sends. Enabling the page or
 * choosing a tab asks for a board, and the answer returns as an event that clears the list and
 * builds a row for each entry. The name window uses the same backend: it opens when a name is
 * wanted, submits the text, and an answer makes the board load again. `BuildLeaderboard` wires
 * these events together.
 */
#include "menu/leaderboard/leaderboard_window.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "menu/home/home_screen.h"
#include "progress/online/game_backend_manager.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/kit/paint.h"
#include "widgets/motion/backgrounds.h"
#include "widgets/motion/entrances.h"
#include "widgets/motion/idle_motion.h"
#include "widgets/motion/shine.h"

namespace orsk {
namespace {

// In order of rank, so rank 1 takes index 0. The length also decides how many rows are honoured.
constexpr std::array Podium{"crown_gold", "crown_silver", "crown_bronze"};
constexpr Color NonTop3Color = Color::Hex(0xC3C3C3);

// The values must follow the order in which `BuildLeaderboard` adds the tabs, because they are
// compared with the selected tab.
enum Board { TopTen, AroundMe };

GameBackendManager& Backend() { return *GameBackendManager::Instance(); }

// Builds an empty row. `LeaderboardRowUI::Show` fills in the texts and chooses between plaque and
// crown.
LeaderboardRowUI& AddLeaderboardRow(Object& list, int rank) {
    const Theme& theme = Theme::Get();
    Box& plate = AddPlate(list, Format("Rank_{0}", rank)).Row(theme.gap).Height(108).Padding({theme.gap, 0});
    auto& row = plate.object.Add<LeaderboardRowUI>();

    // `ApplyRankSpritesToRow` finds the plaque by the path "Icon/Shield", so these two names must
    // not change on their own.
    Group& icon = AddGroup(plate, "Icon").Sized(112, 96);
    AddIcon(icon, "Shield", "rank_plaque", 80);
    row.crownImage = AddIcon(icon, "Crown", {}, 100).CenteredAt(Anchor::Center, {0, 4});
    AddShine(*row.crownImage, 4);
    row.rankText = AddLabel(icon, "Rank", {}, TextStyle::Button).AtMost(108).CenteredAt(Anchor::Center, {0, -3});

    Group& name = AddRow(plate, "NameIcon").Flex();
    row.nameText = AddLabel(name, "Name", {}, TextStyle::Button).Literal().Flex().AlignLeft();
    row.chestImage = AddIcon(name, "ChestIcon", {}, 88);

    IconValue& score = AddCounter(plate, "Score", "trophy").Width(290);
    row.scoreText = score.label;
    return row;
}

/// Beside the board: what it ranks, and the time to the daily reset.
void AddBanner(Object& parent) {
    const Theme& theme = Theme::Get();
    Box& banner = AddBox(parent, "Banner", RimmedPaint(InShade(theme.Of(Tone::Magic), 0.4f), theme.radius));
    banner.Column(theme.gap).Width(440).FillHeight().Padding(theme.padding).Clipping();
    AddRisingArrows(banner, Color::White.WithAlpha(0.06f));

    AddSpacer(banner);
    Group& stage = AddGroup(banner, "Stage").Sized(300);
    AddHalo(stage, theme.trim).Cover(-60);
    Image& trophy = AddIcon(stage, "Trophy", "trophy", 250);
    trophy.object.Add<UIUpAndDown>().moveDistance = 16;
    AddShine(trophy, 4);

    AddLabel(banner, "Mode", "Endless", TextStyle::Title);
    AddParagraph(banner, "Rule", "Your best run in Endless sets your rank.");
    AddSpacer(banner);
    AddLabel(banner, "ResetCaption", "Daily reset in", TextStyle::Heading);
    // Nothing here writes the time. The backend is handed the label, which starts with dashes.
    Backend().dailyResetText = AddCounter(banner, "DailyReset", "clock", "--h --m").label;
}

void AddNameWindow(LeaderboardWindow& leaderboard) {
    Dialog& dialog = AddDialog(leaderboard.object, "NameWindow", "Your Name");
    auto& window = dialog.object.Add<NameWindow>();
    AddParagraph(dialog.body, "Prompt", "Choose the name that others see on the leaderboard.");
    window.nameInput = AddTextField(dialog.body, "DisplayName", "Tap and type").FillWidth();
    // Submitting from the field and pressing the button below lead to the same method. The limit
    // is the backend's own, so a longer name cannot be typed.
    window.nameInput->LimitedTo(GameBackend::LongestDisplayName).OnSubmit.Add(window, &NameWindow::SubmitNameButon);
    AddButton(dialog.footer, "SubmitName", "Submit", Tone::Confirm).Does(window, &NameWindow::SubmitNameButon);
    window.notice = AddFadingNotice(dialog.frame, {0, -110});

    Backend().OnNameWanted.Add(dialog, &Dialog::Open);
    Backend().OnNameAnswered.Add(window, &NameWindow::ShowAnswer);
    // Loads the board again after an answer, so that a changed name can appear in it.
    Backend().OnNameAnswered.Add(leaderboard, &LeaderboardWindow::Fetch);
}

} // namespace

void LeaderboardRowUI::Show(const LeaderboardEntry& entry, bool highlighted) const {
    // Positions count from 0: position 0 is shown as rank 1.
    const int rank = entry.position + 1;
    rankText->SetText(ToText(rank));
    nameText->SetText(entry.displayName.empty() ? "Player" : entry.displayName);
    scoreText->SetText(ToText(entry.value));
    if (highlighted) {
        // Only the texts turn cyan. The greying below touches images alone, so a highlighted row
        // outside the first three keeps this colour.
        for (const Ref<Label>& label : {rankText, nameText, scoreText}) {
            label->SetColor(Color::Cyan);
        }
    }
    ApplyRankSpritesToRow(rank);
    ApplyNonTop3Gray(rank);
}

// Ranks 1 to 3 swap the plaque for a crown and show the prize chest. For rank 2 the crown is
// `Podium[1]`, the silver one.
void LeaderboardRowUI::ApplyRankSpritesToRow(int rank) const {
    const bool honoured = rank <= Count(Podium);
    crownImage->SetActive(honoured);
    chestImage->SetActive(honoured);
    object.FindChild("Icon/Shield")->SetActive(!honoured);
    if (honoured) {
        crownImage->SetSprite(Podium[rank - 1]);
        chestImage->SetSprite(Backend().voidchest->resourceIcon);
    }
}

void LeaderboardRowUI::ApplyNonTop3Gray(int rank) const {
    if (rank > Count(Podium)) {
        // Hidden images are tinted too. Each keeps its own alpha, so transparent parts of the row
        // do not turn solid.
        for (Image& image : object.GetAllInChildren<Image>(Hidden::Include)) {
            image.SetColor(NonTop3Color.WithAlpha(image.GetColor().a));
        }
    }
}

void LeaderboardWindow::Fetch() const {
    tabs->Selected() == TopTen ? Backend().GetLeaderboard() : Backend().GetLeaderboardAroundPlayer();
}

// Rebuilds the list from nothing. The tab is set without notice, because a notice would call
// `Fetch`, whose answer would come back here and ask again without end.
void LeaderboardWindow::Show(const std::vector<LeaderboardEntry>& entries, bool aroundPlayer) const {
    // The daily reset brings the top ten unasked.
    tabs->Select(aroundPlayer ? AroundMe : TopTen, Notify::No);
    rows->Clear();
    // Set on each answer, since the list may still hold the loading text or the one from
    // `ShowUnavailable`.
    rows->empty.SetText("No scores yet. Play Endless to be the first!");
    const Widget* own = nullptr;
    for (const LeaderboardEntry& entry : entries) {
        // The player's own row is marked only in the board around them. In the top ten it looks
        // like the rest, and the list opens at its start.
        const bool highlighted = aroundPlayer && entry.playerId == Backend().LoggedInPlayerId();
        const LeaderboardRowUI& row = AddLeaderboardRow(rows->content, entry.position + 1);
        row.Show(entry, highlighted);
        own = highlighted ? row.Get<Widget>() : own;
        Log::Info("{0} {1} {2}", entry.position, entry.playerId, entry.value);
    }
    // Waits until all rows are in, because the rows added after the player's own also count
    // towards how far the list can scroll.
    own ? rows->ScrollTo(*own) : rows->ScrollToStart();
}

// Changes only the text for an empty list. Rows from an earlier answer stay.
void LeaderboardWindow::ShowUnavailable() const { rows->empty.SetText("The leaderboard cannot be reached right now."); }

void NameWindow::Enabled() {
    // Fills in the saved name only when the field is empty, so text typed before the window was
    // closed is kept.
    if (nameInput->Text().empty()) {
        nameInput->SetText(PlayerSave().playerName);
    }
}

// The text goes out as typed. The verdict comes later, through `OnNameAnswered`.
void NameWindow::SubmitNameButon() const { Backend().SubmitName(nameInput->Text()); }

void NameWindow::ShowAnswer(bool accepted) const {
    notice->SetColor(accepted ? Theme::Get().good : Theme::Get().bad);
    ShowFadingNotice(*notice, accepted ? "Name saved" : "That name could not be saved");
}

void BuildLeaderboard(const HomeScreen& home) {
    // Has to come first: the banner and the name window below use `Backend()`, which assumes that
    // the manager exists.
    GameBackendManager& backend = GameBackendManager::Ensure();
    Page& page = AddPage(*home.screens, "Leaderboard", "Ranks");
    auto& window = page.object.Add<LeaderboardWindow>();
    home.ranks->Shows(page);

    window.tabs = AddTabs(page.header).Width(680);
    window.tabs->AddTab("TopTen", "Top 10");
    window.tabs->AddTab("AroundMe", "Around me");
    window.tabs->OnSelected.Add(window, &LeaderboardWindow::Fetch);

    Group& columns = AddRow(page.body, "Columns").Fill().Gap(Theme::Get().padding);
    AddBanner(columns);
    // "Loading..." stands in the empty list until the first answer replaces it.
    window.rows = AddScrollList(columns, "Rows", "Loading...");
    AddNameWindow(window);

    backend.OnLeaderboardGet.Add(window, &LeaderboardWindow::ShowTop);
    backend.OnLeaderboardAroundPlayerGet.Add(window, &LeaderboardWindow::ShowAroundPlayer);
    backend.OnLeaderboardUnavailable.Add(window, &LeaderboardWindow::ShowUnavailable);
}

} // namespace orsk
