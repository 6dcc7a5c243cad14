/*
 * Runs a warning dialog whose frame grows when shown and shrinks before it closes. Both directions
 * scale the same frame, so each call first kills the tween in progress, and the dialog counts as
 * open until the shrink has ended.
 */
#include "widgets/warnings/warning_dialog.h"

#include "widgets/kit.h"

namespace orsk {

void WarningDialog::Show(std::string_view message) {
    text->SetText(message);
    root->Open();
    // A shrink left running would close the dialog under the new message.
    Tween::KillAll(root->frame.object);
    if (motion.animate) {
        Tween::Scale(root->frame, 1, motion.animationDuration).From(0.f).Eased(motion.showEase).RealTime();
    } else {
        // A killed tween may have left the frame at some scale in between.
        root->frame.object.SetLocalScale(1);
    }
}

void WarningDialog::Hide(bool animated) {
    Tween::KillAll(root->frame.object);
    // A dialog that is not active has nothing to shrink and is closed directly.
    if (animated && motion.animate && root->IsActive()) {
        Tween::Scale(root->frame, 0, motion.animationDuration).Eased(motion.hideEase).RealTime().OnComplete([this] {
            root->Close();
        });
    } else {
        root->Close();
    }
}

bool WarningDialog::IsOpen() const { return root->IsActive(); }

WarningDialog& AddWarningDialog(Object& canvas, std::string name, std::string_view title, std::string_view icon) {
    Dialog& dialog = AddDialog(canvas, std::move(name), title);
    WarningDialog& warning = dialog.object.Add<WarningDialog>();
    const auto hide = [&warning] { warning.Hide(); };
    warning.root = dialog.ClosedBy(warning, hide);
    // `Show` scales the frame itself, so the dialog's own opening motion is switched off.
    dialog.popsIn = false;
    AddIcon(dialog.body, "Icon", icon, Theme::Get().tileSize);
    warning.text = AddParagraph(dialog.body, "WarningText", "", TextStyle::Strong);
    AddButton(dialog.footer, "Ok", "OK", Tone::Confirm).Does(warning, hide);
    return warning;
}

} // namespace orsk
