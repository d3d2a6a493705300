/*
 * Checks how a format string divides a film into image boxes, how number lists are read, and how a
 * session stacks its films. The layout goes from size and format through layOut to rectangles in
 * hundredths of an inch, whose vertical coordinate falls from 0 downwards. CPrintDoc shifts them
 * film by film, and the session itself is a stack with an upper limit.
 */
#include "tests/viewer/support/Widgets.h"
#include "viewer/film/CPrintDoc.h"
#include "viewer/film/FilmError.h"
#include "viewer/film/FilmSize.h"

#include <gmock/gmock.h>

namespace viewer {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// FilmRect, outside the unnamed one.
void PrintTo(const FilmRect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

namespace {

using testing::ElementsAre;

FilmBox film(const QString& size, const QString& format = "STANDARD\\1,1") {
    FilmBox box;
    box.filmSizeId = size;
    box.imageDisplayFormat = format;
    box.layOut(filmSizeInches(size));
    return box;
}

TEST(FilmLayout, DividesTheFilmAsTheFormatSays) {
    // Edges are computed from the whole and cut off, so thirds of 1000 end at 333, 666 and 1000
    // without a gap. In ROW\1,0,1,1 the row with count 0 keeps its 200 units empty: the first box
    // ends at -200 and the second begins at -400. ROW and STANDARD number the boxes across, COL
    // downwards.
    const struct {
        const char* format;
        const char* size;
        std::size_t count;
        FilmRect second;
        FilmRect last;
    } cases[] = {
        {"STANDARD\\2,4", "8INX10IN", 8, {500, 0, 1000, -200}, {500, -600, 1000, -800}},
        {"STANDARD\\3,2", "8INX10IN", 6, {333, 0, 666, -400}, {666, -400, 1000, -800}},
        {"STANDARD\\1,3", "A4", 3, {0, -340, 770, -680}, {0, -680, 770, -1020}},
        {"STANDARD\\100,100", "24CMX30CM", 10'000, {11, 0, 22, -9}, {1089, -891, 1100, -900}},
        {"ROW\\1,3", "8INX10IN", 4, {0, -400, 333, -800}, {666, -400, 1000, -800}},
        {"ROW\\1,0,1,1", "8INX10IN", 3, {0, -400, 1000, -600}, {0, -600, 1000, -800}},
        {"COL\\3,1", "10INX12IN", 4, {0, -333, 600, -666}, {600, 0, 1200, -1000}},
        {"SLIDE", "11INX14IN", 11 * 8, {138, 0, 276, -138}, {1380, -966, 1518, -1104}},
        {"SUPERSLIDE", "14INX17IN", 11 * 9, {157, 0, 315, -157}, {1575, -1260, 1732, -1417}},
    };
    for (const auto& [format, size, count, second, last] : cases) {
        SCOPED_TRACE(format);
        const std::vector<ImageBox> boxes = film(size, format).imageBoxes;
        ASSERT_EQ(boxes.size(), count);
        EXPECT_EQ(boxes[1].rect, second);
        EXPECT_EQ(boxes.back().rect, last);
    }
}

TEST(FilmLayout, GivesNoBoxesForACountOfZeroAndRefusesWhatItCannotLayOut) {
    for (const char* format :
         {"STANDARD\\0,2", "STANDARD\\2,0", "STANDARD\\2", "STANDARD", "ROW\\0", "COL\\", "CO"})
        EXPECT_TRUE(film("A4", format).imageBoxes.empty()) << format;
    // 101 times 100 and 10000 plus 1 are just over the limit of 10000. In 32 bits, 65536 times
    // 65536 would wrap to 0 and 4294967297 to 1, so such counts must not slip through as small
    // ones.
    for (const char* format : {"", "GRID\\2,2", "STANDARD\\101,100", "STANDARD\\65536,65536", "COL\\10000,1",
                               "ROW\\99999999999999999999999,4294967297"})
        EXPECT_THROW(film("A4", format), FilmError) << format;
}

TEST(FilmLayout, ReadsNumbersBetweenSingleCharacters) {
    // An empty place between separators counts as 0, but nothing follows a closing one. Reading
    // ends after 24 numbers, so 30 give 24.
    EXPECT_THAT(parseNumbers(u"3,,12"), ElementsAre(3, 0, 12));
    EXPECT_THAT(parseNumbers(u"3,"), ElementsAre(3));
    EXPECT_EQ(parseNumbers(QString("1,").repeated(30)).size(), 24u);
}

TEST(FilmLayout, ChecksCountLists) {
    // The first string holds 24 numbers, and a 25th is refused. The second has 99 characters: a
    // space after it does no harm, a hundredth digit does.
    const QString most = QString("1,").repeated(23) + "1";
    const QString longest = QString("0").repeated(98) + "1";
    for (const QString& text : QStringList{"1,3", "2, 2,\t2", "1 0", "01", most, longest + " "})
        EXPECT_TRUE(isCountList(text)) << text.toStdString();
    for (const QString& text : QStringList{"", " ", "1,,3", ",2", "2,", "0,1", "1,00", "1;2", "-1", "\u0663",
                                           most + ",1", longest + "1"})
        EXPECT_FALSE(isCountList(text)) << text.toStdString();
}

TEST(FilmSession, StacksItsFilmsByTheLargestExtent) {
    FilmSession session;
    EXPECT_EQ(session.maxFilmExtent(), QSizeF(0, 0));
    for (const char* size : {"24CMX30CM", "8INX10IN", "8INX10IN"})
        session.pushFilmBox(film(size));

    const CPrintDoc document(session);
    EXPECT_EQ(document.extent(), QSize(1167, 934));
    EXPECT_EQ(document.session().filmBoxes()[0].imageBoxes[0].rect, (FilmRect{0, 0, 1100, -900}));
    // Films lie 934 apart, whatever their own height: the third begins at twice that, -1868, and
    // is 800 high.
    EXPECT_EQ(document.session().filmBoxes()[2].imageBoxes[0].rect, (FilmRect{0, -1868, 1000, -2668}));

    session.pushFilmBox(film("A4"));
    // Width and height are maximised separately: 11.67 was there before, 10.2 comes with A4.
    EXPECT_EQ(session.maxFilmExtent(), QSizeF(11.67, 10.2));
}

TEST(FilmSession, IsAStackOfTwentyFilmsAtMost) {
    FilmSession session;
    EXPECT_THROW(session.popFilmBox(), FilmError);
    // Film n has n boxes, so the 20 boxes of the popped one show that it was pushed last and that
    // the refused film left no trace.
    for (int count = 1; count <= 20; ++count)
        session.pushFilmBox(film("A4", QString("ROW\\%1").arg(count)));
    EXPECT_THROW(session.pushFilmBox(film("A4")), FilmError);
    EXPECT_EQ(session.popFilmBox().imageBoxes.size(), 20u);
    EXPECT_EQ(session.filmBoxCount(), 19);
}

} // namespace
} // namespace viewer
