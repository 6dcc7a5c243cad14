#include "menu/upgrades/swipe_pages.h"

#include "menu/upgrades/stat_rows.h"
#include "widgets/kit.h"

namespace orsk {

BaseSwipePanelController::BaseSwipePanelController()
    : panelIndicators(AddTabs(object, "Indicators")), swipeScrollRect(AddScrollRow(object, "Swipe")) {
    Column(Theme::Get().smallGap).Fill();
    panelIndicators.FillWidth();
    swipeScrollRect.content.Gap(0).Padding(0);
    panelIndicators.OnSelected.Add(*this, &BaseSwipePanelController::GlideToPanel);
    swipeScrollRect.OnScrolled.Add(*this, &BaseSwipePanelController::OnScrollValueChanged);
}

Group& BaseSwipePanelController::AddPanelPage(const std::string& title) {
    const Theme& theme = Theme::Get();
    panelIndicators.AddTab(title, title).AtLeast(0, 64);
    Group& page = AddColumn(swipeScrollRect.content, title + "Page").Gap(theme.smallGap).Padding(theme.gap);
    return page.Width(0).FillHeight().Align(Anchor::Top);
}

Label& BaseSwipePanelController::AddDescription(Object& page) {
    return AddParagraph(page, "Description").FontSize(36).Flex();
}

int BaseSwipePanelController::CurrentPanelIndex() const { return panelIndicators.Selected(); }

void BaseSwipePanelController::LateUpdate() { FitPages(); }

void BaseSwipePanelController::FitPages() {
    const float width = swipeScrollRect.Size().x - swipeScrollRect.GetLayout().padding.Total().x;
    if (std::exchange(pageWidth, width) != width) {
        for (const Object& page : swipeScrollRect.content.object.Children()) {
            page.Get<Widget>()->SetWidth(width);
        }
        swipeScrollRect.SetScrolled(width * float(CurrentPanelIndex()));
    }
}

void BaseSwipePanelController::ScrollToPanel(int panelIndex) {
    if (panelIndex < 0 || panelIndex >= swipeScrollRect.content.object.ChildCount()) {
        return;
    }
    Tween::KillAll(*this);
    panelIndicators.Select(panelIndex, Notify::No);
    FitPages();
    swipeScrollRect.StopMoving();
    swipeScrollRect.SetScrolled(pageWidth * float(panelIndex));
}

void BaseSwipePanelController::GlideToPanel(int panelIndex) {
    Tween::KillAll(*this);
    swipeScrollRect.StopMoving();
    Tween::Between(*this, swipeScrollRect.Scrolled(), pageWidth * float(panelIndex), Theme::Get().popSeconds,
                   [this](float distance) { swipeScrollRect.SetScrolled(distance); });
}

void BaseSwipePanelController::OnScrollValueChanged(float position) {
    if (!Tween::AnyOn(*this)) {
        const int last = swipeScrollRect.content.object.ChildCount() - 1;
        panelIndicators.Select(Clamp(RoundToInt(position * float(last)), 0, last), Notify::No);
    }
}

StatSwipePanelController::StatSwipePanelController() {
    const float gap = Theme::Get().smallGap;
    Group& about = AddPanelPage("About");
    descriptionText = AddDescription(about);
    gainsHeading = AddLabel(about, "GainsHeading", "Next level", TextStyle::Heading).FontSize(34);
    gains = AddColumn(about, "Gains").Gap(gap).FillWidth();
    statFieldContainer = AddGrid(AddPanelPage("Stats"), "Rows", {}, 2).Gap(gap);
}

void StatSwipePanelController::Setup(std::string_view description, const StatMap& current, const StatMap& next) {
    descriptionText->SetText(description);
    FillStatRows(*gains, current, next, StatRows::Gains);
    gainsHeading->SetActive(gains->object.ChildCount() > 0);
    FillStatRows(*statFieldContainer, current, next);
}

} // namespace orsk
