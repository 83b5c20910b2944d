/*
 * Puts a button on a screen once the host has allowed it and its picture file can be decoded. The
 * layer starts with a hidden button and polls hostState through update, which ends its own polling
 * after the first success; touches reach the host only while the button is visible.
 */
#include "meta/more_app_button.h"

#include "bridge/demo_class.h"
#include "bridge/host_state.h"
#include "engine/base/log.h"
#include "engine/video/image.h"

namespace parvola {
namespace {

constexpr Vec2 kParked{100000, 100000};
constexpr auto kCheck = "checkMoreApps";

}  // namespace

std::optional<Picture> downloadedPicture(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    auto image = Image::load(file);
    if (!image || image->width <= 0 || image->height <= 0) return std::nullopt;
    // The size is in units, not pixels, and the texture's function shares one decoded image and
    // hands out a copy of it on request.
    const Size size{image->width / kPixelsPerUnit, image->height / kPixelsPerUnit};
    auto pixels = std::make_shared<const Image>(*std::move(image));
    auto texture = std::make_shared<const Texture>(Texture{size, [pixels] { return *pixels; }});
    return Picture{file.string(), std::move(texture), Rect{{}, size}};
}

MoreAppBTNCommon::MoreAppBTNCommon() : button_(add<Sprite>({.at = kParked, .z = 20, .visible = false})) {
    announceScreen("Wendrithe : MoreAppBTNCommon");
    DisableKeyBack();
    unschedule("EnableKeyBack");
    logDebug("MoreAppBTNCommon waits for its picture");
    everyFrame(kCheck, [this](Seconds) { update(); });
}

void MoreAppBTNCommon::update() {
    if (!hostState.isMoreAppShowFromService) return;
    const std::filesystem::path file = hostState.MoreAppPath;
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    const auto stamp =
        std::pair{std::filesystem::file_size(file, error), std::filesystem::last_write_time(file, error)};
    // A file that failed to decode is skipped while its size and write time stay the same. One
    // refused at 4096 bytes is decoded again when it has grown to 9000.
    if (error || refused_ == stamp) return;
    auto picture = downloadedPicture(file);
    if (!picture) {
        // Perhaps still being written: it is read again once it changes.
        refused_ = stamp;
        return;
    }
    button_.setPicture(*std::move(picture));
    button_.show();
    // From here on, later changes to the file or to the host's flag have no effect on this layer.
    unschedule(kCheck);
}

bool MoreAppBTNCommon::onTouchBegan(Vec2 at) {
    // The opener places the button while it is still hidden, so without the visibility test a tap
    // on the empty place would count.
    if (button_.isVisible() && button_.contains(at)) demoClass::MoreAppBTNOnClickListener();
    return true;
}

void MoreAppBTNCommon::onTouchEnded(Vec2 at) {
    const Vec2 local = toLocal(at);
    logDebug("{:f},{:f}", local.x, local.y);
}

MoreAppBTNCommon& addMoreAppButton(Node& screen, int z, Vec2 buttonAt) {
    auto& layer = screen.add<MoreAppBTNCommon>({.z = z});
    layer.button().setPosition(buttonAt);
    return layer;
}

}  // namespace parvola
