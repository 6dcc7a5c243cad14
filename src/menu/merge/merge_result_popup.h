#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Dialog;
class Image;
class ResultCardView;

/// Shows what a merge has made, above the merge screen.
class MergeResultPopupView final : public Singleton<MergeResultPopupView> {
public:
    Ref<Dialog> panelRoot;
    Ref<ResultCardView> resultCardView;
    Ref<Image> light;

    void Show(const std::string& resultInstanceID);
    void Hide();
};

MergeResultPopupView& BuildMergeResultPopup(Object& canvas);

} // namespace orsk
