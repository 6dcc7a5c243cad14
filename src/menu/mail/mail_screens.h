#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Button;
class Image;
class Label;
class ToneButton;
class Widget;
struct HomeScreen;
struct MessageViewModel;

/// One line of the mailbox.
class MessageItemView final : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> previewText;
    Ref<Widget> unreadIndicator;
    Ref<Widget> rewardIndicator;
    Ref<Button> itemButton;

    void Setup(const MessageViewModel& viewModel, std::function<void(const std::string& messageId)> onClick) const;
};

/// One mail, opened: its text and rewards, to claim or delete.
class MessagePanelView final : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> contentText;
    Ref<Widget> messageImage;
    Ref<ToneButton> claimButton;
    Ref<Widget> rewardContainer;

    /// Marks it as read.
    void Show(const std::string& messageId);
    void OnClaimClicked() const;
    void OnDeleteClicked();
    void OnCloseClicked() { object.SetActive(false); }

private:
    void Enabled() override;
    void Disabled() override;
    void UpdateUI() const;
    void UpdateRewards(const MessageViewModel& message) const;

    std::string currentMessageId;
};

/// The list of mail, newest first.
class MailPanelView final : public Component {
public:
    Ref<Widget> messageContainer;
    Ref<MessagePanelView> messagePanelView;

    /// After the controller's, whose view model it follows from then on.
    void Initialize();
    void UpdateUI();
    void OnMessageClicked(const std::string& messageId) const { messagePanelView->Show(messageId); }

    void OnCloseClicked() { object.SetActive(false); }

private:
    void Enabled() override { UpdateUI(); }

    bool isInitialized = false;
};

/// Opens and closes the mailbox.
class MailButton final : public Component {
public:
    Ref<Object> mailPanel;

    void OnClicked() const;
};

/// Marks the mailbox that operators write to. They do so outside the game, as docs/services.md shows.
class MailAdminTool final : public Component {};

void BuildMail(const HomeScreen& home);

} // namespace orsk
