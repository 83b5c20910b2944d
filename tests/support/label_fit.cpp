#include "support/label_fit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/scene/director.h"
#include "engine/video/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/sprite.h"
#include "support/stage.h"

namespace parvola {
namespace {

/// Below this alpha a picture is a shadow, a glow or a fading thing, and lets what lies under it show.
constexpr int kSolid = 128;
/// An outline drawn in cocoa, `#5b2a1d`, and how far from it a colour may stray and still be the rim.
constexpr Color kCocoa{91, 42, 29};
constexpr int kRimLeeway = 60;
/// Pale colours of one plate differ by less than this, and a plate drawn on it by more.
constexpr int kCreamFloor = 225;
constexpr int kOtherPale = 40;
/// The outline's width, in design units.
constexpr int kRimWidth = 3;

struct Drawn {
    Picture picture;
    Transform toWindow;
    int alpha = 255;
    Rect clip;
    Rect bounds;  ///< in the window, within the clip
    std::optional<Color> fill;
    std::array<Vec2, 4> shape{};
    bool isLettering() const { return !fill && picture.name.empty(); }
};

const Rect kWindow{{}, kWindowSize};

/// Keeps what the window would draw, in its order.
class RecordingCanvas : public Canvas {
public:
    std::vector<Drawn> drawn;

    Size pixelSize() const override {
        return {kWindowSize.width * kPixelsPerUnit, kWindowSize.height * kPixelsPerUnit};
    }

    void draw(const Picture& picture, const Transform& toWindow, const Brush& brush) override {
        if (brush.additive || throughStencil_ || !picture.texture || !picture.size().hasArea()) return;
        const Rect bounds = toWindow(Rect{{}, picture.size()}).intersected(clip_);
        drawn.push_back(
            {.picture = picture, .toWindow = toWindow, .alpha = brush.tint.a, .clip = clip_, .bounds = bounds});
    }
    void fill(std::span<const Vec2> convexShape, Color color) override {
        if (convexShape.size() != 4) return;
        Drawn shape{.alpha = color.a, .clip = clip_, .fill = color};
        std::ranges::copy(convexShape, shape.shape.begin());
        Rect around{shape.shape.front(), {}};
        for (const Vec2 corner : shape.shape) around = around.united(Rect{corner, {}});
        shape.bounds = around.intersected(clip_);
        drawn.push_back(shape);
    }
    void drawWithin(const Rect& area, const std::function<void()>& drawContent) override {
        const Rect outer = std::exchange(clip_, clip_.intersected(area));
        drawContent();
        clip_ = outer;
    }
    /// What a stencil lets through is a shine sweeping over a button; an inverted one is the walkthrough's dimmer
    /// with its spotlight, which counts as any dimmer does.
    void drawThrough(const Stencil& stencil, const std::function<void()>& drawContent) override {
        if (stencil.inverted) {
            drawContent();
            return;
        }
        const bool outer = std::exchange(throughStencil_, true);
        drawContent();
        throughStencil_ = outer;
    }

private:
    bool throughStencil_ = false;
    Rect clip_ = Rect{{-1, -1}, {kWindowSize.width + 2, kWindowSize.height + 2}};
};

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

class Drawing {
public:
    explicit Drawing(std::vector<Drawn> drawn) : drawn_(std::move(drawn)) {}

    const std::vector<Drawn>& drawn() const { return drawn_; }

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

    /// The topmost picture that is solid at a point, among the first `count` drawings; letters do not count.
    std::optional<std::size_t> topmost(Vec2 at, std::size_t count) {
        for (std::size_t index = count; index-- > 0;) {
            if (!drawn_.at(index).isLettering() && covers(index, at)) return index;
        }
        return std::nullopt;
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

/// Whether letters have any size in the window: a label under a node at scale 0 shows nothing.
bool isSeen(const Drawn& letters) {
    const Transform& map = letters.toWindow;
    return std::abs(map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x) > 0.01f;
}

/// A dimmer, or a backdrop that covers what was drawn before it.
bool coversTheWindow(const Drawn& drawn) {
    const Rect bounds = drawn.toWindow(Rect{{}, drawn.picture.size()});
    return bounds.origin.x <= 0 && bounds.origin.y <= 0 && bounds.right() >= kWindowSize.width &&
           bounds.top() >= kWindowSize.height;
}

/// Where a label's letters land in the window.
Vec2 cornerOf(const Label& label) {
    const Lettering lettering = letteringOf(label.layout(), label.style());
    return (label.toWindow() * Transform::placing(lettering.corner)).origin;
}

/// The texts of the labels that show, by where their letters land in the window.
std::vector<std::pair<Vec2, std::string>> labelTexts() {
    std::vector<std::pair<Vec2, std::string>> texts;
    director().scene()->walk([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->isShown()) texts.emplace_back(cornerOf(*label), label->text());
    });
    return texts;
}

/// What draws above all ordinary content, such as the banner that slides over the screen to announce an achievement:
/// its pictures, and where its own labels' letters land.
struct Overlay {
    std::set<std::string> pictures;
    std::vector<Vec2> letters;

