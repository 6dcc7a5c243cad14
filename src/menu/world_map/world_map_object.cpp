/*
 * Carries the map's chain of unlocking and revealing. A tap on a button reaches the object's
 * `OnInteract`, which may call `Unlock`; the manager then sets the state and opens a clearing in
 * the fog. Once that clearing has grown, the fog's event comes back to the manager, which asks
 * each registered object whether it was reached. Hidden objects within reach become `Revealed`,
 * and can then be tapped in turn.
 */
#include "menu/world_map/world_map_object.h"

#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "menu/world_map/fog.h"

#include <algorithm>

namespace orsk {

void WorldMapObject::Created() {
    if (objectID.empty()) {
        objectID = object.name;
    }
    // One look of its own is enough to leave `mainSprite` unset, and `UpdateVisuals` then switches
    // only the looks that were given.
    if (!lockedVisual && !hiddenVisual && !unlockedVisual) {
        mainSprite = object.GetInChildren<Image>(Hidden::Include);
    }
}

void WorldMapObject::SetState(LevelState state) {
    currentState = state;
    UpdateVisuals();
}

void WorldMapObject::UpdateVisuals() const {
    const auto show = [](Widget* visual, bool shown) {
        if (visual) {
            visual->SetActive(shown);
        }
    };
    show(lockedVisual, currentState == LevelState::Locked);
    // Despite its name, this is the look of `Revealed`. It serves `Hidden` only if a clearing has
    // already reached the object.
    show(hiddenVisual, currentState == LevelState::Revealed || (currentState == LevelState::Hidden && isVisibleInFog));
    show(unlockedVisual, currentState == LevelState::Unlocked);
    show(mainSprite, currentState != LevelState::Hidden);
}

// Distances are in map units, so a radius of 4 spans 300 canvas units, and an object exactly on
// the edge counts as reached. Objects that are already open, or that do not depend on the fog, are
// left alone.
void WorldMapObject::CheckFogVisibility(Vec2 position, float radius) {
    const bool isOpen = currentState == LevelState::Revealed || currentState == LevelState::Unlocked;
    if (!requiresFogReveal || isOpen || Distance(MapPosition(*Get<Widget>()), position) > radius) {
        return;
    }
    // Also set for a `Locked` object, which remembers that it was reached but keeps its state.
    isVisibleInFog = true;
    if (currentState == LevelState::Hidden) {
        SetState(LevelState::Revealed);
        Log::Info("Object {0} REVEALED by fog! State set to Revealed.", objectID);
        PlayRevealAnimation();
    }
}

void WorldMapObject::PlayRevealAnimation() const {
    if (Widget* shown = hiddenVisual ? hiddenVisual.Get() : mainSprite.Get()) {
        // Ends a tween still running on the widget, since two would both drive its scale.
        Tween::KillAll(shown->object);
        Tween::Scale(*shown, object.LocalScale(), revealScaleDuration).From(0.f).Eased(revealScaleEase);
    }
}

void WorldMapObject::OnUnlock() { Log::Info("Base OnUnlock for {0}", objectID); }

void WorldMapObject::Unlock() { WorldMapLevelManager::Instance()->UnlockObject(*this); }

void WorldMapLevelManager::Started() {
    fogRevealManager->OnRevealComplete.Add(*this, &WorldMapLevelManager::OnRevealComplete);
    if (allObjects.empty()) {
        for (WorldMapObject& mapObject : FindAll<WorldMapObject>()) {
            allObjects.emplace_back(mapObject);
        }
        Log::Info("Auto-registered {0} map objects", Count(allObjects));
    }
}

void WorldMapLevelManager::OnRevealComplete(Vec2 position, float radius) const {
    Log::Info("Fog revealed at ({0}, {1}) with radius {2}", position.x, position.y, radius);
    for (const Ref<WorldMapObject>& mapObject : allObjects) {
        mapObject->CheckFogVisibility(position, radius);
    }
}

void WorldMapLevelManager::UnlockObject(WorldMapObject& mapObject) const {
    if (mapObject.GetState() == LevelState::Unlocked) {
        Log::Info("Object {0} is already unlocked. Skipping.", mapObject.objectID);
        return;
    }
    // Set before the clearing and `OnUnlock`, so that a further call for the same object from
    // within them would stop at the check above.
    mapObject.SetState(LevelState::Unlocked);
    const Widget& center = mapObject.customRevealCenter ? *mapObject.customRevealCenter : *mapObject.Get<Widget>();
    // Neighbours are not revealed yet: they are checked when the clearing has finished growing,
    // after half a second by default.
    fogRevealManager->Reveal(MapPosition(center), mapObject.selfRevealRadius);
    mapObject.OnUnlock();
    Log::Info("Object {0} unlocked!", mapObject.objectID);
}

// Takes the first object with this ID, so a second one with the same ID is not reached from here.
void WorldMapLevelManager::UnlockLevel(std::string_view objectID) const {
    const auto found = std::ranges::find_if(allObjects, [&](const auto& each) { return each->objectID == objectID; });
    if (found == allObjects.end()) {
        Log::Warning("Object {0} not found!", objectID);
    } else {
        UnlockObject(**found);
    }
}

void WorldMapInteractableButton::Created() {
    Button& button = *Get<Button>();
    button.Does(*this, &WorldMapInteractableButton::Tap);
    button.Pointer().OnDown.Add(*this, [this](const PointerEvent& event) {
        // Goes straight to the manager, past `CanBeClicked` and `OnInteract`, so prices, star
        // counts and hidden states do not hold it up.
        if (event.button == MouseButton::Right && App().developer) {
            WorldMapObject& mapObject = *Get<WorldMapObject>();
            Log::Info("[DEBUG] Simulating WIN for {0}", mapObject.objectID);
            WorldMapLevelManager::Instance()->UnlockObject(mapObject);
        }
    });
}

void WorldMapInteractableButton::Tap() const {
    WorldMapObject& mapObject = *Get<WorldMapObject>();
    // Stops only `Hidden` objects. `Locked` ones go on to `OnInteract`, which has its own answer
    // for them.
    if (!mapObject.CanBeClicked()) {
        Log::Info("Object {0} is Not Interactable (Hidden?)", mapObject.objectID);
        Sound(lockedSound).Play();
        return;
    }
    Log::Info("Object clicked: {0}", mapObject.objectID);
    Sound(clickSound).Play();
    mapObject.OnInteract();
}

} // namespace orsk
