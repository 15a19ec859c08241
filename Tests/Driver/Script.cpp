/*
 * Turns lines of text into calls on a Driver and answers each command with a line of JSON.
 * runScript trims the lines and skips blanks and remarks, replyTo gives each command a fresh reply
 * and turns a runtime_error into its "error" member, and perform looks the name up in kCommands
 * and calls the function found there. The functions report failure by throwing and hand back
 * results through Call's reply. describeCommands prints the same table, so the help and the
 * accepted names stay in step.
 */
#include "Script.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <json/json.h>

#include <array>
#include <cmath>
#include <sstream>

#include "DeadControls.h"
#include "Driver.h"
#include "engine/Assets.h"
#include "engine/Director.h"

namespace driver {
namespace {

/// No number in a command is larger: it is a day's worth of seconds, and far off any screen.
constexpr float kLargestNumber = 86400;

/// What a command works with: the rest of its line, and the reply that it may add to.
struct Call {
    Driver& driver;
    std::string argument;
    Json::Value& reply;

    // Reads the argument as exactly Count numbers. Too few, too many, a word that is no number or
    // one beyond kLargestNumber in either direction all end in the same error.
    template <std::size_t Count>
    std::array<float, Count> numbers() const {
        std::array<float, Count> values{};
        std::istringstream words(argument);
        for (float& value : values) {
            if (!(words >> value) || std::abs(value) > kLargestNumber) words.setstate(std::ios::failbit);
        }
        // The end is reached only if the last number runs up to it, so "1 2 3" is refused where
        // two are expected. A trailing blank would be refused too, which is why perform trims the
        // argument first.
        if (!words || !words.eof()) throw std::runtime_error(fmt::format("expected {} number(s)", Count));
        return values;
    }
};

// A row of the command table. Empty arguments mean that the command takes none, and perform holds
// callers to that.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(const Call& call);
};

void wait(const Call& call) {
    const auto [seconds] = call.numbers<1>();
    if (seconds < 0) throw std::runtime_error("the clock cannot run backwards");
    call.driver.wait(seconds);
}

/// A game in the background is not on the screen, so nobody could touch it.
void requireForeground() {
    if (engine::director().paused()) throw std::runtime_error("the game is in the background");
}

void tap(const Call& call) {
    requireForeground();
    const auto [x, y] = call.numbers<2>();
    if (!engine::Rect({}, engine::kDesignSize).contains({x, y})) {
        throw std::runtime_error(fmt::format("{} {} lies outside the screen, which is {} x {}", x, y,
                                             engine::kDesignSize.width, engine::kDesignSize.height));
    }
    call.driver.tap(x, y);
}

// Unlike the point of a tap, the two ends are not held to the screen; kLargestNumber is their one
// limit here.
void drag(const Call& call) {
    requireForeground();
    const auto [fromX, fromY, toX, toY] = call.numbers<4>();
    call.driver.drag({fromX, fromY}, {toX, toY});
}

/// Whether the name is all of the text; a picture's ending may be left out.
bool namedWhole(const Shown& shown, const std::string& text) {
    if (shown.name == text) return true;
    // The last dot counts, so "a.b.png" goes by "a.b" but not by "a".
    const auto ending = shown.name.rfind('.');
    return shown.kind == Shown::Kind::Picture && ending != std::string::npos &&
           std::string_view(shown.name).substr(0, ending) == text;
}

/// The one thing on the screen that the text names: the only one whose name holds it, or else the only one
/// whose name it is.
Shown namedBy(const std::string& text) {
    const std::vector<Shown> named = Screen().all(text);
    if (named.empty()) throw std::runtime_error("nothing shows " + text);
    // A part of the name is enough as long as a single thing has it. With "Start" and "Start
    // again" on the screen, "Start" finds two and the whole name decides, while "Sta" finds two,
    // names neither whole and fails.
    if (named.size() == 1) return named.front();
    std::vector<Shown> whole;
    std::ranges::copy_if(named, std::back_inserter(whole),
                         [&](const Shown& shown) { return namedWhole(shown, text); });
    // Two things that share the same whole name are still ambiguous, and fall through to the error
    // that lists where they all are.
    if (whole.size() == 1) return whole.front();
    std::vector<std::string> places;
    for (const Shown& shown : named)
        places.push_back(fmt::format("\"{}\" at {:.0f} {:.0f}", shown.name, shown.middle.x, shown.middle.y));
    throw std::runtime_error(fmt::format("\"{}\" is in the name of {} things: {}; nothing was tapped", text,
                                         named.size(), fmt::join(places, ", ")));
}

void press(const Call& call) {
    requireForeground();
    const Shown shown = namedBy(call.argument);
    // A tap there would reach what takes it first, which the scripter did not name.
    if (const auto node = shown.node.lock()) {
        if (const std::string taker = takenFrom(*node, shown.middle); !taker.empty()) {
            throw std::runtime_error(fmt::format("\"{}\" at {:.0f} {:.0f} is covered: {}; nothing was tapped",
                                                 shown.name, shown.middle.x, shown.middle.y, taker));
        }
    }
    call.driver.tap(shown.middle);
}

void type(const Call& call) {
    requireForeground();
    call.driver.type(call.argument);
}

// The position is the centre of the bounds, which is not read from the same field as the middle
// that press taps. Pictures also get their size; texts do not.
Json::Value toJson(const Shown& shown) {
    Json::Value entry;
    entry["x"] = shown.bounds.centre().x;
    entry["y"] = shown.bounds.centre().y;
    if (shown.kind == Shown::Kind::Text) {
        entry["text"] = shown.name;
    } else {
        entry["name"] = shown.name;
        entry["w"] = shown.bounds.size.width;
        entry["h"] = shown.bounds.size.height;
    }
    return entry;
}

void dump(const Call& call) {
    Json::Value& reply = call.reply;
    // Set beforehand so that a list without entries is written as [] instead of being absent from
    // the reply.
    for (const char* list : {"views", "onHub", "texts", "pictures", "missing"})
        reply[list] = Json::arrayValue;
    for (const int tag : call.driver.views()) reply["views"].append(tag);
    for (const int tag : call.driver.viewsOnHub()) reply["onHub"].append(tag);
    const Screen screen;
    for (const Shown& shown : screen.everything()) {
        reply[shown.kind == Shown::Kind::Text ? "texts" : "pictures"].append(toJson(shown));
    }
    for (const std::string& name : engine::assets::missing()) reply["missing"].append(name);
    reply["nodes"] = engine::Node::liveCount();
}

// Printed in this order by describeCommands. The lambdas capture nothing, which is what lets them
// stand as plain function pointers.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", "runs the clock", wait},
    {"tap", "X Y", "touches a point (640 x 960, y up)", tap},
    {"drag", "X1 Y1 X2 Y2", "drags a finger", drag},
    {"press", "TEXT",
     "taps the one text or picture whose name contains TEXT, or else the one named TEXT whole; an error if "
     "there are several, or if something offered the touch first would take it",
     press},
    {"expect", "TEXT", "runs the clock until such a thing shows, 60 s at most",
     [](const Call& call) { call.driver.expect(call.argument); }},
    {"type", "TEXT", "types into the focused edit box", type},
    {"background", "", "sends the game to the background",
     [](const Call& call) { call.driver.background(); }},
    {"foreground", "", "brings it back", [](const Call& call) { call.driver.foreground(); }},
    {"shot", "FILE.png", "saves a 640 x 960 screenshot as PNG",
     [](const Call& call) { call.driver.shot(call.argument); }},
    {"dump", "",
     "lists the views (content layer, then onHub), texts, pictures, live nodes and missing assets", dump},
};

