/*
 * Lets the player choose a resource to give and one to get, set a number of batches and convert.
 * Clicks, wallet changes and clearing all lead to UpdateRecipeAndUI, which picks the recipe for
 * the two selections and sets the rate, slider, button and message from it. OnSliderChanged then
 * derives the totals, and ConvertNow carries out the selected recipe. BuildConverter has to supply
 * the database, list and widgets before any of these run.
 */
#include "menu/converter/converter_screen.h"

#include "core/common/lists.h"
#include "core/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/draw/sprite.h"
#include "menu/converter/convertable_database.h"
#include "menu/converter/converter_widgets.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_controllers.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"

namespace orsk {
namespace {

int Held(const ResourceTypeSO* resource) { return ResourceManager::Instance()->GetResourceAmount(resource); }

// A one-for-one recipe is preferred. Failing that, the first that takes the input and gives the
// output is used, even if it has other costs or rewards besides.
const ResourceConversionSO* FindRecipe(const ConvertableDatabaseSO& database, const ResourceTypeSO* input,
                                       const ResourceTypeSO& output) {
    if (const ResourceConversionSO* exact = database.FindFirstExactSingle(input, &output)) {
        return exact;
    }
    const ConvertableDatabaseSO::Recipes recipes = database.FindAny(input, &output);
    return recipes.empty() ? nullptr : recipes.front().Get();
}

void BuildWorkbench(Object& parent, ConverterPanelController& screen) {
    const Theme& theme = Theme::Get();
    Box& bench = AddPanel(parent, "Workbench").Width(940).FillHeight().Gap(theme.largeGap);
    Group& slots = AddRow(bench, "Slots").Align(Anchor::Top);
    screen.leftSelection = AddResourceSelectionSlot(slots, "Input");
    Group& arrow = AddGroup(slots, "Rate").Sized(160, 220);
    AddIcon(arrow, "Arrow", "arrow_right", 110);
    screen.rateText = AddLabel(arrow, "Ratio", {}, TextStyle::Heading).At(Anchor::Bottom);
    screen.rightSelection = AddResourceSelectionSlot(slots, "Output");
    screen.leftSelection->emptyMode = ResourceSelectionSlotUI::EmptyStateMode::DefaultContent;
    screen.leftSelection->defaultIcon = Sprite::Named("slot_empty");

    Box& amounts = AddInset(bench, "Batches").Row(theme.gap).FillWidth();
    screen.sliderLeftText = AddLabel(amounts, "TotalCost", {}, TextStyle::Button).Width(150).Colored(theme.bad);
    screen.batchSlider = AddSlider(amounts, "BatchSlider").WholeNumbers().Flex();
    screen.batchSlider->OnChanged.Add(screen, &ConverterPanelController::OnSliderChanged);
    screen.sliderRightText = AddLabel(amounts, "TotalReward", {}, TextStyle::Button).Width(150).Colored(theme.good);

    screen.reasonText = AddLabel(bench, "Reason").FillWidth().Height(theme.barHeight);
    Group& buttons = AddRow(bench, "Buttons").Gap(theme.largeGap);
    AddButton(buttons, "Clear", "Clear", Tone::Neutral).Does(screen, &ConverterPanelController::ClearSelections);
    screen.convertButton =
        AddButton(buttons, "ConvertNow", "Convert", Tone::Confirm).Does(screen, &ConverterPanelController::ConvertNow);
}

} // namespace

void ConverterPanelController::Enabled() {
    ResourceManager::Instance()->OnResourceUpdated.Add(*this, &ConverterPanelController::RefreshAll);
    // The list comes before the clearing, because clearing also refreshes the highlight of the
    // list's items.
    BuildLeftList();
    ClearSelections();
}

void ConverterPanelController::Disabled() {
    // Tested for null, so that switching the screen off after the manager has gone does no harm.
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->OnResourceUpdated.RemoveAll(*this);
    }
}

void ConverterPanelController::BuildLeftList() {
    listContainer->Clear();
    // Cleared together with the container, as these references point to the items that were in it.
    spawnedItems.clear();
    const auto& registry = ResourceManager::Instance()->dataBase->resources;
    // A filled catalogue replaces the registry, so the list can be limited to resources that some
    // recipe takes.
    for (const ResourceTypeSO* resource : fallbackCatalog.empty() ? registry : fallbackCatalog) {
        ResourceListItemUI& item = AddResourceListItem(listContainer->content, "Resource_" + resource->resourceID);
        item.Setup(*resource, Held(resource));
        item.OnClicked.Add(*this, &ConverterPanelController::OnResourceClicked);
        spawnedItems.emplace_back(item);
    }
}

void ConverterPanelController::RefreshAll() {
    for (ResourceListItemUI* item : spawnedItems) {
        item->RefreshAmount(Held(item->Resource()));
    }
    leftSelection->RefreshAmount(Held(leftSelection->Current()));
    rightSelection->RefreshAmount(Held(rightSelection->Current()));
    // An input that has run out clears both sides. With 10 held and a cost of 5, converting two
    // batches leaves 0 and so ends the selection; after one batch 5 remain, and only the limits
    // are worked out again.
    leftSelection->Current() && Held(leftSelection->Current()) <= 0 ? ClearSelections() : UpdateRecipeAndUI();
}

// A click in the list always sets the input. The output is changed only by the automatic pick.
void ConverterPanelController::OnResourceClicked(const ResourceTypeSO& res) {
    leftSelection->Show(res, Held(&res));
    if (autoPickCounterpart) {
        TryAutoPickRightFor(res);
    }
    UpdateRecipeAndUI();
}