    bool holdsLetters(Vec2 corner) const {
        return std::ranges::any_of(letters, [corner](Vec2 at) { return distance(at, corner) < 0.05f; });
    }
};

Overlay overlayOf(Node& scene) {
    Overlay overlay;
    scene.walk([&](Node& root) {
        if (root.globalZ() <= 0 || !root.isShown()) return;
        root.walk([&](Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
                overlay.pictures.insert(sprite->picture().name);
            if (const auto* label = dynamic_cast<const Label*>(&node)) overlay.letters.push_back(cornerOf(*label));
        });
    });
    return overlay;
}

std::string textAt(const std::vector<std::pair<Vec2, std::string>>& texts, Vec2 corner) {
    for (const auto& [at, text] : texts) {
        if (distance(at, corner) < 0.05f) return text;
    }
    return "?";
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

}  // namespace

std::ostream& operator<<(std::ostream& out, const LabelFault& fault) {
    return out << '"' << fault.text << "\" on " << fault.plate << " meets " << fault.found << " at " << fault.at;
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
    for (Node* node : particles) node->show();
    Drawing drawing{std::move(canvas.drawn)};
    const auto texts = labelTexts();
    const Overlay overlay = overlayOf(*director().scene());
    std::vector<LabelFault> faults;

    for (std::size_t index = 0; index < drawing.drawn().size(); ++index) {
        const Drawn& letters = drawing.drawn().at(index);
        if (!letters.isLettering() || letters.alpha < kSolid || !isSeen(letters)) continue;
        const Cells cells = cellsOf(drawing.imageOf(*letters.picture.texture), letters.picture.size());
        if (cells.letters.empty()) continue;

        std::vector<Vec2> inWindow;
        Rect around{letters.toWindow(cells.letters.front()), {}};
        bool clipped = false, seen = false;
        for (const Vec2 cell : cells.letters) {
            const Vec2 at = letters.toWindow(cell);
            clipped = clipped || !letters.clip.contains(at);
            seen = seen || kWindow.contains(at);
            around = around.united(Rect{at, {}});
        }
        if (clipped || !seen) continue;

        const Vec2 middle = around.center();
        bool dimmed = false;
        for (std::size_t later = index + 1; later < drawing.drawn().size() && !dimmed; ++later) {
            const Drawn& over = drawing.drawn().at(later);
            dimmed = !over.fill && coversTheWindow(over) && drawing.covers(later, middle);
        }
        if (dimmed) continue;

        const std::string text = textAt(texts, letters.toWindow.origin);
        // An overlay that passes over the screen is no neighbour of the screen's own labels.
        const bool belowTheOverlay = !overlay.holdsLetters(letters.toWindow.origin);
        const std::optional<std::size_t> plate = drawing.topmost(middle, index);
        const auto fault = [&](std::string found, Vec2 at) {
            faults.push_back({.text = text, .plate = drawing.nameOf(plate), .found = std::move(found), .at = at});
        };
        if (!plate) {
            fault("nothing under its middle", middle);
            continue;
        }
        // On a dark plate, such as a chocolate pill, only its edge tells where the rim is.
        const Color plateColour = mostCommon(drawing, *plate, letters, cells.letters);
        const bool onLightPlate = awayFromCocoa(plateColour) > 2 * kRimLeeway;
        // On cream, letters that reach a pale plate drawn in the same picture have left the part they stand on.
        const bool onCream = isCream(plateColour);
        const auto check = [&](const std::vector<Vec2>& points, bool onlyThePlate) {
            for (const Vec2 cell : points) {
                const Vec2 at = letters.toWindow(cell);
                if (!kWindow.contains(at)) {
                    fault("the window's edge", at);
                    return false;
                }
                if (onlyThePlate) {
                    if (drawing.covers(*plate, at)) continue;
                    fault("the edge of its plate", at);
                    return false;
                }
                const std::optional<std::size_t> top = drawing.topmost(at, drawing.drawn().size());
                if (top != plate) {
                    if (belowTheOverlay && top && overlay.pictures.contains(drawing.nameOf(top))) continue;
                    fault(drawing.nameOf(top), at);
                    return false;
                }
                const Color under = drawing.colourAt(*plate, at);
                if (onLightPlate && isRim(under)) {
                    fault("its rim", at);
                    return false;
                }
                if (onCream && difference(under, plateColour) > kOtherPale) {
                    fault("another part of it", at);
                    return false;
                }
            }
            return true;
        };
        if (check(cells.letters, false) && check(cells.around, false)) check(cells.rimAway, true);
    }
    return faults;
}

}  // namespace parvola
