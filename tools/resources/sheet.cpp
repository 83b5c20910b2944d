/*
 * Reads a sheet of pictures and draws it to PNG files with librsvg and cairo. The constructor
 * finds the named pictures, works the shared shapes and styles in and rejects mistakes that would
 * go unnoticed; drawing then needs only the finished text and the boxes. Each render function
 * opens its own handle from that text, so jobs on several threads share nothing but the constant
 * sheet. Boxes stay in design units until a scale on the pen turns them into pixels.
 */
#include "sheet.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <sstream>

#include "engine/base/owned.h"

namespace parvola::tools {
namespace {

// The frame lists keep design units: a frame listed at x 10 starts at pixel 20 of its page.
constexpr int kPixelsPerUnit = 2;

using Drawing = Owned<RsvgHandle, g_object_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pen = Owned<cairo_t, cairo_destroy>;

pugi::xml_document parse(const fs::path& file) {
    pugi::xml_document document;
    const auto result = document.load_file(file.c_str());
    if (!result) fail("{}: {} at byte {}", file.filename().string(), result.description(), result.offset);
    return document;
}

// A missing attribute counts as 0.
Box boxOf(pugi::xml_node element) {
    return {element.attribute("x").as_int(), element.attribute("y").as_int(), element.attribute("width").as_int(),
            element.attribute("height").as_int()};
}

// The nearest element that has the attribute decides, even if its value is empty, so a picture can
// cancel what its group sets. If none has it, the walk ends at a null node, whose value reads as
// empty.
std::string inherited(pugi::xml_node element, const char* attribute) {
    while (element && !element.attribute(attribute)) element = element.parent();
    return element.attribute(attribute).value();
}

// Reading stops at the first word that is no number: "48 64" gives both sizes, "48, 64" only 48.
std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream words{text};
    for (int number = 0; words >> number;) numbers.push_back(number);
    return numbers;
}

SheetPicture pictureOf(pugi::xml_node element, std::size_t index) {
    // The id is added to the document itself, so it must happen before the document is saved as
    // text: renderPicture later looks the element up there by this id.
    if (!element.attribute("id")) element.append_attribute("id") = fmt::format("picture-{}", index).c_str();
    // A skeleton wins over `data-frames`: `hero` puts the picture in the list `hero.atlas`.
    const std::string skeleton = inherited(element, "data-skeleton");
    return {.name = element.attribute("data-name").value(),
            .id = element.attribute("id").value(),
            .box = boxOf(element),
            .frameList = skeleton.empty() ? inherited(element, "data-frames") : skeleton + ".atlas",
            .rig = inherited(element, "data-rig"),
            .iconSizes = numbersIn(element.attribute("data-icon-sizes").value())};
}

/// The renderer passes over these mistakes in silence, and part of a picture would be missing.
void rejectWhatDrawsNothing(const std::string& source, const pugi::xml_document& document, const std::string& svg) {
    std::set<std::string> ids;
    for (const auto& found : document.select_nodes("//@id")) {
        const std::string id = found.attribute().value();
        if (!ids.insert(id).second) fail("{}: the id \"{}\" is used twice, here or in shared.svg", source, id);
    }
    for (const std::string_view opening : {"href=\"", "url("}) {
        for (auto at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
            at += opening.size();
            // Both `href="#leaf"` and `url(#leaf)` give the target `#leaf`. Quotes inside the
            // brackets of a url make the check below fail, since the target then doesn't begin
            // with #.
            const std::string target = svg.substr(at, svg.find_first_of("\")", at) - at);
            if (!target.starts_with('#') || !ids.contains(target.substr(1))) {
                fail("{}: \"{}\" is neither on this sheet nor in shared.svg", source, target);
            }
        }
    }
    for (const std::string_view unsupported : {"feDropShadow", "var(--"}) {
        if (svg.find(unsupported) != std::string::npos) fail("{}: {} cannot be rendered", source, unsupported);
    }
}

Drawing open(const Sheet& sheet) {
    GError* error = nullptr;
    Drawing drawing{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sheet.svg.data()), sheet.svg.size(), &error)};
    if (!drawing) fail("{}", Owned<GError, g_error_free>(error)->message);
    return drawing;
}

