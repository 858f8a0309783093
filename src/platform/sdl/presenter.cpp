/*
 * Lays a whole frame out as triangles in screen pixels, then hands them to the renderer in
 * batches. Each layer first sets the corner and scale by which its shapes are converted. The
 * overloads of paint() turn shapes into quads or polygons, which add to one shared list of
 * vertices and indices. Before they do so they call use(), which closes the running batch when the
 * texture or the blend changes. Draw order is kept throughout, so later shapes cover earlier ones,
 * and only send() draws.
 */
#include "platform/sdl/presenter.h"

#include <algorithm>

namespace tw {
namespace {

// The clamp keeps the cast within a byte for an alpha outside 0 to 1; an alpha of 0.5 becomes 128.
SDL_Color rgba(Colour colour, double alpha) {
    return {colour.r, colour.g, colour.b, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// Clockwise from the top left, with y pointing down. quad() pairs these with texture corners by
// index, and the rounded box and the gradient rely on the same order.
std::array<Vec2, 4> corners_of(const Rect& box) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

Rect bounds_of(std::span<const Vec2> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, top.y, right.x, bottom.y};
}

/// How a corner of a clockwise, convex shape moves when both of its edges move outward by one pixel.
Vec2 outward(Vec2 before, Vec2 corner, Vec2 after) {
    // For an edge that runs right, (1, 0), this gives (0, -1), which points up and so out of a
    // clockwise shape. The lower bound keeps an edge without length from dividing by zero.
    const auto normal = [](Vec2 edge) { return Vec2{edge.y, -edge.x} / std::max(edge.length(), 1e-9); };
    const Vec2 mean = (normal(corner - before) + normal(after - corner)) / 2;
    // At a square corner the normals (0, -1) and (1, 0) have the mean (0.5, -0.5), whose squared
    // length is 0.5, so the corner moves by (1, -1) and both edges by one pixel. The floor of 0.25
    // keeps a very sharp corner from moving more than two pixels.
    return mean / std::max(mean.x * mean.x + mean.y * mean.y, 0.25);
}

/// Letters are rasterised at a few sizes only, so that a growing text does not fill the atlas. Small ones are made
/// larger than they are shown, which lets them stand between two pixels without blurring.
int raster_size(double shown) {
    constexpr double step = 1.2;
    constexpr double largest = 360;
    const double wanted = std::clamp(shown < 40 ? shown * 1.4 : shown, 8.0, largest);
    // Rounds up to a power of 1.2: text shown at 20 pixels wants 28, and gets 1.2 to the 19th, or
    // 32. Since the rounding comes after the clamp, the largest size is 411 and not 360.
    return static_cast<int>(std::ceil(std::pow(step, std::ceil(std::log(wanted) / std::log(step)))));
}

}  // namespace

Presenter::Presenter(SDL_Renderer* renderer, const std::string& assets, const Typeface& typeface)
    : renderer_(renderer), typeface_(typeface), pictures_(renderer, assets, typeface) {}

int Presenter::paint(const DrawList& list) {
    // Must come before the first picture is fetched, because the frame's batches hold bare texture
    // pointers until send() has drawn them.
    pictures_.tidy(list.texture_era);
    // The last frame's texture may be gone after tidy(), so it must neither be compared with nor
    // offered to white() as the preferred one.
    texture_ = nullptr;

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screen_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    SDL_SetRenderDrawColor(renderer_, list.background.r, list.background.g, list.background.b, 255);
    SDL_RenderClear(renderer_);
    for (const auto& [layer, view] : {std::pair{&list.world, list.view}, std::pair{&list.gui, View{}}}) {
        layer_corner_ = view.corner;
        // Output pixels per unit of the layer: a window 800 units tall on an output of 1600 pixels
        // gives 2 at zoom 1, and 1 at zoom 2.
        layer_scale_ = height / list.window.y / view.zoom;
        for (const Draw& draw : *layer) std::visit([this](const auto& what) { paint(what); }, draw);
    }
    return send();
}

// The look's two scales apply along the sprite's own axes, so a stretched sprite keeps its right
// angles when it turns. `down` is `across` turned by a quarter: (1, 0) gives (0, 1).
Presenter::Placement Presenter::place(const SpriteDraw& sprite) const {
    const Look& look = sprite.look;
    const Vec2 unit = look.angle == 0 ? Vec2{1, 0} : polar(1, look.angle);
    return {to_screen(sprite.at), unit * (look.scale.x * layer_scale_),
            Vec2{-unit.y, unit.x} * (look.scale.y * layer_scale_)};
}

std::array<Vec2, 4> Presenter::Placement::corners(const Rect& box) const {
    std::array<Vec2, 4> corners = corners_of(box);
    for (Vec2& corner : corners) corner = origin + across * corner.x + down * corner.y;
    return corners;
}

const Picture* Presenter::picture_of(const SpriteDraw& sprite, const Placement& placed) {
    // Tested with the sheet's bounds, before the picture is asked for, so that a sprite off the
    // screen loads nothing. The test uses the upright box around a turned sprite, which may let
    // one through that just misses the screen.
    if (!bounds_of(placed.corners(sprite.sheet->bounds(sprite.frame))).overlaps(screen_)) return nullptr;
    // The longer axis decides, so that a sprite stretched 3 to 1 gets a picture with enough detail
    // for its long side.
    return &pictures_.frame(*sprite.sheet, sprite.frame, std::max(placed.across.length(), placed.down.length()));
}

void Presenter::paint(const SpriteDraw& sprite) {
    const Placement placed = place(sprite);
    const Picture* picture = picture_of(sprite, placed);
    if (!picture) return;
    const Look& look = sprite.look;
    // Blending is left out only for an opaque picture at full alpha. Sprites that differ in this
    // end up in separate batches even when they share a texture.
    quad(picture->patch, placed.corners(picture->box), rgba(look.tint, look.alpha), !picture->opaque || look.alpha < 1);
}

void Presenter::paint(const BoxDraw& draw) {
    const Rect box = draw.box.moved(-layer_corner_).scaled(layer_scale_);
    if (!box.overlaps(screen_)) return;

    // At most half the shorter side, or the arcs of neighbouring corners would cross: a box of 100
    // by 20 pixels with a radius of 30 gets 10.
    const double radius = std::min({draw.corner_radius * layer_scale_, box.width() / 2, box.height() / 2});
    if (radius < 0.5 && draw.paint.stroke == 0) {
        quad(pictures_.white(texture_), corners_of(box), rgba(draw.paint.colour, draw.paint.alpha));
        return;
    }
    // Larger arcs get more pieces, though fewer than in proportion: a radius of 16 pixels gives 8
    // steps and so 9 points. Without a visible radius each corner is one point.
    const int steps = radius < 0.5 ? 0 : 2 + static_cast<int>(std::sqrt(radius) * 1.5);
    std::vector<Vec2> rim;
    // In degrees. The four arcs run from 180 to 90, 90 to 0, 0 to -90 and -90 to -180, which joins
    // them into one clockwise outline.
    double start = 180;
    for (const Vec2 centre : corners_of(box.grown(-radius))) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = centre + polar(radius, start - 90.0 * step / std::max(steps, 1));
            // When the radius is half a side, one arc ends where the next begins. A repeated point
            // would make an edge without a direction, from which outward() gets no normal. The
            // first point is compared too, because the outline closes on itself.
            const auto same = [&](Vec2 other) { return distance(point, other) < 0.01; };
            if (rim.empty() || !(same(rim.back()) || same(rim.front()))) rim.push_back(point);
        }
        start -= 90;
    }
    polygon(rim, draw.paint);
}

