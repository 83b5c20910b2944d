#include "support/label_fit.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/scene/director.h"
#include "engine/video/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "kit/screen.h"
#include "support/stage.h"

namespace parvola {
namespace {

/// Below this alpha a picture is a shadow, a glow or a fading thing, and lets what lies under it show.
constexpr int kSolid = 128;
/// Above this alpha a picture shows, as a soft shadow does.
constexpr int kShows = 32;
/// A backdrop hides what lies under it, where a dimmer lets it show through.
constexpr int kOpaqueAlpha = 250;
/// An outline drawn in cocoa, `#5b2a1d`, and how far from it a colour may stray and still be the rim.
constexpr Color kCocoa{91, 42, 29};
constexpr int kRimLeeway = 60;
/// Pale colours of one plate differ by less than this, and a band or a plate drawn on it by more.
constexpr int kCreamFloor = 225;
constexpr int kPaleFloor = 190;
constexpr int kOtherPale = 40;
/// The outline's width, in design units.
constexpr int kRimWidth = 3;
/// A picture over part of a label's letters cuts them across where it leaves this share of their columns part
/// seen and part hidden; an edge that only hides whole letters, as a popup's board does at its side, leaves few.
constexpr float kCutAcross = 0.2f;
/// The room that a plate keeps from another control, its shadow included: twice what letters keep.
constexpr float kPlateRoom = 2 * kLabelRoom;
/// A plate keeps twice that from a bar along the window's edge, as the walkthrough's plank from the top panel or a
/// popup's board from the wallet: beside a long bar, a narrow gap reads as the two meeting.
constexpr float kRoomFromABar = 2 * kPlateRoom;
/// A picture nearly all of which lies over another is placed on it.
constexpr float kLiesOn = 0.9f;
/// A bar along the window's edge reaches no further into it than this share.
constexpr float kBarDepth = 0.2f;
/// Design units to pixels at 1280 x 720.
constexpr float kPixelsHighAt720 = 720.0f / 768;

struct Drawn {
    Picture picture;
    Transform toWindow;
    int alpha = 255;
    Rect clip;
    Rect bounds;  ///< in the window, within the clip
    std::optional<Color> fill;
    std::array<Vec2, 4> shape{};
    bool kept = true;      ///< what only shines, or has no picture, counts for nothing
    bool spotlit = false;  ///< drawn around a spotlight, as the walkthrough's dimmer is
    const Node* node = nullptr;
    bool isLettering() const { return !fill && picture.name.empty(); }
};

const Rect kWindow{{}, kWindowSize};

/// The smallest box that holds the points.
template <class Points>
Rect boundsOf(const Points& points) {
    Vec2 low = *std::ranges::begin(points);
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect widened(const Rect& rect, float by) {
    return {rect.origin - Vec2{by, by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

/// Keeps what the window would draw, in its order, with a place for each call that draws nothing to be judged.
class RecordingCanvas : public Canvas {
public:
    std::vector<Drawn> drawn;

    Size pixelSize() const override {
        return {kWindowSize.width * kPixelsPerUnit, kWindowSize.height * kPixelsPerUnit};
    }

    void draw(const Picture& picture, const Transform& toWindow, const Brush& brush) override {
        if (brush.additive || throughStencil_ || !picture.texture || !picture.size().hasArea()) {
            drawn.push_back({.kept = false});
            return;
        }
        const Rect bounds = toWindow(Rect{{}, picture.size()}).intersected(clip_);
        drawn.push_back({.picture = picture,
                         .toWindow = toWindow,
                         .alpha = brush.tint.a,
                         .clip = clip_,
                         .bounds = bounds,
                         .spotlit = spotlit_});
    }
    void fill(std::span<const Vec2> convexShape, Color color) override {
        if (convexShape.size() != 4) {
            drawn.push_back({.kept = false});
            return;
        }
        Drawn shape{.alpha = color.a, .clip = clip_, .fill = color, .spotlit = spotlit_};
        std::ranges::copy(convexShape, shape.shape.begin());
        shape.bounds = boundsOf(shape.shape).intersected(clip_);
        drawn.push_back(shape);
    }
    void drawWithin(const Rect& area, const std::function<void()>& drawContent) override {
        const Rect outer = std::exchange(clip_, clip_.intersected(area));
        drawContent();
        clip_ = outer;
    }
    /// What a stencil lets through is a shine sweeping over a button; an inverted one is the walkthrough's dimmer
    /// with its spotlight.
    void drawThrough(const Stencil& stencil, const std::function<void()>& drawContent) override {
        if (stencil.inverted) {
            const bool outer = std::exchange(spotlit_, true);
            drawContent();
            spotlit_ = outer;
            return;
        }
        const bool outer = std::exchange(throughStencil_, true);
        drawContent();
        throughStencil_ = outer;
    }

private:
    bool throughStencil_ = false;
    bool spotlit_ = false;
    Rect clip_ = Rect{{-1, -1}, {kWindowSize.width + 2, kWindowSize.height + 2}};
};

/// Counts the calls with which a subtree draws.
class CountingCanvas : public Canvas {
public:
    std::size_t calls = 0;

    Size pixelSize() const override {
        return {kWindowSize.width * kPixelsPerUnit, kWindowSize.height * kPixelsPerUnit};
    }
    void draw(const Picture&, const Transform&, const Brush&) override { ++calls; }
    void fill(std::span<const Vec2>, Color) override { ++calls; }
    void drawWithin(const Rect&, const std::function<void()>& drawContent) override { drawContent(); }
    void drawThrough(const Stencil&, const std::function<void()>& drawContent) override { drawContent(); }
};

std::size_t callsOf(const Node& node) {
    CountingCanvas canvas;
    node.draw(canvas, node.toWindow());
    return canvas.calls;
}

bool isDrawnWith(const Node& child) { return child.isVisible() && child.globalZ() <= 0; }

/// The node that made each drawing, in the order in which the window draws them. What a node draws itself is what
/// its subtree draws less what its children's do, and it comes between its children behind it and the others.
std::vector<const Node*> makersOf(Node& scene) {
    std::vector<const Node*> makers;
    const auto inOrder = [&makers](const auto& self, const Node& node) -> void {
        std::size_t own = callsOf(node);
        for (const auto& child : node.children()) {
            if (isDrawnWith(*child)) own -= callsOf(*child);
        }
        // A scroll view draws its bar over what it holds.
        const bool ownLast = dynamic_cast<const ScrollView*>(&node) != nullptr;
        auto child = node.children().begin();
        for (; child != node.children().end() && (*child)->z() < 0; ++child) {
            if (isDrawnWith(**child)) self(self, **child);
        }
        if (!ownLast) makers.insert(makers.end(), own, &node);
        for (; child != node.children().end(); ++child) {
            if (isDrawnWith(**child)) self(self, **child);
        }
        if (ownLast) makers.insert(makers.end(), own, &node);
    };
    std::vector<const Node*> passes{&scene};
    scene.walk([&](const Node& node) {
        if (node.globalZ() > 0 && node.isShown()) passes.push_back(&node);
    });
    std::ranges::stable_sort(passes, {}, &Node::globalZ);
    for (const Node* root : passes) inOrder(inOrder, *root);
    return makers;
}

/// What a player sees as one control: the part of a screen or popup that holds the node, such as a board with all
/// that lies on it, the top panel, a sign or the walkthrough's plank.
const Node* controlOf(const Node* node) {
    if (node == nullptr) return nullptr;
    const auto isScreen = [](const Node* parent) {
        return dynamic_cast<const Screen*>(parent) != nullptr || dynamic_cast<const Scene*>(parent) != nullptr;
    };
    while (node->parent() != nullptr && !isScreen(node->parent())) node = node->parent();
    return node;
}

/// Drawn above all ordinary content, as the banner that slides over the screen to announce an achievement.
bool isOverlay(const Node* node) {
    for (; node != nullptr; node = node->parent()) {
        if (node->globalZ() > 0) return true;
    }
    return false;
}

bool insideConvex(const std::array<Vec2, 4>& shape, Vec2 point) {
    int sign = 0;
    for (std::size_t k = 0; k < shape.size(); ++k) {
        const Vec2 from = shape.at(k);
        const Vec2 to = shape.at((k + 1) % shape.size());
        const float cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (side != 0 && sign != 0 && side != sign) return false;
        if (side != 0) sign = side;
    }
    return true;
}

/// A dimmer, or a backdrop that covers what was drawn before it.
bool coversTheWindow(const Drawn& drawn) {
    if (drawn.fill) return false;
    const Rect bounds = drawn.toWindow(Rect{{}, drawn.picture.size()});
    return bounds.origin.x <= 0 && bounds.origin.y <= 0 && bounds.right() >= kWindowSize.width &&
           bounds.top() >= kWindowSize.height;
}

class Drawing {
public:
    explicit Drawing(std::vector<Drawn> drawn) : drawn_(std::move(drawn)) {
        for (std::size_t index = 0; index < drawn_.size(); ++index) {
            if (!drawn_.at(index).spotlit && coversTheWindow(drawn_.at(index))) dimmers_.push_back(index);
        }
    }

    const std::vector<Drawn>& drawn() const { return drawn_; }
    const Drawn& at(std::size_t index) const { return drawn_.at(index); }

    /// The colour of one drawing at a window point, not yet faded by its opacity; clear outside it.
    Color colourAt(std::size_t index, Vec2 at) {
        const Drawn& one = drawn_.at(index);
        if (!one.bounds.contains(at)) return kClear;
        if (one.fill) return insideConvex(one.shape, at) ? one.fill->premultiplied() : kClear;
        const std::optional<Vec2> local = one.toWindow.undo(at);
        const Size size = one.picture.size();
        if (!local || local->x < 0 || local->y < 0 || local->x >= size.width || local->y >= size.height) return kClear;
        const Texture& texture = *one.picture.texture;
        if (texture.onlyColor) return *texture.onlyColor;
        const Image& image = imageOf(texture);
        const auto column = static_cast<int>((one.picture.area.origin.x + local->x) * kPixelsPerUnit);
        const auto row = static_cast<int>((one.picture.area.origin.y + size.height - local->y) * kPixelsPerUnit);
        if (column < 0 || row < 0 || column >= image.width || row >= image.height) return kClear;
        return image.at(column, row);
    }

    bool covers(std::size_t index, Vec2 at) {
        return Color::times(colourAt(index, at).a, drawn_.at(index).alpha) >= kSolid;
    }
    /// Whether a drawing shows at a point at all, as a soft shadow does.
    bool shows(std::size_t index, Vec2 at) {
        return Color::times(colourAt(index, at).a, drawn_.at(index).alpha) >= kShows;
    }
    bool isOpaque(std::size_t index, Vec2 at) {
        return Color::times(colourAt(index, at).a, drawn_.at(index).alpha) >= kOpaqueAlpha;
    }

    /// The topmost picture that is solid at a point, among the first `count` drawings; letters do not count.
    std::optional<std::size_t> topmost(Vec2 at, std::size_t count) {
        for (std::size_t index = count; index-- > 0;) {
            if (!drawn_.at(index).isLettering() && covers(index, at)) return index;
        }
        return std::nullopt;
    }

    /// A popup's dimmer drawn between two drawings over a point: what lies under it is the screen the popup covers.
    bool dimmerBetween(std::size_t lower, std::size_t upper, Vec2 at) {
        return std::ranges::any_of(
            dimmers_, [&](std::size_t index) { return index > lower && index < upper && covers(index, at); });
    }

    std::string nameOf(std::optional<std::size_t> index) const {
        if (!index) return "nothing";
        const Drawn& one = drawn_.at(*index);
        return one.fill ? "a filled shape" : one.picture.name;
    }

    const Image& imageOf(const Texture& texture) {
        auto [place, isNew] = images_.try_emplace(&texture);
        if (isNew) place->second = texture.makeImage();
        return place->second;
    }

private:
    std::vector<Drawn> drawn_;
    std::vector<std::size_t> dimmers_;
    std::map<const Texture*, Image> images_;
};

int awayFromCocoa(Color premultiplied) {
    if (premultiplied.a == 0) return 3 * 255;
    const auto straight = [&](std::uint8_t channel) { return channel * 255 / premultiplied.a; };
    return std::abs(straight(premultiplied.r) - kCocoa.r) + std::abs(straight(premultiplied.g) - kCocoa.g) +
           std::abs(straight(premultiplied.b) - kCocoa.b);
}

bool isRim(Color premultiplied) { return premultiplied.a >= 200 && awayFromCocoa(premultiplied) < kRimLeeway; }

int difference(Color one, Color other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

/// Cream, on which a plate of another pale colour, such as vanilla, shows as a plate of its own.
bool isCream(Color premultiplied) {
    return premultiplied.a == 255 && std::min({premultiplied.r, premultiplied.g, premultiplied.b}) >= kCreamFloor;
}

/// A pale colour, such as a strip's vanilla, on which letters keep to one colour.
bool isPale(Color premultiplied) {
    return premultiplied.a == 255 && std::min({premultiplied.r, premultiplied.g, premultiplied.b}) >= kPaleFloor;
}

/// Whether letters have any size in the window: a label under a node at scale 0 shows nothing.
bool isSeen(const Drawn& letters) {
    const Transform& map = letters.toWindow;
    return std::abs(map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x) > 0.01f;
}

std::string textOf(const Drawn& letters) {
    const auto* label = dynamic_cast<const Label*>(letters.node);
    return label ? label->text() : "?";
}

/// The cells of one design unit that the letters cover, those within `kLabelRoom` of them, and those within the width
/// of a rim more: the letters keep clear of the outline that a plate has at its edge.
struct Cells {
    std::vector<Vec2> letters;
    std::vector<Vec2> around;
    std::vector<Vec2> rimAway;
};

Cells cellsOf(const Image& image, Size size) {
    const auto columns = static_cast<int>(std::ceil(size.width));
    const auto rows = static_cast<int>(std::ceil(size.height));
    std::vector<char> ink(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    const auto cell = [columns](int column, int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a < kSolid) continue;
            const int column = x / kPixelsPerUnit;
            const int row = rows - 1 - y / kPixelsPerUnit;  // from the bottom, as units count
            if (column < columns && row >= 0) ink.at(cell(column, row)) = 1;
        }
    }
    Cells cells;
    const auto room = static_cast<int>(kLabelRoom);
    const int reach = room + kRimWidth;
    const auto centre = [](int column, int row) {
        return Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
    };
    for (int row = -reach; row < rows + reach; ++row) {
        for (int column = -reach; column < columns + reach; ++column) {
            const auto inks = [&](int c, int r) {
                return c >= 0 && r >= 0 && c < columns && r < rows && ink.at(cell(c, r));
            };
            if (inks(column, row)) {
                cells.letters.push_back(centre(column, row));
                continue;
            }
            int nearest = reach * reach + 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (inks(column + dx, row + dy)) nearest = std::min(nearest, dx * dx + dy * dy);
                }
            }
            if (nearest <= room * room) {
                cells.around.push_back(centre(column, row));
            } else if (nearest <= reach * reach) {
                cells.rimAway.push_back(centre(column, row));
            }
        }
    }
    return cells;
}

/// The colour that a plate shows most under the letters: its own, and not that of a gloss or a line across it.
Color mostCommon(Drawing& drawing, std::size_t plate, const Drawn& letters, const std::vector<Vec2>& cells) {
    std::map<int, std::pair<int, Color>> counts;
    for (const Vec2 cell : cells) {
        const Color colour = drawing.colourAt(plate, letters.toWindow(cell));
        auto& [count, example] = counts[(colour.r >> 3) << 10 | (colour.g >> 3) << 5 | colour.b >> 3];
        if (count++ == 0) example = colour;
    }
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second.first; })->second.second;
}

/// A label that shows in the window, and what of it shows.
struct Seen {
    std::size_t index;  ///< of its letters among the drawings
    Cells cells;
    std::vector<Vec2> ink;     ///< its letters' cells in the window
    std::vector<char> hidden;  ///< of each, whether another control's picture lies over it
    Rect around;
    bool dimmed = false;  ///< under a dimmer or a backdrop, as the screen beneath a popup is
    bool judged = false;  ///< a fault has been found in it already
    std::optional<std::size_t> plate;
};

class Judge {
public:
    explicit Judge(Drawing& drawing) : drawing_(drawing) {}

