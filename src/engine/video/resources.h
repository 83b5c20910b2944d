#pragma once

#include <map>
#include <string>

#include "engine/services/shipped_files.h"
#include "engine/video/picture.h"

namespace parvola {

using Frames = std::map<std::string, Picture>;

/// The files that ship with the game, and the pictures made of them. One that is missing or malformed is logged once
/// and acts as empty.
class Resources : public ShippedFiles {
public:
    using ShippedFiles::ShippedFiles;

    /// A frame of a loaded sheet, or else a file. The empty name gives the empty picture.
    Picture picture(const std::string& name);
    /// The same picture without its colours.
    Picture greyed(const std::string& name);
    /// Makes the frames of a sheet available as pictures.
    void loadSpriteFrames(const std::string& sheet);
    Frames framesOf(const std::string& sheet);
    /// Only the textures that pictures still hold stay; the others are read again when next asked for.
    void dropUnusedTextures();

    /// Grows with each picture file read anew, so that a drawing knows when to look ahead for pictures to decode.
    std::size_t texturesMade() const { return texturesMade_; }

private:
    /// A loaded frame names its page, so that the page can go while no picture shows it.
    struct FramePlace {
        std::string page;
        Rect area;
    };

    std::shared_ptr<const Texture> texture(const std::string& name);
    std::map<std::string, FramePlace> placesOf(const std::string& sheet);

    std::map<std::string, std::shared_ptr<const Texture>> textures_;
    std::map<std::string, std::weak_ptr<const Texture>> greyedTextures_;
    std::map<std::string, FramePlace> frames_;
    std::size_t texturesMade_ = 0;
};

Resources& resources();

}  // namespace parvola
