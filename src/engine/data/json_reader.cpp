// Everything that parses JSON is in this one file, because the library is slow to compile.

#include "engine/data/content.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/template.h"
#include "engine/text/fatal_trap.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <typeinfo>

namespace orsk {
namespace {

using Json = nlohmann::ordered_json;

/// Deeper nesting is refused, so that hostile text cannot overflow the stack.
constexpr int DeepestNesting = 64;

/// Far beyond the largest file of the shipped content, which holds under 20 KB.
constexpr std::size_t MostContentFileBytes = std::size_t{16} << 20;

// Malformed text and nesting that is too deep both end as an exception, which becomes one problem
// and no result. A repeated key only adds a problem: the parse goes on and the record is still
// returned, so that later mistakes are found too.
std::optional<Json> Parse(std::string_view text, bool refuseRepeatedKeys, Problems& problems) {
    // One list for each object that is open, the innermost last. A key is thus compared only with
    // those of its own object: {"a": {"x": 1}, "b": {"x": 2}} repeats nothing.
    std::vector<std::vector<std::string>> keys;
    const auto watch = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > DeepestNesting) {
            throw std::length_error("nested too deeply");
        }
        if (event == Json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keys.pop_back();
        } else if (event == Json::parse_event_t::key && refuseRepeatedKeys) {
            const auto& key = parsed.get_ref<const std::string&>();
            problems.Require(std::ranges::count(keys.back(), key) == 0, "the key '{0}' appears twice", key);
            keys.back().push_back(key);
        }
        // False would drop the value from the result.
        return true;
    };
    try {
        // The flags make the library throw on an error and pass over comments.
        return Json::parse(text, watch, true, true);
    } catch (const std::exception& error) {
        problems.Add("{0}", error.what());
        return std::nullopt;
    }
}

/// Reads leniently, as a save is read.
class JsonReader : public Archive {
public:
    /// With `passedOver`, a value that cannot be read keeps its default and is listed there.
    JsonReader(const Json& root, Problems& report, std::vector<std::string>* passedOver = nullptr)
        : Archive(true), problems(report), passedOver(passedOver), path{{&root, {}, 0, {}}} {}

    void Fail(const std::string& message) override {
        // Text that is not a record at all is not the record asked for.
        if (passedOver && path.size() > 1) {
            passedOver->push_back(Format("{0}: {1}", KeyPath(), message));
        } else {
            // At the root the key path is empty, so the colon is left out as well.
            problems.Add("{0}{1}{2}", KeyPath(), path.size() > 1 ? ": " : "", message);
        }
    }

    Shape Peek() const override {
        switch (Here().type()) {
        case Json::value_t::null: return Shape::Null;
        case Json::value_t::boolean: return Shape::Bool;
        case Json::value_t::string: return Shape::Text;
        case Json::value_t::array: return Shape::List;
        case Json::value_t::object: return Shape::Record;
        // The library tells signed, unsigned and floating numbers apart; here they are one shape.
        default: return Shape::Number;
        }
    }

    void Null() override {}
    void Value(bool& value) override { Take(value, Here().is_boolean(), "true or false"); }
    // A number written as 2.0 is held as floating and is refused, though it is whole.
    void Value(std::int64_t& value) override { Take(value, Here().is_number_integer(), "a whole number"); }
    void Value(std::string& value) override { Take(value, Here().is_string(), "a text"); }

    void Value(float& value) override {
        double wide = value;
        Value(wide);
        value = static_cast<float>(wide);
    }

    // JSON has no literal for infinity or NaN, so these come as a text. A text that parses to a
    // finite number is not taken here; it goes on to `Take`, which refuses it as it does any other
    // text.
    void Value(double& value) override {
        if (const auto special = Here().is_string() ? ParseFloat(Text()) : std::nullopt;
            special && !std::isfinite(*special)) {
            value = *special;
        } else {
            Take(value, Here().is_number(), "a number");
        }
    }

    // Takes a name or its index. An empty name marks a number that is no enumerator: with the
    // names "A", "" and "C", both "C" and 2 give 2, while 1 is refused. On a refusal `value` stays
    // as it was.
    void Enumerator(int& value, std::span<const std::string_view> names) override {
        for (int index = 0; index < Count(names); ++index) {
            if (!names[index].empty() && (Here().is_string() ? Text() == names[index] : Here() == index)) {
                value = index;
                return;
            }
        }
        Expect(false, "one of " + Join({names.begin(), names.end()}, ", "));
    }