    std::vector<LabelFault> faults;

    void run() {
        findLabels();
        for (Seen& label : labels_) judgeCovering(label);
        std::erase_if(labels_, [](const Seen& label) { return std::ranges::all_of(label.hidden, std::identity{}); });
        for (Seen& label : labels_) {
            if (!label.judged && !label.dimmed) judgeOnItsPlate(label);
        }
        judgePlates();
        judgeLettersMeeting();
        judgeSizes();
    }

private:
    const Drawn& lettersOf(const Seen& label) const { return drawing_.at(label.index); }
    std::string textOf(const Seen& label) const { return parvola::textOf(lettersOf(label)); }
    const Node* controlOfDrawing(std::size_t index) const { return controlOf(drawing_.at(index).node); }

    void fault(const Seen& label, std::string problem, Vec2 at) {
        faults.push_back(
            {.text = textOf(label), .plate = drawing_.nameOf(label.plate), .problem = std::move(problem), .at = at});
    }

    /// The labels whose letters show whole in the window: one only partly seen, such as one at the edge of a
    /// scrolling list, is not judged.
    void findLabels() {
        for (std::size_t index = 0; index < drawing_.drawn().size(); ++index) {
            const Drawn& letters = drawing_.at(index);
            if (!letters.isLettering() || letters.alpha < kSolid || !isSeen(letters)) continue;
            Seen label{.index = index,
                       .cells = cellsOf(drawing_.imageOf(*letters.picture.texture), letters.picture.size())};
            if (label.cells.letters.empty()) continue;
            bool clipped = false, seen = false;
            for (const Vec2 cell : label.cells.letters) {
                const Vec2 at = letters.toWindow(cell);
                clipped = clipped || !letters.clip.contains(at);
                seen = seen || kWindow.contains(at);
                label.ink.push_back(at);
            }
            if (!seen) continue;
            label.around = boundsOf(label.ink);
            if (clipped) {
                judgeClipped(label);
                continue;
            }
            const Vec2 middle = label.around.center();
            for (std::size_t later = index + 1; later < drawing_.drawn().size() && !label.dimmed; ++later)
                label.dimmed = coversTheWindow(drawing_.at(later)) && drawing_.covers(later, middle);
            label.plate = drawing_.topmost(middle, index);
            labels_.push_back(std::move(label));
        }
    }

