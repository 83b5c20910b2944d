#pragma once

#include <string>
#include <vector>

#include "support.h"

namespace parvola::tools {

/// A rectangle in design units, y down.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct SheetPicture {
    std::string name;
    std::string id;  ///< of its element
    Box box;         ///< on the sheet
    /// The property list or the atlas that it is a frame of; empty for a file of its own.
    std::string frameList;
    std::string rig;  ///< set for a part of a skeleton
    /// For the desktop's icon theme: also drawn square at these sizes in pixels, and written as an SVG file of its own.
    std::vector<int> iconSizes;
};

/// An SVG file of pictures side by side, with the shared shapes and styles worked in.
struct Sheet {
    explicit Sheet(const fs::path& file);

    std::string stem;
    std::string svg;
    Box box;
    std::vector<SheetPicture> pictures;
};

/// One PNG file, and where pictures go on it.
struct Page {
    struct Spot {
        SheetPicture picture;
        int x = 0;
        int y = 0;
    };

    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Spot> spots;
};

/// At twice the design size. Fails on a picture that comes out blank.
void renderPages(const Sheet& sheet, const std::vector<Page>& pages, const fs::path& folder);
/// The icon at one size, `file` its square picture of `size` pixels.
void renderIcon(const Sheet& sheet, const SheetPicture& icon, int size, const fs::path& file);
/// The icon alone, with the shapes and styles it uses, for drawing at any size.
std::string iconSvg(const Sheet& sheet, const SheetPicture& icon);
/// The whole sheet at the design size, on a tinted ground.
void renderContactSheet(const Sheet& sheet, const fs::path& file);

}  // namespace parvola::tools
