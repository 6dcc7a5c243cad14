#pragma once

#include "engine/scene/component.h"

namespace orsk {
class Button;
class Image;
class KeyChestConfigSO;
class Label;
class ResourceTypeSO;
} // namespace orsk

namespace orsk::dev {

/// A bare tile of one key chest. Its buttons always answer, so that the service's own refusals can be tried.
class DummyChestUI final : public Component {
public:
    Ref<Image> chestIconImage;
    Ref<Button> keyButton, adButton;
    Ref<Label> keyButtonText, adButtonText;
    Ref<const KeyChestConfigSO> chestConfig;

    void OnKeyButtonClicked();
    void OnAdButtonClicked();

private:
    void Enabled() override;
    void Disabled() override;
    void Started() override;
    void SetupChest() const;
    void SetupButtons();
    void OnResourceChanged(const ResourceTypeSO& resource, int change) const;
    void RefreshButtonStates() const;
};

/// The scene must have a `KeyChestManager`.
DummyChestUI& AddDummyChest(Object& parent, const KeyChestConfigSO& config);

} // namespace orsk::dev
