/*
 * Checks which part of an answer spoilOne changes. Since the choice depends on a seed, the tests
 * gather the bodies over many seeds and compare the set with the places where a change is allowed.
 * For removed and nulled values the expected bodies are built here; for the other faults their
 * number and the untouched envelope are checked.
 */
#include "Faults.h"

#include <gtest/gtest.h>

namespace faults {
namespace {

// Holds the envelope of state, code and msg, plain values, an object, an array, and with hp one
// value two levels down that must not be hit alone.
constexpr const char* kAnswer =
    R"({"state":true,"code":0,"msg":"好","coin":5,"hero":{"id":3,"stats":{"hp":1}},"list":[7,8]})";

/// A member's name or an element's index.
using Key = Json::Value;
/// Every value at the top or one level down, apart from the envelope.
const std::vector<std::vector<Key>> kPlaces = {{"coin"}, {"hero"},     {"hero", "id"}, {"hero", "stats"},
                                               {"list"}, {"list", 0U}, {"list", 1U}};

Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

Json::Value& member(Json::Value& holder, const Key& key) {
    return key.isString() ? holder[key.asString()] : holder[key.asUInt()];
}

// Gives the answer with one place nulled or removed. For {"hero", "id"} the holder is the hero
// object; for {"coin"} it is the answer itself.
std::string edited(const std::vector<Key>& place, bool removes) {
    Json::Value answer = parse(kAnswer);
    Json::Value& holder = place.size() == 1 ? answer : member(answer, place.front());
    const Key& key = place.back();
    if (!removes) {
        member(holder, key) = Json::Value();
    } else if (key.isString()) {
        holder.removeMember(key.asString());
    } else {
        Json::Value gone;
        // Later elements move up: without index 0, [7,8] becomes [8].
        holder.removeIndex(key.asUInt(), &gone);
    }
    // The bodies are compared as text, so this has to write JSON exactly as spoilOne does.
    return Json::FastWriter().write(answer);
}

std::set<std::string> outcomes(Fault fault) {
    std::set<std::string> bodies;
    // The set drops repeats, so 500 seeds shrink to the distinct results.
    for (std::uint32_t seed = 0; seed < 500; ++seed) bodies.insert(spoilOne(kAnswer, fault, seed));
    return bodies;
}

// Any one of them, and never the envelope, nor a value further down alone.
TEST(Faults, OneSpoiltValueLiesAtTheTopOrOneLevelDown) {
    for (const bool removes : {false, true}) {
        std::set<std::string> expected;
        for (const auto& place : kPlaces) expected.insert(edited(place, removes));
        // Equal sets prove both directions: every place is hit by some seed, and nothing else ever
        // is.
        EXPECT_EQ(outcomes(removes ? Fault::Missing : Fault::Null), expected);
    }
    for (const Fault fault : {Fault::WrongType, Fault::Huge}) {
        const std::set<std::string> bodies = outcomes(fault);
        // One distinct body for each of the seven places, whatever the new value is.
        EXPECT_EQ(bodies.size(), kPlaces.size()) << nameOf(fault);
        for (const std::string& body : bodies) {
            const Json::Value answer = parse(body);
            EXPECT_EQ(answer["state"], true);
            EXPECT_EQ(answer["code"], 0);
            EXPECT_EQ(answer["msg"], "好");
        }
    }
}

TEST(Faults, AnAnswerThatIsNoObjectOrHasOnlyItsEnvelopeIsLeftAlone) {
    for (const char* body : {R"({"state":false,"code":1,"msg":"不行"})", "[]", "7", "not json"}) {
        // Parsed before comparing, so a different layout of the same JSON would pass.
        EXPECT_EQ(parse(spoilOne(body, Fault::Null, 1)), parse(body)) << body;
    }
}

}  // namespace
}  // namespace faults
