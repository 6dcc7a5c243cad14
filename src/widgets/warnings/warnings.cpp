/*
 * Holds the built-in warning texts and the looks of the panels, and shows messages in dialogs that
 * are built when first needed and then reused. Both tables are indexed by enum value, so their
 * order must follow `WarningId` and `Panel`. Showing a warning first hides whatever panel is up,
 * then builds the wanted one if necessary and passes it the current motion and the message.
 */
#include "widgets/warnings/warnings.h"

#include "engine/ui/canvas.h"
#include "widgets/kit/theme.h"

namespace orsk {
namespace {

/// In the order of `WarningId`.
constexpr std::array<const char*, EnumNames<WarningId>().size()> DefaultTexts{
    "Empty collection! Please choose one!",
    "Not enough resources!",
    "There is already an open box.",
    "Not enough diamond.",
    "This difficulty level is locked.",
    "You must fully equip your collection!",
    "It's locked! You unlock at level: {0}",
    "It's locked! You unlock at level: {0}",
    "It's locked! You unlock at level: {0}",
    "Daily summon limit reached!",
    "Not enough {0} to summon!",
    "You don't have enough shards!",
    "You don't have enough energy!",
    "It's locked! You need level: {0}",
    "It's locked! You need level: {0}",
    "Invalid name!",
};

/// In the order of the panels.
constexpr struct {
    // `Panel::Hero` is 6, for example, and so takes the seventh row, "Heroes". A new panel needs
    // its row at the same place.
    const char* title;
    const char* icon;
} Looks[] = {
    {"Not Enough", "gold"},   {"Not Ready", "warning"}, {"Campaign", "campaign"},
    {"Shards", "summon"},     {"Notice", "info"},       {"Summon", "summon"},
    {"Heroes", "collection"}, {"Towers", "castle"},     {"Locked", "lock"},
};

WarningDialog& BuildOnOwnCanvas(Object& owner, std::string_view title, std::string_view icon) {
    const Wiring wiring;
    return AddWarningDialog(owner.AddChild("Warnings").Add<Canvas>(Order::Toast), "Warning", title, icon);
}

} // namespace

// A number outside the enum has no name and is returned as text, which keeps it from indexing past
// the table.
std::string BetterWarningSystem::DefaultText(WarningId id) {
    return EnumName(id).empty() ? ToText(id) : DefaultTexts[static_cast<int>(id)];
}

void BetterWarningSystem::Show(Panel panel, std::string_view message) {
    // Hiding has to come first. If the wanted panel is already up, its own `Show` then cancels the
    // shrink started here; the other way round, the new message would be shrunk away.
    HideAll(true);
    const int index = static_cast<int>(panel);
    if (!panels[index]) {
        panels[index] = BuildOnOwnCanvas(object, Looks[index].title, Looks[index].icon);
    }
    // Copied at each showing, so a change to `motion` reaches panels that were built earlier.
    panels[index]->motion = motion;
    panels[index]->Show(message);
}

void BetterWarningSystem::HideAll(bool withAnim) {
    for (WarningDialog* panel : panels) {
        if (panel) {
            panel->Hide(withAnim);
        }
    }
}

// A panel that is still shrinking counts as showing.
bool BetterWarningSystem::IsShowing() const {
    return std::ranges::any_of(panels, [](const Ref<WarningDialog>& panel) { return panel && panel->IsOpen(); });
}

// Finds the warning that the object belongs to by walking up its parents, and does nothing if
// there is none.
void BetterWarningSystem::CloseThisPanel(const Object& anyChildInsidePanel) {
    if (auto* panel = anyChildInsidePanel.GetInParents<WarningDialog>()) {
        panel->Hide();
    }
}

void WarningMessageUI::ShowWarning(std::string_view message) {
    if (!toast) {
        toast = BuildOnOwnCanvas(object, "Not Enough", "warning");
    }
    // Just the duration is passed on; the easing stays at the defaults of `WarningMotion`.
    toast->motion.animationDuration = animationDuration;
    toast->Show(message);
}

void WarningMessageUI::HideWarning() {
    if (toast) {
        toast->Hide();
    }
}

} // namespace orsk
