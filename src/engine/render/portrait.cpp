/*
 * Draws a mesh into RGBA bytes without a graphics device. Faces turned to the viewer are placed,
 * lit once each and scaled to a square with three samples along each side of a pixel; a
 * depth-tested fill colours the samples, and each pixel averages its nine. Creases and outline
 * come after the last face, because both read the finished samples, and the outline takes whatever
 * is still clear for background.
 */
#include "engine/render/portrait.h"

#include <array>

namespace orsk {
namespace {

/// Samples along each side of a pixel.
constexpr int Samples = 3;
// As shares of the picture's side.
constexpr float OutlineWidth = 0.016f;
// Wider than the outline, which therefore has room around the figure at a zoom of 1.
constexpr float Margin = 0.04f;

constexpr Color OutlineColor = Color::Hex(0x141C2B);
constexpr Color KeyLight{1.1f, 1.06f, 0.98f};
constexpr Color Shade{0.6f, 0.63f, 0.78f};
// Close to unit length, so its dot product with a normal needs no scaling. Negative z is towards
// the viewer.
constexpr Vec3 ToKeyLight{-0.5f, 0.62f, -0.6f};

/// A triangle in the viewer's axes, already lit.
struct Face {
    std::array<Vec3, 3> corners;
    Color color;
};

Color Light(const Paint& paint, Vec3 normal) {
    // The rim starts where `normal.x` passes 0.64 and grows to 0.9 * 0.16 = 0.144 at 1.
    const float rim = Clamp01(normal.x * 2.5f - 1.6f) * 0.16f;
    const Color light = Lerp(Shade.Shaded(1 + 0.12f * normal.y + rim), KeyLight, Dot(normal, ToKeyLight) * 1.1f);
    // An `emissive` of 1 turns the light white, which leaves the paint's own colour.
    return (paint.color * Lerp(light, Color::White, paint.emissive)).WithAlpha(1);
}

std::vector<Face> VisibleFaces(const Mesh& mesh, std::span<const Pose> parts, const PortraitView& view) {
    // The turn about y is applied first, then the pitch. The 180 makes a model that faces along +z
    // look at the viewer when `turn` is 0.
    const Quat toViewer = Quat::Euler(-view.pitch, 0, 0) * Quat::Euler(0, 180 - view.turn, 0);
    std::vector<Face> faces;
    for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        const auto vertices = std::span(mesh.vertices).subspan(std::size_t(triangle) * 3, 3);
        const auto place = [&](const MeshVertex& vertex) {
            const int part = vertex.paint.part;
            // A part without a pose keeps its stored position, so an empty `parts` draws the mesh
            // as it is.
            return toViewer * (part < Count(parts) ? parts[part].Apply(vertex.position) : vertex.position);
        };
        const std::array corners{place(vertices[0]), place(vertices[1]), place(vertices[2])};
        // Only faces whose normal points to the viewer pass. The small limit also drops those seen
        // edge-on, which would give `Fill` an area of zero to divide by.
        if (const Vec3 area = Cross(corners[1] - corners[0], corners[2] - corners[0]); area.z < -1e-9f) {
            faces.push_back({corners, Light(vertices[0].paint, area / area.Length())});
        }
    }
    return faces;
}

/// Moves the faces into a square of that side, y down.
void FitToSquare(std::vector<Face>& faces, float side, float zoom) {
    // The box starts inside out, so the first corner sets both of its ends.
    Bounds box{Vec3::All(Infinity), Vec3::All(-Infinity)};
    for (const Face& face : faces) {
        for (const Vec3 corner : face.corners) {
            box.Include(corner);
        }
    }
    const float span = Max(box.Size().x, box.Size().y) / zoom;
    const float scale = side * (1 - 2 * Margin) / span;
    // Centres the figure, unless zoom cuts it off; then the top stays in view. With y from 0 to
    // 10, a width of 4, zoom 2 and side 300, `span` is 5, `scale` 55.2 and the middle 7.5, so the
    // top lands at 150 - 2.5 * 55.2 = 12, just the margin.
    const Vec3 middle = box.Center().WithY(Max(box.Center().y, box.max.y - span / 2));
    for (Face& face : faces) {
        for (Vec3& corner : face.corners) {
            // Depth is scaled like the rest, so it too is counted in samples, as `DarkenCreases`
            // expects.
            corner = (corner - middle) * Vec3{scale, -scale, scale} + Vec3{side / 2, side / 2, 0};
        }
    }
}

/// A square of samples, each with a colour and a depth.
class Easel {
public:
    // `Index(0, side)` is side * side, the number of samples. Each initialiser reads the member
    // before it, so the members have to stay declared in this order.
    explicit Easel(int samples)
        : side(samples), colors(Index(0, side), Color::Clear), depths(colors.size(), Infinity) {}