void Presenter::paint(const GradientDraw& gradient) {
    quad(pictures_.white(texture_), corners_of(gradient.box.moved(-layer_corner_).scaled(layer_scale_)),
         rgba(gradient.top, 1));
    // quad() has just added its four corners in the order of corners_of(), so the last two
    // vertices are the bottom ones. The renderer blends the colours in between.
    vertices_.end()[-1].color = vertices_.end()[-2].color = rgba(gradient.bottom, 1);
}

void Presenter::paint(const LineDraw& line) {
    const Vec2 from = to_screen(line.from), to = to_screen(line.to);
    // Half the width, at a right angle to the line and never under half a pixel, so that a thin
    // line stays visible when zoomed out. Turning by +90 makes the four corners below run
    // clockwise, as polygon() needs.
    const Vec2 side = polar(std::max(line.width * layer_scale_, 1.0) / 2, direction(from, to) + 90);
    polygon(std::array{from + side, to + side, to - side, from - side}, line.paint);
}

void Presenter::paint(const TriangleDraw& triangle) {
    const Patch white = pictures_.white(texture_);
    const auto [a, b, c] = triangle.corners;
    // The last corner is given twice, which leaves the quad's second triangle without area.
    quad(white, {to_screen(a), to_screen(b), to_screen(c), to_screen(c)},
         rgba(triangle.paint.colour, triangle.paint.alpha));
}

void Presenter::paint(const TextDraw& draw) {
    const TextStyle& style = draw.style;
    // The outline is divided by the text's size to give ems: 2 on a size of 40 is 0.05. A size of
    // 0 skips the outline, and with it the division.
    const SetText text = set_text(draw.text, draw.at, style, typeface_);
    // Every rim goes beneath all the letters, so that no letter's rim covers its neighbour.
    if (style.outline > 0 && text.size > 0)
        paint_letters(text, style.outline / text.size, rgba(style.outline_colour, style.alpha));
    paint_letters(text, 0, rgba(style.colour, style.alpha));
}

