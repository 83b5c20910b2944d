/*
 * Resolves a name to a picture, first among the frames loaded from sheets and then as a PNG file.
 * A texture is built from the file's header alone; its pixels are read later, when its decoding
 * function runs. Textures are cached by name and owned by the cache until `dropUnusedTextures`,
 * while grey variants are held weakly and live as long as some picture uses them.
 */
#include "engine/video/resources.h"

#include "engine/base/log.h"
#include "engine/services/file_headers.h"

namespace parvola {

Picture Resources::picture(const std::string& name) {
    if (name.empty()) return {};
    if (const auto frame = frames_.find(name); frame != frames_.end()) {
        return {name, texture(frame->second.page), frame->second.area};
    }
    const auto file = texture(name);
    // An unusable file still gives a picture that carries the name, with a null texture and an
    // empty area.
    return {name, file, {{}, file ? file->size : Size{}}};
}

Picture Resources::greyed(const std::string& name) {
    Picture grey = picture(name);
    if (!grey.texture) return grey;
    auto texture = greyedTextures_[name].lock();
    if (!texture) {
        const auto& colored = grey.texture;
        // Capturing the shared pointer by value keeps the coloured texture alive for as long as
        // the grey one may have to be made from it.
        const auto convert = [colored] { return colored->makeImage().greyed(); };
        std::optional<Color> onlyColor;
        // Sending one pixel through the same conversion gives the very colour that the whole image
        // would get.
        if (const auto color = colored->onlyColor) onlyColor = Image{1, 1, *color}.greyed().pixels.front();
        texture = std::make_shared<const Texture>(Texture{colored->size, convert, onlyColor, true});
        greyedTextures_[name] = texture;
        ++texturesMade_;
    }
    // The frame's area still fits, because the grey texture has the size of the whole page.
    grey.texture = texture;
    return grey;
}

std::shared_ptr<const Texture> Resources::texture(const std::string& name) {
    // Failures are not cached, so a name that failed has its header read again on the next
    // request.
    if (const auto known = textures_.find(name); known != textures_.end()) return known->second;
    const auto header = headerOfPng(pathOf(name));
    // A picture too large for any renderer is refused before its pixels are asked for.
    const Size largest{kLongestPictureSide, kLongestPictureSide};
    if (!header || header->pixels.width > largest.width || header->pixels.height > largest.height) {
        reportBroken(name);
        return nullptr;
    }
    const Size& pixels = header->pixels;
    std::function<Image()> decode = [this, name] {
        auto image = Image::load(pathOf(name));
        if (!image) reportBroken(name);
        return std::move(image).value_or(Image{});
    };
    if (const auto color = header->onlyColor) {
        decode = [pixels, color] {
            return Image{static_cast<int>(pixels.width), static_cast<int>(pixels.height), *color};
        };
    }
    const Size size{pixels.width / kPixelsPerUnit, pixels.height / kPixelsPerUnit};
    ++texturesMade_;
    return textures_[name] = std::make_shared<const Texture>(Texture{size, decode, header->onlyColor, true});
}

// Merging keeps entries that exist already: if two sheets share a frame name, the one loaded first
// wins.
void Resources::loadSpriteFrames(const std::string& sheet) { frames_.merge(placesOf(sheet)); }

Frames Resources::framesOf(const std::string& sheet) {
    Frames frames;
    for (const auto& [name, place] : placesOf(sheet)) frames[name] = {name, texture(place.page), place.area};
    return frames;
}

std::map<std::string, Resources::FramePlace> Resources::placesOf(const std::string& sheet) {
    std::map<std::string, FramePlace> places;
    for (const auto& [name, frame] : propertyList(sheet)["frames"].entries()) {
        const Rect area{{frame["x"].number(), frame["y"].number()},
                        {frame["width"].number(), frame["height"].number()}};
        const auto& page = frame["page"].text();
        if (page && area.size.hasArea()) places[name] = {*page, area};
    }
    if (places.empty()) reportBroken(sheet);
    return places;
}

void Resources::dropUnusedTextures() {
    // A count of one means that the cache is the last owner.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace parvola
