/*
 * Ends a run by resetting the registered statics, then destroying the per-run instances, newest
 * first.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace orsk {
namespace {

// Constant initialisation makes this ready before static constructors in other files link
// themselves in.
constinit Resettable* firstResettable = nullptr;

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

} // namespace

Resettable::Resettable() : next(std::exchange(firstResettable, this)) {}

void detail::AtEndOfRun(void (*release)()) { Releases().push_back(release); }

void EndRun() {
    for (Resettable* value = firstResettable; value; value = value->next) {
        value->Reset();
    }
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Popped before it runs, as a release may itself push another.
        Releases().pop_back();
        release();
    }
}

} // namespace orsk
