/*
 * Drives the print preview with clicks on viewer images, on films and in the context menu, and
 * checks the film boxes, the screen and the printed pages. preview() has to come first, since the
 * helpers that act on films use the view that it finds. An image is placed by clickImage()
 * followed by clickFilm(). print() queues the answers to the dialogs, prints to a PDF and has it
 * rendered, so that showsAt() and inkOf() can measure the result.
 */
#include "tests/support/Command.h"
#include "tests/viewer/support/Workbench.h"
#include "viewer/film/FilmSize.h"
#include "viewer/film/PrintScrollView.h"

#include <QApplication>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

namespace viewer {
namespace {

/// Whether that part of the sheet shows the picture, and the paper shows on two opposite sides of it.
testing::AssertionResult showsAt(const QImage& sheet, QRect place, const QImage& picture, QRgb paper) {
    constexpr int edge = 3;
    const QPoint middle = place.center();
    // A point off the sheet does not count as paper. For the place {50, 0, 400, 400} the point
    // above lies at y = -3, so the paper has to show at x = 47 and x = 452.
    const auto isPaper = [&](int x, int y) { return sheet.valid(x, y) && sheet.pixel(x, y) == paper; };
    if (!(isPaper(place.left() - edge, middle.y()) && isPaper(place.right() + edge, middle.y())) &&
        !(isPaper(middle.x(), place.top() - edge) && isPaper(middle.x(), place.bottom() + edge)))
        return testing::AssertionFailure() << "the image reaches beyond its place";
    // Three pixels on each side are left out of the comparison, so that blended edges do not
    // count. The picture is scaled to the whole place first and then cut in the same way, which
    // keeps both cut-outs aligned.
    const QRect inner = place - QMargins(edge, edge, edge, edge);
    return test::looksLike(sheet.copy(inner),
                           picture.scaled(place.size()).copy(inner.translated(-place.topLeft())), 8);
}

/// The smallest rectangle that holds everything on the page.
QRect inkOf(const QImage& page) {
    // Starts as a null rectangle, which a union ignores, so a page with nothing darker than
    // mid-grey gives a null result.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

/// Places are in hundredths of an inch, downwards from the top of the first film. The screen and the
/// rendered pages have 100 pixels to the inch.
class PrintPreview : public test::Workbench {
protected:
    /// Each film is given as its size and its format.
    void preview(std::initializer_list<std::pair<const char*, const char*>> films) {
        FilmSession session;
        for (const auto& [size, format] : films) {
            FilmBox film;
            film.filmSizeId = size;
            film.imageDisplayFormat = format;
            film.layOut(filmSizeInches(size));
            session.pushFilmBox(film);
        }
        openPrintPreview(session, frame.printer(), frame);
        films_ = frame.findChildren<PrintScrollView*>().last();
        // Clicks and screenshots need the window to be on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(films_->window()));
    }

    void clickImage(int series) { QTest::mouseClick(&viewport(series), Qt::LeftButton); }

    /// Scrolls to the place first.
    void clickFilm(QPoint place) {
        films_->horizontalScrollBar()->setValue(place.x() - 300);
        films_->verticalScrollBar()->setValue(place.y() - 300);
        // The scroll bars clamp what they are given, so the real positions are read back. The
        // place {100, 100} asks for -200 in both directions, gets 0, and is clicked at (100, 100)
        // of the viewport.
        const QPoint scrolled(films_->horizontalScrollBar()->value(), films_->verticalScrollBar()->value());
        QTest::mouseClick(films_->viewport(), Qt::LeftButton, {}, place - scrolled);
    }

    void chooseFromMenu(const QString& item) {
        QTest::mouseClick(films_->viewport(), Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        // Closed before the item is chosen, so that no popup is open when the item brings up a
        // dialog.
        menu->close();
        test::choose(*menu, item);
    }

    void printTo(const std::string& path) {
        frame.printer().setOutputFileName(QString::fromStdString(path));
        // On A4, margins of 0.2 inches are 20 pixels in the rendered pages and leave 7.87 inches
        // of the width. The expected places on the pages start from these 20 pixels.
        frame.printer().setPageSize(QPageSize(QPageSize::A4));
        frame.printer().setPageMargins({0.2, 0.2, 0.2, 0.2}, QPageLayout::Inch);
        chooseFromMenu("Print All");
    }

    test::Dialogs& expectPrinting() {
        return dialogs.expectMessage("Do you want to print this film session?", "Yes").expectPrintDialog();
    }

    /// The pages as another program renders them.
    std::vector<QImage> print() {
        expectPrinting();
        printTo(folder / "films.pdf");
        test::outputOf("pdftoppm -r 100 -gray " + folder / "films.pdf " + folder / "page");
        std::vector<QImage> pages;
        const QString name = QString::fromStdString(folder / "page-%1.pgm");
        // Counts up from page-1.pgm until a file is missing. This suits documents of up to nine
        // pages, as pdftoppm pads the numbers with zeros beyond that.
        for (QImage page; page.load(name.arg(pages.size() + 1));)
            pages.push_back(page);
        return pages;
    }

    // Film and box count from 0. An empty box gives null.
    const CImageDoc* imageIn(int film, int box) const {
        return films_->document().session().filmBoxes()[film].imageBoxes[box].document;
    }
    QImage seen() const { return test::screenshot(*films_->viewport()); }

    // Belongs to the widget tree under the frame. Set by preview(), and dangling once the preview
    // window has been closed and deleted.
    PrintScrollView* films_ = nullptr;
};

TEST_F(PrintPreview, AClickFillsABoxOrEmptiesItAfterDeleteImage) {
    open(test::slope({64, 64}));
    preview({{"8INX10IN", "STANDARD\\2,2"}, {"8INX10IN", "ROW\\0"}, {"8INX10IN", "STANDARD\\2,2"}});
    // Each of these films lies on its side, 1000 wide and 800 high, so three of them make 2400.
    EXPECT_EQ(films_->verticalScrollBar()->maximum() + films_->viewport()->height(), 2400);
    EXPECT_EQ(films_->horizontalScrollBar()->maximum() + films_->viewport()->width(), 1000);

    // The third film starts at 1600, so this is 700 down in it. Its boxes are 500 by 400, which
    // makes this the lower right one, number 3.
    clickFilm({900, 2300});
    EXPECT_EQ(imageIn(2, 3), nullptr) << "no image has been clicked yet";
    clickImage(0);
    clickFilm({900, 2300});
    EXPECT_EQ(imageIn(2, 3), &document());
    chooseFromMenu("Delete Image");
    clickFilm({900, 2300});
    EXPECT_EQ(imageIn(2, 3), nullptr);

    // A click that misses uses up "Delete Image" too.
    chooseFromMenu("Delete Image");
    dialogs.expectMessage("Error: The point is not in any of the rectangles");
    clickFilm({100, 1000});
    // The image clicked in the viewer is still the chosen one after the deletion and the miss, so
    // it is placed without another clickImage().
    clickFilm({100, 1700});
    EXPECT_EQ(imageIn(2, 0), &document());

    dialogs.expectMessage("Add Text");
    chooseFromMenu("Add Text");
    chooseFromMenu("Dicom Print");
}

TEST_F(PrintPreview, AnImageThatWasHiddenSinceItsClickFillsNoBox) {
    open(test::slope({64, 64}));
    preview({{"8INX10IN", "STANDARD\\2,2"}});
    clickImage(0);
    press("Pan");
    clickFilm({100, 100});
    EXPECT_EQ(imageIn(0, 0), &document(0));

    // The new image hides the first one. The next click must place neither the hidden image nor
    // the one that replaced it.
    open(test::slope({64, 64}));
    clickFilm({600, 100});
    EXPECT_EQ(imageIn(0, 1), nullptr);
}

TEST_F(PrintPreview, ABoxFollowsItsImageUntilThatIsClosed) {
    open(test::slope({512, 512}));
    preview({{"8INX10IN", "STANDARD\\2,2"}});
    const QImage empty = seen();
    // Taken inside the first box while that is empty. The square picture will fill the height of
    // the 500 by 400 box and leave 50 of this paper at its left and right.
    const QRgb paper = empty.pixel(100, 100);

    clickImage(0);
    clickFilm({100, 100});
    EXPECT_TRUE(showsAt(seen(), {50, 0, 400, 400}, document().shownImage(), paper));
    press("Negative");
    // No click on the film comes in between: the box has to pick up the change of its image by
    // itself.
    EXPECT_TRUE(showsAt(seen(), {50, 0, 400, 400}, document().shownImage(), paper));

    press("Close");
    EXPECT_TRUE(test::looksLike(seen(), empty));
    films_->window()->close();
    // The view goes away only while events are processed, so its end has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame.findChild<PrintScrollView*>(); }));
}

TEST_F(PrintPreview, PrintsEachFilmAtTheTopOfItsOwnPage) {
    usePanes(2, 1);
    open(test::slope({301, 150}), 0).setWindowLevel(140, 160);
    open(test::slope({100, 200}), 1);
    // On the preview the films start at 0, 1020 and 2420, so each of the clicks below falls on a
    // film of its own.
    preview({{"A4", "STANDARD\\2,2"}, {"14INX17IN", "ROW\\1,2"}, {"A4", "COL\\1"}});
    clickImage(0);
    clickFilm({500, 700});
    clickImage(1);
    clickFilm({500, 1500});
    clickFilm({500, 3000});

    const std::vector<QImage> pages = print();
    ASSERT_EQ(pages.size(), 3u);
    const QRgb white = qRgb(255, 255, 255);
    const auto expectFilm = [](const QImage& page, QSize size) {
        const QRect ink = inkOf(page);
        // A film begins at the margin, 20 pixels in. Its outline is expected one pixel outside it
        // on every side, hence 19 and the 2 added to each size.
        EXPECT_LE((ink.topLeft() - QPoint(19, 19)).manhattanLength(), 2);
        EXPECT_NEAR(ink.width(), size.width() + 2, 2);
        EXPECT_NEAR(ink.height(), size.height() + 2, 2);
    };

    expectFilm(pages[0], {770, 1020});
    // The lower right box starts at (385, 510) and measures 385 by 510. The picture of 301 by 150
    // fills its width, becomes 192 high and is centred at 510 + (510 - 192) / 2 = 669.
    EXPECT_TRUE(showsAt(pages[0], {20 + 385, 20 + 669, 385, 192}, document(0).shownImage(), white));
    EXPECT_EQ(pages[0].pixel(200, 300), white);

    // 17 x 14 inches, scaled down to the 7.87 between the margins.
    expectFilm(pages[1], {787, 648});
    // The upper box is 1700 by 700 and its picture 350 by 700, starting at 675. The factor 787 /
    // 1700 turns these into 162 by 324, starting at 312.
    EXPECT_TRUE(showsAt(pages[1], {20 + 312, 20, 162, 324}, document(1).shownImage(), white));

    expectFilm(pages[2], {770, 1020});
    EXPECT_TRUE(showsAt(pages[2], {20 + 130, 20, 510, 1020}, document(1).shownImage(), white));
}

TEST_F(PrintPreview, AFilmWithoutBoxesStillTakesItsPage) {
    preview({{"A4", "ROW\\0"}, {"A4", "SLIDE"}});
    const std::vector<QImage> pages = print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(inkOf(pages[0]).isNull());
    EXPECT_LE(inkOf(pages[1]).right(), pages[1].width() - 19) << "slides beyond the film are not cut off";
}

TEST_F(PrintPreview, PrintsNothingAfterNoOrCancelAndSaysWhenAJobFails) {
    preview({{"A4", "SLIDE"}});
    dialogs.expectMessage("Do you want to print", "No");
    printTo(folder / "films.pdf");
    // Cancelling comes one dialog later than "No", and neither may leave a file behind.
    dialogs.expectMessage("Do you want to print", "Yes").expect("Print", test::Dialogs::cancel);
    printTo(folder / "films.pdf");
    EXPECT_FALSE(std::filesystem::exists(folder / "films.pdf"));

    // The first path cannot be created, as its folder does not exist. /dev/full can be opened, but
    // each write to it fails as on a full disk.
    for (const std::string& path : {folder / "missing/films.pdf", std::string("/dev/full")}) {
        expectPrinting().expectMessage("The film session could not be printed.");
        printTo(path);
    }
}

} // namespace
} // namespace viewer