Surface newSurface(int width, int height) {
    return Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
}

/// A null id stands for the whole sheet.
void render(const Drawing& drawing, const Sheet& sheet, const char* id, const Pen& pen) {
    // As large as the sheet, so that one unit stays one design unit and elements keep their
    // places. Scaling and shifting are left to the pen.
    const RsvgRectangle viewport{0, 0, static_cast<double>(sheet.box.width), static_cast<double>(sheet.box.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(drawing.get(), pen.get(), id, &viewport, &error)) {
        fail("{}", Owned<GError, g_error_free>(error)->message);
    }
}

bool isBlank(const Surface& surface) {
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const auto size = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                      cairo_image_surface_get_height(surface.get());
    // A new surface starts out as zeros, which is fully transparent. Opaque black is not blank, as
    // its alpha byte is 255. A picture of height 0 has no bytes and counts as blank.
    return std::ranges::all_of(std::span{cairo_image_surface_get_data(surface.get()), size},
                               [](unsigned char byte) { return byte == 0; });
}

Surface renderPicture(const Drawing& drawing, const Sheet& sheet, const SheetPicture& picture,
                      double pixelsPerUnit = kPixelsPerUnit) {
    // Rounded, because a scale derived from an icon size may fall just short: 100 units at 0.29
    // give 28.999999999999996, which must become 29 pixels and not 28.
    Surface surface = newSurface(static_cast<int>(std::lround(picture.box.width * pixelsPerUnit)),
                                 static_cast<int>(std::lround(picture.box.height * pixelsPerUnit)));
    const Pen pen{cairo_create(surface.get())};
    cairo_scale(pen.get(), pixelsPerUnit, pixelsPerUnit);
    // Set after the scale, so the shift is in design units and brings the box's corner to pixel 0,
    // 0. What lies outside the box is cut off.
    cairo_translate(pen.get(), -picture.box.x, -picture.box.y);
    render(drawing, sheet, ("#" + picture.id).c_str(), pen);
    if (isBlank(surface)) fail("\"{}\" is blank", picture.name);
    return surface;
}

void save(const Surface& surface, const fs::path& file) {
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        fail("cannot write {}", file.string());
}

using Rgba = std::array<png_byte, 4>;

/// The colour, not premultiplied, if every pixel has the same.
std::optional<Rgba> onlyColorOf(const Surface& surface) {
    cairo_surface_flush(surface.get());
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    std::uint32_t first = 0;
    // Needs at least one pixel. Pages have that, since each holds a picture that passed the test
    // for blankness.
    std::memcpy(&first, data, sizeof first);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            // Rows are found by the stride, which may be more than four bytes for each pixel of
            // the width.
            std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof pixel);
            if (pixel != first) return std::nullopt;
        }
    }
    // As cairo writes a PNG: the channels are premultiplied, native-endian ARGB.
    const unsigned alpha = first >> 24;
    // Undoes the premultiplying, rounded to the nearest: a channel of 64 at alpha 128 gives (16320
    // + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
    const auto straight = [alpha](unsigned channel) {
        return static_cast<png_byte>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
    };
    return Rgba{straight((first >> 16) & 0xff), straight((first >> 8) & 0xff), straight(first & 0xff),
                static_cast<png_byte>(alpha)};
}

/// A palette of that one colour: the game learns the colour from the file's first bytes and never decodes it.
void saveOfOneColor(const Surface& surface, const Rgba& color, const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = cairo_image_surface_get_width(surface.get());
    image.height = cairo_image_surface_get_height(surface.get());
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = 1;
    // One byte for each pixel, all of them pointing to entry 0, the only one in the palette.
    const std::vector<png_byte> indices(static_cast<std::size_t>(image.width) * image.height, 0);
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, indices.data(),
                                                 static_cast<png_int_32>(image.width), color.data()) != 0;
    png_image_free(&image);
    if (!written) fail("cannot write {}", file.string());
}

}  // namespace