/// `rim` is in ems.
void Presenter::paint_letters(const SetText& text, double rim, SDL_Color colour) {
    // Pictures come at the raster size and are scaled back by `shown / size`. With 20 pixels shown
    // and 32 rasterised, a rim of 0.05 is 1.6 pixels in the picture and 1 on the screen. The pen
    // moves by the shown size, so the spacing does not jump when the raster size does.
    const double shown = text.size * layer_scale_;
    const int size = raster_size(shown);
    for (const SetText::Line& line : text.lines) {
        Vec2 pen = to_screen(line.pen);
        for (const char32_t letter : line.letters) {
            const Picture& picture = pictures_.letter(letter, size, rim * size);
            if (letter != U' ') quad(picture.patch, corners_of(picture.box.scaled(shown / size).moved(pen)), colour);
            pen.x += typeface_.advance(letter) * shown;
        }
    }
}

void Presenter::quad(const Patch& patch, const std::array<Vec2, 4>& corners, SDL_Color colour, bool blend) {
    if (!patch.texture) return;
    // Has to come before any index is added, since a batch is closed over all the indices so far.
    use(patch.texture, blend);
    const int first = static_cast<int>(vertices_.size());
    const std::array<Vec2, 4> uv = corners_of(patch.uv);
    for (std::size_t i = 0; i < 4; ++i) vertex(corners[i], uv[i], colour);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// A clockwise, convex shape, built of rings that follow its edge. The outermost fades out over one pixel, which
/// smooths the edge; a stroked shape fades out again inside, and a filled one is closed with a fan.
void Presenter::polygon(std::span<const Vec2> corners, const Paint& paint) {
    struct Ring {
        double offset, alpha;
    };
    const double stroke = std::max(paint.stroke * layer_scale_, 1.0);
    // The stroke lies inside the shape's edge. With a stroke of 3 the rings are at 0.5, -0.5, -2.5
    // and -3.5: two pixels in full, and two fading ones that count half each. The minimum of 1
    // keeps the third ring from passing the second.
    const std::array<Ring, 4> all_rings{{{0.5, 0}, {-0.5, 1}, {0.5 - stroke, 1}, {-0.5 - stroke, 0}}};
    const int rings = paint.stroke > 0 ? 4 : 2;

    const Patch white = pictures_.white(texture_);
    use(white.texture, true);
    const int first = static_cast<int>(vertices_.size()), count = static_cast<int>(corners.size());
    // Vertices lie corner by corner, with the rings of one corner side by side. The remainder
    // joins the last corner to the first.
    const auto index = [&](int corner, int ring) { return first + corner % count * rings + ring; };
    for (int i = 0; i < count; ++i) {
        const Vec2 out = outward(corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]);
        for (const Ring& ring : std::span(all_rings).first(rings)) {
            // All vertices take the centre of the white patch, so that nothing beside it in the
            // texture shows at the edges.
            vertex(corners[i] + out * ring.offset, white.uv.centre(), rgba(paint.colour, paint.alpha * ring.alpha));
        }
        for (int ring = 0; ring + 1 < rings; ++ring) {
            indices_.insert(indices_.end(), {index(i, ring), index(i + 1, ring), index(i + 1, ring + 1),  //
                                             index(i, ring), index(i + 1, ring + 1), index(i, ring + 1)});
        }
        // The fan starts from corner 0 of the inner ring and covers the shape only if it is
        // convex.
        if (paint.stroke == 0 && i >= 2) indices_.insert(indices_.end(), {index(0, 1), index(i - 1, 1), index(i, 1)});
    }
}

void Presenter::use(SDL_Texture* texture, bool blend) {
    if (texture == texture_ && blend == blend_) return;
    // Before the two assignments, because end_batch() records the texture and blend of the run
    // that ends here.
    end_batch();
    texture_ = texture;
    blend_ = blend;
}

void Presenter::vertex(Vec2 at, Vec2 uv, SDL_Color colour) {
    const auto point = [](Vec2 v) { return SDL_FPoint{static_cast<float>(v.x), static_cast<float>(v.y)}; };
    vertices_.push_back({point(at), colour, point(uv)});
}

void Presenter::end_batch() {
    // A batch starts where the last one ended. One without indices is dropped, as happens at the
    // first use() of a frame.
    const int first = batches_.empty() ? 0 : batches_.back().first + batches_.back().count;
    const int count = static_cast<int>(indices_.size()) - first;
    if (count > 0) batches_.push_back({texture_, blend_, first, count});
}

/// Nothing reaches the renderer before the whole frame is laid out. So every picture that the frame shows for the
/// first time is loaded before the drawing starts: loading one onto a page that the frame has already drawn from
/// would have to wait for the drawing so far.
int Presenter::send() {
    end_batch();
    for (const Batch& batch : batches_) {
        // The blend mode belongs to the texture and not to the call, and one texture can occur in
        // batches of both kinds, so it is set each time.
        SDL_SetTextureBlendMode(batch.texture, batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // Indices count from the start of the frame's vertices, so each batch is given the whole
        // array.
        SDL_RenderGeometry(renderer_, batch.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           &indices_[static_cast<std::size_t>(batch.first)], batch.count);
    }
    const int sent = static_cast<int>(batches_.size());
    // The three lists must be emptied together: end_batch() works out where a batch starts from
    // the one before it.
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    return sent;
}

}  // namespace tw
