/*
 * Compiles a text score into the bytes of a MIDI file. Loaded checks the basic numbers, then has
 * one Performer play the parts one after another, each from tick 0, into a shared list of
 * messages. File sorts that list by time and writes it as a single track. A mistake in the
 * notation does not stop the run: it joins a list that Check reports, so Loaded has to come first.
 */
#include "engine/audio/music_data.h"

#include "engine/data/archive.h"
#include "engine/math/random.h"

namespace orsk {
namespace {

constexpr int TicksPerBeat = 240;
// Channels count from 0 here; General MIDI keeps this one for percussion. The other 15 of the 16
// set the limit on parts.
constexpr int DrumChannel = 9;
constexpr int MostParts = 15;

constexpr std::pair<std::string_view, int> Drums[] = {
    {"kick", 36}, {"rim", 37},   {"snare", 38},      {"floor", 41},    {"hat", 42},    {"tom", 45},
    {"high", 48}, {"crash", 49}, {"tambourine", 54}, {"triangle", 81}, {"shaker", 70},
};

// Repeated spaces leave empty pieces after the split; dropping them lets a score be aligned
// freely.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

/// Removes and returns what follows `mark`.
std::optional<std::string> TakeSuffix(std::string& word, char mark) {
    const std::size_t at = word.find(mark);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::string suffix = word.substr(at + 1);
    word.resize(at);
    return suffix;
}

/// "C4" is middle C; also "F#3", "Bb2" or the name of a drum.
std::optional<int> ParseKey(std::string_view name) {
    for (const auto& [drum, key] : Drums) {
        if (name == drum) {
            return key;
        }
    }
    // The place in the string is the number of semitones above C: D is at 2, F at 5, B at 11. The
    // size test protects the read of the second character.
    const std::size_t letter =
        name.size() < 2 ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == std::string_view::npos) {
        return std::nullopt;
    }
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
    // "F#3" gives 12 * (3 + 1) + 5 + 1 = 54. Clamping the octave keeps the product small, and 10
    // still lands above 127, where PlayChord reports it.
    return octave ? std::optional(12 * (Clamp(*octave, -2, 10) + 1) + static_cast<int>(letter) + accidental) : octave;
}

std::string BigEndian(int value, int bytes) {
    std::string text;
    while (bytes-- > 0) {
        text += static_cast<char>(value >> (8 * bytes));
    }
    return text;
}

/// Seven bits a byte, the top bit set on all but the last.
std::string VariableLength(int value) {
    std::string text(1, static_cast<char>(value & 127));
    // 200 becomes the bytes 0x81 0x48: its low seven bits are 72, and the 1 that remains goes in
    // front with the top bit set. The value must not be negative.
    while ((value >>= 7) > 0) {
        text.insert(text.begin(), static_cast<char>((value & 127) | 128));
    }
    return text;
}

/// Plays through a score, writing down its MIDI messages and its mistakes.
class Performer {
public:
    Performer(const MusicData& score, std::vector<std::string>& found)
        : music(score), barTicks(score.beatsPerBar * TicksPerBeat), mistakes(found) {}

    /// Returns its length in ticks.
    int PlayPart(const MusicData::Part& part, int onChannel) {
        constexpr int Program = 0xC0, Control = 0xB0, Volume = 7, Pan = 10, Reverb = 91;
        channel = onChannel;
        now = 0;
        // Programs count from 0 in the message but from 1 in the score. Pan below maps -1, 0 and 1
        // to 1, 64 and 127.
        Send(0, Program, {Max(part.instrument - 1, 0)});
        Send(0, Control, {Volume, RoundToInt(127 * part.volume)});
        Send(0, Control, {Pan, RoundToInt(64 + 63 * part.pan)});
        Send(0, Control, {Reverb, 70});
        for (std::string& word : Words(part.play)) {
            // Each call cuts at the first mark and takes all that follows, so the repeat must come
            // last: "verse^2*3" yields "3", then "2", and leaves "verse".
            const auto times = ParseInt(TakeSuffix(word, '*').value_or("1"));
            const auto transpose = ParseInt(TakeSuffix(word, '^').value_or("0"));
            const std::string* phrase = music.phrases.Find(word);
            if (!times || !transpose || (!phrase && word != "-")) {
                mistakes.push_back(Format("cannot play '{0}'", word));
                continue;
            }
            for (int i = 0; i < *times; ++i) {
                phrase ? PlayPhrase(word, *phrase, *transpose) : void(now += barTicks);
            }
        }
        return now;
    }