    // A name that nothing fits gives null without a report, not even in `passedOver`. When several
    // fit, the one added first is taken; the content reader refuses both cases.
    void Reference(const Asset*& asset, bool (*fits)(const Asset&)) override {
        asset = Expect(Here().is_string(), "an asset's name") ? Candidates(fits).First() : nullptr;
    }

    bool BeginRecord() override { return Expect(Here().is_object(), "a record"); }
    // Content hears of it as an unknown key.
    void UnknownKey(const std::string& key) override {
        if (passedOver) {
            passedOver->push_back(Format("{0}: '{1}' is not a key here", KeyPath(), key));
        }
    }
    void EndRecord() override {}
    void EndList() override {}
    // The key stays empty, which tells `KeyPath` to print the index instead.
    void EnterItem(std::size_t index) override { path.push_back({&Here()[index], {}, index, {}}); }
    void Leave() override { path.pop_back(); }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& field : Here().items()) {
            keys.push_back(field.key());
        }
        return keys;
    }

    bool EnterField(std::string_view key, bool /*required*/) override {
        const auto field = Here().find(key);
        if (field == Here().end()) {
            return false;
        }
        // Noted on the record's own step, so this must come before the field's step is pushed.
        path.back().asked.push_back(&*field);
        // The key is a view of the one in the parsed tree, not of the caller's argument, so it
        // lasts as long as the tree does.
        path.push_back({&*field, field.key(), 0, {}});
        return true;
    }

    bool BeginList(std::size_t& size) override {
        // Set even when this is no list; callers use it only after a true result.
        size = Here().size();
        return Expect(Here().is_array(), "a list");
    }

protected:
    const Json& Here() const { return *path.back().value; }
    const std::string& Text() const { return Here().get_ref<const std::string&>(); }
    bool WasAsked(const Json& field) const { return std::ranges::count(path.back().asked, &field) > 0; }

    // Leaves out the root, which has no key. The steps "waves", item 2 and "model" give
    // "waves[2].model".
    std::string KeyPath() const {
        std::string keys;
        for (const Step& step : std::span(path).subspan(1)) {
            keys += step.key.empty() ? Format("[{0}]", step.index) : Format(keys.empty() ? "{0}" : ".{0}", step.key);
        }
        return keys;
    }

    // Call this only where a text stands, as `Text` throws for anything else.
    Snapshot<const Asset> Candidates(bool (*fits)(const Asset&)) const {
        Snapshot<const Asset> candidates;
        for (const Asset& asset : Assets::Named(Text())) {
            if (fits(asset)) {
                candidates.Add(asset);
            }
        }
        return candidates;
    }

    Problems& problems;

private:
    // One level of the way down from the root to the current value. The pointers lead into the
    // parsed tree, which must outlive the reader and not change while it is read. `asked` holds
    // the fields of this record that were entered, by address, so that the ones nobody asked for
    // can be found at its end.
    struct Step {
        const Json* value;
        std::string_view key;
        std::size_t index;
        std::vector<const Json*> asked;
    };

    // Below the root, null counts as absent: the result is false but nothing is reported, so the
    // value keeps its default. At the root there is no default to fall back on, and null is an
    // error.
    bool Expect(bool holds, const std::string& expected) {
        if (!holds && (!Here().is_null() || path.size() == 1)) {
            Fail("expected " + expected);
        }
        return holds;
    }

    template <class T> void Take(T& value, bool holds, const char* expected) {
        if (Expect(holds, expected)) {
            value = Here().get<T>();
        }
    }

    std::vector<std::string>* passedOver;
    std::vector<Step> path;
};

} // namespace

std::optional<std::string> ReadJson(std::string_view text, const std::function<void(Archive&)>& transfer,
                                    std::vector<std::string>* passedOver) {
    Problems problems;
    problems.place = "JSON";
    if (const std::optional<Json> json = Parse(text, false, problems)) {
        JsonReader reader(*json, problems, passedOver);
        transfer(reader);
    }
    // Only the first problem is returned, even when the reader reported several.
    return problems.lines.empty() ? std::nullopt : std::optional(problems.lines.front());
}

/// Makes every asset before reading any, so that references need no order.
class ContentLoader {
public:
    explicit ContentLoader(const AssetTypes& known) : types(known) {}

