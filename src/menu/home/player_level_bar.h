#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Label;
class ProgressBar;
struct HomeScreen;

/// The player's level, and the experience earned within it.
class MetaPlayerProgressionUI final : public Component {
public:
    Ref<Label> levelText;
    Ref<ProgressBar> xpBar;

    Routine Innit();
    void Refresh() const;
};

/// With the player's name above it.
void AddPlayerLevelBar(Object& parent, const HomeScreen& home);

} // namespace orsk