    /// A label cut off by the edge of the view it scrolls in is only partly seen, as a row at the edge of a list is,
    /// unless the picture it stands on shows whole there: then its letters stand out of the view, as a shop's name
    /// above the street's upper edge would.
    void judgeClipped(Seen& label) {
        const Node* holder = lettersOf(label).node == nullptr ? nullptr : lettersOf(label).node->parent();
        for (std::size_t index = 0; index < drawing_.drawn().size() && holder != nullptr; ++index) {
            const Drawn& plate = drawing_.at(index);
            if (plate.node != holder || plate.isLettering() || plate.fill) continue;
            const Rect whole = plate.toWindow(Rect{{}, plate.picture.size()});
            if (plate.bounds.size.width < whole.size.width - 1 || plate.bounds.size.height < whole.size.height - 1)
                return;
            label.plate = index;
            const auto cut =
                std::ranges::find_if(label.ink, [&](Vec2 at) { return !lettersOf(label).clip.contains(at); });
            fault(label, "is cut off by the edge of the view it scrolls in, where its plate shows whole", *cut);
            return;
        }
    }

    /// Another control's picture over part of the letters hides some of them: beside a label it must keep clear,
    /// and a popup over the screen may hide whole letters at its edge but not cut them across.
    void judgeCovering(Seen& label) {
        const Node* own = controlOfDrawing(label.index);
        std::vector<std::size_t> over;
        for (std::size_t later = label.index + 1; later < drawing_.drawn().size(); ++later) {
            const Drawn& drawn = drawing_.at(later);
            if (drawn.isLettering() || controlOf(drawn.node) == own) continue;
            if (drawn.bounds.intersected(label.around).size.hasArea()) over.push_back(later);
        }
        label.hidden.assign(label.ink.size(), 0);
        std::optional<std::size_t> cover;
        Vec2 coveredAt;
        for (std::size_t cell = 0; cell < label.ink.size(); ++cell) {
            for (const std::size_t later : over) {
                // A dimmer lets the screen beneath show; a backdrop hides it.
                const bool hides = coversTheWindow(drawing_.at(later)) ? drawing_.isOpaque(later, label.ink.at(cell))
                                                                       : drawing_.covers(later, label.ink.at(cell));
                if (!hides) continue;
                label.hidden.at(cell) = 1;
                if (!cover) coveredAt = label.ink.at(cell);
                cover = cover.value_or(later);
                break;
            }
        }
        const auto hidden = std::ranges::count(label.hidden, 1);
        if (!cover || hidden == std::ssize(label.hidden) || coversTheWindow(drawing_.at(*cover))) return;
        // Beneath a popup, the bars along the window's edge, such as the wallet, show whole or not at all.
        if (label.dimmed && (!isCutAcross(label) || !atTheWindowsEdge(own))) return;
        label.judged = true;
        fault(label, fmt::format("is {} by {}", label.dimmed ? "cut across" : "partly covered", drawing_.nameOf(cover)),
              coveredAt);
    }

