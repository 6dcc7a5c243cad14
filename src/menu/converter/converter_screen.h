#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Button;
class ConvertableDatabaseSO;
class Label;
class ResourceConversionSO;
class ResourceListItemUI;
class ResourceSelectionSlotUI;
class ResourceTypeSO;
class ScrollList;
class Slider;
struct HomeScreen;

/// The converter's screen: pick a resource from the list, choose how many batches, and convert. It sits on the panel,
/// and starts afresh each time that is shown.
class ConverterPanelController final : public Component {
public:
    Ref<const ConvertableDatabaseSO> database;
    /// The resources to list; without any, the whole registry is.
    std::vector<Ref<const ResourceTypeSO>> fallbackCatalog;

    /// Refuses a batch that the wallet has no room for.
    bool checkCapacity = true;
    /// Picking an input also picks what it becomes.
    bool autoPickCounterpart = true;
    Ref<ScrollList> listContainer;
    Ref<ResourceSelectionSlotUI> leftSelection;
    Ref<ResourceSelectionSlotUI> rightSelection;
    Ref<Label> rateText;
    Ref<Label> reasonText;
    Ref<Button> convertButton;
    Ref<Slider> batchSlider;
    /// The total cost and the total reward of the chosen batches.
    Ref<Label> sliderLeftText;
    Ref<Label> sliderRightText;

    void OnResourceClicked(const ResourceTypeSO& res);
    void OnSliderChanged();
    void ConvertNow();
    void ClearSelections();

private:
    void Enabled() override;
    void Disabled() override;

    void BuildLeftList();
    void RefreshAll();
    void TryAutoPickRightFor(const ResourceTypeSO& input);
    void UpdateRecipeAndUI();
    int BatchCount() const;

    std::vector<Ref<ResourceListItemUI>> spawnedItems;
    Ref<const ResourceConversionSO> selectedRecipe;
};

/// The converter's hidden screen.
void BuildConverter(const HomeScreen& home);

} // namespace orsk
