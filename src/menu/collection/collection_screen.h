#pragma once

#include "core/definitions/entity_type.h"
#include "engine/scene/singleton.h"
#include "progress/loadout/equip_manager.h"

namespace orsk {

class Button;
class CollectionList;
class CollectionSlotUI;
class ResourceTypeSO;
class ToneButton;
class Widget;
struct HomeScreen;

enum class TabType { None, Hero, Tower, Spell };

/// The collection: every hero, tower and spell, owned or still to be obtained, beside the loadout. It also keeps the
/// badges "CollectionUpgrade" and "MergeAvailable".
class CollectionUIController final : public Singleton<CollectionUIController> {
public:
    enum class RefreshType { All, Tower, Hero, Spell };

    struct Tab {
        Ref<ToneButton> button;
        Ref<Widget> panel;
        Ref<CollectionList> owned;
        Ref<CollectionList> toBeObtained;
    };

    Ref<Widget> collectionPanel;
    Tab heroes, towers, spells;
    Ref<Button> mergeButton;
    /// The parts of a hero's pages. Only the older hero page has the first two.
    Ref<Widget> heroTab, awakenTab, traitTab;

    /// For whoever changes what the player owns: redraws the lists and the loadout, if the scene has a collection.
    static void Redraw();
    static bool HasValidCollection() { return EquipManager::HasValidCollection(); }

    /// Fills every list; a step of the start-up.
    void PopulateCollectionUI();
    /// Fills the lists of that kind, and sets the badges.
    void RefreshUI(RefreshType type = RefreshType::All);

    void ToggleCollectionUI();
    void OpenCollectionWithHeroTab();
    void CloseCollectionPanel();
    void ToggleHeroPanel() { ShowTab(TabType::Hero); }
    void ToggleTowerPanel() { ShowTab(TabType::Tower); }
    void ToggleSpellPanel() { ShowTab(TabType::Spell); }
    void OpenMergePanel();
    /// Opens the page of the first tower that a player has.
    void OpenTutorialTowerSegment();

    void OpenHeroTab() { ShowHeroPart(heroTab, "Hero"); }
    void OpenAwakenTab() { ShowHeroPart(awakenTab, "Awaken"); }
    void OpenTraitTab() { ShowHeroPart(traitTab, "Blessing"); }
    void CloseTraitTab() { OpenHeroTab(); }

    /// The slot that lists this tower; null for one that is in the loadout.
    CollectionSlotUI* FindCollectionSlotForInstance(std::string_view instanceID) const;
    /// Whether three copies of one kind and rarity are owned.
    static bool CanMergeInstances(EntityType type);
    /// Says how to get something that is locked.
    static void OnSlotClicked(const std::string& id, DefinitionType type);

private:
    void Created() override;

    void Open();
    void ShowTab(TabType tab);
    void RedrawAll();
    void ShowHeroPart(const Widget* part, std::string_view tabName);
    void PopulateInstances(const Tab& tab, EntityType type);
    void PopulateHeroes();
    void UpdateMergeNotification() const;
    void OnResourceUpdated(const ResourceTypeSO& resource);

    TabType currentTab = TabType::None;
};

/// Makes the collection, the loadout, and the upgrade, hero and merge screens, all hidden.
CollectionUIController& BuildCollection(Object& screens, Object& dialogs);
/// The same, with the home screen's ways into it.
void BuildCollection(const HomeScreen& home);

} // namespace orsk