    /// Whether a control is a bar along the window's edge, as the wallet, the top panel and the Open sign are.
    bool atTheWindowsEdge(const Node* control) const {
        std::vector<Vec2> corners;
        for (const Drawn& drawn : drawing_.drawn()) {
            if (drawn.isLettering() || controlOf(drawn.node) != control || !drawn.bounds.size.hasArea()) continue;
            corners.push_back(drawn.bounds.origin);
            corners.push_back(drawn.bounds.origin + Vec2{drawn.bounds.size.width, drawn.bounds.size.height});
        }
        if (corners.empty()) return false;
        const Rect bounds = boundsOf(corners);
        const bool alongTopOrBottom = bounds.size.height <= kBarDepth * kWindowSize.height &&
                                      (bounds.origin.y <= 0 || bounds.top() >= kWindowSize.height);
        const bool alongASide = bounds.size.width <= kBarDepth * kWindowSize.width &&
                                (bounds.origin.x <= 0 || bounds.right() >= kWindowSize.width);
        return alongTopOrBottom || alongASide;
    }

    /// Whether the hidden cells leave columns of the letters part seen and part hidden.
    static bool isCutAcross(const Seen& label) {
        std::map<int, std::pair<bool, bool>> columns;
        for (std::size_t cell = 0; cell < label.ink.size(); ++cell) {
            auto& [seen, hidden] = columns[static_cast<int>(std::floor(label.cells.letters.at(cell).x))];
            (label.hidden.at(cell) ? hidden : seen) = true;
        }
        const auto cut = std::ranges::count_if(
            columns, [](const auto& column) { return column.second.first && column.second.second; });
        return cut >= std::max<std::ptrdiff_t>(2, std::lround(kCutAcross * static_cast<float>(columns.size())));
    }

