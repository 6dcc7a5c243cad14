#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Button;
class Image;
class Label;
class ProgressBar;

/// The widgets of the hero's corner of the interface, as its builder hands them to the hero.
class HeroGameplayUIReferenceHolder final : public Component {
public:
    /// Its trail is the health that was lost a moment ago.
    Ref<ProgressBar> heroHPBar;
    Ref<Button> heroPortreButton;
    Ref<Button> ability1Button;
    Ref<Image> abilityCooldownFill;
    Ref<Label> abilityCooldownText;
    Ref<Object> selectedCircle;
    Ref<Object> closeIcon;
};

} // namespace orsk
