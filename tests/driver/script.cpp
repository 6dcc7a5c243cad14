/*
 * Runs a test script one line at a time: `Execute` splits the line into `Words`, finds the command
 * by its first word or its first two, and calls its handler with the session and the words that
 * are left. A handler takes its own arguments, so the order of its `Take` calls is the grammar of
 * its command. Bad syntax and failed expectations alike end in a thrown `Stuck`, mostly through
 * `Need` and `Require`.
 */
#include "driver/script.h"

#include "app/command_line.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "driver/bot.h"
#include "driver/campaign.h"
#include "driver/career.h"
#include "driver/monkey.h"
#include "driver/report.h"
#include "engine/application.h"
#include "engine/base/ordered_map.h"
#include "engine/dev_commands.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

#include <cstdio>

namespace orsk::driver {
namespace {

// Unwraps what a parser returned, so that a word it could not read stops the script with a message
// instead of reaching a command as an empty value.
template <class T> T Need(std::optional<T> value, std::string_view expected) {
    if (!value) {
        throw Stuck(Format("expected {0}", expected));
    }
    return *value;
}

// `otherwise` is an argument and so is built even when the check holds. Whatever a caller puts
// into the message must therefore be valid to evaluate in both cases.
void Require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw Stuck(otherwise);
    }
}

