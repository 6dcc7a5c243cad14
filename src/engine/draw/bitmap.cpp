/*
 * Composes and decorates pictures held as premultiplied float pixels, converting from and to bytes
 * at either end. Both Draw overloads blend a picture over this one, the placed one by sampling
 * backwards. Outline relies on EdgeDistances, which runs the distance sweep twice, once for each
 * side of the edge, while Shade looks only at the alpha of nearby pixels.
 */
#include "engine/draw/bitmap.h"

#include "engine/draw/draw_list.h"

namespace orsk {
namespace {

// Marks a point with no edge. Costs are squared distances, so this equals 10,000 pixels, and a
// picture without any edge keeps that as its distance.
constexpr float Far = 1e8f;

/// Turns costs at points into the least of cost plus squared distance, by the lower envelope of their parabolas.
class DistanceSweep {
public:
    void Run(std::vector<float>& grid, int width, int height) {
        // Squared distance is the sum of its x and y parts, so a pass down the columns followed by
        // one along the rows, fed with the first results, gives the exact minimum over the plane.
        for (int x = 0; x < width; ++x) {
            Line(grid, x, width, height);
        }
        for (int y = 0; y < height; ++y) {
            Line(grid, y * width, 1, width);
        }
    }

private:
    struct Parabola {
        float at;
        float cost;
        // From here on this parabola is the lowest, until the next one in the envelope takes over.
        float lowestFrom;
    };

    void Line(std::vector<float>& grid, int first, int stride, int count) {
        envelope.clear();
        for (int i = 0; i < count; ++i) {
            Parabola next{float(i), grid[first + i * stride], -Infinity};
            if (next.cost >= Far) {
                continue;
            }
            // Finds where the new parabola crosses the last one: costs 0 at 0 and 4 at 4 cross at
            // (4 / 4 + 4 + 0) / 2 = 2.5. If that is no later than where the last one began, the
            // last is never lowest and is dropped. The first begins at minus infinity, so it
            // always stays.
            for (; !envelope.empty(); envelope.pop_back()) {
                const Parabola& last = envelope.back();
                next.lowestFrom = ((next.cost - last.cost) / (next.at - last.at) + next.at + last.at) / 2;
                if (next.lowestFrom > last.lowestFrom) {
                    break;
                }
            }
            envelope.push_back(next);
        }
        // The envelope holds copies of the costs, so the grid can be overwritten in place. A line
        // with no usable cost is left as it was.
        for (int i = 0, k = 0; i < count && !envelope.empty(); ++i) {
            while (k + 1 < Count(envelope) && envelope[k + 1].lowestFrom < float(i)) {
                ++k;
            }
            const float along = float(i) - envelope[k].at;
            grid[first + i * stride] = envelope[k].cost + along * along;
        }
    }

    std::vector<Parabola> envelope;
};

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

} // namespace

Bitmap Bitmap::FromBytes(int columns, int rows, std::span<const std::uint8_t> bytes, Alpha alpha) {
    Bitmap bitmap(columns, rows);
    // The span must hold four bytes for every pixel, since they are read without a check.
    for (Pixel& pixel : bitmap.pixels) {
        pixel = Pixel{float(bytes[0]), float(bytes[1]), float(bytes[2]), float(bytes[3])} * (1.f / 255);
        if (alpha == Alpha::Straight) {
            pixel = Pixel::From({pixel.r, pixel.g, pixel.b, pixel.a});
        }
        bytes = bytes.subspan(4);
    }
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::ToBytes() const {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    auto next = bytes.begin();
    for (const Pixel& pixel : pixels) {
        for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            *next++ = ToByte(channel);
        }
    }
    return bytes;
}

Pixel Bitmap::Sample(Vec2 point) const {
    // Pixel centres lie at halves. For x = 2.25 the corner is 1 and t is 0.75, so pixel 1 counts a
    // quarter and pixel 2 three quarters. Neighbours beyond the border are clear, which softens
    // the picture's edges.
    const Vec2 corner{std::floor(point.x - 0.5f), std::floor(point.y - 0.5f)};
    const Vec2 t = point - corner - Vec2{0.5f, 0.5f};
    const auto at = [&](int right, int down) {
        return AtOrClear(static_cast<int>(corner.x) + right, static_cast<int>(corner.y) + down);
    };
    return (at(0, 0) * (1 - t.x) + at(1, 0) * t.x) * (1 - t.y) + (at(0, 1) * (1 - t.x) + at(1, 1) * t.x) * t.y;
}

void Bitmap::Draw(const Bitmap& picture, int left, int top) {
    for (int y = Max(top, 0); y < Min(top + picture.height, height); ++y) {
        for (int x = Max(left, 0); x < Min(left + picture.width, width); ++x) {
            At(x, y) = picture.At(x - left, y - top).Over(At(x, y));
        }
    }
}

void Bitmap::Draw(const Bitmap& picture, const Affine& place) {
    const Affine back = place.Inverse().value_or(Affine{});
    const Rect reach = place.Apply(Rect{{}, picture.Size()});
    const int left = Max(0, FloorToInt(reach.min.x));
    const int right = Min(width, CeilToInt(reach.max.x));
    const int bottom = Min(height, CeilToInt(reach.max.y));
    // Walks the target pixels and maps each centre back into the picture, so enlarging or turning
    // it leaves no holes.
    for (int y = Max(0, FloorToInt(reach.min.y)); y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            At(x, y) = picture.Sample(back.Apply(Vec2{float(x) + 0.5f, float(y) + 0.5f})).Over(At(x, y));
        }
    }
}