    /// The letters and the room around them lie on their plate, clear of its rim and of any other part of it.
    void judgeOnItsPlate(Seen& label) {
        const Drawn& letters = lettersOf(label);
        const auto onPlate = [&](std::string problem, Vec2 at) {
            label.judged = true;
            fault(label, std::move(problem), at);
        };
        if (!label.plate) {
            onPlate("has nothing under its middle", label.around.center());
            return;
        }
        const std::size_t plate = *label.plate;
        // On a dark plate, such as a chocolate pill, only its edge tells where the rim is.
        const Color plateColour = mostCommon(drawing_, plate, letters, label.cells.letters);
        const bool onLightPlate = awayFromCocoa(plateColour) > 2 * kRimLeeway;
        // On cream, letters that reach a pale plate drawn in the same picture have left the part they stand on; on
        // another pale colour, such as a strip across a board, letters that stand on two colours of it cross its rim.
        const bool onCream = isCream(plateColour);
        const bool onPale = isPale(plateColour) && !coversTheWindow(drawing_.at(plate));
        const auto check = [&](const std::vector<Vec2>& points, bool onlyThePlate) {
            for (const Vec2 cell : points) {
                const Vec2 at = letters.toWindow(cell);
                if (!kWindow.contains(at)) {
                    onPlate("meets the window's edge", at);
                    return false;
                }
                if (onlyThePlate) {
                    if (drawing_.covers(plate, at)) continue;
                    onPlate("meets the edge of its plate", at);
                    return false;
                }
                const std::optional<std::size_t> top = drawing_.topmost(at, drawing_.drawn().size());
                if (top != plate) {
                    onPlate("meets " + drawing_.nameOf(top), at);
                    return false;
                }
                const Color under = drawing_.colourAt(plate, at);
                if (onLightPlate && isRim(under)) {
                    onPlate("meets its rim", at);
                    return false;
                }
                if (onCream && difference(under, plateColour) > kOtherPale) {
                    onPlate("meets another part of it", at);
                    return false;
                }
            }
            return true;
        };
        // Letters that stand on the plate's colour and on another, with a line between them that is darker than
        // either side, cross a rim within the picture; a shade that darkens the plate towards an edge has no such line.
        const auto lightness = [&](Vec2 at) {
            const Color colour = drawing_.colourAt(plate, at);
            return colour.r + colour.g + colour.b;
        };
        const auto isLine = [&](Vec2 at) {
            const int own = lightness(at) + kOtherPale / 2;
            const auto lighterToward = [&](Vec2 step) {
                for (int k = 1; k <= kRimWidth + 1; ++k) {
                    if (lightness(at + step * static_cast<float>(k)) >= own) return true;
                }
                return false;
            };
            return (lighterToward({0, 1}) && lighterToward({0, -1})) ||
                   (lighterToward({1, 0}) && lighterToward({-1, 0}));
        };
        const auto standsOnTwoParts = [&] {
            std::vector<Vec2> elsewhere;
            for (const Vec2 cell : label.cells.letters) {
                if (difference(drawing_.colourAt(plate, letters.toWindow(cell)), plateColour) > kOtherPale)
                    elsewhere.push_back(cell);
            }
            if (static_cast<float>(elsewhere.size()) < kCutAcross * static_cast<float>(label.cells.letters.size()))
                return false;
            for (const Vec2 cell : elsewhere) {
                const Vec2 at = letters.toWindow(cell);
                if (!isLine(at)) continue;
                onPlate("stands partly on another part of it, across a rim between them", at);
                return true;
            }
            return false;
        };
        if (check(label.cells.letters, false) && (!onPale || onCream || !standsOnTwoParts()) &&
            check(label.cells.around, false))
            check(label.cells.rimAway, true);
    }

