#pragma once

#include "core/definitions/entity_type.h"
#include "core/rarity/rarity_type.h"
#include "engine/scene/component.h"

namespace orsk {

class Dialog;
class GameEntityInstanceData;
class InstancedDefinition;
class InstanceSwipePanelController;
class PriceView;
class Showcase;

class ToneButton;

/// The upgrade screen's page for one owned tower or spell: what its next level gives and costs, and its buttons.
class InstancePage final : public Component {
public:
    EntityType kind = EntityType::Tower;
    Ref<Dialog> dialog;
    Ref<Showcase> showcase;
    Ref<InstanceSwipePanelController> swipeController;
    Ref<PriceView> price;
    Ref<ToneButton> upgradeButton, equipButton;

    void Open(const std::string& instanceID);
    /// For a spell that only an older record holds, by its definition.
    void OpenOlderSpell(const std::string& spellID);

private:
    void Present();
    void Fill(const GameEntityInstanceData& instance, const InstancedDefinition& definition);
    void ShowDefinition(const InstancedDefinition& definition, RarityType rarity);
    void OfferEquip(const std::string& id, bool equipped);
    void Upgrade(const std::string& instanceID);
    void UpgradeOlderSpell(const std::string& spellID);
};

InstancePage& BuildInstancePage(Object& canvas, EntityType kind);

} // namespace orsk
