#pragma once

#include "widgets/kit.h"

namespace orsk::dev {

/// A small button for a crowded grid of operations. Its object's name is its text without the blanks.
ToneButton& AddToolButton(Object& parent, std::string_view text);

/// A grid for tool buttons.
Group& AddToolGrid(Object& parent, int columns);

/// Builds the panel at the right of a developer scene: its keys, its operations and the latest line of the log.
class Bench {
public:
    static constexpr float Width = 560;

    /// `keys` tells what the scene's keys do.
    explicit Bench(std::string_view title, std::string_view keys = {});

    Canvas& canvas;
    Box& panel;

    /// Heads the operations that follow.
    void Section(std::string_view title);
    /// A button that its user wires.
    ToneButton& AddAction(std::string_view text) { return AddToolButton(*section, text); }
    /// Takes what `Button::Does` takes.
    template <class... Action> ToneButton& Offer(std::string_view text, Action&&... action) {
        return AddAction(text).Does(std::forward<Action>(action)...);
    }
    /// A slider that edits a field of `owner`, and follows it.
    void Tune(std::string_view name, Component& owner, float& field, float least, float most);
    /// For widgets of the scene's own.
    Group& List() const { return list.content; }

private:
    ScrollList& list;
    Ref<Group> section;
};

} // namespace orsk::dev
