#pragma once

#include "engine/base/ordered_map.h"

#include <string>
#include <string_view>

namespace orsk {

class Archive;

/// Small integers and texts that belong to the device, not to the player's record. Every change is in the file
/// before its call returns, so there is nothing to save. A key holds a value of one kind at a time.
class Preferences {
public:
    explicit Preferences(std::string file);

    bool Has(std::string_view key) const { return values.integers.Contains(key) || values.texts.Contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return values.integers.ValueOr(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return values.texts.ValueOr(key, std::move(fallback));
    }

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, std::string value);
    void Delete(std::string_view key);

private:
    struct Values {
        OrderedMap<std::string, int> integers;
        OrderedMap<std::string, std::string> texts;

        void Fields(Archive& a);
    };

    std::string path;
    Values values;
};

} // namespace orsk
