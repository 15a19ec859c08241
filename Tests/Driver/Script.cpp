#include "Script.h"

#include <fmt/format.h>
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

    template <std::size_t Count>
    std::array<float, Count> numbers() const {
        std::array<float, Count> values{};
        std::istringstream words(argument);
        for (float& value : values) {
            if (!(words >> value) || std::abs(value) > kLargestNumber) words.setstate(std::ios::failbit);
        }
        if (!words || !words.eof()) throw std::runtime_error(fmt::format("expected {} number(s)", Count));
        return values;
    }
};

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
    call.driver.tap(x, y);
}

void drag(const Call& call) {
    requireForeground();
    const auto [fromX, fromY, toX, toY] = call.numbers<4>();
    call.driver.drag({fromX, fromY}, {toX, toY});
}

void press(const Call& call) {
    requireForeground();
    const std::optional<Shown> shown = Screen().find(call.argument);
    if (!shown) throw std::runtime_error("nothing shows " + call.argument);
    // A tap there would reach what covers it, which the scripter did not name.
    if (const auto node = shown->node.lock()) {
        if (const std::string cover = coveredBy(*node, shown->middle); !cover.empty()) {
            throw std::runtime_error(fmt::format("{} is covered at {:.0f} {:.0f} by {}; nothing was tapped",
                                                 call.argument, shown->middle.x, shown->middle.y, cover));
        }
    }
    call.driver.tap(shown->middle);
}

void type(const Call& call) {
    requireForeground();
    call.driver.type(call.argument);
}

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

constexpr Command kCommands[] = {
    {"wait", "SECONDS", "runs the clock", wait},
    {"tap", "X Y", "touches a point (640 x 960, y up)", tap},
    {"drag", "X1 Y1 X2 Y2", "drags a finger", drag},
    {"press", "TEXT", "taps the topmost text or picture whose name contains TEXT; an error if it is covered",
     press},
    {"expect", "TEXT", "runs the clock until such a thing shows, 60 s at most",
     [](const Call& call) { call.driver.expect(call.argument); }},
    {"type", "TEXT", "types into the focused edit box", type},
    {"background", "", "sends the game to the background",
     [](const Call& call) { call.driver.background(); }},
    {"foreground", "", "brings it back", [](const Call& call) { call.driver.foreground(); }},
    {"shot", "FILE.png", "saves a screenshot", [](const Call& call) { call.driver.shot(call.argument); }},
    {"dump", "",
     "lists the views (content layer, then onHub), texts, pictures, live nodes and missing assets", dump},
};

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

void perform(Driver& driver, const std::string& line, Json::Value& reply) {
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const std::string argument = trimmed(line.substr(name.size()));
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error("unknown command: " + name);
    if (argument.empty() != command->arguments.empty()) {
        throw std::runtime_error(trimmed(fmt::format("usage: {} {}", name, command->arguments)));
    }
    command->run({driver, argument, reply});
}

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
        text +=
            fmt::format("\n  {:<20}{}", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return text;
}

bool runScript(Driver& driver, std::istream& script, std::ostream& replies) {
    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    oneLine["emitUTF8"] = true;
    oneLine["precision"] = 1;
    oneLine["precisionType"] = "decimal";

    bool allPassed = true;
    for (std::string line; std::getline(script, line);) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const Json::Value reply = replyTo(driver, line);
        allPassed = allPassed && reply["ok"].asBool();
        replies << Json::writeString(oneLine, reply) << std::endl;
    }
    return allPassed;
}

}  // namespace driver