Sheet::Sheet(const fs::path& file) : stem(file.stem()) {
    const pugi::xml_document document = parse(file);
    pugi::xml_node root = document.document_element();
    box = boxOf(root);
    // Searched before the shared shapes are added, so that nothing in shared.svg is taken for a
    // picture of this sheet.
    for (const auto& found : root.select_nodes(".//svg[@data-name]")) {
        pictures.push_back(pictureOf(found.node(), pictures.size()));
    }
    // Copies the first `defs` element of shared.svg; anything outside it is left behind.
    root.prepend_copy(parse(file.parent_path() / "shared.svg").document_element().child("defs"));

    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    // The text must match exactly for the styles to be worked in. CDATA lets the style sheet hold
    // characters such as > and & unescaped.
    svg = replaced(out.str(), "@import url(shared.css);",
                   "<![CDATA[" + readFile(file.parent_path() / "shared.css") + "]]>");
    // The shapes now lie in the same document: `shared.svg#leaf` becomes `#leaf`. This comes after
    // the styles are in, so that their references change too, and before the check, which accepts
    // only targets that start with #.
    svg = replaced(svg, "shared.svg#", "#");
    rejectWhatDrawsNothing(file.filename(), document, svg);
}

void renderPages(const Sheet& sheet, const std::vector<Page>& pages, const fs::path& folder) {
    const Drawing drawing = open(sheet);
    for (const Page& page : pages) {
        const Surface surface = newSurface(page.width * kPixelsPerUnit, page.height * kPixelsPerUnit);
        const Pen pen{cairo_create(surface.get())};
        for (const auto& [picture, x, y] : page.spots) {
            const Surface part = renderPicture(drawing, sheet, picture);
            // The part is already at page scale and is copied pixel for pixel. Beyond its edges
            // the source is transparent, so painting the whole page leaves the earlier pictures as
            // they are.
            cairo_set_source_surface(pen.get(), part.get(), x * kPixelsPerUnit, y * kPixelsPerUnit);
            cairo_paint(pen.get());
        }
        if (const auto color = onlyColorOf(surface)) {
            saveOfOneColor(surface, *color, folder / page.file);
        } else {
            save(surface, folder / page.file);
        }
    }
}

void renderIcon(const Sheet& sheet, const SheetPicture& icon, int size, const fs::path& file) {
    // The scale comes from the width alone, so another shape would not give a square of `size`
    // pixels.
    if (icon.box.width != icon.box.height) fail("the icon \"{}\" is not square", icon.name);
    save(renderPicture(open(sheet), sheet, icon, static_cast<double>(size) / icon.box.width), file);
}

std::string iconSvg(const Sheet& sheet, const SheetPicture& icon) {
    pugi::xml_document document;
    // Parsed afresh from the finished text, which leaves the shared sheet unchanged and already
    // holds the ids given to pictures that had none.
    document.load_string(sheet.svg.c_str());
    pugi::xml_node root = document.document_element();
    for (const auto& found : root.select_nodes(".//svg[@data-name]")) {
        if (found.node().attribute("id").value() != icon.id) found.parent().remove_child(found.node());
    }
    const Box& box = icon.box;
    root.attribute("width") = box.width;
    root.attribute("height") = box.height;
    root.remove_attribute("viewBox");
    // An icon of 64 by 64 at 100, 40 gets the viewBox "100 40 64 64", which shows just that part,
    // so its element needn't be moved.
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

void renderContactSheet(const Sheet& sheet, const fs::path& file) {
    const Surface surface = newSurface(sheet.box.width, sheet.box.height);
    const Pen pen{cairo_create(surface.get())};
    cairo_set_source_rgb(pen.get(), 0.62, 0.72, 0.74);
    cairo_paint(pen.get());
    cairo_set_source_rgba(pen.get(), 1, 1, 1, 0.25);
    for (const SheetPicture& picture : sheet.pictures) {
        cairo_rectangle(pen.get(), picture.box.x, picture.box.y, picture.box.width, picture.box.height);
    }
    // One fill for all the boxes, so that places where they overlap aren't lightened twice. The
    // drawing comes after it and shows how well each picture fits its box.
    cairo_fill(pen.get());
    render(open(sheet), sheet, nullptr, pen);
    save(surface, file);
}

}  // namespace parvola::tools
