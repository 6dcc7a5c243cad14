/*
 * Turns compound values into the plain numbers, texts and lists that an archive carries. An
 * overload fills a plain copy from the value, passes it through the archive and rebuilds the value
 * from it, so the same steps serve reading and writing. Where a read may find either of two forms,
 * the shape is looked at first.
 */
#include "engine/data/archive.h"

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/layer.h"
#include "engine/time/date_time.h"

namespace orsk {
namespace {

bool Reads(const Archive& a, Archive::Shape shape) { return a.IsReading() && a.Peek() == shape; }

template <class T> void TransferParsed(Archive& a, T& value, std::string text, std::string_view expected) {
    a.Value(text);
    // `Value` has dealt with a wrong shape itself, so only a text goes on to be parsed.
    if (!Reads(a, Archive::Shape::Text)) {
        return;
    }
    if (const std::optional<T> parsed = T::Parse(text)) {
        value = *parsed;
    } else {
        a.Fail(Format("'{0}' is not {1}", text, expected));
    }
}

} // namespace

void Transfer(Archive& a, int& value) {
    std::int64_t wide = value;
    a.Value(wide);
    value = Saturate(wide);
}

void Transfer(Archive& a, std::vector<bool>& list) {
    // `std::vector<bool>` packs its bits and has no `bool&` to hand out.
    std::list<bool> addressable(list.begin(), list.end());
    Transfer(a, addressable);
    list.assign(addressable.begin(), addressable.end());
}

void Transfer(Archive& a, Vec2& value) {
    std::array parts{value.x, value.y};
    Transfer(a, parts);
    value = {parts[0], parts[1]};
}

void Transfer(Archive& a, Vec3& value) {
    if (Reads(a, Archive::Shape::Number)) {
        a.Value(value.x);
        value = Vec3::All(value.x);
        return;
    }
    std::array parts{value.x, value.y, value.z};
    Transfer(a, parts);
    value = {parts[0], parts[1], parts[2]};
}

void Transfer(Archive& a, Color& value) { TransferParsed(a, value, a.IsReading() ? "" : value.ToHex(), "a colour"); }

void Transfer(Archive& a, LayerMask& value) {
    // Filled even before a read: when no list is found, the mask is rebuilt from the layers it
    // had.
    std::vector<Layer> layers;
    for (const Layer layer : EnumValues<Layer>()) {
        if (value.Has(layer)) {
            layers.push_back(layer);
        }
    }
    Transfer(a, layers);
    value = {};
    for (const Layer layer : layers) {
        value = value | layer;
    }
}

void Transfer(Archive& a, DateTime& value) {
    if (Reads(a, Archive::Shape::Text)) {
        TransferParsed(a, value, "", "a date");
        return;
    }
    std::int64_t ticks = value.Ticks();
    a.Value(ticks);
    value = DateTime(ticks);
}

} // namespace orsk
