/*
 * Asks the Java activity for texts and a debug flag, and measures and cuts UTF-8 texts. The
 * getters fetch the activity anew through `getInstance`, call one method on it and turn a missing
 * answer into an empty text or false. The UTF-8 functions all step through a text with
 * `characterSize`, so they agree on where a character ends.
 */
#include "GLSys.h"

#include "Common.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vaskor {
namespace {

constexpr const char* kTextGetter = "()Ljava/lang/String;";

/// Null when there is no activity or it lacks the getter; only the latter is logged.
java::Value askActivity(const char* getter, const char* signature = kTextGetter) {
    const java::Object target = GLSys::getActivity();
    const auto result = java::call(target, {kJNIPakageName, getter, signature});
    if (target && !result) log("no this function.");
    return result.value_or(java::Value());
}

/// The bytes of the character that `text` starts with. A byte that starts none is a character of its own.
std::size_t characterSize(std::string_view text) {
    // The leading one bits of the first byte give the length: 0xE5 is 11100101, so 3. An ASCII
    // byte gives 0 and a stray continuation byte 1. `text` must not be empty, since its front is
    // read.
    const auto size = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    const auto continues = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    const bool whole = size >= 2 && size <= 4 && size <= text.size() &&
                       std::ranges::all_of(text.substr(1, size - 1), continues);
    // Never 0, so the loops that advance by this size come to an end, even on broken bytes.
    return whole ? size : 1;
}

}  // namespace

std::string GLSys::getImei() {
    log("start load java imei.");
    const auto imei = callActivity("getIMEI", kTextGetter);
    if (!imei) return {};
    log("java imei : {}", imei->text());
    return imei->text();
}

std::string GLSys::getTempDir() {
    const std::string directory = askActivity("getDir").text();
    // Without an answer there is no directory, and "/" would put the game's files at the root.
    return directory.empty() ? directory : directory + '/';
}

std::string GLSys::getPlatform() {
    return askActivity("getPlatform").text();
}

std::string GLSys::getChannel() {
    return askActivity("getChannel").text();
}

std::string GLSys::getAccountUrl() {
    return askActivity("getAccountUrl").text();
}

std::string GLSys::getDownloadUrl() {
    return askActivity("getDownloadUrl").text();
}

std::string GLSys::getResUpdateUrl() {
    return askActivity("getResUpgradeUrl").text();
}

bool GLSys::getDebug() {
    return askActivity("getDebug", "()I").integer() == 1;
}

java::Object GLSys::getActivity() {
    const auto result = java::callStatic({kJNIPakageName, "getInstance", "()Ljava/lang/Object;"});
    return result ? result->object() : nullptr;
}

java::Result GLSys::callActivity(const std::string& method, const std::string& signature,
                                 const java::Arguments& arguments) {
    return java::call(getActivity(), {kJNIPakageName, method, signature}, arguments);
}

WebViewRect GLSys::getWebViewPoint(float width, float height, float offset) {
    const Size screen = director().frameSize();
    const float scale = screen.width / kDesignSize.width;
    // On a screen twice as wide as the design, a width of 300 becomes 600 pixels and an offset of
    // 10 becomes 20. The height takes the same scale, which keeps the box's proportions.
    const WebViewRect rect{.x = (screen.width - width * scale) / 2,
                           .y = (screen.height - height * scale) / 2 + offset * scale,
                           .width = width * scale,
                           .height = height * scale};
    log("x={:f}, y={:f}, w={:f}, h={:f}", rect.x, rect.y, rect.width, rect.height);
    return rect;
}

std::size_t GLSys::utf8StringCut(std::string_view text, int limit) {
    // Compares by value, so a negative limit does not turn into a huge unsigned one.
    if (std::cmp_less_equal(text.size(), limit)) return text.size();
    if (limit <= 2) return 0;
    std::size_t kept = 0;
    // With a limit of 3, five characters of 3 bytes each (15 bytes) are cut after four, at byte
    // 12.
    for (int count = 0; count <= limit && kept < text.size(); ++count)
        kept += characterSize(text.substr(kept));
    return kept;
}

std::size_t GLSys::utf8Length(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at += characterSize(text.substr(at))) ++characters;
    return characters;
}

std::string_view GLSys::utf8Prefix(std::string_view text, std::size_t maxBytes) {
    std::size_t kept = 0;
    while (kept < text.size()) {
        const std::size_t next = kept + characterSize(text.substr(kept));
        // With 3-byte characters and 7 bytes allowed, `kept` goes to 3 and 6; 9 would be too many,
        // so 6 remain.
        if (next > maxBytes) break;
        kept = next;
    }
    return text.substr(0, kept);
}

}  // namespace vaskor