void ConverterPanelController::TryAutoPickRightFor(const ResourceTypeSO& input) {
    const ConvertableDatabaseSO::Recipes recipes = database->FindByInput(&input);
    if (recipes.empty()) {
        // The old output stays selected, so the message about a missing conversion can appear for
        // the pair.
        return;
    }
    // Looks for the first recipe with a single reward row. With row counts of 2, 1 and 1 the
    // second recipe is taken; with 2 and 3 none fits, and the first recipe's first reward is used.
    // The chosen recipe needs at least one reward row that names a resource.
    const auto single = std::ranges::find(recipes, 1, [](const auto& recipe) { return Count(recipe->Rewards()); });
    const ResourceTypeSO& output = *(single == recipes.end() ? recipes.front() : *single)->Rewards().front().resource;
    rightSelection->Show(output, Held(&output));
}

void ConverterPanelController::UpdateRecipeAndUI() {
    const ResourceTypeSO* input = leftSelection->Current();
    const ResourceTypeSO* output = rightSelection->Current();
    for (ResourceListItemUI* item : spawnedItems) {
        item->tile->selected = item->Resource() == input;
    }
    selectedRecipe = output ? FindRecipe(*database, input, *output) : nullptr;
    rateText->SetText(selectedRecipe ? Format("{0} : {1}", AmountOf(selectedRecipe->Costs(), input),
                                              AmountOf(selectedRecipe->Rewards(), output))
                                     : "");
    // Zero stands for no recipe as well as for one that cannot be carried out now; both disable
    // the button and the slider.
    const int most = selectedRecipe ? selectedRecipe->GetMaxBatches(checkCapacity) : 0;
    convertButton->SetInteractable(most > 0);
    batchSlider->SetInteractable(most > 0);
    // A possible conversion starts at one batch, so a limit of 7 gives 1 to 7. Otherwise the range
    // shrinks to 0 to 0.
    batchSlider->SetRange(most > 0 ? 1 : 0, float(most));
    // Called directly because the totals also depend on the recipe: the slider may stay at 1 while
    // the amounts behind it change.
    OnSliderChanged();

    // A reason is given only once both sides are chosen. In the other cases the line is blanked,
    // which also removes an earlier message.
    if (most > 0 || !input || !output) {
        reasonText->SetText("");
    } else {
        reasonText->SetText(selectedRecipe ? "Insufficient stock or capacity."
                                           : "There is no defined conversion between these two sources.");
    }
}

void ConverterPanelController::OnSliderChanged() {
    const auto total = [&](const ResourceConversionSO::Entries& rows, const ResourceTypeSO& resource) {
        // The amount per batch times the batches: 20 at 3 batches shows 60. A product too large
        // for the type stops at its limit and does not wrap round.
        return resource.formatAmount(SaturatingMultiply(AmountOf(rows, &resource), BatchCount()));
    };
    const bool available = selectedRecipe && batchSlider->IsInteractable();
    // The selection is dereferenced only when a recipe is available, as either side may be empty
    // without one.
    sliderLeftText->SetText(available ? total(selectedRecipe->Costs(), *leftSelection->Current()) : "");
    sliderRightText->SetText(available ? total(selectedRecipe->Rewards(), *rightSelection->Current()) : "");
}

// The slider's value is a float and is rounded to the nearest whole number. It can rest at 0 when
// nothing is possible, and that still counts as one batch.
int ConverterPanelController::BatchCount() const { return Max(RoundToInt(batchSlider->Value()), 1); }

void ConverterPanelController::ConvertNow() {
    // The wallet's events refresh the screen in the middle of the conversion, and may clear the selection.
    const ResourceConversionSO* recipe = selectedRecipe;
    if (!recipe) {
        reasonText->SetText("The prescription could not be selected.");
        return;
    }
    // The limit behind the slider was worked out earlier, so the conversion can still fail; its
    // own error is then shown and the slider is left as it is.
    if (const Result<> converted = recipe->TryConvert(BatchCount(), checkCapacity); !converted) {
        reasonText->SetText(converted.Error());
        return;
    }
    // Back to a single batch, so that a second tap does not repeat a large conversion.
    batchSlider->SetValue(1);
    // Written after the conversion, because the refreshes that it sets off may blank this line.
    reasonText->SetText("The conversion was successful!");
    Audio::Play("Reward");
    ScatterTwinkles(*rightSelection->tile, Theme::Get().tileSize * 2, Theme::Get().trim);
}

void ConverterPanelController::ClearSelections() {
    leftSelection->Clear();
    // Both sides are emptied before the one update, which then finds no recipe and blanks the
    // rate, the totals and the reason.
    rightSelection->Clear();
    UpdateRecipeAndUI();
}

void BuildConverter(const HomeScreen& home) {
    Page& page = AddPage(*home.screens, "ConverterPage", "Converter");
    auto& screen = page.object.Add<ConverterPanelController>();
    screen.database = Assets::Get<ConvertableDatabaseSO>("Conversions");
    for (const ResourceConversionSO* recipe : screen.database->Conversions()) {
        // Inputs shared by several recipes are listed once. Only the first cost row counts, so a
        // recipe that takes A and B is offered under A, and each recipe needs at least one cost
        // row.
        AddDistinct(screen.fallbackCatalog, recipe->Costs().front().resource);
    }
    Group& halves = AddRow(page.body, "Halves").Fill().Gap(Theme::Get().largeGap);
    screen.listContainer = AddScrollGrid(halves, "Resources", "Nothing can be converted.", {192, 230});
    BuildWorkbench(halves, screen);
    home.controller->converterPanel = page.object;
}

} // namespace orsk
