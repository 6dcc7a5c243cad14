#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Image;
class Sprite;

/// The name of the bars' template and pool.
inline constexpr std::string_view StatusBarPoolKey = "StatusEffectCircleBar";

/// An effect's icon, which fills like a dial as its stacks mount.
class StatusEffectProgressBarUI final : public Component {
public:
    Ref<Image> fillImage;
    /// The dim picture behind it.
    Ref<Image> iconImage;

    void Setup(const Sprite* icon) const;
    void UpdateBar(int currentStack, int maxStack) const;
    void DestroyBar() const { object.Destroy(); }
};

void BuildStatusEffectBar(Object& root);

} // namespace orsk
