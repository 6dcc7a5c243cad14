#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Label;

/// The home screen's player name, and its ways into the daily rewards and the converter.
class MetaMainMenuUIController final : public Singleton<MetaMainMenuUIController> {
public:
    Ref<Label> playerName;
    Ref<Object> dailyRewardsPanel;
    Ref<Object> converterPanel;

    void Innit() const { SetPlayerName(); }
    void SetPlayerName() const;
    void ToggleDailyRewards() const;
    /// Only ever opens it.
    void ToggleConverter() const;
};

} // namespace orsk
