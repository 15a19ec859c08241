#include "GLJson.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace vaskor {
namespace {

TEST(GLJson, EveryReaderAcceptsEveryKindOfValue) {
    const struct {
        const char* json;
        int integer;
        bool flag;
        double decimal;
        const char* text;
        std::optional<int> number;
    } cases[] = {
        {"null", 0, false, 0, "", {}},
        {"true", 1, true, 1, "true", {}},
        {"false", 0, false, 0, "false", {}},
        {"0", 0, false, 0, "0", 0},
        {"-3.9", -3, true, -3.9, "-3.9", -3},
        {"1e300", INT_MAX, true, 1e300, "1e+300", INT_MAX},
        {"-9000000000", INT_MIN, true, -9e9, "-9000000000", INT_MIN},
        {R"("")", 0, false, 0, "", {}},
        {R"("0")", 0, true, 0, "0", 0},
        {R"("-12")", -12, true, -12, "-12", -12},
        {R"(" -12ab")", -12, true, -12, " -12ab", {}},
        {R"("+2.5x")", 2, true, 2.5, "+2.5x", {}},
        {R"("1e3")", 1, true, 1, "1e3", {}},
        {R"("-")", 0, true, 0, "-", {}},
        {R"("nan.")", 0, true, 0, "nan.", {}},
        {R"("1.0e999")", 1, true, 0, "1.0e999", {}},
        {R"("99999999999")", INT_MAX, true, INT_MAX, "99999999999", INT_MAX},
        {"[1]", 0, false, 0, "", {}},
        {R"({"a":1})", 0, false, 0, "", {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const Json::Value value = GLJson::tryParse(expected.json).value();
        EXPECT_EQ(GLJson::Val2Int(value), expected.integer);
        EXPECT_EQ(GLJson::Val2Double(value), expected.decimal);
        EXPECT_EQ(GLJson::Val2String(value), expected.text);
        EXPECT_EQ(JsonView(value).flag(), expected.flag);
        EXPECT_EQ(JsonView(value).number(), expected.number);
    }
}

TEST(GLJson, ALeadingIntegerMayFollowBlanksAndASignWhereLeadingDigitsMayNot) {
    const struct {
        const char* text;
        int integer;
        std::optional<int> digits;
    } cases[] = {
        {"", 0, 0},
        {"元宝", 0, 0},
        {"60元宝", 60, 60},
        {"007", 7, 7},
        {" 60", 60, 0},
        {"\t+60", 60, 0},
        {"-60", -60, 0},
        {"- 60", 0, 0},
        {"2.5", 2, 2},
        {"2147483647", INT_MAX, INT_MAX},
        {"2147483648", INT_MAX, std::nullopt},
        {"-99999999999", INT_MIN, 0},
        {"99999999999999999999999元", INT_MAX, std::nullopt},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(GLJson::leadingInteger(expected.text), expected.integer);
        EXPECT_EQ(GLJson::leadingDigits(expected.text), expected.digits);
    }
}

TEST(GLJson, APathThroughTheWrongShapeEndsInNull) {
    const Json::Value document = GLJson::parseJson(R"({"list":[{"id":"7"},8], "none":null, "name":"甲"})");
    const JsonView root = document;

    EXPECT_EQ(root["list"][0]["id"].integer(), 7);
    for (JsonView miss :
         {root[0], root["list"]["id"], root["list"][2], root["list"][-1], root["name"]["a"][0]}) {
        EXPECT_TRUE(miss.isNull());
    }
    EXPECT_TRUE(root.has("name"));
    EXPECT_FALSE(root.has("none"));
}

TEST(GLJson, OnlyArraysHaveElements) {
    const Json::Value document = GLJson::parseJson(R"({"list":[3,"4"]})");
    const JsonView root = document;

    std::vector<int> seen;
    for (JsonView element : root["list"]) seen.push_back(element.integer());
    EXPECT_EQ(seen, (std::vector{3, 4}));
    EXPECT_EQ(root.begin(), root.end());
}

TEST(GLJson, ATextThatIsNotJsonBecomesAFailureAnswer) {
    const std::string texts[] = {"", "<html>", R"({"state":true)", "404 Not Found", std::string(100000, '[')};
    for (const std::string& text : texts) {
        EXPECT_FALSE(GLJson::tryParse(text));
        const Json::Value answer = GLJson::parseJson(text);
        EXPECT_EQ(answer["state"], false);
        EXPECT_EQ(answer["msg"], "操作失败");
    }
}

}  // namespace
}  // namespace vaskor
