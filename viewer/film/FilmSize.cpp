#include "viewer/film/FilmSize.h"

namespace viewer {
namespace {

struct FilmSize {
    const char* id;
    QSizeF layout;
    QSizeF extent;
};

// Width by height, in inches. All but A4 lie on their long side, whatever a film box's orientation says.
constexpr FilmSize filmSizes[] = {
    {"A4", {7.7, 10.2}, {7.7, 10.2}},      {"8INX10IN", {10, 8}, {10, 8}},
    {"10INX12IN", {12, 10}, {12, 10}},     {"10INX14IN", {14, 10}, {14, 10}},
    {"11INX14IN", {14, 11}, {14, 11}},     {"14INX14IN", {14, 14}, {14, 14}},
    {"14INX17IN", {17, 14}, {17, 14}},     {"24CMX24CM", {9.34, 9.34}, {9.34, 9.34}},
    {"24CMX30CM", {11, 9}, {11.67, 9.34}},
};
constexpr FilmSize unknownSize{"", {0, 0}, {14, 14}};

const FilmSize& sizeNamed(const QString& id) {
    for (const FilmSize& size : filmSizes)
        if (id == size.id)
            return size;
    return unknownSize;
}

} // namespace

QStringList filmSizeIds() {
    QStringList ids;
    for (const FilmSize& size : filmSizes)
        ids << size.id;
    return ids;
}

QSizeF filmSizeInches(const QString& filmSizeId) {
    return sizeNamed(filmSizeId).layout;
}

QSizeF filmExtentInches(const QString& filmSizeId) {
    return sizeNamed(filmSizeId).extent;
}

} // namespace viewer