    /// A plate touches no picture of another control that holds a label, unless a popup's dimmer lies between them
    /// or one lies on the other. A banner passes over the screen, and is judged by the letters that it meets.
    void judgePlates() {
        // A control is named by the first few of its words.
        std::map<const Node*, std::vector<std::string>> words;
        for (const Seen& label : labels_) {
            auto& some = words[controlOfDrawing(label.index)];
            const std::string word = fmt::format("\"{}\"", textOf(label));
            if (some.size() < 3 && !textOf(label).empty() && std::ranges::find(some, word) == some.end())
                some.push_back(word);
        }
        std::map<const Node*, std::string> labelled;
        for (const auto& [control, some] : words) labelled.emplace(control, fmt::format("{}", fmt::join(some, ", ")));
        std::map<std::size_t, const Seen*> plates;
        for (const Seen& label : labels_) {
            if (label.plate && !label.dimmed) plates.try_emplace(*label.plate, &label);
        }
        std::map<const Node*, bool> alongTheEdge;
        const auto atEdge = [&](const Node* control) {
            const auto [place, isNew] = alongTheEdge.try_emplace(control);
            if (isNew) place->second = atTheWindowsEdge(control);
            return place->second;
        };
        std::set<std::pair<const Node*, const Node*>> found;
        for (const auto& [plate, label] : plates) {
            const Node* own = controlOfDrawing(plate);
            if (isOverlay(drawing_.at(plate).node) || coversTheWindow(drawing_.at(plate))) continue;
            const Rect reach = widened(drawing_.at(plate).bounds, kRoomFromABar);
            for (std::size_t other = 0; other < drawing_.drawn().size(); ++other) {
                const Drawn& drawn = drawing_.at(other);
                const Node* control = controlOf(drawn.node);
                if (other == plate || drawn.isLettering() || coversTheWindow(drawn) || control == own ||
                    isOverlay(drawn.node) || !labelled.contains(control) || found.contains({own, control}))
                    continue;
                // Bars and signs along one edge of the window hang one behind the other, as the Open sign behind
                // the top panel.
                if (!reach.intersected(widened(drawn.bounds, kRoomFromABar)).size.hasArea()) continue;
                const bool ownAtTheEdge = atEdge(own);
                const bool otherAtTheEdge = atEdge(control);
                if (ownAtTheEdge && otherAtTheEdge) continue;
                const float room = ownAtTheEdge || otherAtTheEdge ? kRoomFromABar : kPlateRoom;
                const Rect both = widened(drawing_.at(plate).bounds, room).intersected(widened(drawn.bounds, room));
                if (!both.size.hasArea()) continue;
                const auto at = meeting(plate, other, both, room);
                if (at && !liesOn(std::max(plate, other), std::min(plate, other))) {
                    found.insert({own, control});
                    found.insert({control, own});
                    fault(*label,
                          fmt::format("lies {} {} of the control that holds {}", other < plate ? "over" : "under",
                                      drawing_.nameOf(other), labelled.at(control)),
                          *at);
                }
            }
        }
    }