    // Works in passes: declare every asset, read them all, then finish and check. Problems gather
    // across files and entries rather than stopping at the first. The lines are moved out at the
    // end, so a loader serves one call.
    std::vector<std::string> Load(const std::string& folder) {
        for (const auto& [name, build] : types.templates) {
            Assets::Create<FunctionTemplate>(name, build);
        }
        const std::vector<std::string> files = ListFiles(folder);
        problems.place = folder;
        problems.Require(!files.empty(), "there is no content here");
        for (const std::string& file : files) {
            Open(folder, file);
        }
        // The size is looked up on every turn, so an asset that is defined inside another one
        // joins the end of the queue and is read in its turn.
        for (std::size_t i = 0; i < entries.size(); ++i) { // reading may add more
            problems.place = entries[i].place;
            Reader reader(*this, entries[i]);
            Transfer(reader, *entries[i].asset);
        }
        // `Loaded` may count on every asset having been read without an error, so one problem so
        // far skips the whole last pass.
        if (problems.lines.empty()) {
            FinishAndCheck();
        }
        return std::move(problems.lines);
    }

private:
    struct Entry {
        Asset* asset;
        Json fields;
        std::string place;
    };

    /// Reads strictly: every key must be known and every reference must hold.
    class Reader final : public JsonReader {
    public:
        Reader(ContentLoader& owner, const Entry& read)
            : JsonReader(read.fields, owner.problems), loader(owner), entry(read) {}

        bool EnterField(std::string_view key, bool required) override {
            // A required field that is null counts as missing. After the report the read goes on
            // as usual, to find what else is wrong in the same record.
            if (required && (!Here().contains(key) || Here().at(key).is_null())) {
                Fail(Format("'{0}' is required", key));
            }
            return JsonReader::EnterField(key, required);
        }

        // Runs while the record's step is still the last of the path, so `WasAsked` looks at the
        // fields of this very record. "$type" is exempt because `Declare` reads it, not `Fields`.
        void EndRecord() override {
            for (const auto& field : Here().items()) {
                if (!WasAsked(field.value()) && field.key() != "$type") {
                    Fail(Format("unknown key '{0}'", field.key()));
                }
            }
        }

        void Reference(const Asset*& asset, bool (*fits)(const Asset&)) override {
            // A record here defines a new asset, named after its owner and the key path: "model"
            // within "GreatTotem" becomes "GreatTotem.model". It is only declared now, and its
            // fields are read later by the loop in `Load`.
            if (Here().is_object()) {
                asset =
                    loader.Declare(entry.asset->AssetName() + '.' + KeyPath(), Here(), entry.place + ": " + KeyPath());
                if (asset && !fits(*asset)) {
                    Fail("this $type does not fit here");
                }
                return;
            }
            JsonReader::Reference(asset, fits);
            // Anything but a text counts as 1, to stay quiet: null means no asset, and a wrong
            // type has been reported by the call above.
            if (const int count = Here().is_string() ? Candidates(fits).Count() : 1; count != 1) {
                Fail(Format(count == 0 ? "no asset of the right type is named '{0}'"
                                       : "several assets named '{0}' fit here",
                            Text()));
            }
        }

    private:
        ContentLoader& loader;
        const Entry& entry;
    };

    void Open(const std::string& folder, const std::string& file) {
        problems.place = file;
        std::error_code unread;
        std::optional<std::string> bytes = ReadFile(folder + '/' + file, MostContentFileBytes, unread);
        const auto loader = std::ranges::find_if(types.loaders, [&](const auto& l) { return file.ends_with(l.first); });
        // Tested before `bytes`, which is empty in this case too, to give the more exact message.
        if (unread == std::errc::file_too_large) {
            problems.Add("holds more than {0} bytes", MostContentFileBytes);
        } else if (!bytes) {
            problems.Add("cannot be read");
        } else if (loader != types.loaders.end()) {
            loader->second(file, std::move(*bytes), problems);
        } else if (std::optional<Json> json = file.ends_with(".json") ? Parse(*bytes, true, problems) : std::nullopt) {
            DeclareAll(*json, file);
        }
    }

