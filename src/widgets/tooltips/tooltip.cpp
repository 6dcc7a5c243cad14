/*
 * Shows one shared tooltip per scene, with its state kept apart from its drawing. The binder
 * writes title, text, anchor and offset into the view model, whose change event makes the view
 * open or close the panel. The binder also watches taps and the anchor in `Update`, and hides the
 * tooltip through the same model. The view therefore has to be bound before the first `Show`,
 * which `Ensure` sees to.
 */
#include "widgets/tooltips/tooltip.h"

#include "core/resources/resource_type.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

constexpr float TooltipWidth = 520;
constexpr float SecondsBeforeATapCloses = 1;

} // namespace

// The event comes last, because the view reads the other fields as soon as it is raised.
void TooltipViewModel::Show(std::string title, std::string description, Object& anchor, Vec2 offset) {
    Title = std::move(title);
    Description = std::move(description);
    Anchor = anchor;
    Offset = offset;
    IsVisible = true;
    OnTooltipChanged();
}

void TooltipViewModel::Hide() {
    IsVisible = false;
    OnTooltipChanged();
}

void TooltipView::Bind(TooltipViewModel& model) {
    model.OnTooltipChanged.Add(*this, [this, &model] {
        // A closing tween that ran on would switch the panel off at its end, even if the tooltip
        // had been shown again meanwhile.
        Tween::KillAll(panel->object);
        model.IsVisible ? Open(model) : Close();
    });
}

void TooltipView::Open(const TooltipViewModel& model) {
    titleText->SetText(model.Title);
    descText->SetText(model.Description);
    panel->SetActive(true);

    // Its top edge hangs at the offset; where there is no room below, it stands above the anchor instead.
    const float margin = Theme::Get().margin;
    // The size is read after the texts are set, as the panel's height depends on them.
    const Vec2 size = panel->Size();
    const Vec2 window = Canvas::WindowSize();
    const Vec2 anchor = model.Anchor->Position().XY();
    Vec2 top = anchor + model.Offset;
    // Heights count upwards. With an offset of -90, a panel 200 high and an anchor at 200, the top
    // would be at 110 and the bottom at -90. The top moves to 200 + 90 + 200 = 490, so the bottom
    // stands at 290, as far above the anchor as the top would have hung below it.
    if (top.y - size.y < margin) {
        top.y = anchor.y - model.Offset.y + size.y;
    }
    panel->object.SetPosition(
        {Clamp(top.x, size.x / 2 + margin, window.x - size.x / 2 - margin), Min(top.y, window.y - margin), 0});

    WidgetTween::Fade(*panel, 1, 0.25f).From(0.f);
    Tween::Scale(*panel, 1, 0.35f).From(0.5f).Eased(Ease::OutBack).RealTime();
}

// The panel stays active until the shrink is complete, or the animation would not be seen.
void TooltipView::Close() {
    WidgetTween::Fade(*panel, 0, 0.2f);
    Tween::Scale(*panel, 0.5f, 0.2f).Eased(Ease::InBack).OnComplete([this] { panel->SetActive(false); });
}

TooltipBinder& TooltipBinder::Ensure() {
    if (!Instance()) {
        const Wiring wiring;
        Canvas& canvas = NewCanvas("Tooltips", Order::Toast);
        Box& sheet =
            AddParchment(canvas, "Tooltip").Width(TooltipWidth).CenteredAt(Anchor::Center).PassingTaps().Inactive();
        // With this pivot the panel's position means the middle of its top edge, which is what
        // `TooltipView::Open` works out.
        sheet.SetPivot(Anchor::Top);

        TooltipView& view = canvas.object.Add<TooltipView>();
        view.panel = sheet;
        view.titleText = AddLabel(sheet, "TooltipTitle", "", TextStyle::Heading);
        view.descText = AddParagraph(sheet, "TooltipText", "", TextStyle::Ink);
        view.Bind(canvas.object.Add<TooltipBinder>().tooltipVM);
    }
    return *Instance();
}

void TooltipBinder::Show(std::string title, std::string desc, Object& anchor, Vec2 offset) {
    lastShowTime = Time::RealNow();
    tooltipVM.Show(std::move(title), std::move(desc), anchor, offset);
}

void TooltipBinder::Show(const ResourceTypeSO& resource, Object& anchor, Vec2 offset) {
    Show(resource.resourceName, resource.description, anchor, offset);
}

void TooltipBinder::Hide() { tooltipVM.Hide(); }

void TooltipBinder::Update() {
    if (!tooltipVM.IsVisible) {
        return;
    }
    // The delay keeps the tap that opened the tooltip from closing it at once. It starts anew with
    // each `Show`. An anchor that is gone or inactive closes the tooltip without any delay.
    const bool tappedAway = Input::PointerDown() && Time::RealNow() - lastShowTime >= SecondsBeforeATapCloses;
    if (tappedAway || !tooltipVM.Anchor || !tooltipVM.Anchor->IsActive()) {
        Hide();
    }
}

Button& AddHintArea(Object& parent, std::string title, std::string text) {
    Button& area = AddTapArea(parent, "HintArea");
    area.showsState = false;
    // The texts live in the handler and are copied at each tap, so the area can be tapped again
    // and again.
    return area.Does(
        [&area, title = std::move(title), text = std::move(text)] { TooltipBinder::Ensure().Show(title, text, area); });
}

} // namespace orsk
