#pragma once

#include "engine/data/json.h"

namespace orsk {

std::string QuoteJsonNumbers(std::string text, std::string_view json);

/// Fills the slots of an authored text with a record's numbers, by their keys in content, so that the text stays true
/// when they are tuned: "Deals {damage} damage, and slows by {slowAmount:0.#%}." The styles are those of `Format`.
///
/// A slot that names no number of this record stays as written, and another record may fill it.
template <class Record> std::string QuoteNumbers(std::string text, const Record& record) {
    return QuoteJsonNumbers(std::move(text), ToJson(record));
}

inline bool HasUnfilledSlot(std::string_view text) { return text.find('{') != std::string_view::npos; }

} // namespace orsk