    void DeclareAll(Json& json, const std::string& file) {
        if (!json.is_object()) {
            problems.Add("expected a record of named assets");
            return;
        }
        for (const auto& item : json.items()) {
            Json& fields = item.value();
            problems.place = file + ": " + item.key();
            if (item.key() == "$type") {
                continue;
            }
            if (!fields.is_object()) {
                problems.Add("expected a record");
                continue;
            }
            // This comes before the file's "$type" is filled in, so that an asset's own type wins,
            // then the one it inherits, and the file's comes last.
            Inherit(fields, json);
            if (json.contains("$type") && !fields.contains("$type")) {
                fields["$type"] = json["$type"];
            }
            Declare(item.key(), fields, problems.place);
        }
    }

    // Assets are handled as written, and each loses its "$like" when its turn comes. A base that
    // still has one is therefore not merged yet, or is the asset itself, and is refused. Chains
    // work when each link comes after its base.
    void Inherit(Json& fields, const Json& siblings) {
        if (!fields.contains("$like")) {
            return;
        }
        const auto base =
            fields["$like"].is_string() ? siblings.find(fields["$like"].get<std::string>()) : siblings.end();
        if (base == siblings.end() || !base->is_object() || base->contains("$like")) {
            problems.Add("$like must name an earlier asset of this file");
            fields.erase("$like");
            return;
        }
        fields.erase("$like");
        Json merged = *base;
        // Records within the fields are merged key by key; any other value, lists included, is
        // replaced whole. A base of radius 6 and interval 2 with a radius of 9 on top gives radius
        // 9 and interval 2.
        merged.update(fields, true);
        fields = std::move(merged);
    }

    Asset* Declare(const std::string& name, const Json& fields, const std::string& place) {
        const auto field = fields.find("$type");
        // A "$type" that is missing or no text becomes the empty name, and is reported below as
        // unknown.
        const std::string typeName = field != fields.end() && field->is_string() ? field->get<std::string>() : "";
        const auto type = std::ranges::find_if(types.types, [&](const auto& known) { return known.first == typeName; });
        if (type == types.types.end()) {
            problems.Add("unknown $type '{0}'", typeName);
            return nullptr;
        }
        Asset& asset = Assets::Add(name, type->second());
        // The new asset is already among those named, so it is told apart by address. Only the
        // same exact class clashes; assets of different classes may share a name.
        for (const Asset& other : Assets::Named(name)) {
            problems.Require(&other == &asset || typeid(other) != typeid(asset), "another {0} has this name", typeName);
        }
        // The fields are copied, because the parsed file is gone before the entries are read.
        entries.push_back({&asset, fields, place});
        return &asset;
    }

    // Every `Loaded` runs before the first `Check`, since a check may look at what other assets
    // have derived. If any of them fails, the checks and rules are skipped, as they would judge
    // half-finished assets.
    void FinishAndCheck() {
        for (const Entry& entry : entries) {
            Attempt(entry.place, [&] { entry.asset->Loaded(); });
        }
        if (!problems.lines.empty()) {
            return;
        }
        for (const Entry& entry : entries) {
            Attempt(entry.place, [&] { entry.asset->Check(problems); });
        }
        for (const auto& [topic, rule] : types.rules) {
            Attempt(topic, [&] { rule(problems); });
        }
    }

    // A fatal error within the step becomes a line under `place`, and the steps after it still
    // run. The place is set first because the step may add problems of its own.
    void Attempt(const std::string& place, const std::function<void()>& step) {
        problems.place = place;
        if (const std::optional<std::string> slip = TrapFatal(step)) {
            problems.Add("{0}", *slip);
        }
    }

    const AssetTypes& types;
    Problems problems;
    // A deque, because a `Reader` holds a reference to its entry while `Declare` may append more;
    // a vector could move the entries as it grows.
    std::deque<Entry> entries;
};

void AssetTypes::AddTemplate(std::string name, std::function<void(Object&)> build) {
    templates.emplace_back(std::move(name), std::move(build));
}

// These are not added to `Assets`, so no lookup finds them, and they live only as long as the
// caller keeps them.
std::vector<std::unique_ptr<Asset>> AssetTypes::MakeOneOfEach() const {
    std::vector<std::unique_ptr<Asset>> made;
    for (const auto& [name, make] : types) {
        made.push_back(make());
    }
    return made;
}

// The loader and its copies of the fields go when this returns. The assets stay in `Assets`, even
// when problems are returned.
std::vector<std::string> LoadContent(const std::string& folder, const AssetTypes& types) {
    return ContentLoader(types).Load(folder);
}

} // namespace orsk
