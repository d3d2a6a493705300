/*
 * Turns the text of an image display format into the rectangles of its boxes. boxesOf() picks the
 * kind by its first letters and parses the numbers; grids, slides and columns are all reduced to
 * rowsOf(), which does the dividing. The number of boxes is checked before they are created,
 * because the counts come from text and can be huge.
 */
#include "viewer/film/DisplayFormat.h"

#include "viewer/film/FilmError.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace viewer {
namespace {

constexpr int maxCountListLength = 99;
constexpr double slideSide = 138;
constexpr double superSlideSide = 157.5;

void requireRoomFor(std::int64_t boxCount) {
    if (boxCount > maxImageBoxes)
        throw FilmError("A film can hold at most " + std::to_string(maxImageBoxes) + " image boxes.");
}

/// Equal rows from the top down, each divided into its own count of equal boxes.
std::vector<FilmRect> rowsOf(const std::vector<int>& counts, QSizeF area) {
    requireRoomFor(std::accumulate(counts.begin(), counts.end(), std::int64_t(0)));

    // Dividing last keeps an edge that falls on a whole unit from being truncated to the one before.
    const auto edge = [](double length, int index, int parts) { return int(length * index / parts); };
    const int rows = int(counts.size());
    std::vector<FilmRect> boxes;
    // A count of 0 leaves its band of the film empty; the other rows keep their height.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < counts[row]; ++column)
            boxes.push_back({edge(area.width(), column, counts[row]), -edge(area.height(), row, rows),
                             edge(area.width(), column + 1, counts[row]),
                             -edge(area.height(), row + 1, rows)});
    return boxes;
}

// Lays out rows on the film turned on its side, then swaps the axes. With the counts 1,2 on 800 x
// 1000, the second row's first box runs from 0 to 500 across and from -400 to -800 down, and
// becomes the box from 400 to 800 across and from 0 to -500 down.
std::vector<FilmRect> columnsOf(const std::vector<int>& counts, QSizeF area) {
    std::vector<FilmRect> boxes = rowsOf(counts, area.transposed());
    for (FilmRect& box : boxes)
        box = {-box.top, -box.left, -box.bottom, -box.right};
    return boxes;
}

std::vector<FilmRect> gridOf(int columns, int rows, QSizeF area) {
    if (columns < 1 || rows < 1)
        return {};
    // Checked before the vector below is allocated, as its length is the number of rows.
    requireRoomFor(std::int64_t(columns) * rows);
    return rowsOf(std::vector(rows, columns), area);
}

std::vector<FilmRect> slidesOf(double side, QSize film) {
    // Rounded up so that the slides cover the film: 800 x 1000 takes 6 by 8 slides of 138, which
    // span 828 x 1104.
    const int columns = int(std::ceil(film.width() / side));
    const int rows = int(std::ceil(film.height() / side));
    return gridOf(columns, rows, QSizeF(columns, rows) * side);
}

} // namespace

std::vector<int> parseNumbers(QStringView text) {
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    std::vector<int> numbers;
    for (qsizetype at = 0; at < text.size() && numbers.size() < maxFormatNumbers; ++at) {
        std::int64_t number = 0;
        // Stops at the character after the digits, which the outer loop then skips. Capping at
        // each digit keeps long runs from overflowing.
        for (; at < text.size() && '0' <= text[at] && text[at] <= '9'; ++at)
            number = std::min(number * 10 + text[at].digitValue(), largest);
        numbers.push_back(int(number));
    }
    return numbers;
}

QString withoutBlanks(QString text) {
    return text.remove(' ').remove('\t').remove('\n');
}

bool isCountList(const QString& text) {
    // Leading zeros are allowed. An empty item does not match, so neither an empty text nor "1,,3"
    // is a list.
    static const QRegularExpression count(QRegularExpression::anchoredPattern("0*[1-9][0-9]*"));
    const QString list = withoutBlanks(text);
    const QStringList items = list.split(',');
    return list.size() <= maxCountListLength && items.size() <= maxFormatNumbers &&
           std::ranges::all_of(items, [](const QString& item) { return count.match(item).hasMatch(); });
}

std::vector<FilmRect> boxesOf(const QString& imageDisplayFormat, QSize film) {
    const auto numbersAfter = [&](QStringView keyword) {
        // Skips as many characters as the keyword has, without comparing them.
        return parseNumbers(imageDisplayFormat.mid(keyword.size()));
    };

    // The first letters are enough to tell the kinds apart.
    if (imageDisplayFormat.startsWith("STANDAR")) {
        const std::vector<int> grid = numbersAfter(u"STANDARD\\");
        return grid.size() < 2 ? std::vector<FilmRect>() : gridOf(grid[0], grid[1], film);
    }
    if (imageDisplayFormat.startsWith("RO"))
        return rowsOf(numbersAfter(u"ROW\\"), film);
    if (imageDisplayFormat.startsWith("CO"))
        return columnsOf(numbersAfter(u"COL\\"), film);
    if (imageDisplayFormat.startsWith("SLID"))
        return slidesOf(slideSide, film);
    if (imageDisplayFormat.startsWith("SUPE"))
        return slidesOf(superSlideSide, film);
    throw FilmError("Unknown Image Display Format\n Please redefine.");
}

} // namespace viewer
