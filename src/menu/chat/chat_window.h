#pragma once

#include "engine/scene/component.h"

namespace orsk {

class ScrollList;
class TextField;
struct ChatMessage;
struct HomeScreen;

/// The chat window. It joins the room when it is first opened, and from then on appends all that is said.
class ChatUI final : public Component {
public:
    Ref<TextField> messageInputField;
    Ref<ScrollList> messageList;

    void Send() const;

private:
    void Created() override;
    void Enabled() override { ScrollToLatest(); }
    void Append(const ChatMessage& message) const;
    void ShowUnreachable(const std::string& unsent) const;
    void ScrollToLatest() const;
};

void BuildChat(const HomeScreen& home);

} // namespace orsk
