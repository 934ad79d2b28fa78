// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/JsonText.h"

namespace {

using json_text::Json;

TEST(JsonText, WritesKeysInOrderWithoutSpaces) {
    Json obj = Json::object();
    // charaNo comes before atk in the output, so keys keep their insertion order and are not
    // sorted.
    obj["charaNo"] = 12;
    obj["name"] = "ルナ \"Luna\"";
    obj["rank"] = -1;
    obj["atk"] = 2'147'483'647;
    EXPECT_EQ(json_text::Write(obj), R"({"charaNo":12,"name":"ルナ \"Luna\"","rank":-1,"atk":2147483647})");
}

TEST(JsonText, BrokenUtf8IsReplacedNotThrown) {
    Json obj = Json::object();
    // 0xFF never occurs in valid UTF-8; it is written as U+FFFD, the bytes EF BF BD.
    obj["name"] = std::string("ab\xff");
    EXPECT_EQ(json_text::Write(obj), "{\"name\":\"ab\xEF\xBF\xBD\"}");
}

TEST(JsonText, ParseObjectRejectsEverythingElse) {
    // Covers valid JSON that is no object, objects cut short and text after the closing brace.
    for (const char* text : {"", "[1,2]", "12", "\"x\"", "{\"a\":1", "{\"a\":1}}", "null", "{'a':1}"})
        EXPECT_EQ(json_text::ParseObject(text), std::nullopt) << text;
    EXPECT_TRUE(json_text::ParseObject(R"({"a":1})"));
}

TEST(JsonText, ReadIntTakesOnlyInt32Integers) {
    const Json obj = *json_text::ParseObject(
        R"({"ok":-5,"max":2147483647,"big":2147483648,"low":-2147483649,"real":1.5,"text":"3","no":null})");
    std::int32_t v = 7;
    EXPECT_TRUE(json_text::ReadInt(obj, "ok", v));
    EXPECT_EQ(v, -5);
    EXPECT_TRUE(json_text::ReadInt(obj, "max", v));
    EXPECT_EQ(v, 2'147'483'647);
    // Reset to a known value, so that a failed read which still wrote to v would show.
    v = 7;
    for (const char* key : {"big", "low", "real", "text", "no", "missing"}) {
        EXPECT_FALSE(json_text::ReadInt(obj, key, v)) << key;
        EXPECT_EQ(v, 7) << key;
    }
}

TEST(JsonText, ReadStringTakesOnlyStrings) {
    const Json obj = *json_text::ParseObject(R"({"name":"Pig","level":3})");
    std::string s = "keep";
    EXPECT_FALSE(json_text::ReadString(obj, "level", s));
    EXPECT_EQ(s, "keep");
    EXPECT_TRUE(json_text::ReadString(obj, "name", s));
    EXPECT_EQ(s, "Pig");
}

}  // namespace
