/*
 * Moves a range through an archive as an array of two, then copies the ends back so that values
 * the archive has read reach the range.
 */
#include "core/common/min_max_pair.h"

#include "engine/data/archive.h"

namespace orsk {

namespace {

template <class T> void TransferEnds(Archive& a, MinMaxPair<T>& range) {
    std::array ends{range.min, range.max};
    Transfer(a, ends);
    range = {ends[0], ends[1]};
}

} // namespace

void Transfer(Archive& a, MinMaxPair<int>& range) { TransferEnds(a, range); }

void Transfer(Archive& a, MinMaxPair<float>& range) { TransferEnds(a, range); }

} // namespace orsk
