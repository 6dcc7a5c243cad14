/*
 * Builds a pill with an icon and a heading near the bottom edge, and keeps it gently swelling and
 * shrinking.
 */
#include "battle/hud/hint.h"

#include "widgets/kit.h"

namespace orsk {

Widget& AddHint(Object& parent, Picture icon, std::string_view text) {
    Box& hint = AddPill(parent, "Hint").Padding({36, 14}).At(Anchor::Bottom, {0, 36}).PassingTaps();
    AddIcon(hint, "Icon", icon, 68);
    AddLabel(hint, "Text", text, TextStyle::Heading);
    Breathe(hint, 1.04f);
    return hint;
}

} // namespace orsk
