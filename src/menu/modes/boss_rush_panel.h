#pragma once

#include "engine/base/event.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace orsk {

class Button;
class GameModePanels;
class EnemyProfile;
class Image;
class Label;
class Sprite;
struct HomeScreen;

/// The bosses that the boss-rush panel introduces.
class BossRoster final : public Asset {
public:
    struct Entry {
        Ref<const EnemyProfile> enemy;
        /// Told when the boss is selected.
        std::string tale;

        void Fields(Archive& a);
    };

    std::vector<Entry> bosses;

    void Fields(Archive& a) override;
};

/// The number of keys held.
class BossRushKeyCounterUI final : public Component {
public:
    Ref<Label> targetText;
    bool showOnlyCurrent = true;
    std::string prefix;

    void RefreshNow() const;

private:
    void Enabled() override;
    void Disabled() override;
};

/// One boss of a list.
class BossRushButtonUI final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> desc;
    Ref<Button> button;
    Ref<Object> selectedFrame;

    Event<const EnemyProfile&> OnSelected;

    /// Whatever is not overridden is the enemy's own.
    void Setup(const EnemyProfile& enemyData, bool isSelected, const Sprite* overrideIcon = nullptr,
               std::string_view overrideTitle = {}, std::string_view overrideDesc = {});
    void SetSelected(bool selected) const { selectedFrame->SetActive(selected); }
    const EnemyProfile* GetData() const { return data; }

private:
    Ref<const EnemyProfile> data;
};

/// Marks the boss-rush panel.
class BossRushMetaUIController final : public Component {};

/// Marks the panel's way to its rewards. A run is paid by its level, so the refresh clock has nothing to award here.
class BossRushRewardController final : public Component {};

/// The panel's play button, which wants a full loadout and a key.
class BossRushPlayButtonHandler {
public:
    static void OnPlayBossRushPressed();
};

/// With the key service.
void BuildBossRushPanel(const HomeScreen& home, GameModePanels& panels);

} // namespace orsk
