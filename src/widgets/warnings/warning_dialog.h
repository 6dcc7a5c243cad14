#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Dialog;
class Label;

/// A small dialog that says why something was refused. It stays until the player closes it.
class WarningDialog final : public Component {
public:
    float animationDuration = 0.35f;
    Ref<Dialog> root;
    Ref<Label> text;

    /// Grows from nothing, also when it is open or closing.
    void Show(std::string_view message);
    void Hide(bool animated = true);
};

/// Both its buttons, "Close" and "Ok", hide it.
WarningDialog& AddWarningDialog(Object& canvas, std::string name, std::string_view title, std::string_view icon);

} // namespace orsk
