#pragma once

#include "engine/base/ref.h"
#include "engine/base/snapshot.h"
#include "engine/text/log.h"

#include <memory>
#include <string>

namespace orsk {

class Archive;
class Problems;

/// A named piece of content, loaded at launch and shared for the whole run. Refer to one with `Ref<const T>`.
class Asset : public Referable {
public:
    const std::string& AssetName() const { return assetName; }

    /// Lists the fields. Other assets exist by now but may not have been read, so only refer to them.
    virtual void Fields(Archive& /*a*/) {}
    /// Derives what is not authored. Every asset has been read, without an error.
    virtual void Loaded() {}
    /// Reports what would break the game. Every asset's `Loaded` has run.
    virtual void Check(Problems& /*problems*/) const {}

private:
    friend class Assets;
    std::string assetName;
};

/// Collects what is wrong with the content, so that a designer sees all of it at once.
class Problems {
public:
    template <class... Args> void Add(std::string_view pattern, const Args&... arguments) {
        lines.push_back(place + ": " + Format(pattern, arguments...));
    }
    template <class... Args> void Require(bool holds, std::string_view pattern, const Args&... arguments) {
        if (!holds) {
            Add(pattern, arguments...);
        }
    }

    /// The file and asset that the next lines are about.
    std::string place;
    std::vector<std::string> lines;
};

/// The loaded assets. A name is unique among the assets of one class, so a tower and its model may share one.
class Assets {
public:
    /// Null when there is none.
    template <class T> static T* Find(std::string_view name) {
        for (Asset& asset : Named(name)) {
            if (T* found = dynamic_cast<T*>(&asset)) {
                return found;
            }
        }
        return nullptr;
    }

    /// For a name that the code itself relies on.
    template <class T> static T& Get(std::string_view name) {
        T* found = Find<T>(name);
        if (!found) {
            Fatal("The asset '{0}' is missing in {1}", name, __PRETTY_FUNCTION__);
        }
        return *found;
    }

    /// In loading order: files by path, then as written. It walks every asset, so it is not for every frame.
    template <class T> static Snapshot<T> All() {
        Snapshot<T> all;
        for (const auto& asset : List()) {
            if (T* found = dynamic_cast<T*>(asset.get())) {
                all.Add(*found);
            }
        }
        return all;
    }
    template <class T> static T* First() { return All<T>().First(); }

    /// Makes an asset in code. It stays until the application ends.
    template <class T, class... Args> static T& Create(std::string name, Args&&... arguments) {
        return static_cast<T&>(Add(std::move(name), std::make_unique<T>(std::forward<Args>(arguments)...)));
    }
    static Asset& Add(std::string name, std::unique_ptr<Asset> asset);
    static Snapshot<Asset> Named(std::string_view name);

private:
    static const std::vector<std::unique_ptr<Asset>>& List();
};

} // namespace orsk
