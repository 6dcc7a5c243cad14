#pragma once

#include "engine/scene/component.h"

namespace orsk {

class ScrollView;
class TextField;
struct ChatMessage;
struct HomeScreen;

/// The chat window. It joins the room when it is first opened, and from then on appends all that is said.
class ChatUI final : public Component {
public:
    Ref<TextField> messageInputField;
    Ref<ScrollView> messageList;

    void Send() const;

private:
    void Created() override;
    void Enabled() override { ScrollToLatest(); }
    void Append(const ChatMessage& message) const;
    void ScrollToLatest() const;
};

void BuildChat(const HomeScreen& home);

} // namespace orsk
