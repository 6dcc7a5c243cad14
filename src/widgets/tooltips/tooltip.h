#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Label;
class ResourceTypeSO;
class Widget;

/// What the tooltip says, and where.
class TooltipViewModel {
public:
    std::string Title;
    std::string Description;
    bool IsVisible = false;
    Ref<Object> Anchor;
    Vec2 Offset;
    Event<> OnTooltipChanged;

    void Show(std::string title, std::string description, Object& anchor, Vec2 offset);
    void Hide();
};

/// Draws the tooltip beside its anchor, and always inside the window.
class TooltipView final : public Component {
public:
    Ref<Widget> panel;
    Ref<Label> titleText;
    Ref<Label> descText;

    void Bind(TooltipViewModel& model);

private:
    void Open(const TooltipViewModel& model);
    void Close();
};

/// A scene's one tooltip. A tap anywhere closes it, once it has been up for a second.
class TooltipBinder final : public Singleton<TooltipBinder> {
public:
    static constexpr Vec2 Below{0, -90};

    /// The scene's binder, made at first use.
    static TooltipBinder& Ensure();

    void Show(std::string title, std::string desc, Object& anchor, Vec2 offset = Below);
    /// The resource's name and description.
    void Show(const ResourceTypeSO& resource, Object& anchor, Vec2 offset = Below);
    void Hide();

private:
    void Update() override;

    TooltipViewModel tooltipVM;
    float lastShowTime = 0;
};

/// An invisible area that explains itself when tapped: for what looks like a control and has nothing to do yet.
Button& AddHintArea(Object& parent, std::string title, std::string text);

} // namespace orsk