std::vector<float> Bitmap::EdgeDistances() const {
    // A partly covered pixel holds the edge itself, and its coverage says where.
    std::vector<float> outside(pixels.size());
    std::vector<float> inside(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // An alpha of 0.25 puts the edge 0.25 outside the centre, giving costs of 0.0625 outside
        // and 0 inside. Fully clear or opaque pixels hold no edge, so their cost on that side is
        // Far and the sweep fills it in.
        const float offset = 0.5f - pixels[i].a;
        outside[i] = offset > 0.49f ? Far : (offset > 0 ? offset * offset : 0);
        inside[i] = offset < -0.49f ? Far : (offset < 0 ? offset * offset : 0);
    }
    DistanceSweep sweep;
    sweep.Run(outside, width, height);
    sweep.Run(inside, width, height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // At least one of the two is zero at each pixel, so the difference is a signed distance.
        outside[i] = std::sqrt(outside[i]) - std::sqrt(inside[i]);
    }
    return outside;
}

void Bitmap::Shade(float bevel) {
    constexpr Pixel light{1, 0.99f, 0.92f, 1};
    constexpr Color shade = Color::Hex(0x7A6694);
    const int rim = Max(1, RoundToInt(bevel));
    const int aside = RoundToInt(bevel * 0.4f);
    for (int y = 0; y < height; ++y) {
        const float down = (float(y) + 0.5f) / float(height);
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = At(x, y);
            if (pixel.a == 0) {
                continue;
            }
            // Light falls where the pixel a rim above is clear, plus a gradient that fades out at
            // mid-height. The shadow below mirrors this from the other side. Only alpha is read
            // from neighbours, and it never changes here, so working in place is fine.
            const float lit = 0.42f * (1 - AtOrClear(x - aside, y - rim).a) + 0.3f * Max(0.f, 0.5f - down);
            const float dark = 0.5f * (1 - AtOrClear(x + aside, y + rim * 3 / 2).a) + 0.55f * Max(0.f, down - 0.5f);
            const Color dimmed = Lerp(Color::White, shade, dark);
            // The light is scaled by the pixel's alpha to keep the result premultiplied and its
            // coverage unchanged.
            const Pixel color = pixel * (1 - lit) + light * (pixel.a * lit);
            pixel = {color.r * dimmed.r, color.g * dimmed.g, color.b * dimmed.b, pixel.a};
        }
    }
}

void Bitmap::Outline(float thickness, int drop, Color color) {
    const std::vector<float> distances = EdgeDistances();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The second distance, taken `drop` rows higher, acts as a copy of the shape shifted
            // down. At thickness 2, coverage is full up to distance 1.5, half at 2 and gone at
            // 2.5.
            const float distance = Min(distances[y * width + x], distances[Max(y - drop, 0) * width + x]);
            At(x, y) = At(x, y).Over(Pixel::From(color) * Clamp01(thickness + 0.5f - distance));
        }
    }
}

} // namespace orsk
