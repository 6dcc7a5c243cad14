#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace orsk {

class Dialog;
class Label;

/// How a warning grows and shrinks. It does so in real time, as the game may be paused.
struct WarningMotion {
    bool animate = true;
    float animationDuration = 0.35f;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
};

/// A small dialog that says why something was refused. It stays until the player closes it.
class WarningDialog final : public Component {
public:
    WarningMotion motion;
    Ref<Dialog> root;
    Ref<Label> text;

    /// Grows from nothing, also when it is open or closing.
    void Show(std::string_view message);
    void Hide(bool animated = true);
    /// Until it has shrunk away.
    bool IsOpen() const;
};

/// Both its buttons, "Close" and "Ok", hide it.
WarningDialog& AddWarningDialog(Object& canvas, std::string name, std::string_view title, std::string_view icon);

} // namespace orsk