/// "+30m", "-1d"
TimeSpan ParseSpan(const std::string& text) {
    const OrderedMap<char, double> secondsPer{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    // `back()` needs at least one character. The callers pass a word from `Words::Take`, and no
    // stored word is empty.
    Require(secondsPer.Contains(text.back()), "expected a span such as +30m, in s, m, h or d");
    // "+30m" splits into the number 30 and the unit m, which gives 30 * 60 = 1800 seconds. The
    // sign belongs to the number, so "-1d" is -86400 seconds.
    return TimeSpan::FromSeconds(Need(ParseScriptNumber(text.substr(0, text.size() - 1)), "a number") *
                                 secondsPer.ValueOr(text.back()));
}

Key ParseKey(const std::string& name) {
    for (const Key key : EnumValues<Key>()) {
        // The digit keys are named "Digit1" and so on, so a script may write just `1`. Letter case
        // is ignored for full names only.
        if (EqualsIgnoringCase(EnumName(key), name) || EnumName(key) == "Digit" + name) {
            return key;
        }
    }
    throw Stuck("there is no key " + name);
}

/// Whole numbers compare exactly, at 64 bits: a saved instant or a large amount has more digits than a float or a
/// double keeps. Other numbers compare as doubles, and anything else as texts.
std::partial_ordering Order(const std::string& left, const std::string& right) {
    const std::optional<std::int64_t> leftWhole = ParseInt64(left);
    const std::optional<std::int64_t> rightWhole = ParseInt64(right);
    if (leftWhole && rightWhole) {
        return *leftWhole <=> *rightWhole;
    }
    const std::optional<double> leftNumber = ParseScriptDouble(left);
    const std::optional<double> rightNumber = ParseScriptDouble(right);
    // One number is not enough: "10" against "ten" compares as texts, where '1' sorts before 't'.
    // The texts' strong ordering is converted so that both branches have the same type.
    return leftNumber && rightNumber ? *leftNumber <=> *rightNumber : std::partial_ordering(left <=> right);
}

// Expects a relation and then the wanted value as the rest of the line. A caller takes its own
// target word while building `actual`, which happens before this body runs, so the words come off
// in the order they are written.
void Compare(const std::string& actual, Words& words) {
    const std::string relation = words.Take();
    const std::string wanted = words.TakeRest();
    // `has` looks for a text, which may read as no finite number.
    const std::partial_ordering order = relation == "has" ? std::partial_ordering::unordered : Order(actual, wanted);
    // Works out the answer to each relation and then picks one by name. When the order is
    // unordered, all the comparisons are false except `!=`.
    const OrderedMap<std::string, bool> outcomes{{"==", order == 0},
                                                 {"!=", order != 0},
                                                 {"<", order < 0},
                                                 {"<=", order <= 0},
                                                 {">", order > 0},
                                                 {">=", order >= 0},
                                                 {"has", Contains(actual, wanted)}};
    // Checked on its own, so that a misspelt relation is answered with the list of valid ones and
    // not with the value that was compared.
    Require(outcomes.Contains(relation), "expected one of == != < <= > >= has");
    Require(outcomes.ValueOr(relation), Format("it is \"{0}\"", actual));
}

/// A count or a span of time, which cannot run backwards.
double TakeNonNegative(Words& words) {
    const double number = words.TakeNumber();
    // As a float it prints as it was written.
    Require(number >= 0, Format("expected a number of 0 or more, not {0}", float(number)));
    return number;
}

const ResourceTypeSO& TakeResource(Words& words) {
    const std::string id = words.TakeText();
    // Comes before the manager is asked for anything, so a script that gets here too early is told
    // that the save is missing and not that the resource is unknown.
    Require(FindPlayerSave() != nullptr, "the save is not loaded yet");
    const ResourceTypeSO* resource = ResourceManager::Instance()->GetByID(id);
    Require(resource != nullptr, "there is no resource " + id);
    return *resource;
}

void Print(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe or a file is buffered in blocks. Flushing after each line lets a reader
    // follow along, and keeps the lines already printed if the process dies.
    std::fflush(stdout);
}

/// `monkey N`, then `report`, `digest EVERY` or both.
void RunMonkey(Session& session, Words& words) {
    // Adding the frame gives two `monkey` commands at different frames different inputs, while a
    // repeat of the run with the same seed gets the same ones again. Seed 7 at frame 100 makes
    // 107.
    Monkey monkey(session, session.Seed() + Time::Frame());
    const int inputs = RoundToInt(TakeNonNegative(words));
    bool report = false;
    while (!words.AtEnd()) {
        const std::string option = words.Take();
        if (option == "digest") {
            monkey.Watch(RoundToInt(words.TakeNumber()),
                         [](int input) { Print(Format("input {0}: {1}", input, DigestReport())); });
        } else {
            Require(option == "report", "expected 'report', 'digest N' or nothing");
            report = true;
        }
    }
    // Playing starts only after all options are read: the watcher is then in place from the first
    // input, and a misspelt option stops the line before any input is made.
    monkey.Play(inputs);
    if (report) {
        Print(monkey.Report());
    }
}

using Command = void (*)(Session&, Words&);

// clang-format off
const OrderedMap<std::string, Command> commands{
    {"tap",           [](Session& s, Words& w) { s.player.Tap(w.Take()); }},
    {"double-tap",    [](Session& s, Words& w) { s.player.DoubleTap(w.Take()); }},
    {"drag",          [](Session& s, Words& w) { const std::string from = w.Take(); s.player.Drag(from, w.Take()); }},
    {"scroll-to",     [](Session& s, Words& w) { s.player.ScrollTo(w.Take()); }},
    {"wheel",         [](Session& s, Words& w) { InputFeed::Wheel(float(w.TakeNumber())); s.player.Wait(0.05f); }},
    {"type",          [](Session& s, Words& w) { s.player.Type(w.TakeRest()); }},
    {"key",           [](Session& s, Words& w) { s.player.Press(ParseKey(w.Take())); }},
    {"monkey",        [](Session& s, Words& w) { RunMonkey(s, w); }},
    {"find home",     [](Session& s, Words&) { FindWayHome(s.player); }},
    {"play level",    [](Session& s, Words&) { PlayLevel(s.player); }},
    {"play until",    [](Session& s, Words& w) { PlayUntil(s.player, w.Take()); }},
    {"idle until",    [](Session& s, Words& w) { PlayUntil(s.player, w.Take(), Effort::Idle); }},
    {"lose until",    [](Session& s, Words& w) { PlayUntil(s.player, w.Take(), Effort::Ruinous); }},
    {"play until-greyed", [](Session& s, Words& w) { PlayUntilGreyed(s.player, w.Take()); }},
    {"play until-tappable", [](Session& s, Words& w) { PlayUntilTappable(s.player, w.Take()); }},
    {"go home",       [](Session& s, Words&) { GoHome(s.player); }},
    {"play tutorial", [](Session& s, Words&) { PlayTutorial(s.player); }},
    {"play campaign", [](Session& s, Words&) { PlayCampaign(s.player, Effort::Earnest, [](const Attempt& a) { Print(Describe(a)); }); }},

    {"wait",          [](Session& s, Words& w) { s.player.Wait(float(TakeNonNegative(w))); }},
    {"until scene",   [](Session& s, Words& w) { s.player.WaitUntilScene(w.TakeText()); }},
    {"until visible", [](Session& s, Words& w) { s.player.WaitUntilVisible(w.Take()); }},
    {"until gone",    [](Session& s, Words& w) { s.player.WaitUntilGone(w.Take()); }},

    {"clock",         [](Session&, Words& w) { Clock::Move(ParseSpan(w.Take())); }},
    {"zone",          [](Session&, Words& w) { Clock::SetZone(ParseSpan(w.Take())); }},
    {"minimize",      [](Session&, Words&) { App().OnPause(true); }},
    {"restore",       [](Session&, Words&) { App().OnPause(false); }},
    {"relaunch",      [](Session& s, Words&) { s.Relaunch(); }},
    {"size",          [](Session& s, Words& w) { s.Resize(Need(ParseScreenSize(w.Take()), "a size such as 1280x720")); }},

    {"give",          [](Session&, Words& w) { const auto& resource = TakeResource(w); ResourceManager::Instance()->Earn(&resource, RoundToInt(w.TakeNumber())); SaveProgress(); }},
    {"career middle", [](Session& s, Words&) { SaveCareer(Career::Middle); s.Relaunch(); }},
    {"career late",   [](Session& s, Words&) { SaveCareer(Career::Late); s.Relaunch(); }},
    {"load",          [](Session& s, Words& w) { Scenes::Load(w.TakeText()); s.player.Wait(Player::FrameSeconds); }},
    {"quality",       [](Session&, Words& w) { App().qualityLevel = Clamp(RoundToInt(w.TakeNumber()), 0, Application::QualityLevels - 1); }},
    {"command",       [](Session&, Words& w) { Require(DevCommands::Run(w.TakeRest()), "the commands are: " + Join(DevCommands::Names(), ", ")); }},

    {"allow-error",     [](Session& s, Words& w) { s.AllowError(w.TakeRest()); }},
    {"expect visible",  [](Session&, Words& w) { Require(Player::Sees(w.Take()), "it is not on screen"); }},
    {"expect gone",     [](Session&, Words& w) { Require(!Player::Sees(w.Take()), "it is on screen"); }},
    {"expect tappable", [](Session&, Words& w) { Require(Player::CanTap(w.Take()), "it cannot be tapped"); }},
    {"expect blocked",  [](Session&, Words& w) { Require(!Player::CanTap(w.Take()), "it can be tapped"); }},
    {"expect scene",    [](Session&, Words& w) { Require(Scenes::ActiveName() == w.TakeText(), "it is " + Scenes::ActiveName()); }},
    {"expect text",     [](Session&, Words& w) { Compare(Player::Read(w.Take()), w); }},
    {"expect save",     [](Session&, Words& w) { Compare(SavedValue(w.Take()), w); }},
    {"expect resource", [](Session&, Words& w) { const auto& resource = TakeResource(w); Compare(ToText(ResourceManager::Instance()->GetResourceAmount(&resource)), w); }},
    {"expect speed",    [](Session&, Words& w) { Compare(ToText(Time::Scale()), w); }},

    {"print ui",      [](Session&, Words&) { Print(InterfaceReport()); }},
    {"print screen",  [](Session&, Words&) { Print(DescribeScreen()); }},
    {"print save",    [](Session&, Words&) { Print(SaveReport()); }},
    {"print stats",   [](Session& s, Words&) { Print(StatsReport(s)); }},
    {"print digest",  [](Session&, Words&) { Print(DigestReport()); }},
    {"shot",          [](Session& s, Words& w) { s.Screenshot(w.TakeText()); }},
};
// clang-format on

} // namespace

