#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/asset.h"

#include <vector>

namespace orsk {

/// A piece of music as a text score; docs/sound.md gives the notation. Its name is its tag.
class MusicData final : public Asset {
public:
    /// One instrument and what it plays.
    struct Part {
        /// A General MIDI program, from 1 to 128, or 0 for the drums.
        int instrument = 0;
        float volume = 0.7f;
        /// From -1, left, to 1.
        float pan = 0;
        std::string play;

        void Fields(Archive& a);
    };

    /// Beats a minute.
    float tempo = 120;
    int beatsPerBar = 4;
    float volume = 0.5f;
    OrderedMap<std::string, std::string> phrases;
    std::vector<Part> parts;

    float Duration() const { return duration; }
    /// The bytes of a standard MIDI file.
    const std::string& Midi() const { return midi; }

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;

private:
    float duration = 0;
    std::string midi;
    std::vector<std::string> mistakes;
};

} // namespace orsk
