#include "widgets/rewards/hero_unlock_reveal.h"

#include "engine/ui/graphics.h"
#include "engine/ui/widget_tween.h"

namespace orsk {

void HeroUnlockAnimationUI::Enabled() {
    heroImage->object.SetLocalScale(1);
    reveal = Tween::Sequence(*this)
                 .RealTime()
                 .Then(Tween::Scale(*mainContainer, 1, 0.5f).From(0.f).Eased(Ease::OutBack))
                 .Then(WidgetTween::Recolor(*heroImage, Color::White, 1).From(Color::Black).Eased(Ease::Linear))
                 .Then(Tween::PunchScale(*heroImage, Vec3::All(0.2f), 0.4f));
}

} // namespace orsk
