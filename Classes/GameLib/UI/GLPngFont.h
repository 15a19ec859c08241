// A text or a counting number drawn with one picture per character: the prefix, the character and ".png".
// A character whose picture is missing is left out.
#pragma once

#include <string>

#include "CountingNumber.h"

namespace vaskor {

class GLPngFont : public CountingNumber {
public:
    /// The node is as large as this text, and stays so.
    static Ref<GLPngFont> createSprite(std::string_view text, std::string prefix);
    /// The node has no size, so the digits start at its position whatever its anchor.
    static Ref<GLPngFont> createSprite(int number, std::string prefix);

    /// Shows the text at once and ends a running count.
    void setString(std::string_view text);
    /// Counts to the number from where the last count ended.
    void RecoString(int number);

    /// What is shown now.
    const std::string& text() const { return text_; }

private:
    static Ref<GLPngFont> createEmpty(std::string prefix);
    /// Gives the size of the laid-out pictures.
    Size layOut(std::string_view text);
    void showNumber(int value) override;
    void countEnded(int value) override { shown_ = value; }

    Ref<Sprite> pictures_;
    std::string prefix_;
    std::string text_;
    int shown_ = 0;
};

}  // namespace vaskor
