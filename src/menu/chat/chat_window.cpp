/*
 * Builds the chat dialog and shows what ChatManager reports. BuildChat wires the field and the
 * button to Send, which hands the typed text to the manager. On creation ChatUI subscribes to the
 * manager and then starts it, and each message received becomes a row at the end of the list.
 */
#include "menu/chat/chat_window.h"

#include "core/save/meta_save_manager.h"
#include "engine/text/strings.h"
#include "menu/chat/chat_manager.h"
#include "menu/home/home_screen.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/kit/paint.h"

namespace orsk {
namespace {

constexpr float AvatarSize = 76;
constexpr float TextSize = 36;
constexpr float WidestLine = 900;

/// The same for one sender on every device.
Color ColorOf(std::string_view senderId) {
    constexpr std::array Tones{Tone::Confirm, Tone::Action, Tone::Premium, Tone::Danger, Tone::Magic};
    // The bytes of the id are added up and the remainder picks the tone: "ab" gives 97 + 98 = 195,
    // and 195 % 5 = 0 picks Confirm. Unsigned bytes keep the sum the same whether or not plain
    // char is signed. A change to the number or order of the tones gives senders other colours.
    std::size_t sum = 0;
    for (const unsigned char letter : senderId) {
        sum += letter;
    }
    return Theme::Get().Of(Tones[sum % Tones.size()]);
}

} // namespace

void ChatUI::Created() {
    ChatManager& chat = ChatManager::Ensure();
    // Both handlers are added before Initialize, which can raise OnUnreachable before it returns.
    chat.OnMessageReceived.Add(*this, &ChatUI::Append);
    chat.OnUnreachable.Add(*this, &ChatUI::ShowUnreachable);
    chat.Initialize();
}

void ChatUI::Send() const {
    // Text of nothing but spaces trims to empty, so it is not sent and the field stays as it is.
    if (const std::string text(Trim(messageInputField->Text())); !text.empty()) {
        ChatManager::Instance()->SendMessage(text);
        messageInputField->SetText("");
        messageInputField->Focus();
    }
}

void ChatUI::Append(const ChatMessage& message) const {
    const Theme& theme = Theme::Get();
    // Ids are compared, not names, since two players may have the same name.
    const bool isMine = message.senderId == PlayerSave().cloudUserId;
    Group& row = AddRow(messageList->content, "ChatLine").Align(isMine ? Anchor::TopRight : Anchor::TopLeft);

    const Color paper = isMine ? theme.parchment : Lit(theme.panel, 0.14f);
    Box& bubble = AddBox(row, "Bubble", {.top = paper, .bottom = InShade(paper, 0.1f), .radius = theme.radius});
    bubble.Padding({theme.padding, theme.gap * 0.7f}).AtLeast(0, AvatarSize);
    Label& said = AddLabel(bubble, "Said", message.senderName + ": " + message.message,
                           isMine ? TextStyle::Ink : TextStyle::Body);
    said.Literal().Wrapping().AlignLeft().AtMost(WidestLine);
    // With both sizes equal the text has no room to shrink, so a long message wraps at WidestLine
    // instead.
    said.EditFormat().size = said.EditFormat().minSize = TextSize;

    Box& avatar = AddBox(row, "Avatar", RimmedPaint(ColorOf(message.senderId), AvatarSize)).Sized(AvatarSize);
    AddIcon(avatar, "Face", "helmet", AvatarSize * 0.72f);
    // The bubble was added first and has index 0. Another player's avatar moves in front of it, to
    // the left edge; the player's own stays behind it, at the right edge.
    avatar.object.SetSiblingIndex(isMine ? 1 : 0);
    ScrollToLatest();
}

void ChatUI::ShowUnreachable(const std::string& unsent) const {
    messageList->empty.SetText("The hall cannot be reached right now.");
    // What the player typed is not lost: it waits in the field for another try.
    if (!unsent.empty() && messageInputField->Text().empty()) {
        // Only an empty field is filled, so a late failure does not overwrite what has been typed
        // since.
        messageInputField->SetText(unsent);
    }
}

// Runs after each appended line and whenever the window is enabled. Stopping the list keeps
// leftover motion from carrying it away from the end.
void ChatUI::ScrollToLatest() const {
    messageList->SetScrolled(messageList->Range());
    messageList->StopMoving();
}

void BuildChat(const HomeScreen& home) {
    Dialog& dialog = AddDialog(*home.dialogs, "ChatPanel", "Mead Hall", 1320, 940);
    auto& chat = dialog.object.Add<ChatUI>();
    ScrollList& lines = AddScrollList(dialog.body, "Lines", "The hall is quiet. Say hello!");
    chat.messageList = lines;
    AddIcon(lines.empty, "Picture", "chat", 170).CenteredAt(Anchor::Center, {0, 125}).SetAlpha(0.6f);

    dialog.footer.Gap(Theme::Get().gap);
    chat.messageInputField = AddTextField(dialog.footer, "ChatInput", "Tap and type").Flex();
    // Submitting the field and pressing the button take the same path.
    chat.messageInputField->OnSubmit.Add(chat, &ChatUI::Send);
    AddButton(dialog.footer, "Send", "Send", Tone::Confirm).WithIcon("send").Does(chat, &ChatUI::Send);
    home.chat->Shows(dialog);
}

} // namespace orsk
