#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/services/message_box.h"

namespace parvola {

/// For an error that ends the start, when no scene will run to show it: a small window of its own with the text
/// wrapped to fit and an OK button. It returns once the player answers it, at once where there is no display, and
/// within a tenth of a second once `stops` holds, as it does after a signal. The text is set in the first of the
/// fonts that can be opened.
void showMessageWindow(const Message& message, const std::vector<std::filesystem::path>& fonts,
                       const std::function<bool()>& stops);

}  // namespace parvola
