// What the game takes from its surroundings: the facts that only the Java activity knows, and small helpers
// for JSON values and UTF-8 texts.
#pragma once

#include "GLJson.h"
#include "engine/Java.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vaskor {

/// The Java class of the game's activity.
inline constexpr const char* kJNIPakageName = "com/quillmar/kp27/moldrin/vaskor";

/// A rectangle in device pixels.
struct WebViewRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class GLSys {
public:
    // Each getter gives the empty text, or false, when the Java side lacks its method.
    static std::string getImei();
    /// The writable directory, ending with "/".
    static std::string getTempDir();
    static std::string getPlatform();
    static std::string getChannel();
    static std::string getAccountUrl();
    static std::string getDownloadUrl();
    static std::string getResUpdateUrl();
    static bool getDebug();

    /// The activity that `getInstance` gives; null when the class or that method is missing.
    static engine::java::Object getActivity();
    /// Calls a method of the activity that `getInstance` gives; nothing when either method is missing.
    /// `callActivity("getMd5ByFile", "(Ljava/lang/String;)Ljava/lang/String;", {name})`
    static engine::java::Result callActivity(const std::string& method, const std::string& signature,
                                             const engine::java::Arguments& arguments = {});

    /// A box in design units, centred on the device's screen, moved by `offset` along y and scaled by the
    /// screen's width.
    static WebViewRect getWebViewPoint(float width, float height, float offset);

    static int getJsonIntValue(JsonView value) { return GLJson::Val2Int(value); }
    static double getJsonDoubleValue(JsonView value) { return GLJson::Val2Double(value); }
    static std::string getStringValue(JsonView value) { return GLJson::Val2String(value); }

    /// The number of bytes to keep so that `text` is cut after `limit` + 1 characters, never inside one.
    /// A text of at most `limit` bytes is kept whole; of any other, a limit of 2 or less keeps nothing.
    static std::size_t utf8StringCut(std::string_view text, int limit);
    /// The number of characters; a byte that starts none counts as one.
    static std::size_t utf8Length(std::string_view text);
    /// The longest start of `text` that holds at most `maxBytes` bytes and ends between two characters.
    static std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);
};

}  // namespace vaskor
