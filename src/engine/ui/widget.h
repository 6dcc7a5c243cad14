#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace orsk {

class DrawList;
struct Affine;

/// Whether a setter raises its widget's change event.
enum class Notify { Yes, No };

/// A rectangle of the interface. Every object below a canvas has exactly one; see docs/interface.md.
///
/// The object's own pose is the widget's: its position is the pivot, in canvas units with y up, so moving, scaling,
/// turning and re-parenting the object all work. A widget is as large as its content unless it is given a size, and
/// layout runs only after a change: at the end of the frame, or as soon as a size or place is asked for.
class Widget : public Component {
public:
    /// As a width or height: that of the content.
    static constexpr float Fit = -1;

    /// Lets a widget stand wherever a parent or a tween's target is asked for.
    operator Object&() const { return object; }
    Widget* Parent() const;

    void SetActive(bool on) { object.SetActive(on); }
    bool IsActive() const { return object.IsActive(); }
    bool IsActiveSelf() const { return object.IsActiveSelf(); }

    // ---- Size

    Vec2 Size() const;
    void SetSize(Vec2 wanted);
    void SetWidth(float width) { SetSize({width, wantedSize.y}); }
    void SetHeight(float height) { SetSize({wantedSize.x, height}); }
    /// What was asked for, `Fit` included.
    Vec2 WantedSize() const { return wantedSize; }
    /// Limits for a size that follows the content.
    void SetMinSize(Vec2 least);
    void SetMaxSize(Vec2 most);
    /// In a row or column, takes this share of the room that the others leave.
    void SetFlex(float weight);

    // ---- Place

    /// Shares of the parent's rectangle. Where the two differ, the widget stretches between them.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// Spans the parent's width or height; along a row or column that is a flex of 1.
    void Stretch(Direction axis);
    /// Kept free inside the anchors where it stretches.
    void SetMargin(Insets insets);
    Vec2 Pivot() const { return pivot; }
    /// The point of its own rectangle that lies at the object's position, and about which it scales and turns.
    void SetPivot(Vec2 share);
    /// From its anchor, or from its place in a row, column or grid, to its pivot.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// A floating widget goes by its anchors alone: it takes no room, and ignores its parent's flow and padding.
    void SetFloating(bool on);
    bool IsFloating() const { return floating; }
    /// Makes it as large as the window, beyond the safe area. For backdrops, whose parents are centred.
    void SetBleeds(bool on);

    /// About the pivot.
    Rect LocalRect() const;
    /// In canvas units from the window's bottom left, like the position of its object.
    Rect CanvasRect() const;
    Rect PixelRect() const;
    /// From window pixels to the space of `LocalRect`.
    Vec2 PixelsToLocal(Vec2 pixels) const;

    // ---- Children

    const Layout& GetLayout() const { return layout; }
    /// `grid.EditLayout().columns = 3;` Every child returns to its place.
    Layout& EditLayout();
    void SetLayoutEnabled(bool on);
    /// Settles pending changes. Needed only before reading or setting the *object's* position of what was just built.
    void LayoutNow() const;

    // ---- Look. A disabled widget draws nothing and blocks nothing, but its children do.

    /// The colour of a label's text; multiplies that of a box or a picture. Children do not inherit it.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Fades it with all its children. Even at 0 they still block taps.
    float Opacity() const { return tint.a; }
    void SetOpacity(float opacity) { tint.a = opacity; }
    /// Multiplies its colour and that of all its children.
    void SetTint(Color value) { tint = value.WithAlpha(tint.a); }
    /// Hides whatever its children draw outside it, from taps too.
    void SetClips(bool on) { clips = on; }
    /// Draws and hits it, with its children, like a canvas of that order. Nothing puts it back among its siblings.
    void SetSortOrder(std::optional<int> order);
    std::optional<int> SortOrder() const { return sortOrder; }
    /// What a player reads on it.
    virtual std::string ShownText() const { return {}; }

    // ---- Taps

    /// Boxes and controls do from the start, transparent or not; pictures, labels and groups do not.
    void SetBlocksTaps(bool on) { blocksTaps = on; }
    bool BlocksTaps() const { return blocksTaps; }
    /// Lets taps through it and all its children.
    void SetPassesTaps(bool on) { passesTaps = on; }
    /// While off, neither it nor its children answer, though they still block. A control also looks unavailable.
    void SetInteractable(bool on) { interactable = on; }
    bool IsInteractable() const { return interactable; }
    /// Active and enabled, and interactable together with all its parents.
    bool Answers() const;
    /// Its handlers. Asking for them makes it block taps.
    PointerEvents& Pointer();

protected:
    Widget();

    /// The room that its content asks for. The width is settled before the height is asked for.
    virtual float Measure(Direction axis) const;
    /// Whether a row or column that is too short may take room from it.
    virtual bool Yields() const { return false; }
    /// Draws within `DrawnRect`. Its children inherit what it does to the list's transform and tint.
    virtual void Draw(DrawList& /*list*/) const {}
    /// The rectangle as of the last layout.
    Rect DrawnRect() const { return {-(size * pivot), size - size * pivot}; }
    /// To be called when `Measure` would answer differently.
    void InvalidateLayout();

    /// False for a control, which only stops answering.
    bool hidesWhenDisabled = true;

private:
    friend class LayoutSolver;
    friend class WidgetWalk;
    friend class PointerRouter;
    friend class ScrollView;

