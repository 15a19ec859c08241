/*
 * Turns lines of text into named stacks of outlines and paints them into boxes of any size.
 * Reading goes line by line: one line opens a shape and the indented lines after it add its parts,
 * each made of a tone, options and path data. Drawing looks a name up, scales each part from the
 * 100-unit square to the box, resolves its tone to a colour, then paints it or draws another shape
 * within its bounds. A shape can nest only shapes opened before it, so the recursion in drawing
 * comes to an end.
 */
#include "ShapeBook.h"

#include <cctype>
#include <span>

#include "Text.h"

namespace sandbox::packs {
namespace {

constexpr double kShapeSide = 100;

// A lone capital ends both the options of a part and the numbers of the command before it, so a
// one-digit number such as "7" is still read as a number.
bool isCommand(const std::string& word) {
    return word.size() == 1 && std::isupper(word[0]) != 0;
}

void addCommand(Path& path, char command, const std::vector<double>& n) {
    // Letter and count must both match, so a known command with the wrong number of values ends in
    // the failure at the bottom.
    const auto is = [&](char letter, std::size_t count) { return command == letter && n.size() == count; };
    std::vector<Point> p;
    // Pairs the numbers up and leaves an odd last one out: the 5 numbers of a star give two
    // points, and n[4] is read directly. Writing i + 1 < n.size() also keeps an empty list from
    // wrapping below zero.
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) p.push_back({n[i], n[i + 1]});

    if (is('M', 2))
        path.move(p[0]);
    else if (is('L', 2 * p.size()))
        for (const Point point : p) path.line(point);
    else if (is('Q', 4))
        path.quad(p[0], p[1]);
    else if (is('C', 6))
        path.curve(p[0], p[1], p[2]);
    else if (is('Z', 0))
        path.close();
    else if (is('P', 2 * p.size()))
        path.add(Path::polygon(p));
    else if (is('O', 3))
        path.add(Path::circle(p[0], n[2]));
    else if (is('E', 4))
        path.add(Path::ellipse(Box::around(p[0], 2 * n[2], 2 * n[3])));
    else if (is('R', 5))
        path.add(Path::rounded({n[0], n[1], n[2], n[3]}, n[4]));
    else if (is('S', 5))
        path.add(Path::star(p[0], n[2], n[3], static_cast<int>(n[4])));
    else
        fail("no command {} takes {} numbers", command, n.size());
}

// The first word has to be a command, since its first letter is taken unchecked; addPart stops its
// option loop on one. "M 10 20 L 30 40 50 60" becomes one call with 2 numbers and one with 4,
// which draws two lines.
Path parsePath(std::span<const std::string> words) {
    Path path;
    for (auto word = words.begin(); word != words.end();) {
        const char command = word++->front();
        std::vector<double> numbers;
        while (word != words.end() && !isCommand(*word)) numbers.push_back(toNumber(*word++));
        addCommand(path, command, numbers);
    }
    return path;
}

// Peels signs off the end and applies them on the way back, so the sign next to the name acts
// first: "main+-" is lightened, then darkened, and "main++" is lightened twice.
Color resolve(const std::string& tone, Color main, Color accent) {
    if (tone.ends_with('+')) return resolve(tone.substr(0, tone.size() - 1), main, accent).lighter(0.3);
    if (tone.ends_with('-')) return resolve(tone.substr(0, tone.size() - 1), main, accent).darker(0.3);
    if (tone == "main") return main;
    return tone == "accent" ? accent : Color::named(tone);
}

}  // namespace

void ShapeBook::read(const std::string& fileName, std::string_view text) {
    // Stays valid while more shapes are added, because a std::map does not move its elements.
    // Blank lines and # lines leave it alone, so they may stand between the parts of a shape.
    Shape* shape = nullptr;
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        reportingAt(fmt::format("{}:{}", fileName, ++number), [&] {
            const auto words = wordsOf(line);
            if (words.empty() || line.starts_with('#')) return;
            if (line.starts_with(' ') && shape) return addPart(*shape, words);
            if (shapes_.contains(words[0])) fail("there is a shape '{}' already", words[0]);
            shape = &(shapes_[words[0]] = {words.size() > 1 ? Color::named(words[1]) : kGold, {}});
        });
    }
}

