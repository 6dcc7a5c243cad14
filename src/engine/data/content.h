#pragma once

#include "engine/data/asset.h"

#include <functional>

namespace orsk {

class Object;

/// The kinds of content that the game knows. Each feature adds its own in a `Register...Assets` function.
class AssetTypes {
public:
    using Factory = std::unique_ptr<Asset> (*)();
    using FileLoader = std::function<void(const std::string& path, std::string bytes, Problems& problems)>;
    using Rule = std::function<void(Problems& problems)>;

    /// Lets content name the class, without its namespace, as a "$type".
    template <class... T> void Add() {
        (types.emplace_back(ClassName<T>(), []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); }), ...);
    }
    /// A template that has nothing to tune, and so no entry in content.
    void AddTemplate(std::string name, std::function<void(Object&)> build);
    /// Hands over each file with this ending, such as ".svg", to be made into assets. The path is relative.
    void AddFiles(std::string extension, FileLoader load) {
        loaders.emplace_back(std::move(extension), std::move(load));
    }
    /// A rule about the content as a whole, run with the assets' own checks.
    void AddRule(std::string topic, Rule rule) { rules.emplace_back(std::move(topic), std::move(rule)); }
    /// An asset that the code asks for by name, and that no other content refers to.
    /// One fresh asset of each kind, for a look over all the kinds that content may name.
    std::vector<std::unique_ptr<Asset>> MakeOneOfEach() const;
    template <class T> void Require(const std::string& name) {
        AddRule(name, [name](Problems& problems) {
            problems.Require(Assets::Find<T>(name) != nullptr, "the game needs a {0} of this name", ClassName<T>());
        });
    }

private:
    friend class ContentLoader;

    template <class T> static std::string_view ClassName() {
        std::string_view text = __PRETTY_FUNCTION__;
        text = text.substr(text.find("T = "));
        text = text.substr(0, text.find_first_of(";]"));
        return text.substr(text.find_last_of(": ") + 1);
    }

    std::vector<std::pair<std::string_view, Factory>> types;
    std::vector<std::pair<std::string, std::function<void(Object&)>>> templates;
    std::vector<std::pair<std::string, FileLoader>> loaders;
    std::vector<std::pair<std::string, Rule>> rules;
};

/// Loads every file below `folder` into `Assets`, and returns all that is wrong, each line with its file and key.
///
/// A JSON file, in which comments are allowed, maps asset names to their fields. "$type" names the class, for one
/// asset or for the whole file; "$like" starts from the fields of another asset of the same file.
///
///     { "$type": "TotemData",
///       "HealingTotem": { "radius": 6, "interval": 2, "model": "totem" },
///       "GreatTotem": { "$like": "HealingTotem", "radius": 9 } }
std::vector<std::string> LoadContent(const std::string& folder, const AssetTypes& types);

} // namespace orsk
