#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Label;
class ProgressBar;

/// Covers the main menu while it starts up, and goes with its scene.
class LoadingScreenController final : public Singleton<LoadingScreenController> {
public:
    Ref<Object> loadingPanel;
    Ref<ProgressBar> progressBar;
    Ref<Label> loadingText;

    void ShowLoading() const;
    void SetProgress(float progress, std::string_view text) const;
    void SetLoadingText(std::string_view text) const;
    void HideLoading() const { loadingPanel->SetActive(false); }
    bool IsLoading() const { return loadingPanel->IsActive(); }
};

LoadingScreenController& BuildLoadingScreen();

} // namespace orsk
