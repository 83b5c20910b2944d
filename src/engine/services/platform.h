#pragma once

#include <string>

namespace parvola {

/// What the game asks of the system around it.
class Platform {
public:
    virtual ~Platform() = default;

    /// A message box. Where none can be shown, the message goes to the log.
    virtual void showMessage(const std::string& title, const std::string& text);
    /// Opens an https address in the player's browser and refuses anything else.
    void openWebAddress(const std::string& address);

private:
    virtual void openInBrowser(const std::string& address) = 0;
};

Platform& platform();

}  // namespace parvola
