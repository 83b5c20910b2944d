#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/services/message.h"
#include "engine/services/platform.h"

namespace parvola {

/// The box that shows a message over the running scene in the game's own style, while the frames go on underneath.
/// `app/` fills it with a popup.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    /// Adds the box to `scene`. When the player answers it, it calls `answered` at once and only once, then leaves and
    /// removes itself.
    virtual Handle<Node> open(Node& scene, const Message& message, std::function<void()> answered) = 0;
};

/// None at first: messages then wait.
void setMessageBox(MessageBox* box);
MessageBox* messageBox();

/// Puts the platform's waiting messages up in the message box, one at a time, over the running scene.
class MessageShowing {
public:
    /// At the end of each frame: puts the first waiting message up, again in a scene that has taken over.
    void showWaiting(Platform& platform);

private:
    Handle<Node> shown_;
    bool shownIsAnswered_ = false;
};

}  // namespace parvola
