#pragma once

#include <deque>
#include <string>

#include "engine/services/message.h"

namespace parvola {

/// What the game asks of the system around it.
class Platform {
public:
    virtual ~Platform() = default;

    /// Writes the message to stderr, and shows it in the message box over the running scene. Nothing waits for the
    /// player: until a scene runs, and while another message is shown, it waits its turn. A message that is already
    /// waiting is not added again.
    virtual void showMessage(Message message);
    void showMessage(const std::string& title, const std::string& text) { showMessage(Message{title, text}); }
    /// The messages not yet answered, the one shown first.
    const std::deque<Message>& waitingMessages() const { return waiting_; }
    /// The player has answered the first.
    void answerFirstMessage() { waiting_.pop_front(); }

    /// Opens an https address in the player's browser and refuses anything else.
    void openWebAddress(const std::string& address);

private:
    virtual void openInBrowser(const std::string& address) = 0;

    std::deque<Message> waiting_;
};

Platform& platform();

}  // namespace parvola
