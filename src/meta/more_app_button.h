#pragma once

#include <filesystem>
#include <optional>

#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

/// The button to the host's other games. Its picture is downloaded by the host, which also says whether the
/// button may show; until both have come, the button is hidden and checked for every frame.
class MoreAppBTNCommon final : public Screen {
public:
    MoreAppBTNCommon();

    /// The opener places it.
    Sprite& button() const { return button_; }

private:
    void update();
    bool onTouchBegan(Vec2 at) override;
    void onTouchEnded(Vec2 at) override;

    Sprite& button_;
    /// The last file that was no picture, so that it is read again only once it has changed.
    std::optional<std::pair<std::uintmax_t, std::filesystem::file_time_type>> refused_;
};

/// Adds the layer to a screen at `z`, with its button at `buttonAt` in window units.
MoreAppBTNCommon& addMoreAppButton(Node& screen, int z, Vec2 buttonAt);

/// A downloaded file as a picture: only a regular file that decodes as one.
std::optional<Picture> downloadedPicture(const std::filesystem::path& file);

}  // namespace parvola
