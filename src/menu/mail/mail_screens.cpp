/*
 * Builds the mailbox and the open mail, and keeps both in line with the controller's view model. A
 * tap on a row leads through MailPanelView to MessagePanelView::Show, and the buttons there call
 * the controller. Neither panel changes its own data: the controller updates the view model, whose
 * OnMessagesUpdated event makes them draw again. The view model therefore has to exist before a
 * panel reads or follows it.
 */
#include "menu/mail/mail_screens.h"

#include "core/resources/resource_type.h"
#include "engine/text/strings.h"
#include "menu/home/home_screen.h"
#include "menu/mail/mail_controller.h"
#include "menu/mail/mail_rewards.h"
#include "progress/badges/badges.h"
#include "widgets/kit.h"
#include "widgets/motion/entrances.h"
#include "widgets/motion/idle_motion.h"
#include "widgets/motion/shine.h"

namespace orsk {
namespace {

constexpr int SubjectLength = 50;
constexpr int PreviewLength = 50;
/// An open mail lies exactly on the list.
constexpr Vec2 PanelSize{1480, 940};

// Dereferences both pointers unchecked, so it may be called only while the controller lives and
// after its Initialize.
MailViewModel& Mailbox() { return *MailController::Instance()->ViewModel(); }

/// The start of a text, on one line.
std::string Excerpt(std::string_view text, int length) {
    // The dots depend on the sizes before the newlines are replaced, so they appear only when
    // something was cut off.
    const std::string_view start = TextPrefix(text, length);
    return Replace(start, "\n", " ") + (start.size() < text.size() ? "..." : "");
}

// The labels stay empty until Setup fills them from a message.
MessageItemView& AddMessageItem(Object& list, const std::string& messageId) {
    const Theme& theme = Theme::Get();
    Button& button = AddTapArea(list, "Message_" + messageId);
    button.clickSound = theme.clickSound;
    Box& plate = AddPlate(button, "Plate").Row(theme.padding).FillWidth().Padding({theme.padding, theme.gap});
    auto& item = button.object.Add<MessageItemView>();
    item.itemButton = button;
    item.unreadIndicator = AddRedDot(AddIcon(plate, "Envelope", "mail", 104), "Unread");

    Group& texts = AddColumn(plate, "Texts").Gap(0).Flex().Align(Anchor::Left).Clipping();
    item.titleText = AddLabel(texts, "Subject", {}, TextStyle::Button).Literal().FillWidth().AlignLeft();
    item.previewText = AddLabel(texts, "Preview", {}, TextStyle::Muted).Literal().FillWidth().AlignLeft().FontSize(32);

    item.rewardIndicator = AddIcon(plate, "Gift", "gift", 92);
    item.rewardIndicator->object.Add<ObjectScaleXYLoop>();
    AddIcon(plate, "More", "chevron_right", 48).Colored(theme.trim);
    return item;
}

MessagePanelView& BuildMessagePanel(Object& canvas) {
    const Theme& theme = Theme::Get();
    Dialog& dialog = AddDialog(canvas, "MessagePanel", "Message", PanelSize.x, PanelSize.y);
    // The list stays open behind this dialog with a backdrop of its own, and a second one would
    // darken the screen twice.
    dialog.backdrop.SetAlpha(0);
    auto& panel = dialog.object.Add<MessagePanelView>();
    dialog.ClosedBy(panel, &MessagePanelView::OnCloseClicked);

    Box& sheet = AddParchment(dialog.body, "Sheet").Fill().Padding(theme.smallGap);
    ScrollList& letter = AddScrollList(sheet, "Letter").Bare();
    letter.content.Padding(theme.padding);
    panel.titleText = AddParagraph(letter.content, "Subject", {}, TextStyle::Ink).Literal().FontSize(52);
    AddBox(letter.content, "Rule", {.top = theme.wood.WithAlpha(0.4f), .radius = 2}).Height(4);
    panel.messageImage = AddIcon(letter.content, "Picture", "logo", 110).FillWidth();
    panel.contentText = AddParagraph(letter.content, "Text", {}, TextStyle::Ink).Literal().FontSize(36).AlignLeft();
    // Lies outside the scrolling letter, so the rewards stay in view however long the text is.
    panel.rewardContainer = AddGrid(dialog.body, "Rewards", {430, 80}).CenterRows();

    AddButton(dialog.footer, "Delete", "Delete", Tone::Danger)
        .WithIcon("trash")
        .Does(panel, &MessagePanelView::OnDeleteClicked);
    panel.claimButton =
        AddButton(dialog.footer, "Claim", "Claim", Tone::Confirm).Does(panel, &MessagePanelView::OnClaimClicked);
    AddShine(*panel.claimButton);
    panel.claimButton->object.Add<UIAnimationManager>().enablePanelIntroOnEnable = false;
    return panel;
}

} // namespace

void MessageItemView::Setup(const MessageViewModel& viewModel, std::function<void(const std::string&)> onClick) const {
    titleText->SetText(Excerpt(viewModel.Title, SubjectLength));
    previewText->SetText(Excerpt(viewModel.Content, PreviewLength));
    unreadIndicator->SetActive(!viewModel.IsRead);
    rewardIndicator->SetActive(viewModel.CanClaim());
    // Without this, a second Setup on the same row would leave two handlers, and one tap would
    // open the mail twice.
    itemButton->OnClick.Clear();
    // The id is copied into the handler because the view model is only borrowed, and its list is
    // replaced at each update.
    itemButton->OnClick.Add(*this, [onClick = std::move(onClick), id = viewModel.MessageId] { onClick(id); });
}

void MessagePanelView::Show(const std::string& messageId) {
    // Must be set before anything draws, since UpdateUI looks the mail up by this id.
    currentMessageId = messageId;
    object.SetActive(true);
    // Enabled only subscribes, and does not run at all when the panel is already open, so the
    // first drawing is asked for here.
    UpdateUI();
    object.GetInChildren<ScrollView>()->ScrollToStart();
    // Only an unread mail is marked, as each mark costs a save and a fetch. Marking also replaces
    // the list, so `message` must not be used after the call.
    if (const MessageViewModel* message = Mailbox().Find(messageId); message && !message->IsRead) {
        MailController::Instance()->OnMarkAsRead(messageId);
    }
}

void MessagePanelView::Enabled() { Mailbox().OnMessagesUpdated.Add(*this, &MessagePanelView::UpdateUI); }

void MessagePanelView::Disabled() {
    // When the game shuts down the controller may be gone before this panel, and Mailbox would
    // then dereference null.
    if (MailController::Instance()) {
        Mailbox().OnMessagesUpdated.RemoveAll(*this);
    }
}

void MessagePanelView::UpdateUI() const {
    const MessageViewModel* message = Mailbox().Find(currentMessageId);
    // Deleting updates the view model before the panel closes, so the open mail can already be
    // missing. The panel then keeps what it shows.
    if (!message) {
        return;
    }
    titleText->SetText(message->Title);
    contentText->SetText(message->Content);
    messageImage->SetActive(!message->ImageUrl.empty());
    claimButton->SetActive(message->HasReward());
    // After the claim the button stays visible as a receipt, but takes no more taps.
    claimButton->SetText(message->IsClaimed ? "Claimed" : "Claim").SetInteractable(!message->IsClaimed);
    claimButton->Get<ShineController>()->SetShineActive(message->CanClaim());
    UpdateRewards(*message);
}

void MessagePanelView::UpdateRewards(const MessageViewModel& message) const {
    rewardContainer->object.DestroyChildren();
    for (const RewardEntry& entry : message.Rewards) {
        // The same test as in GrantRewards, so the panel promises exactly the entries that are
        // paid.
        if (MailRewardHandler::IsPayable(entry)) {
            const ResourceTypeSO& resource = *entry.resourceType;
            IconValue& item = AddCounter(*rewardContainer, resource.resourceID, resource.resourceIcon,
                                         Format("{0} x{1}", resource.resourceName, entry.amount));
            AddIcon(item.icon, "Taken", "check", 52).CenteredAt({0.8f, 0.2f}).SetActive(message.IsClaimed);
        }
    }
    // Counts the tiles and not the entries, because a mail may hold only entries that pay nothing,
    // and the row should then be hidden.
    rewardContainer->SetActive(rewardContainer->object.ChildCount() > 0);
}

// The button does not change here. It turns to "Claimed" when the controller has recorded the
// claim and the view model reports the update.
void MessagePanelView::OnClaimClicked() const { MailController::Instance()->OnClaimReward(currentMessageId); }

void MessagePanelView::OnDeleteClicked() {
    MailController::Instance()->OnDeleteMessage(currentMessageId);
    OnCloseClicked();
}

void MailPanelView::Initialize() {
    isInitialized = true;
    // The subscription lasts while the panel is hidden, and calling this again does not double it.
    Mailbox().OnMessagesUpdated.AddOnce(*this, &MailPanelView::UpdateUI);
}

void MailPanelView::UpdateUI() {
    // The panel can be opened before there is a view model, which Mailbox could not bear. Updates
    // that arrive while it is hidden are skipped at no loss, since Enabled draws the list afresh.
    if (!isInitialized || !object.IsActive()) {
        return;
    }
    messageContainer->object.DestroyChildren();
    for (const MessageViewModel& message : Mailbox().Messages()) {
        // The service drops expired mail when it fetches; this catches what has run out since
        // then.
        if (!message.IsExpired()) {
            AddMessageItem(*messageContainer, message.MessageId).Setup(message, [this](const std::string& id) {
                OnMessageClicked(id);
            });
        }
    }
}

void MailButton::OnClicked() const {
    mailPanel->SetActive(!mailPanel->IsActiveSelf());
    // Only the first press that finds no view model sets one up. Doing it each time would throw
    // away the list together with everyone who listens to it.
    if (MailController& controller = MailController::Ensure(); !controller.ViewModel()) {
        controller.Initialize();
    }
}

void BuildMail(const HomeScreen& home) {
    Dialog& dialog = AddDialog(*home.dialogs, "MailPanel", "Mail", PanelSize.x, PanelSize.y);
    auto& panel = dialog.object.Add<MailPanelView>();
    dialog.ClosedBy(panel, &MailPanelView::OnCloseClicked).object.Add<MailAdminTool>();
    ScrollList& messages = AddScrollList(dialog.body, "Messages", "The ravens have brought no mail.");
    AddIcon(messages.empty, "Picture", "mail", 170).CenteredAt(Anchor::Center, {0, 125}).SetAlpha(0.6f);
    panel.messageContainer = messages.content;
    panel.messagePanelView = BuildMessagePanel(*home.dialogs);

    auto& button = home.mail->object.Add<MailButton>();
    button.mailPanel = dialog.object;
    home.mail->Does(button, &MailButton::OnClicked);
    // The name has to match the flag that MailController sets, or the badge would not follow the
    // unread mail.
    AddBadge(*home.mail, "Mail");
}

} // namespace orsk