    /// Whether a picture lies on another as a button lies on a board: nearly all of it over that one.
    bool liesOn(std::size_t upper, std::size_t lower) {
        int solid = 0, on = 0;
        const Rect& bounds = drawing_.at(upper).bounds;
        const auto steps = [](float length) { return static_cast<int>(length / 2); };
        for (int row = 0; row < steps(bounds.size.height); ++row) {
            for (int column = 0; column < steps(bounds.size.width); ++column) {
                const Vec2 at =
                    bounds.origin + Vec2{static_cast<float>(2 * column + 1), static_cast<float>(2 * row + 1)};
                if (!drawing_.covers(upper, at)) continue;
                ++solid;
                on += drawing_.covers(lower, at) ? 1 : 0;
            }
        }
        return static_cast<float>(on) >= kLiesOn * static_cast<float>(solid);
    }

    /// A point where one drawing's pixels come `within` so many units of the other's, with no dimmer between them.
    /// What is drawn counts, its soft shadow too.
    std::optional<Vec2> meeting(std::size_t one, std::size_t other, const Rect& area, float within) {
        const std::size_t lower = std::min(one, other);
        const std::size_t upper = std::max(one, other);
        const auto room = static_cast<int>(within);
        const int left = static_cast<int>(std::floor(area.origin.x));
        const int bottom = static_cast<int>(std::floor(area.origin.y));
        const int columns = static_cast<int>(std::ceil(area.right())) - left;
        const int rows = static_cast<int>(std::ceil(area.top())) - bottom;
        if (columns <= 0 || rows <= 0) return std::nullopt;
        const auto centre = [&](int column, int row) {
            return Vec2{static_cast<float>(left + column) + 0.5f, static_cast<float>(bottom + row) + 0.5f};
        };
        // How many of the lower drawing's cells are drawn below and left of each corner, to count them in any box.
        const auto width = static_cast<std::size_t>(columns) + 1;
        std::vector<int> drawnBefore(width * static_cast<std::size_t>(rows + 1), 0);
        const auto count = [&](int column, int row) -> int& {
            return drawnBefore.at(static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column));
        };
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int own = drawing_.shows(lower, centre(column, row)) ? 1 : 0;
                count(column + 1, row + 1) = own + count(column, row + 1) + count(column + 1, row) - count(column, row);
            }
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vec2 at = centre(column, row);
                if (!kWindow.contains(at) || !drawing_.shows(upper, at)) continue;
                const int fromColumn = std::max(0, column - room), toColumn = std::min(columns, column + room + 1);
                const int fromRow = std::max(0, row - room), toRow = std::min(rows, row + room + 1);
                const int near = count(toColumn, toRow) - count(fromColumn, toRow) - count(toColumn, fromRow) +
                                 count(fromColumn, fromRow);
                if (near > 0 && !drawing_.dimmerBetween(lower, upper, at)) return at;
            }
        }
        return std::nullopt;
    }

    /// The letters of two labels do not run into each other where they show, as a clock's colon between its digits.
    void judgeLettersMeeting() {
        const auto columns = static_cast<std::size_t>(kWindowSize.width);
        std::vector<int> owner(columns * static_cast<std::size_t>(kWindowSize.height), -1);
        std::map<std::pair<int, int>, std::pair<int, Vec2>> meetings;
        for (std::size_t k = 0; k < labels_.size(); ++k) {
            const Seen& label = labels_.at(k);
            std::set<std::size_t> cells;
            for (std::size_t cell = 0; cell < label.ink.size(); ++cell) {
                const Vec2 at = label.ink.at(cell);
                if (label.hidden.at(cell) || !kWindow.contains(at) || at.x >= kWindowSize.width ||
                    at.y >= kWindowSize.height)
                    continue;
                cells.insert(static_cast<std::size_t>(at.y) * columns + static_cast<std::size_t>(at.x));
            }
            for (const std::size_t cell : cells) {
                const int before = std::exchange(owner.at(cell), static_cast<int>(k));
                if (before < 0) continue;
                const std::size_t column = cell % columns;
                const std::size_t row = cell / columns;
                const Vec2 centre{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
                const std::size_t lower = labels_.at(static_cast<std::size_t>(before)).index;
                if (drawing_.dimmerBetween(lower, label.index, centre)) continue;
                auto& [count, at] = meetings[{before, static_cast<int>(k)}];
                if (count++ == 0) at = centre;
            }
        }
        for (const auto& [pair, meeting] : meetings) {
            const auto& [count, at] = meeting;
            if (count < 2) continue;
            const Seen& label = labels_.at(static_cast<std::size_t>(pair.second));
            fault(label, fmt::format("runs into the letters of \"{}\"", textOf(labels_.at(pair.first))), at);
        }
    }

    /// Type no smaller than `kSmallestType`, and labels of one kind on one screen within `kEvenType` of each other.
    void judgeSizes() {
        // Of one kind: in one style at one place on plates of one size, as the names on the shops' buttons.
        struct Kind {
            const Node* screen;
            float size;
            float width;
            float height;
            float plateWidth;
            float plateHeight;
            float x;
            float y;
            auto operator<=>(const Kind&) const = default;
        };
        std::map<Kind, std::pair<float, const Seen*>> largest;
        std::vector<std::tuple<const Seen*, float, Kind>> sizes;
        for (const Seen& label : labels_) {
            const auto* node = dynamic_cast<const Label*>(lettersOf(label).node);
            if (label.dimmed || node == nullptr || node->parent() == nullptr) continue;
            const Transform& map = lettersOf(label).toWindow;
            const float size = node->layout().fontSize * std::hypot(map.yAxis.x, map.yAxis.y);
            const Node* screen = node;
            while (screen->parent() != nullptr && dynamic_cast<const Screen*>(screen) == nullptr)
                screen = screen->parent();
            const Size plate = node->parent()->size();
            const Kind kind{.screen = screen,
                            .size = node->style().size,
                            .width = node->style().box.width,
                            .height = node->style().box.height,
                            .plateWidth = plate.width,
                            .plateHeight = plate.height,
                            .x = node->position().x,
                            .y = node->position().y};
            auto& [most, holder] = largest[kind];
            if (size > most) std::tie(most, holder) = std::pair{size, &label};
            sizes.emplace_back(&label, size, kind);
        }
        for (const auto& [label, size, kind] : sizes) {
            const auto& [most, holder] = largest.at(kind);
            if (size < kSmallestType) {
                fault(*label,
                      fmt::format("is set at {:.1f} units, {:.0f} px high at 1280 x 720: below the floor of {:g}", size,
                                  size * kPixelsHighAt720, kSmallestType),
                      label->around.center());
            } else if (size < kEvenType * most) {
                fault(
                    *label,
                    fmt::format("is set at {:.1f} units beside {:.1f} of \"{}\", its like: less than two thirds of it",
                                size, most, textOf(*holder)),
                    label->around.center());
            }
        }
    }

    Drawing& drawing_;
    std::vector<Seen> labels_;
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const LabelFault& fault) {
    // Also in the pixels of a 1280 x 720 window, counted from its top left as a picture of it is.
    return out << fmt::format("\"{}\" on {} {} at ({:.1f}, {:.1f}), pixel ({:.0f}, {:.0f}) at 1280 x 720", fault.text,
                              fault.plate, fault.problem, fault.at.x, fault.at.y, fault.at.x * 1280 / kWindowSize.width,
                              (kWindowSize.height - fault.at.y) * kPixelsHighAt720);
}

std::vector<LabelFault> labelsOffTheirPlates() {
    // Sparkles and bursts come and go over everything; they are no control that a label could meet.
    std::vector<Node*> particles;
    director().scene()->walk([&](Node& node) {
        if (dynamic_cast<ParticleSystem*>(&node) && node.isVisible()) particles.push_back(&node);
    });
    for (Node* node : particles) node->hide();
    RecordingCanvas canvas;
    director().draw(canvas);
    const std::vector<const Node*> makers = makersOf(*director().scene());
    for (Node* node : particles) node->show();
    // Each drawing is told to the control it belongs to by the node that made it; in a scene change, which draws
    // the scene going out, that cannot be told.
    if (makers.size() != canvas.drawn.size())
        return {{.text = "", .plate = "the window", .problem = "draws what no node of the scene made", .at = {}}};
    for (std::size_t index = 0; index < makers.size(); ++index) canvas.drawn.at(index).node = makers.at(index);
    std::erase_if(canvas.drawn, [](const Drawn& drawn) { return !drawn.kept; });
    Drawing drawing{std::move(canvas.drawn)};
    Judge judge{drawing};
    judge.run();
    return std::move(judge.faults);
}

}  // namespace parvola
