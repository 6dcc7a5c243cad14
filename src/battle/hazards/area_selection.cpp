/*
 * Runs one round of choosing an area by tap. StartSelection arms the indicators and shows the
 * hint; a press on an armed indicator's collider goes through HandlePress to AreaClicked, which
 * gives the area to the waiting callback and clears the round. BuildAreaSelection has to run
 * before a round starts, as it creates the controller and sets its hint.
 */
#include "battle/hazards/area_selection.h"

#include "battle/hud/hint.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "widgets/kit.h"

#include <algorithm>

namespace orsk {

void AreaSelectionController::StartSelection(std::vector<Ref<Object>> selectableAreas, Callback onComplete) {
    activeAreas = std::move(selectableAreas);
    onSelectionComplete = std::move(onComplete);
    for (const Object* area : activeAreas) {
        if (AreaIndicator* indicator = area->Get<AreaIndicator>()) {
            indicator->EnableSelection();
        }
    }
    // An empty list opens no choice, so the hint then stays hidden.
    hint->SetActive(IsChoosing());
}

void AreaSelectionController::AreaClicked(Object& area) {
    // With no choice open the list is empty, so a late press ends here and never reaches an empty
    // callback.
    if (std::ranges::find(activeAreas, &area, &Ref<Object>::Get) == activeAreas.end()) {
        return;
    }
    // Runs before the loop, which knows the chosen area by its missing parent; the other way
    // round, the choice would be hidden too.
    std::exchange(onSelectionComplete, {})(area);
    for (Object* candidate : std::exchange(activeAreas, {})) {
        if (candidate->Parent()) {
            candidate->SetActive(false);
        }
    }
    hint->SetActive(false);
}

void AreaIndicator::Created() { Get<Collider>()->OnPress.Add(*this, &AreaIndicator::HandlePress); }

void AreaIndicator::SetSelectable(bool selectable) {
    isSelectable = selectable;
    pointer->SetActive(selectable);
    object.SetActive(selectable);
}

void AreaIndicator::HandlePress() {
    if (isSelectable && !hasSelected) {
        hasSelected = true;
        pointer->SetActive(false);
        Audio::PlayAt("Freeze", Position());
        AreaSelectionController::Instance()->AreaClicked(object);
    }
}

void BuildAreaSelection() {
    Canvas& canvas = NewCanvas("AreaSelection", Order::Hud);
    canvas.object.Add<AreaSelectionController>().hint =
        AddHint(canvas, "card_slow", "Tap where the frost should stay").object;
    AreaSelectionController::Instance()->hint->SetActive(false);
}

void AddAreaIndicator(Object& area) {
    PinnedCanvas& pin = AddPinnedCanvas(area, "Choose").Inactive();
    Image& hand = AddIcon(pin, "Hand", "hand", 96).CenteredAt(Anchor::Center, {26, -46});
    Breathe(hand, 1.25f);
    area.Add<AreaIndicator>().pointer = pin.object;
}

} // namespace orsk
