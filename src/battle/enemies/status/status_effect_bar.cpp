/*
 * Shows an icon twice, grey at the root and filled clockwise over it, so that 1 stack of 2 lights
 * half the dial.
 */
#include "battle/enemies/status/status_effect_bar.h"

#include "engine/ui/graphics.h"

namespace orsk {

void StatusEffectProgressBarUI::Setup(const Sprite* icon) const {
    fillImage->SetSprite(icon);
    iconImage->SetSprite(icon);
}

void StatusEffectProgressBarUI::UpdateBar(int currentStack, int maxStack) const {
    // Without a maximum the dial stays as it was, which avoids dividing by zero.
    if (maxStack > 0) {
        fillImage->SetFillAmount(float(currentStack) / float(maxStack));
    }
}

void BuildStatusEffectBar(Object& root) {
    auto& bar = root.Add<StatusEffectProgressBarUI>();
    bar.iconImage = root.Add<Image>().Sized(30).Colored(Color::Gray);
    bar.fillImage = AddImage(root, "Fill").Cover().FillingFrom(FillFrom::Clockwise);
}

} // namespace orsk
