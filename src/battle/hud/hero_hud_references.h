#pragma once

#include "engine/scene/component.h"

namespace orsk {

class AbilityButton;
class Button;
class Image;
class ProgressBar;

/// The widgets of the hero's corner of the interface, as its builder hands them to the hero.
class HeroGameplayUIReferenceHolder final : public Component {
public:
    /// Its trail is the health that was lost a moment ago.
    Ref<ProgressBar> heroHPBar;
    Ref<Button> heroPortreButton;
    Ref<Image> portrait;
    /// With its cooldown's fill and text, its selection circle and its close icon.
    Ref<AbilityButton> ability1Button;
};

} // namespace orsk