// The carriage return is among the blanks so that scripts with Windows line ends work. Text of
// nothing but blanks gives an empty string; past that check a last non-blank is sure to exist.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Expects a trimmed line that is not empty, as runScript passes it: a leading blank would make the
// name empty. A line of one word leaves the argument empty.
void perform(Driver& driver, const std::string& line, Json::Value& reply) {
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const std::string argument = trimmed(line.substr(name.size()));
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error("unknown command: " + name);
    // Catches both mistakes before the command runs: "wait" lacks its argument, and "dump all" has
    // one too many.
    if (argument.empty() != command->arguments.empty()) {
        throw std::runtime_error(trimmed(fmt::format("usage: {} {}", name, command->arguments)));
    }
    command->run({driver, argument, reply});
}

// Whatever a command added before it threw stays in the reply beside the error. Exceptions that
// are not runtime_errors pass through and end the script.
Json::Value replyTo(Driver& driver, const std::string& line) {
    Json::Value reply;
    try {
        perform(driver, line, reply);
    } catch (const std::runtime_error& error) {
        reply["error"] = error.what();
    }
    reply["ok"] = !reply.isMember("error");
    return reply;
}

}  // namespace

std::string describeCommands() {
    std::string text = "Commands, one a line; each is answered by a line of JSON:";
    for (const Command& command : kCommands) {
        // The inner format joins name and arguments first, so that the pair is padded to 20
        // columns as one and the help texts line up.
        text +=
            fmt::format("\n  {:<20}{}", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return text;
}

bool runScript(Driver& driver, std::istream& script, std::ostream& replies) {
    Json::StreamWriterBuilder oneLine;
    // Without indentation the writer breaks no lines, which keeps a reply on one. Numbers get at
    // most one decimal, so 12.34 is written as 12.3, and UTF-8 names stay readable instead of
    // being escaped.
    oneLine["indentation"] = "";
    oneLine["emitUTF8"] = true;
    oneLine["precision"] = 1;
    oneLine["precisionType"] = "decimal";

    bool allPassed = true;
    for (std::string line; std::getline(script, line);) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const Json::Value reply = replyTo(driver, line);
        // The command has already run at this point, so the short cut after a first failure skips
        // no commands.
        allPassed = allPassed && reply["ok"].asBool();
        // endl flushes, so a program that sends commands through a pipe can read each reply before
        // it sends the next.
        replies << Json::writeString(oneLine, reply) << std::endl;
    }
    return allPassed;
}

}  // namespace driver
