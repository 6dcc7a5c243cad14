/*
 * Small helpers for screens: one fits a widget to the window's shape, one scrolls by keyboard, one
 * opens links and one logs what lies under a tap. They share no state.
 */
#include "widgets/aids/screen_aids.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "services/device/links.h"
#include "services/services.h"

namespace orsk {

void AdjustCanvas::Started() {
    if (Get<Canvas>()) {
        return;
    }
    const Vec2 window = Canvas::WindowSize();
    // For a 16:9 reference, a 4:3 window gives 0.75 and the height shrinks to 0.75 of itself. A
    // 2:1 window gives 1.125, and the width shrinks to about 0.89.
    const float ratio = (window.x / window.y) / (Canvas::Reference.x / Canvas::Reference.y);
    Widget& widget = *Get<Widget>();
    widget.SetSize(widget.Size() * (ratio < 1 ? Vec2{1, ratio} : Vec2{1 / ratio, 1}));
}

void ScrollViewController::Update() {
    // Both keys together cancel out.
    const float way = float(Input::KeyHeld(Key::Right)) - float(Input::KeyHeld(Key::Left));
    const float position = scrollRect->NormalizedPosition();
    // The clamp applies without a key too, so a position past an end is brought back. At a speed
    // of 0.1 the whole way takes ten seconds.
    if (const float wanted = Clamp01(position + way * scrollSpeed * Time::Delta()); wanted != position) {
        scrollRect->SetNormalizedPosition(wanted);
    }
}

void LinkOpener::OpenLink(const std::string& url) {
    if (url.empty()) {
        Log::Warning("[LinkOpener] Boş veya geçersiz URL verildi!");
    } else if (Services().Browser().Open(url)) {
        Log::Info("[LinkOpener] URL açılıyor: {0}", url);
    }
}

void UIBlockerProbe::Update() {
    if (Input::PointerDown()) {
        Log::Info("Raycast hits (top->bottom):");
        for (const Widget& hit : Interface::HitsAt(Input::PointerPosition())) {
            Log::Info(" - {0}", hit.object.name);
        }
    }
}

} // namespace orsk