Words::Words(std::string_view line) {
    // Each round drops the word just stored, by its length, and trims the spaces before the next.
    // That length has to include the quotes, so words are stored with them. A `#` starts a comment
    // only at the start of a word; in `a#b` it is an ordinary character.
    for (line = Trim(line); !line.empty() && line[0] != '#'; line = Trim(line.substr(words.back().size()))) {
        std::size_t length = 0;
        // A space ends the word only outside quotes, which may open and close anywhere in it: `tap
        // "Play now" # go` gives `tap` and `"Play now"`. A quote that is never closed runs to the
        // end of the line.
        for (bool quoted = false; length < line.size() && (quoted || line[length] != ' '); ++length) {
            quoted ^= line[length] == '"';
        }
        words.emplace_back(line.substr(0, length));
    }
}

// Keeps the quotes because `See` tells a visible text from an object's name by the leading one.
std::string Words::Take() {
    Require(!AtEnd(), "the line ends too early");
    return words[next++];
}

// Removes all the quotes in the word, not just the outer pair.
std::string Words::TakeText() { return Replace(Take(), "\"", ""); }

std::string Words::TakeRest() {
    // Needs at least one word and throws when there is none. Words are joined again by single
    // spaces, so a run of spaces survives only within quotes: `big   red "a  b"` becomes `big red
    // a  b`.
    std::string rest = TakeText();
    while (!AtEnd()) {
        rest += ' ' + TakeText();
    }
    return rest;
}

double Words::TakeNumber() { return Need(ParseScriptNumber(Take()), "a number"); }

void Execute(Session& session, std::string_view line) {
    Words words(line);
    // A blank line, or one with only a comment, has no words and does nothing.
    if (words.AtEnd()) {
        return;
    }
    std::string name = words.Take();
    // The single word is tried first and the second joined only if that fails: `play` is no
    // command, so `play level` is looked up whole. A new one-word command must therefore not equal
    // the first word of a longer one, which it would hide.
    if (!commands.Contains(name) && !words.AtEnd()) {
        name += ' ' + words.Take();
    }
    Require(commands.Contains(name), Format("there is no command '{0}'", name));
    commands.ValueOr(name)(session, words);
    // Only the handler knows how many words it takes, so extra words come to light after the
    // command has run and its effects have happened.
    Require(words.AtEnd(), "the line goes on after its command");
}

} // namespace orsk::driver