    struct AxisState {
        bool measured = false;
        bool arranged = false;
        /// Goes to its place in the flow even if that has not changed.
        bool returnsToPlace = true;
        /// Stays where it is when its anchor is next worked out.
        bool keepsPosition = false;
        /// Stretches, but never to less than its content.
        bool spills = false;
    };

    void Reparented(Keep kept) final;
    void ChildrenChanged() final { InvalidateLayout(); }
    /// From `LocalRect` to the space of its parent, or of the canvases.
    virtual Affine Placement() const;
    Affine ToPixels() const;

    Vec2 wantedSize{Fit, Fit};
    Vec2 minSize;
    Vec2 maxSize{Infinity, Infinity};
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Insets margin;
    float flex = 0;
    Layout layout;

    Vec2 size;
    Vec2 preferredSize;
    /// Where its pivot is at no offset, in the parent's space.
    Vec2 home;
    std::array<AxisState, 2> axes;

    Color color;
    Color tint;
    std::optional<int> sortOrder;
    std::unique_ptr<PointerEvents> pointer;
    bool floating = false;
    bool bleeds = false;
    bool queued = false;
    bool listedAsLayer = false;
    bool clips = false;
    bool blocksTaps = false;
    bool passesTaps = false;
    bool interactable = true;
};

/// Gives a widget class the chained calls with which builders describe it. Each returns the widget as its own class.
template <class Self, class Base = Widget> class Fluent : public Base {
public:
    Self& Sized(float width, float height) { return this->SetSize({width, height}), Me(); }
    Self& Sized(float side) { return Sized(side, side); }
    Self& Width(float width) { return this->SetWidth(width), Me(); }
    Self& Height(float height) { return this->SetHeight(height), Me(); }
    Self& AtLeast(float width, float height = 0) { return this->SetMinSize({width, height}), Me(); }
    Self& AtMost(float width, float height = Infinity) { return this->SetMaxSize({width, height}), Me(); }
    Self& Flex(float weight = 1) { return this->SetFlex(weight), Me(); }
    Self& FillWidth() { return this->Stretch(Direction::Horizontal), Me(); }
    Self& FillHeight() { return this->Stretch(Direction::Vertical), Me(); }
    Self& Fill() { return FillWidth(), FillHeight(); }

    /// Floats with its own `anchor` point on the parent's: `At(Anchor::TopRight, {-24, -24})`.
    Self& At(Vec2 anchor, Vec2 offset = {}) { return this->SetPivot(anchor), Float(anchor, anchor, offset); }
    /// Floats with its centre on a point of the parent.
    Self& CenteredAt(Vec2 anchor, Vec2 offset = {}) { return Float(anchor, anchor, offset); }
    /// Floats over a part of the parent, given in shares of its size.
    Self& Between(Vec2 min, Vec2 max, Insets insets = {}) { return this->SetMargin(insets), Float(min, max, {}); }
    /// Floats over the whole parent.
    Self& Cover(Insets insets = {}) { return Between({0, 0}, {1, 1}, insets); }
    /// Floats over the whole window.
    Self& Bleed() { return this->SetBleeds(true), CenteredAt(Anchor::Center); }

    Self& Row(float gap = 0) { return Flowing(Flow::Row, gap); }
    Self& Column(float gap = 0) { return Flowing(Flow::Column, gap); }
    Self& Grid(Vec2 cell, float gap = 0, int columns = 0) {
        this->EditLayout().cell = cell;
        this->EditLayout().columns = columns;
        return Flowing(Flow::Grid, gap);
    }
    Self& Gap(float gap) { return this->EditLayout().spacing = {gap, gap}, Me(); }
    Self& Padding(Insets insets) { return this->EditLayout().padding = insets, Me(); }
    /// Where the children of its row, column or grid go: `Align(Anchor::TopLeft)`.
    Self& Align(Vec2 anchor) { return this->EditLayout().align = anchor, Me(); }
    Self& StretchChildren(bool on = true) { return this->EditLayout().stretch = on, Me(); }
    Self& CenterRows() { return this->EditLayout().centerRows = true, Me(); }

    Self& Colored(Color value) { return this->SetColor(value), Me(); }
    Self& Clipping() { return this->SetClips(true), Me(); }
    Self& Blocking(bool on = true) { return this->SetBlocksTaps(on), Me(); }
    Self& PassingTaps() { return this->SetPassesTaps(true), Me(); }
    Self& Inactive() { return this->SetActive(false), Me(); }

protected:
    using Base::Base;
    Self& Me() { return static_cast<Self&>(*this); }

private:
    Self& Float(Vec2 min, Vec2 max, Vec2 offset) {
        this->SetFloating(true);
        this->SetAnchors(min, max);
        this->SetOffset(offset);
        return Me();
    }
    Self& Flowing(Flow flow, float gap) { return this->EditLayout().flow = flow, Gap(gap); }
};

/// A widget that only holds others.
class Group final : public Fluent<Group> {};

/// Makes a child object with a widget of that class.
template <class T, class... Args> T& AddWidget(Object& parent, std::string name, Args&&... arguments) {
    return parent.AddChild(std::move(name)).Add<T>(std::forward<Args>(arguments)...);
}

inline Group& AddGroup(Object& parent, std::string name) { return AddWidget<Group>(parent, std::move(name)); }

} // namespace orsk
