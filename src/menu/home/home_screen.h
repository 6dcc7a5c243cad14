#pragma once

#include "engine/base/ref.h"

namespace orsk {

class Canvas;
class Group;
class MetaMainMenuUIController;
class MetaPopupFlowController;
class Object;
class Page;
class ResourceUI;
class ToneButton;

/// What the main menu hands to each feature's builder: where to put its screen, and the button that leads there.
struct HomeScreen {
    /// Always active, for managers.
    Ref<Object> systems;
    /// For pages, above the home screen.
    Ref<Canvas> screens;
    /// For dialogs, above the pages.
    Ref<Canvas> dialogs;

    // Each feature gives its button an action and a badge.
    Ref<ToneButton> play, shop, collection, summon, castle, convert;
    Ref<ToneButton> quests, daily, offline, mail, chat, ranks, settings;
    Ref<ToneButton> energyPlus, goldPlus, diamondPlus;

    /// Along the foot of the screen, holding the main buttons.
    Ref<Group> shelf;

    // Empty rows that are as large as what is put into them.
    /// Beside the right-hand buttons.
    Ref<Group> offerSlot;
    /// Bottom centre, with room for 780 by 220.
    Ref<Group> chestRow;
    /// Bottom left, with room for 540 by 220.
    Ref<Group> loadoutStrip;
    /// Along the foot of the campaign map: as wide as the screen, and 196 high.
    Ref<Group> starTrack;

    Ref<Page> campaignMap;
    Ref<ResourceUI> resourceBar;
    /// It opens the converter and the daily rewards, once it has their panels.
    Ref<MetaMainMenuUIController> controller;
    /// Add a step to its `stepBehaviours`.
    Ref<MetaPopupFlowController> popupFlow;
};

/// The buttons, bars and empty slots. Only the converter's button has an action yet.
HomeScreen BuildHomeScreen();

} // namespace orsk
