/*
 * Reads the text of an art list into entries, each a named picture made of layers. Lines are cut
 * into words and joined into statements; a statement's name is then expanded into variants, and
 * each variant fills in the words and becomes one entry. Every statement keeps the place of its
 * first line, which later serves to report errors and duplicates. Uniqueness is a separate pass,
 * because it compares the entries of several lists.
 */
#include "ArtList.h"

#include <cctype>

#include "PackWriter.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

struct Word {
    std::string text;
    // Kept after the quotes are gone, since a quoted word can be a caption where the same bare
    // word would be an option or a layer mark.
    bool quoted = false;
};

/// A line together with the lines that continue it.
struct Statement {
    std::string place;
    std::vector<Word> words;
};

std::vector<Word> tokenize(std::string_view line) {
    // The carriage return counts as a blank, so lines ending in CRLF leave none on their last
    // word.
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<Word> words;
    for (auto start = line.find_first_not_of(kBlanks); start < line.size();) {
        const bool quoted = line[start] == '"';
        if (quoted) ++start;
        // Only an open quote can leave `end` at npos, as a bare word stops at the line's end at
        // the latest. A quote mark inside a bare word is an ordinary character.
        const auto end =
            quoted ? line.find('"', start) : std::min(line.find_first_of(kBlanks, start), line.size());
        if (end == std::string_view::npos) fail("a quote is not closed");
        words.push_back({std::string(line.substr(start, end - start)), quoted});
        start = line.find_first_not_of(kBlanks, end + 1);
    }
    return words;
}

bool startsLayer(const Word& word) {
    return !word.quoted && word.text == "+";
}

std::vector<Statement> statementsOf(const std::string& pack, std::string_view text) {
    std::vector<Statement> statements;
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        // Counts skipped lines too, so that the number matches the file.
        const std::string place = fmt::format("{}.art:{}", pack, ++number);
        if (line.starts_with('#')) continue;
        const auto words = reportingAt(place, [&] { return tokenize(line); });
        if (words.empty()) continue;
        // Comment and blank lines do not end a statement, so a line starting with "+" still
        // continues the one above them. With no statement yet, even such a line opens one, which
        // keeps back() valid.
        if (!startsLayer(words[0]) || statements.empty()) statements.push_back({place, {}});
        statements.back().words.insert(statements.back().words.end(), words.begin(), words.end());
    }
    return statements;
}

Point pairOf(std::string_view text, char separator) {
    const auto halves = split(text, separator);
    if (halves.size() != 2) fail("'{}' should be two numbers with '{}' between them", text, separator);
    return {toNumber(halves[0]), toNumber(halves[1])};
}

Size sizeOf(std::string_view text) {
    const Point size = pairOf(text, 'x');
    if (size.x < 1 || size.y < 1) fail("the size {} is empty", text);
    return {size.x, size.y};
}

void setCaption(Layer& layer, std::string text) {
    if (!layer.caption.empty()) fail("two captions: '{}' and '{}'", layer.caption, text);
    // Turns the two characters \n, as typed in the list, into a real line break.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n"))
        text.replace(at, 2, "\n");
    layer.caption = std::move(text);
}

void addWord(Layer& layer, const Word& word) {
    const std::string& text = word.text;
    // A word that is empty, perhaps only once its variant is filled in, sets nothing.
    if (text.empty()) return;
    // Unsigned, because char may be signed: bytes of Chinese text would then be negative, failing
    // the 0x80 test and being invalid for isdigit.
    const auto first = static_cast<unsigned char>(text[0]);
    const auto equals = text.find('=');

    // The order of the tests decides the meaning. The layer's first word is its style, whatever it
    // looks like; after that, text starting with a non-ASCII byte is a caption even without
    // quotes, "@4,6" a position, "80x30" a size and "key=8" an option. A bare word is a colour if
    // one has that name, otherwise an option with an empty value.
    if (layer.style.empty())
        layer.style = text;
    else if (word.quoted || first >= 0x80)
        setCaption(layer, text);
    else if (first == '@')
        layer.at = pairOf(text.substr(1), ',');
    else if (std::isdigit(first) != 0)
        layer.size = sizeOf(text);
    else if (equals != std::string::npos)
        layer.options[text.substr(0, equals)] = text.substr(equals + 1);
    else if (Color::find(text))
        layer.options["color"] = text;
    else
        layer.options[text] = "";
}

/// The sheet belongs to the whole picture, on whichever layer it was written.
void takeSheet(Entry& entry, const std::string& ownSheet) {
    for (Layer& layer : entry.layers) {
        // If several layers name a sheet, the last one wins.
        if (layer.has("sheet")) entry.sheet = layer.word("sheet", ownSheet);
        layer.options.erase("sheet");
    }
}

Entry entryOf(const Statement& statement, const Variant& variant) {
    Entry entry;
    entry.name = entry.recipe = variant.name;
    entry.place = statement.place;
    entry.layers.emplace_back();
    for (const Choice& choice : variant.choices) {
        if (!choice.fromRange) continue;
        // With more than one range in the name, the last gives the frame.
        entry.frame = choice.index;
        entry.frameCount = choice.count;
    }
    for (std::size_t i = 1; i < statement.words.size(); ++i) {
        const Word word{variant.fillIn(statement.words[i].text), statement.words[i].quoted};
        // The recipe holds the words as filled in, and its quote mark keeps a caption "+" distinct
        // from the "+" that starts a layer.
        entry.recipe += (word.quoted ? " \"" : " ") + word.text;
        if (i == 1) {
            // "auto" and "-" leave the first layer's size unset.
            if (word.text != "auto" && word.text != "-") entry.layers[0].size = sizeOf(word.text);
        } else if (startsLayer(word)) {
            entry.layers.emplace_back();
        } else {
            addWord(entry.layers.back(), word);
        }
    }
    // Catches a line that ends after its size as well as a "+" with nothing behind it.
    if (std::ranges::any_of(entry.layers, &std::string::empty, &Layer::style)) {
        fail("a style is missing: a line reads NAME SIZE STYLE [CAPTION] [OPTIONS] [+ STYLE ...]");
    }
    return entry;
}

}  // namespace

ArtList ArtList::parse(const std::string& pack, std::string_view text, const TableSource& tables) {
    ArtList list{pack, {}};
    for (const Statement& statement : statementsOf(pack, text)) {
        reportingAt(statement.place, [&] {
            for (const Variant& variant : expandName(statement.words[0].text, tables)) {
                takeSheet(list.entries.emplace_back(entryOf(statement, variant)), list.ownSheet());
            }
        });
    }
    return list;
}

void requireUniqueNames(const std::vector<ArtList>& lists) {
    std::map<std::string, std::string> places;
    std::vector<std::string> complaints;
    for (const ArtList& list : lists) {
        for (const Entry& entry : list.entries) {
            // The map spans all lists, so the same name in two packs clashes too. emplace() keeps
            // the first place, to which every later duplicate then points.
            const auto [first, isNew] = places.emplace(indexName(entry.name), entry.place);
            if (isNew) continue;
            complaints.push_back(
                fmt::format("{}: {} is listed already at {}", entry.place, entry.name, first->second));
        }
    }
    // Fails only after the whole pass, so that one run names every duplicate.
    if (!complaints.empty()) fail("{}", fmt::join(complaints, "\n"));
}

}  // namespace sandbox::packs
