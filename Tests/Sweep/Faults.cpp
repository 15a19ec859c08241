#include "Faults.h"

#include <json/json.h>

#include <algorithm>
#include <limits>

#include "Server/Server.h"

namespace sweep {
namespace {

constexpr FaultKind kFaultKinds[] = {
    {Fault::Dropped, "dropped"}, {Fault::Delayed, "delayed"}, {Fault::Refused, "refused"},
    {Fault::CutShort, "cut"},    {Fault::Missing, "missing"}, {Fault::Null, "null"},
    {Fault::WrongType, "type"},  {Fault::Huge, "huge"},
};

/// They say whether and why the server carried the request out, so they are left whole, and the game goes on
/// to read the rest.
constexpr const char* kEnvelope[] = {"state", "code", "msg"};
constexpr std::size_t kHugeTextLength = 20'000;

Json::Value wrongType(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue: return Json::objectValue;
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue: return "七";
        case Json::stringValue: return Json::arrayValue;
        case Json::booleanValue: return "true";
        case Json::arrayValue: return 7;
        case Json::objectValue: return "{}";
    }
    return {};
}

Json::Value huge(const Json::Value& value) {
    switch (value.type()) {
        case Json::intValue:
        case Json::uintValue: return std::numeric_limits<Json::Int64>::max();
        case Json::realValue: return std::numeric_limits<double>::max();
        case Json::stringValue: {
            std::string text;
            while (text.size() < kHugeTextLength) text += "很长";
            return text;
        }
        default: return value;
    }
}

/// The members of an object that may be spoilt: at the top, all but the envelope.
std::vector<std::string> spoilableNames(const Json::Value& value, bool topLevel) {
    std::vector<std::string> names;
    if (!value.isObject()) return names;
    for (const std::string& name : value.getMemberNames()) {
        if (!topLevel || std::ranges::find(kEnvelope, name) == std::end(kEnvelope)) names.push_back(name);
    }
    return names;
}

// Every second member of each object and element of each array is spoilt, from the first on, and the others
// are searched further; so a list keeps whole entries next to spoilt ones. Numbers and texts are made huge
// wherever they stand.
void spoilValue(Json::Value& value, Fault fault, bool topLevel) {
    if (!value.isObject() && !value.isArray()) {
        if (fault == Fault::Huge) value = huge(value);
        return;
    }
    const std::vector<std::string> names = spoilableNames(value, topLevel);
    const Json::ArrayIndex count =
        value.isObject() ? static_cast<Json::ArrayIndex>(names.size()) : value.size();
    std::vector<Json::ArrayIndex> removed;
    for (Json::ArrayIndex index = 0; index < count; ++index) {
        Json::Value& member = value.isObject() ? value[names[index]] : value[index];
        if (fault == Fault::Huge || index % 2 != 0) {
            spoilValue(member, fault, false);
        } else if (fault == Fault::Missing) {
            removed.push_back(index);
        } else {
            member = fault == Fault::Null ? Json::Value() : wrongType(member);
        }
    }
    for (auto index = removed.rbegin(); index != removed.rend(); ++index) {
        if (value.isObject()) {
            value.removeMember(names[*index]);
        } else {
            Json::Value gone;
            value.removeIndex(*index, &gone);
        }
    }
}

}  // namespace

std::span<const FaultKind> faultKinds() {
    return kFaultKinds;
}

const FaultKind* findFault(const std::string& name) {
    const auto kind = std::ranges::find(kFaultKinds, name, &FaultKind::name);
    return kind == std::end(kFaultKinds) ? nullptr : kind;
}

std::string spoil(const std::string& body, Fault fault) {
    if (fault == Fault::CutShort) return body.substr(0, body.size() / 2);
    Json::Value answer;
    if (!Json::Reader().parse(body, answer)) return body;
    spoilValue(answer, fault, true);
    return Json::FastWriter().write(answer);
}

void inject(sandbox::Server& server, const std::string& command, Fault fault) {
    constexpr int kAlways = sandbox::Server::kAlways;
    switch (fault) {
        case Fault::Dropped: return server.dropAnswer(command, kAlways);
        case Fault::Delayed: return server.holdAnswer(command, kAlways);
        case Fault::Refused: return server.refuseRequest(command, kRefusal, 1, kAlways);
        default:
            return server.rewriteAnswer(
                command, [fault](const std::string& body) { return spoil(body, fault); }, kAlways);
    }
}

}  // namespace sweep
