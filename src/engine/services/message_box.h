#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace parvola {

/// A message for the player. Its text may be a pattern whose `{}` take the values in turn, so that a box can show it
/// in the player's language.
struct Message {
    std::string title;
    std::string text;
    std::vector<std::string> values;
};

/// The text of a message, with its values put in.
std::string filledIn(std::string pattern, const std::vector<std::string>& values);

/// The box that shows a message over the running scene in the game's own style, while the frames go on underneath.
/// `app/` fills it with a popup.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    /// Adds the box to `scene`. Once the player has answered it, it calls `answered` and removes itself.
    virtual Handle<Node> open(Node& scene, const Message& message, std::function<void()> answered) = 0;
};

/// None at first: messages then wait.
void setMessageBox(MessageBox* box);
MessageBox* messageBox();

}  // namespace parvola