    void Fill(const Face& face) {
        const auto [a, b, c] = face.corners;
        // Twice the signed area of a triangle. Flipping y in `FitToSquare` made it positive for
        // the faces that were kept, so a point inside has no negative weight.
        const auto edge = [](Vec3 from, Vec3 to, Vec3 p) { return Cross(to - from, p - from).z; };
        const float area = edge(a, b, c);
        Bounds box{a, a};
        box.Include(b);
        box.Include(c);
        // Clipped to the square, since a zoomed figure reaches beyond it.
        const int left = Max(FloorToInt(box.min.x), 0);
        const int right = Min(CeilToInt(box.max.x), side);
        const int bottom = Min(CeilToInt(box.max.y), side);
        for (int y = Max(FloorToInt(box.min.y), 0); y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Vec3 p{float(x) + 0.5f, float(y) + 0.5f, 0};
                const Vec3 weights{edge(b, c, p), edge(c, a, p), edge(a, b, p)};
                // A weight of 0 counts as inside, so no gap opens along an edge that two faces
                // share.
                if (Min(weights.x, Min(weights.y, weights.z)) < 0) {
                    continue;
                }
                // The weights add up to `area`, so this blends the depths of the corners. On a tie
                // the earlier face stays.
                if (const float depth = Dot(weights, {a.z, b.z, c.z}) / area; depth < depths[Index(x, y)]) {
                    depths[Index(x, y)] = depth;
                    colors[Index(x, y)] = face.color;
                }
            }
        }
    }

    /// Darkens what lies just behind a nearer piece, which parts an arm from a body of the same colour.
    void DarkenCreases() {
        // A picture of 96 pixels has a side of 288, so it looks 2 samples away for a step in depth
        // of more than 14.4. The loops stay `reach` inside the border to keep the neighbours
        // within the square.
        const int reach = Max(side / 110, 1);
        const float gap = float(side) * 0.05f;
        for (int y = reach; y < side - reach; ++y) {
            for (int x = reach; x < side - reach; ++x) {
                const float nearest = Min(Min(depths[Index(x - reach, y)], depths[Index(x + reach, y)]),
                                          Min(depths[Index(x, y - reach)], depths[Index(x, y + reach)]));
                if (Color& color = colors[Index(x, y)]; color.a > 0 && nearest < depths[Index(x, y)] - gap) {
                    color = Lerp(color, OutlineColor, 0.5f);
                }
            }
        }
    }

    void Outline(float width) {
        std::vector<float> distances(colors.size(), Infinity);
        // Two sweeps, one each way, carry the distance from the figure to every sample.
        for (const int step : {1, -1}) {
            // The outermost ring keeps its infinite distance, so that the neighbours read below
            // always exist.
            const int first = step > 0 ? 1 : side - 2;
            for (int y = first; y > 0 && y < side - 1; y += step) {
                for (int x = first; x > 0 && x < side - 1; x += step) {
                    // A straight step costs 1 and a slanted one 1.4, near the root of 2. A sample
                    // two across and one down from the figure gets 2.4, where the true distance is
                    // 2.24.
                    const float straight = Min(distances[Index(x - step, y)], distances[Index(x, y - step)]) + 1;
                    const float slanted =
                        Min(distances[Index(x - 1, y - step)], distances[Index(x + 1, y - step)]) + 1.4f;
                    float& distance = distances[Index(x, y)];
                    distance = colors[Index(x, y)].a > 0 ? 0 : Min(distance, Min(straight, slanted));
                }
            }
        }
        for (std::size_t i = 0; i < colors.size(); ++i) {
            // Only clear samples are painted, so the line grows outward and covers none of the
            // figure.
            if (colors[i].a == 0 && distances[i] <= width) {
                colors[i] = OutlineColor;
            }
        }
    }

    /// The mean of a pixel's samples. A clear one has the outline's colour, so that filtering leaves no fringe.
    Color Pixel(int x, int y) const {
        Color mean = OutlineColor;
        float covered = 0;
        for (int sample = 0; sample < Samples * Samples; ++sample) {
            if (const Color color = colors[Index(x * Samples + sample % Samples, y * Samples + sample / Samples)];
                color.a > 0) {
                // A running mean: the first covered sample has weight 1 and replaces the outline's
                // colour, the second has 1/2, the third 1/3. Clear samples count only towards
                // alpha, so 4 covered of 9 give 0.44 with undimmed colour.
                mean = Lerp(mean, color, 1 / ++covered);
            }
        }
        return mean.WithAlpha(covered / (Samples * Samples));
    }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * side + x; }

    int side;
    std::vector<Color> colors;
    std::vector<float> depths;
};

} // namespace

std::vector<std::uint8_t> PaintPortrait(const Mesh& mesh, int size, std::span<const Pose> parts,
                                        const PortraitView& view) {
    const int side = size * Samples;
    std::vector<Face> faces = VisibleFaces(mesh, parts, view);
    FitToSquare(faces, float(side), view.zoom);

    Easel easel(side);
    for (const Face& face : faces) {
        easel.Fill(face);
    }
    easel.DarkenCreases();
    easel.Outline(float(side) * OutlineWidth);

    std::vector<std::uint8_t> pixels;
    for (int index = 0; index < size * size; ++index) {
        const Color color = easel.Pixel(index % size, index / size);
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            // Cutting off after 255.99 maps 1 to 255 and can't reach 256, which would not fit a
            // byte.
            pixels.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255.99f));
        }
    }
    return pixels;
}

} // namespace orsk
