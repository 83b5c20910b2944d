/*
 * Keeps the current message box as a bare pointer and fills message patterns. The box is not owned
 * here, so it must outlive its registration or be replaced with null first.
 */
#include "engine/services/message_box.h"

namespace parvola {
namespace {

MessageBox* current = nullptr;

}  // namespace

std::string filledIn(std::string pattern, const std::vector<std::string>& values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = pattern.find("{}", from);
        if (at == std::string::npos) break;
        pattern.replace(at, 2, value);
        from = at + value.size();
    }
    return pattern;
}

void setMessageBox(MessageBox* box) { current = box; }

MessageBox* messageBox() { return current; }

}  // namespace parvola
