#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

/// Lets the player pick one of several areas by a tap, while the level plays on.
class AreaSelectionController final : public Singleton<AreaSelectionController> {
public:
    using Callback = std::function<void(Object& area)>;

    /// Shown while a choice is open.
    Ref<Object> hint;

    /// Replaces an open choice. `onComplete` must detach the area, as those that still have a parent are then hidden.
    void StartSelection(std::vector<Ref<Object>> selectableAreas, Callback onComplete);
    void AreaClicked(Object& area);
    bool IsChoosing() const { return !activeAreas.empty(); }

private:
    std::vector<Ref<Object>> activeAreas;
    Callback onSelectionComplete;
};

/// Reports a press on the collider of its object, once.
class AreaIndicator final : public Component {
public:
    /// Points the area out while it can be picked.
    Ref<Object> pointer;
    bool hasSelected = false;

    void EnableSelection() { SetSelectable(true); }
    void DisableSelection() { SetSelectable(false); }

private:
    void Created() override;
    void SetSelectable(bool selectable);
    void HandlePress();

    bool isSelectable = false;
};

void BuildAreaSelection();
void AddAreaIndicator(Object& area);

} // namespace orsk