void ShapeBook::addPart(Shape& shape, const std::vector<std::string>& words) const {
    Part part;
    part.tone = words[0];
    resolve(part.tone, kGold, kGold);  // Fails here, where the line is known, for an unknown colour.
    bool mirrored = false;
    auto word = words.begin() + 1;
    // Options have to precede the path, as the first command ends this loop. A word that is no
    // option must name another shape; the shape being read is refused, since drawing it would
    // never end.
    for (; word != words.end() && !isCommand(*word); ++word) {
        if (*word == "flat")
            part.flat = true;
        else if (*word == "mirror")
            mirrored = true;
        else if (word->starts_with("line="))
            part.line = toNumber(split(*word, '=')[1]);
        else if (word->starts_with("opacity="))
            part.opacity = toNumber(split(*word, '=')[1]);
        else if (word->starts_with("turn="))
            part.turn = toNumber(split(*word, '=')[1]);
        else if (shapes_.contains(*word) && &shapes_.at(*word) != &shape)
            part.nested = *word;
        else
            fail("'{}' is neither an option nor an earlier shape", *word);
    }
    // Without path data the part covers the whole square, which lets a nested shape fill its
    // parent's box.
    part.path =
        word == words.end() ? Path::rounded({0, 0, kShapeSide, kShapeSide}) : parsePath({word, words.end()});
    shape.parts.push_back(part);
    if (mirrored) {
        // Maps x to 100 - x, so a point at 20 lands at 80, and the turn changes sign to match. The
        // unflipped part has been stored already and lies underneath. A nested shape moves to the
        // mirrored bounds, but its own picture is not flipped.
        part.path = part.path.placed({kShapeSide, 0}, -1, 1);
        part.turn = -part.turn;
        shape.parts.push_back(part);
    }
}

// Tries the names from left to right and fails with the whole list when none exists. The result
// refers into the map and is not a copy.
const ShapeBook::Shape& ShapeBook::firstOf(const std::string& names) const {
    for (const std::string& name : split(names, '|')) {
        if (const auto found = shapes_.find(name); found != shapes_.end()) return found->second;
    }
    fail("unknown shape '{}'", names);
}

void ShapeBook::draw(Canvas& canvas, const std::string& name, Box box, const Tints& tints) const {
    const Shape& shape = firstOf(name);
    for (const Part& part : shape.parts) {
        // Width and height scale separately, so a box that is not square stretches the shape. In a
        // box 50 wide, x = 80 lands 40 from its left edge.
        const Path path = part.path.placed({box.x, box.y}, box.w / kShapeSide, box.h / kShapeSide);
        const Box bounds = path.bounds();
        const Color color =
            resolve(part.tone, tints.main.value_or(shape.main), tints.accent).alpha(part.opacity);
        // The turn is about the centre of this part's scaled bounds, not of the box. A nested
        // shape is drawn inside the same turn, with this part's colour as its main and the accent
        // passed on.
        canvas.transformed(bounds.centre(), part.turn * kDegree, {1, 1}, [&] {
            if (part.nested.empty()) return drawPart(canvas, part, path, color, box.shortSide() / kShapeSide);
            draw(canvas, part.nested, bounds, {color, tints.accent});
        });
    }
}

void ShapeBook::drawPart(Canvas& canvas, const Part& part, const Path& path, Color color, double unit) {
    const Paint paint = part.flat ? Paint(color) : Paint::lit(path.bounds().inset(-1), color);
    // The ink follows the scale only within limits: 3.4 at a short side of 100, but 1.6 at 30 and
    // 3.6 at 200.
    const double inkWidth = std::clamp(3.4 * unit, 1.6, 3.6);
    // Has to come before the body, which covers the middle of this stroke and leaves half the ink
    // width showing on each side.
    if (!part.flat) canvas.stroke(path, color.darker(0.78), part.line * unit + inkWidth);
    if (part.line > 0) {
        canvas.stroke(path, paint, part.line * unit);
    } else {
        canvas.fill(path, paint);
    }
}

// In alphabetical order, as the map sorts its keys.
std::vector<std::string> ShapeBook::names() const {
    std::vector<std::string> names;
    for (const auto& shape : shapes_) names.push_back(shape.first);
    return names;
}

}  // namespace sandbox::packs
