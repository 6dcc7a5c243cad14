#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/asset.h"
#include "engine/text/strings.h"

#include <array>
#include <optional>

namespace orsk {

struct Vec2;
struct Vec3;
struct Color;
struct LayerMask;
class DateTime;

/// Reads or writes a record through its one list of fields:
///
///     void TotemData::Fields(Archive& a) { a("radius", radius)("interval", interval).Require("model", model); }
///
/// A field that is absent keeps its value. A field is anything with a `Transfer` overload below, or with a `Fields`.
class Archive {
public:
    virtual ~Archive() = default;

    template <class T> Archive& operator()(std::string_view key, T& value) {
        if (EnterField(key, false)) {
            Transfer(*this, value);
            Leave();
        }
        return *this;
    }

    /// A field that content must give.
    template <class T> Archive& Require(std::string_view key, T& value) {
        if (EnterField(key, true)) {
            Transfer(*this, value);
            Leave();
        }
        return *this;
    }

    bool IsReading() const { return reading; }
    /// Reports a bad value at the current key.
    virtual void Fail(const std::string& message) = 0;

    // ---- For `Transfer` overloads. Each acts on the current value.

    enum class Shape { Null, Bool, Number, Text, List, Record };
    /// What is there to be read.
    virtual Shape Peek() const = 0;

    virtual void Null() = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(std::int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Enumerator(int& value, std::span<const std::string_view> names) = 0;
    /// `fits` says whether an asset is of the class wanted.
    virtual void Reference(const Asset*& asset, bool (*fits)(const Asset&)) = 0;

    virtual bool BeginRecord() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual bool EnterField(std::string_view key, bool required) = 0;
    virtual void EndRecord() = 0;
    /// Reading sets `size`.
    virtual bool BeginList(std::size_t& size) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void EndList() = 0;
    virtual void Leave() = 0;
    /// A key of a map that names no value of the map's key type. Reading passes over its entry.
    virtual void UnknownKey(const std::string& /*key*/) {}

protected:
    explicit Archive(bool reads) : reading(reads) {}

private:
    bool reading;
};

inline void Transfer(Archive& a, bool& value) { a.Value(value); }
inline void Transfer(Archive& a, std::int64_t& value) { a.Value(value); }
inline void Transfer(Archive& a, float& value) { a.Value(value); }
inline void Transfer(Archive& a, double& value) { a.Value(value); }
inline void Transfer(Archive& a, std::string& value) { a.Value(value); }
void Transfer(Archive& a, int& value);
/// [x, y]
void Transfer(Archive& a, Vec2& value);
/// [x, y, z], or one number for all three.
void Transfer(Archive& a, Vec3& value);
/// "#RRGGBB" or "#RRGGBBAA"
void Transfer(Archive& a, Color& value);
/// ["Hero", "Castle"]
void Transfer(Archive& a, LayerMask& value);
/// Written as ticks; also read from "2030-01-31T12:00:00Z".
void Transfer(Archive& a, DateTime& value);

/// Written by name; also read by number.
template <class Enum>
    requires std::is_enum_v<Enum>
void Transfer(Archive& a, Enum& value) {
    int number = static_cast<int>(value);
    a.Enumerator(number, EnumNames<Enum>());
    value = static_cast<Enum>(number);
}

template <class Record>
    requires requires(Record& record, Archive& a) { record.Fields(a); }
void Transfer(Archive& a, Record& record) {
    if (a.BeginRecord()) {
        record.Fields(a);
        a.EndRecord();
    }
}

/// An asset's name, or null. Content may also define the asset on the spot, as a record with a "$type".
template <class T> void Transfer(Archive& a, Ref<T>& reference) {
    const Asset* asset = reference.Get();
    a.Reference(asset, [](const Asset& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; });
    if (a.IsReading()) {
        reference = dynamic_cast<T*>(const_cast<Asset*>(asset));
    }
}

namespace detail {

template <class List> void TransferItems(Archive& a, List& list) {
    std::size_t index = 0;
    for (auto& item : list) {
        a.EnterItem(index++);
        Transfer(a, item);
        a.Leave();
    }
    a.EndList();
}

template <class List> void TransferList(Archive& a, List& list) {
    if (std::size_t size = list.size(); a.BeginList(size)) {
        if (a.IsReading()) {
            list.clear();
            list.resize(size);
        }
        TransferItems(a, list);
    }
}

template <class Holder, class Make> void TransferNullable(Archive& a, Holder& holder, Make make) {
    if (a.IsReading()) {
        holder = a.Peek() == Archive::Shape::Null ? Holder() : Holder(make());
    }
    holder ? Transfer(a, *holder) : a.Null();
}

template <class Key> std::optional<Key> ParseKey(const std::string& text) {
    if constexpr (std::is_enum_v<Key>) {
        return ParseEnum<Key>(text);
    } else if constexpr (std::is_integral_v<Key>) {
        return ParseInt(text);
    } else {
        return text;
    }
}

} // namespace detail

/// A list that is read replaces the one that was there.
template <class T> void Transfer(Archive& a, std::vector<T>& list) { detail::TransferList(a, list); }
template <class T> void Transfer(Archive& a, std::list<T>& list) { detail::TransferList(a, list); }
void Transfer(Archive& a, std::vector<bool>& list);

template <class T, std::size_t Size> void Transfer(Archive& a, std::array<T, Size>& list) {
    if (std::size_t size = Size; a.BeginList(size)) {
        size == Size ? detail::TransferItems(a, list) : a.Fail(Format("expected {0} values", Size));
    }
}

template <class T> void Transfer(Archive& a, std::optional<T>& value) {
    detail::TransferNullable(a, value, [] { return T(); });
}
template <class T> void Transfer(Archive& a, std::shared_ptr<T>& value) {
    detail::TransferNullable(a, value, [] { return std::make_shared<T>(); });
}

/// A record whose keys are texts, integers or enumerators.
template <class Key, class T> void Transfer(Archive& a, OrderedMap<Key, T>& map) {
    if (!a.BeginRecord()) {
        return;
    }
    if (a.IsReading()) {
        map.Clear();
        for (const std::string& text : a.Keys()) {
            if (const std::optional<Key> key = detail::ParseKey<Key>(text)) {
                a(text, map[*key]);
            } else {
                a.UnknownKey(text);
            }
        }
    } else {
        for (auto& [key, value] : map) {
            a(ToText(key), value);
        }
    }
    a.EndRecord();
}

} // namespace orsk
