#include "Faults.h"

#include <json/json.h>

#include <algorithm>
#include <limits>
#include <random>

#include "Server/Server.h"

namespace faults {
namespace {

constexpr FaultKind kFaultKinds[] = {
    {Fault::Dropped, "dropped"}, {Fault::Delayed, "delayed"}, {Fault::Refused, "refused"},
    {Fault::CutShort, "cut"},    {Fault::NotJson, "notjson"}, {Fault::ErrorStatus, "status"},
    {Fault::Missing, "missing"}, {Fault::Null, "null"},       {Fault::WrongType, "type"},
    {Fault::Huge, "huge"},
};

/// What a proxy in the way says when the server behind it is down: the request never arrives.
constexpr int kErrorStatus = 502;
constexpr const char* kErrorPage = "<html><body><h1>502 Bad Gateway</h1></body></html>";
/// What a captive portal puts in the place of an answer that the server has sent.
constexpr const char* kPortalPage = "<html><head><title>登录</title></head><body>请先登录网络</body></html>";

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

/// A member of an object, by its name, or an element of an array, by its index.
void spoilMember(Json::Value& holder, const Json::Value& key, Fault fault) {
    Json::Value& member = key.isString() ? holder[key.asString()] : holder[key.asUInt()];
    switch (fault) {
        case Fault::Missing:
            if (key.isString()) {
                holder.removeMember(key.asString());
            } else {
                Json::Value gone;
                holder.removeIndex(key.asUInt(), &gone);
            }
            return;
        case Fault::Null: member = Json::Value(); return;
        case Fault::WrongType: member = wrongType(member); return;
        case Fault::Huge: return spoilValue(member, fault, false);
        default: return;
    }
}

/// The keys of an object's members or an array's elements; at the top, the envelope's are left out.
std::vector<Json::Value> keysOf(const Json::Value& value, bool topLevel) {
    std::vector<Json::Value> keys;
    if (value.isArray()) {
        for (Json::ArrayIndex index = 0; index < value.size(); ++index) keys.emplace_back(index);
    }
    for (const std::string& name : spoilableNames(value, topLevel)) keys.emplace_back(name);
    return keys;
}

/// The faults that a body rewritten on the way brings about.
std::string rewrite(const std::string& body, Fault fault,
                    const std::function<void(Json::Value&)>& spoilValues) {
    if (fault == Fault::CutShort) return body.substr(0, body.size() / 2);
    if (fault == Fault::NotJson) return kPortalPage;
    Json::Value answer;
    if (!Json::Reader().parse(body, answer)) return body;
    spoilValues(answer);
    return Json::FastWriter().write(answer);
}

void plan(sandbox::Server& server, const std::string& command, Fault fault, int times,
          std::function<std::string(const std::string&)> rewrite) {
    switch (fault) {
        case Fault::Dropped: return server.dropAnswer(command, times);
        case Fault::Delayed: return server.holdAnswer(command, times);
        case Fault::Refused: return server.refuseRequest(command, kRefusal, 1, times);
        case Fault::ErrorStatus: return server.replaceAnswer(command, kErrorPage, kErrorStatus, times);
        default: return server.rewriteAnswer(command, std::move(rewrite), times);
    }
}

}  // namespace

bool isCommand(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

std::span<const FaultKind> faultKinds() {
    return kFaultKinds;
}

const FaultKind* findFault(const std::string& name) {
    const auto kind = std::ranges::find(kFaultKinds, name, &FaultKind::name);
    return kind == std::end(kFaultKinds) ? nullptr : kind;
}

const char* nameOf(Fault fault) {
    return std::ranges::find(kFaultKinds, fault, &FaultKind::fault)->name;
}

bool spoilsValues(Fault fault) {
    switch (fault) {
        case Fault::Missing:
        case Fault::Null:
        case Fault::WrongType:
        case Fault::Huge: return true;
        default: return false;
    }
}

std::string spoil(const std::string& body, Fault fault) {
    return rewrite(body, fault, [fault](Json::Value& answer) { spoilValue(answer, fault, true); });
}

std::string spoilOne(const std::string& body, Fault fault, std::uint32_t seed) {
    return rewrite(body, fault, [fault, seed](Json::Value& answer) {
        // Each place is the key at the top and, one level down, the key within that.
        std::vector<std::pair<Json::Value, Json::Value>> places;
        for (const Json::Value& top : keysOf(answer, true)) {
            places.emplace_back(top, Json::Value());
            const Json::Value& inner = top.isString() ? answer[top.asString()] : answer[top.asUInt()];
            for (const Json::Value& key : keysOf(inner, false)) places.emplace_back(top, key);
        }
        if (places.empty()) return;
        const auto& [top, key] = places[std::mt19937(seed)() % places.size()];
        if (key.isNull()) return spoilMember(answer, top, fault);
        spoilMember(top.isString() ? answer[top.asString()] : answer[top.asUInt()], key, fault);
    });
}

void inject(sandbox::Server& server, const std::string& command, Fault fault) {
    plan(server, command, fault, sandbox::Server::kAlways,
         [fault](const std::string& body) { return spoil(body, fault); });
}

void injectOnce(sandbox::Server& server, const std::string& command, Fault fault, std::uint32_t seed) {
    plan(server, command, fault, 1,
         [fault, seed](const std::string& body) { return spoilOne(body, fault, seed); });
}

}  // namespace faults
