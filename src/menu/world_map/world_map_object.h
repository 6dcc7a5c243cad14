#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/ease.h"

namespace orsk {

class FogRevealManager;
class Image;
class Widget;

enum class LevelState { Locked, Hidden, Revealed, Unlocked };

/// Base of all that stands on the world map. It starts from `initialState` at every load: nothing is saved.
class WorldMapObject : public Component {
public:
    /// The object's name unless another is given.
    std::string objectID;
    LevelState initialState = LevelState::Hidden;
    /// A look for each state. With none of them, its first picture shows in every state but `Hidden`.
    Ref<Widget> lockedVisual, hiddenVisual, unlockedVisual;
    bool requiresFogReveal = true;
    /// The clearing that unlocking it makes, around itself unless a centre is given.
    float selfRevealRadius = 4;
    Ref<Widget> customRevealCenter;
    float revealScaleDuration = 0.5f;
    Ease revealScaleEase = Ease::OutBack;

    LevelState GetState() const { return currentState; }
    void SetState(LevelState state);
    bool IsVisibleInFog() const { return isVisibleInFog; }
    bool CanBeClicked() const { return currentState != LevelState::Hidden; }
    void CheckFogVisibility(Vec2 position, float radius);

    virtual void OnInteract() = 0;
    virtual void OnUnlock();

protected:
    void Started() override { SetState(initialState); }
    /// Through the map's manager.
    void Unlock();

    Ref<Image> mainSprite;

private:
    void Created() override;
    void UpdateVisuals() const;
    void PlayRevealAnimation() const;

    LevelState currentState = LevelState::Hidden;
    bool isVisibleInFog = false;
};

/// Unlocks the map's objects, and reveals those that a clearing has reached.
class WorldMapLevelManager final : public Singleton<WorldMapLevelManager> {
public:
    Ref<FogRevealManager> fogRevealManager;
    /// Every active one of the scene, unless others are given.
    std::vector<Ref<WorldMapObject>> allObjects;

    void UnlockObject(WorldMapObject& mapObject) const;
    void UnlockLevel(std::string_view objectID) const;

private:
    void Started() override;
    void OnRevealComplete(Vec2 position, float radius) const;
};

/// Hands the taps on its button to the map object beside it. For developers, a right click unlocks that.
class WorldMapInteractableButton final : public Component {
public:
    /// Tags; empty for none.
    std::string clickSound, lockedSound;

private:
    void Created() override;
    void Tap() const;
};

} // namespace orsk