    std::string File(int ticks) {
        // Stable, so that at tick 0 a part's instrument and volume stay ahead of its first note.
        std::ranges::stable_sort(messages, {}, &Message::tick);
        // Written in four bytes, the event starts with a zero, which is its delta time. The tempo
        // follows in microseconds a beat: 120 gives 500000.
        std::string track = BigEndian(0xFF5103, 4) + BigEndian(RoundToInt(60e6 / music.tempo), 3);
        int last = 0;
        for (const Message& message : messages) {
            // Times are stored as the gap since the previous message; the exchange returns the old
            // tick while it stores the new one.
            track += VariableLength(message.tick - std::exchange(last, message.tick)) + message.bytes;
        }
        // The end marker waits out the remaining ticks, so a closing rest counts towards the
        // length.
        track += VariableLength(Max(ticks - last, 0)) + BigEndian(0xFF2F00, 3);
        return "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(TicksPerBeat, 2) + "MTrk" +
               BigEndian(Count(track), 4) + track;
    }

private:
    struct Message {
        int tick;
        std::string bytes;
    };

    void PlayPhrase(const std::string& name, const std::string& phrase, int transpose) {
        // A length holds until the next one, even across bars: "C4:0.5 D4 E4:1" lasts 120, 120 and
        // 240 ticks. One that cannot be read counts as 0.
        int ticks = TicksPerBeat;
        for (const std::string& bar : Split(phrase, '|')) {
            const int start = now;
            for (std::string& word : Words(bar)) {
                if (const auto beats = TakeSuffix(word, ':')) {
                    ticks = Max(RoundToInt(ParseFloat(*beats).value_or(0) * TicksPerBeat), 0);
                }
                if (word != "-") {
                    PlayChord(word, ticks, transpose);
                }
                now += ticks;
            }
            if (now - start != barTicks) {
                mistakes.push_back(Format("in '{0}', the bar '{1}' does not add up", name, Trim(bar)));
            }
        }
    }

    void PlayChord(std::string& word, int ticks, int transpose) {
        constexpr int NoteOn = 0x90, NoteOff = 0x80;
        // Leaning on the beat, and never twice quite alike, keeps it from sounding like a machine.
        const int stress = (now % barTicks == 0 ? 10 : 0) + (now % TicksPerBeat == 0 ? 10 : 0);
        // An accented note on the first beat of a bar has 72 + 20 + 24 = 116 before the random
        // touch, which leaves it within 127. Taking the '!' here also clears it from the word
        // before the notes are split.
        const int force = 72 + stress + (TakeSuffix(word, '!') ? 24 : 0) + touch.Range(-4, 5);
        for (const std::string& name : Split(word, '+')) {
            // The fallback lies so far down that an unknown name fails the same range test as a
            // key transposed too far.
            const int key = ParseKey(name).value_or(-1000) + transpose;
            if (key < 0 || key > 127) {
                mistakes.push_back(Format("'{0}' is not a note", name));
            }
            Send(now, NoteOn, {key, force});
            // Releasing 4 ticks early lets the same key be struck again by the next note.
            Send(now + Max(ticks - 4, 0), NoteOff, {key, 0});
        }
    }

    void Send(int tick, int status, std::initializer_list<int> values) {
        std::string bytes(1, static_cast<char>(status | channel));
        for (const int value : values) {
            // A data byte must keep its top bit clear, since that bit marks a status byte.
            bytes += static_cast<char>(Clamp(value, 0, 127));
        }
        messages.push_back({tick, std::move(bytes)});
    }

    const MusicData& music;
    const int barTicks;
    std::vector<std::string>& mistakes;
    std::vector<Message> messages;
    RandomStream touch;
    int channel = 0;
    int now = 0;
};

} // namespace

void MusicData::Part::Fields(Archive& a) {
    a.Require("instrument", instrument)("volume", volume)("pan", pan).Require("play", play);
}

void MusicData::Fields(Archive& a) {
    a("tempo", tempo)("beatsPerBar", beatsPerBar)("volume", volume).Require("phrases", phrases).Require("parts", parts);
}

void MusicData::Loaded() {
    // Returning here protects the divisions by the tempo and by the bar length further on. The
    // MIDI bytes then stay empty.
    if (tempo <= 0 || beatsPerBar <= 0 || parts.empty() || Count(parts) > MostParts) {
        mistakes.push_back(Format("needs a tempo, a beat and 1 to {0} parts", MostParts));
        return;
    }
    Performer performer(*this, mistakes);
    int ticks = 0;
    for (int i = 0; i < Count(parts); ++i) {
        // Steps over the drum channel: the ninth part gets 8, the tenth 10. Drum parts share
        // channel 9.
        const int ownChannel = i < DrumChannel ? i : i + 1;
        const int partTicks = performer.PlayPart(parts[i], parts[i].instrument == 0 ? DrumChannel : ownChannel);
        // A part that differs is reported, and the first part's length stands for the piece.
        if (i > 0 && partTicks != ticks) {
            mistakes.push_back(Format("part {0} is not as long as the first", i + 1));
        } else {
            ticks = partTicks;
        }
    }
    // 3840 ticks are 16 beats, which last 8 seconds at a tempo of 120.
    duration = static_cast<float>(ticks) / TicksPerBeat * 60 / tempo;
    midi = performer.File(ticks);
}

void MusicData::Check(Problems& problems) const {
    for (const std::string& mistake : mistakes) {
        problems.Add("{0}", mistake);
    }
}

} // namespace orsk
