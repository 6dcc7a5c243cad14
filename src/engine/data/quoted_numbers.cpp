/*
 * Replaces each {key} or {key:style} in a text with the number found under that key in a record's
 * JSON. Every slot triggers its own read of the JSON, and a failed read or missing number leaves
 * the slot untouched.
 */
#include "engine/data/quoted_numbers.h"

namespace orsk {
namespace {

/// Reads one key of a record.
struct NumberAt {
    std::string_view key;
    std::optional<float> value;

    void Fields(Archive& a) { a(key, value); }
};

std::optional<float> FindNumber(std::string_view json, std::string_view key) {
    NumberAt number{key, std::nullopt};
    const bool failed = ReadJson(json, [&](Archive& a) { Transfer(a, number); }).has_value();
    return failed ? std::nullopt : number.value;
}

} // namespace

std::string QuoteJsonNumbers(std::string text, std::string_view json) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        const std::string slot = text.substr(open + 1, close - open - 1);
        // For "slowAmount:0.#%" the key is "slowAmount" and the style "0.#%". Without a colon the
        // whole slot is the key and the style is empty.
        const std::size_t colon = slot.find(':');
        if (const std::optional<float> number = FindNumber(json, slot.substr(0, colon))) {
            const std::string style = colon == std::string::npos ? "" : slot.substr(colon + 1);
            text.replace(open, close - open + 1, ToText(*number, style));
        }
    }
    return text;
}

} // namespace orsk
