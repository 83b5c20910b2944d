#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/services/message.h"

namespace parvola {

/// How the start-up window looks: the game gives it its own name and colours.
struct MessageWindowLook {
    std::string windowTitle;
    /// The text is set in the first that can be opened.
    std::vector<std::filesystem::path> fonts;
    Color background;
    Color titleBand;
    Color text;
    Color button;
    Color buttonText;
};

/// For an error that ends the start, when no scene will run to show it: a small window of its own with the text
/// broken into lines as a label's are, and an OK button. It returns once the player answers it, at once where there
/// is no display, and within a tenth of a second once `stops` holds, as it does after a signal.
void showMessageWindow(const Message& message, const MessageWindowLook& look, const std::function<bool()>& stops);

}  // namespace parvola
