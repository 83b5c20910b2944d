/*
 * Plans the jobs that turn the SVG sheets into PNG pages, frame lists and icons. Each sheet is
 * parsed during planning, and its pictures either become files of their own or are packed, list by
 * list, onto shared pages. The layout is settled here too, because the frame lists are written
 * from it; only the drawing waits until a job runs. The jobs share ownership of their sheet, which
 * therefore outlives the planning.
 */
#include <algorithm>
#include <map>
#include <memory>

#include "jobs.h"
#include "sheet.h"

namespace parvola::tools {
namespace {

// Pages are kept small, since the game decodes a whole page to show one frame of it.
constexpr int kPageWidth = 512;
constexpr int kPageHeight = 512;
constexpr int kGap = 4;  // keeps neighbours apart when a page is drawn shrunk

using SheetPointer = std::shared_ptr<const Sheet>;

std::vector<SheetPointer> sheetsIn(const fs::path& assets) {
    std::vector<SheetPointer> sheets;
    for (const fs::path& file : filesIn(assets / "pictures", ".svg")) {
        if (file.filename() != "shared.svg") sheets.push_back(std::make_shared<const Sheet>(file));
    }
    return sheets;
}

/// On shelves, the tallest first. A picture that is larger than a page stretches its page.
std::vector<Page> pack(std::vector<SheetPicture> pictures, const std::string& stem) {
    // Stable, so that pictures of one height keep their order on the sheet and the layout comes
    // out the same each time.
    std::ranges::stable_sort(pictures, std::greater{}, [](const SheetPicture& picture) { return picture.box.height; });
    std::vector<Page> pages;
    int x = 0;
    int y = 0;
    for (const SheetPicture& picture : pictures) {
        // Two pictures 300 and 250 wide don't share a shelf: the second would start at 304 and end
        // at 554, past 512. The first picture on a shelf is its tallest, so the page's height is
        // also the lower edge of the last shelf.
        if (!pages.empty() && x + picture.box.width > kPageWidth) {
            x = 0;
            y = pages.back().height + kGap;
        }
        // Height matters only where a shelf starts, at x == 0, since what follows on the shelf is
        // no taller.
        if (pages.empty() || (x == 0 && y + picture.box.height > kPageHeight)) {
            pages.push_back({.file = fmt::format("{}-{}.png", stem, pages.size() + 1)});
            y = 0;
        }
        Page& page = pages.back();
        page.spots.push_back({picture, x, y});
        page.width = std::max(page.width, x + picture.box.width);
        page.height = std::max(page.height, y + picture.box.height);
        x += picture.box.width + kGap;
    }
    return pages;
}

std::string frameListText(const std::string& list, const std::vector<Page>& pages) {
    const PropertyListWriter writer;
    const pugi::xml_node frames = PropertyListWriter::entry(writer.root(), "frames", "dict");
    for (const Page& page : pages) {
        for (const auto& [picture, x, y] : page.spots) {
            const auto hasName = [&name = picture.name](pugi::xml_node key) { return name == key.child_value(); };
            // Catches the parts of skeletons too, which planPictures leaves out of `frames` and
            // build therefore can't compare.
            if (frames.find_child(hasName)) fail("\"{}\" is defined twice in {}", picture.name, list);
            const pugi::xml_node frame = PropertyListWriter::entry(frames, picture.name, "dict");
            PropertyListWriter::entry(frame, "page", "string").text() = page.file.c_str();
            for (const auto& [key, value] :
                 {std::pair{"x", x}, {"y", y}, {"width", picture.box.width}, {"height", picture.box.height}}) {
                PropertyListWriter::entry(frame, key, "integer").text() = value;
            }
        }
    }
    return writer.text();
}

/// `parvola_icon.png` also gives `parvola_icon-48.png` and so on, and `parvola_icon.svg`.
Job iconJob(const SheetPointer& sheet, const SheetPicture& icon) {
    const std::string stem = fs::path{icon.name}.stem();
    // Cut out while planning, because this text is the job's input: a change to another picture on
    // the sheet doesn't redraw the icon.
    const std::string svg = iconSvg(*sheet, icon);
    Job job{.source = sheet->stem + ".svg", .input = svg, .files = {stem + ".svg"}};
    for (const int size : icon.iconSizes) job.files.push_back(fmt::format("{}-{}.png", stem, size));
    // `files` is copied once the list is full. The SVG file comes first, so the size at i belongs
    // to the file at i + 1.
    job.make = [sheet, icon, svg, files = job.files](const fs::path& folder) {
        writeFile(folder / files.front(), svg);
        for (std::size_t i = 0; i < icon.iconSizes.size(); ++i) {
            renderIcon(*sheet, icon, icon.iconSizes[i], folder / files[i + 1]);
        }
    };
    return job;
}

}  // namespace

Jobs planPictures(const fs::path& assets) {
    Jobs jobs;
    std::map<std::string, std::vector<Page>> pagesOfList;  // several sheets may feed one list
    for (const SheetPointer& sheet : sheetsIn(assets)) {
        Job job{.source = sheet->stem + ".svg", .input = sheet->svg};
        std::vector<Page> pages;
        std::map<std::string, std::vector<SheetPicture>> framesOfList;
        for (const SheetPicture& picture : sheet->pictures) {
            // The icon files are extras: the picture still goes on a page below like the others.
            if (!picture.iconSizes.empty()) jobs.push_back(iconJob(sheet, picture));
            if (picture.frameList.empty()) {
                pages.push_back({picture.name, picture.box.width, picture.box.height, {{picture}}});
            } else {
                framesOfList[picture.frameList].push_back(picture);
                if (picture.rig.empty()) job.frames.push_back(picture.name);  // a skeleton's parts are its own affair
            }
        }
        for (const auto& [list, frames] : framesOfList) {
            const std::string listStem = fs::path{list}.stem();
            // The list `a.plist` fed by the sheet `b` gets the pages `a-b-1.png`, `a-b-2.png` and
            // so on, so that two sheets feeding one list don't claim the same file.
            for (const Page& page : pack(frames, listStem + "-" + sheet->stem)) {
                pages.push_back(page);
                pagesOfList[list].push_back(page);
            }
            // The first part's rig stands for the whole skeleton. A second sheet with a rig for
            // the same skeleton would plan the same .json file, which build rejects.
            if (const std::string& rig = frames.front().rig; !rig.empty()) {
                jobs.push_back(writing(job.source, listStem + ".json", readFile(assets / "rigs" / rig)));
            }
        }
        for (const Page& page : pages) job.files.push_back(page.file);
        job.make = [sheet, pages](const fs::path& folder) { renderPages(*sheet, pages, folder); };
        jobs.push_back(std::move(job));
    }
    // Only now, when all sheets have added their pages, are the lists complete.
    for (const auto& [list, pages] : pagesOfList)
        jobs.push_back(writing("the sheets", list, frameListText(list, pages)));
    return jobs;
}

// The output needs a folder of its own, since build deletes the files that these jobs don't make.
Jobs planContactSheets(const fs::path& assets) {
    Jobs jobs;
    for (const SheetPointer& sheet : sheetsIn(assets)) {
        const std::string file = sheet->stem + ".png";
        jobs.push_back({.source = sheet->stem + ".svg",
                        .input = sheet->svg,
                        .files = {file},
                        .make = [sheet, file](const fs::path& folder) { renderContactSheet(*sheet, folder / file); }});
    }
    return jobs;
}

}  // namespace parvola::tools
