#include "menu/startup/loading_screen.h"

#include "widgets/kit.h"

namespace orsk {
namespace {

void AddLogo(Object& parent) {
    const Theme& theme = Theme::Get();
    Group& logo = AddColumn(parent, "Logo").Gap(0).CenteredAt(Anchor::Center, {0, 130});
    AddIcon(logo, "Emblem", "logo", 400);
    AddLabel(logo, "Name", "ORSKALDIA", TextStyle::Heading).FontSize(150);
    AddLabel(logo, "Motto", "HOLD THE HALL", TextStyle::Strong).Colored(theme.parchment);
}

} // namespace

void LoadingScreenController::ShowLoading() const {
    loadingPanel->SetActive(true);
    SetProgress(0, "Loading...");
}

void LoadingScreenController::SetProgress(float progress, std::string_view text) const {
    progressBar->SetValue(progress);
    SetLoadingText(text);
}

void LoadingScreenController::SetLoadingText(std::string_view text) const { loadingText->SetText(text); }

LoadingScreenController& BuildLoadingScreen() {
    Canvas& canvas = NewCanvas("Loading", Order::Loading);
    auto& screen = canvas.object.Add<LoadingScreenController>();
    Group& panel = AddGroup(canvas, "LoadingScreen").Cover();
    AddBox(panel, "Sky", {.top = Theme::Get().backdrop, .bottom = Theme::Get().panel}).Bleed();
    AddLogo(panel);

    Group& foot = AddColumn(panel, "Foot").Width(900).At(Anchor::Bottom, {0, 70});
    screen.loadingText = AddLabel(foot, "LoadingText");
    screen.progressBar = AddProgressBar(foot, "LoadingBar", Tone::Action);
    screen.loadingPanel = panel.object;
    return screen;
}

} // namespace orsk
