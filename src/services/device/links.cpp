/*
 * Lets only plain http and https addresses through to the listeners of `OnOpen`; anything else is
 * logged and refused.
 */
#include "services/device/links.h"

#include "engine/text/log.h"
#include "engine/text/strings.h"

#include <algorithm>

namespace orsk {

bool Links::IsWebAddress(std::string_view link) {
    constexpr std::string_view Separator = "://";
    const std::size_t schemeEnd = link.find(Separator);
    if (schemeEnd == std::string_view::npos) {
        return false;
    }
    const std::string scheme = ToLower(link.substr(0, schemeEnd));
    const std::string_view rest = link.substr(schemeEnd + Separator.size());
    // Bytes outside ASCII fail too: they are negative where `char` is signed, and above 0x7F where
    // it is not.
    const auto isAllowed = [](char c) { return c > ' ' && c < 0x7F && !Contains("\"<>\\^`{|}", {&c, 1}); };
    // The first character may not be a slash, which refuses an address with an empty host.
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest[0] != '/' &&
           std::ranges::all_of(rest, isAllowed);
}

bool Links::Open(const std::string& link) const {
    if (!IsWebAddress(link)) {
        Log::Warning("[Links] '{0}' is not a web address, and is not opened.", link);
        return false;
    }
    OnOpen(link);
    return true;
}

} // namespace orsk
