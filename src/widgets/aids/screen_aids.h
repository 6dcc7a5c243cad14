#pragma once

#include "engine/scene/component.h"

namespace orsk {

class ScrollView;

/// Narrows or flattens the widget on its object as far as the window differs from 16:9, once. A canvas proper follows
/// the window by itself and is left alone.
class AdjustCanvas final : public Component {
    void Started() override;
};

/// Scrolls a horizontal view with the arrow keys, and never lets it rest beyond its ends.
class ScrollViewController final : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// Shares of the whole way, a second.
    float scrollSpeed = 0.1f;

private:
    void Update() override;
};

/// A button's action that opens a web page.
class LinkOpener {
public:
    static void OpenLink(const std::string& url);
};

/// Logs the widgets under each tap, to find what swallows it.
class UIBlockerProbe final : public Component {
    void Update() override;
};

} // namespace orsk
