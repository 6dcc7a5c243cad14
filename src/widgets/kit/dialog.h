#pragma once

#include "widgets/kit/buttons.h"
#include "widgets/kit/panels.h"

namespace orsk {

/// A titled panel that pops in over a dimmed backdrop whenever it is activated. It **starts hidden**.
///
/// It is as tall as its content, up to what the screen allows; a list in the body takes what is left.
class Dialog final : public Fluent<Dialog> {
public:
    Dialog(std::string_view titleText, Vec2 frameSize);

    Box& backdrop;
    Box& frame;
    Ribbon& ribbon;
    Label& title;
    /// A column.
    Group& body;
    /// A row, for buttons.
    Group& footer;
    /// Calls `Close`, unless `ClosedBy` says otherwise.
    ToneButton& close;
    /// Off for a dialog that its owner animates.
    bool popsIn = true;

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    /// Makes the close button do this instead.
    template <class Owner, class Action> Dialog& ClosedBy(Owner& owner, Action action) {
        close.authored.Clear();
        return close.Does(owner, std::move(action)), *this;
    }
    Dialog& WithoutClose() { return close.SetActive(false), *this; }

private:
    void Enabled() override;
};

/// A width of 0 is the theme's.
Dialog& AddDialog(Object& parent, std::string name, std::string_view title, float width = 0,
                  float height = Widget::Fit);

/// A whole screen on a wall: a bar with a back button and a title, and a body. It **starts hidden**.
class Page final : public Fluent<Page> {
public:
    explicit Page(std::string_view titleText);

    Box& wall;
    /// A row. What is added to it goes to its right end: counters, tabs.
    Group& header;
    /// Calls `Close`, unless `ClosedBy` says otherwise.
    ToneButton& back;
    Label& title;
    /// A column that fills the rest of the screen.
    Group& body;

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    /// Makes the back button do this instead.
    template <class Owner, class Action> Page& ClosedBy(Owner& owner, Action action) {
        back.authored.Clear();
        return back.Does(owner, std::move(action)), *this;
    }

private:
    void Enabled() override;
};

Page& AddPage(Object& parent, std::string name, std::string_view title);

} // namespace orsk
