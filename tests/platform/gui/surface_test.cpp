/*
 * Draws on a screen picture, a printed PDF and a recorder, and checks what comes out. The tests
 * for both media draw through one surface and then turn the result into an image of ten pixels to
 * the millimetre, so the same expected millimetres hold for either. Ink is told by its darkness,
 * and the smallest box around it is compared with the expected place and size. The other tests
 * take one part alone: refused coordinates, thinned curves, sharp strokes, widgets and print jobs.
 */
#include "platform/gui/picture_widget.h"
#include "platform/gui/printer.h"
#include "platform/gui/simplify.h"
#include "support/gui/geometry.h"
#include "support/gui/pdf_reader.h"

#include <numbers>

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr double pi = std::numbers::pi;

/// A drawing as it comes out, at ten pixels to the millimetre.
struct Print {
    QImage image;

    // Black is 0 and white 255, so the faint edges of smoothed strokes don't count as ink. The
    // point has to lie within the image.
    bool inkAt(double x, double y) const { return qGray(image.pixel(qRound(x * 10), qRound(y * 10))) < 200; }

    /// The smallest box around the ink within `area`.
    QRectF inkIn(const QRect& area) const {
        // Starts as a null rectangle, which a union ignores. Without ink it stays null, and the
        // result is an empty box at the origin.
        QRect ink;
        for (int y = area.y() * 10; y < (area.y() + area.height()) * 10; ++y)
            for (int x = area.x() * 10; x < (area.x() + area.width()) * 10; ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    ink |= QRect(x, y, 1, 1);
        // The size of a QRect counts both border pixels: ink in columns 200 to 1199 gives a left
        // edge of 20 and a width of 100.
        return {QPointF(ink.topLeft()) / 10, QSizeF(ink.size()) / 10};
    }
};

// The order of the members matters: `path` needs `folder`, and `printer` works on `device`. They
// are destroyed in reverse, so the folder goes last.
struct PdfJob {
    // With a target of its own the job writes there, and nothing is sent to `path`.
    explicit PdfJob(const QString& target = {}) { device.setOutputFileName(target.isEmpty() ? path : target); }

    QTemporaryDir folder;
    QString path = folder.filePath("job.pdf");
    QPrinter device;
    Printer printer{device};
};

class BothMedia : public testing::TestWithParam<Medium> {
protected:
    // The cast gives both branches one type, as a printer and a picture have only the base class
    // in common.
    Surface& surface() { return GetParam() == Medium::Paper ? static_cast<Surface&>(job_.printer) : picture_; }

    // Call it after the drawing: on paper it finishes the job, because the PDF can be read only
    // then.
    Print print() {
        // At scale 1 a picture has 3.78 pixels to the millimetre, so this factor makes ten of them
        // and 297 mm become 2970 pixels.
        if (GetParam() == Medium::Screen)
            return {picture_.image(10 / 3.78)};
        job_.printer.finish();
        return {PdfReader(job_.path).image(1)};
    }

private:
    Picture picture_{{297, 210}};
    PdfJob job_;
};

INSTANTIATE_TEST_SUITE_P(Surface, BothMedia, testing::Values(Medium::Screen, Medium::Paper),
                         [](const auto& medium) { return medium.param == Medium::Paper ? "Paper" : "Screen"; });

TEST_P(BothMedia, LengthsAreTrueMillimetresFromTheCorner) {
    surface().line({20, 10}, {120, 10});
    surface().line({290, 100}, {290, 200});
    surface().pen.width = 1;
    // The corners come in reverse, so width and height are negative, -40 and -20. The outline has
    // to be the same as from (20, 30) to (60, 50).
    surface().rectangle({QPointF(60, 50), QPointF(20, 30)});

    const Print out = print();
    EXPECT_NEAR(out.image.width(), 2970, 1);
    EXPECT_NEAR(out.image.height(), 2100, 1);
    // A thin line has next to no height, and the tolerance of 0.21 admits two pixels.
    EXPECT_THAT(out.inkIn({0, 0, 150, 20}), Covers(20, 10, 100, 0, 0.21));
    EXPECT_THAT(out.inkIn({280, 90, 15, 115}), Covers(290, 100, 0, 100, 0.21));
    // Half of the 1 mm pen lies outside the outline: 20 - 0.5 = 19.5 at the left and 40 + 1 = 41
    // in width.
    EXPECT_THAT(out.inkIn({0, 20, 100, 40}), Covers(19.5, 29.5, 41, 21, 0.15));
    EXPECT_FALSE(out.inkAt(40, 40));
}

TEST_P(BothMedia, DashesKeepTheirLengthAtAnyWidthAndRunOnAcrossSegments) {
    for (const auto& [y, width] : {std::pair{10.0, 0.0}, {20.0, 0.5}}) {
        surface().pen = {.style = LineStyle::Dash, .width = width};
        // Twenty pieces of 2 mm make up the line. A pattern begun anew with each piece would never
        // reach its first gap, as a dash is 3 mm long.
        for (double x = 10; x < 50; x += 2)
            surface().line({x, y}, {x + 2, y});
    }
    const Print out = print();
    // Dash and gap take 4.2 mm together, so the ninth dash runs from 10 + 8 * 4.2 = 43.6 to 46.6,
    // within the 4 mm searched.
    for (const int y : {10, 20})
        EXPECT_THAT(out.inkIn({43, y - 2, 4, 4}), Covers(10 + 8 * 4.2, y, 3, 0, 0.35)) << "the ninth dash at y = " << y;
}

TEST_P(BothMedia, ArcsTurnCounterClockwiseAndFillsTakeThePensColour) {
    // y grows downwards, so this quarter rises from (30, 20) to (20, 10).
    surface().arc({20, 20}, 10, 0, pi / 2);
    // The end angle is smaller than the start, so the arc runs on through zero: from the bottom
    // over the right side to the top, 10 mm wide and 20 mm high.
    surface().arc({50, 20}, 10, 1.5 * pi, pi / 2);
    surface().pen = {.width = 0.5, .colour = rgb(200, 30, 0)};
    surface().circle({80, 20}, 5, Fill::Solid);
    surface().dot({100, 20});

    const Print out = print();
    EXPECT_THAT(out.inkIn({5, 5, 30, 30}), Covers(20, 10, 10, 10, 0.25));
    EXPECT_THAT(out.inkIn({35, 5, 30, 30}), Covers(50, 10, 10, 20, 0.25));
    EXPECT_EQ(out.image.pixelColor(800, 200), QColor(200, 30, 0));
    // A dot is as wide as the pen, 0.5 mm, and reaches 0.25 mm to either side of its point.
    EXPECT_THAT(out.inkIn({95, 15, 10, 10}), Covers(99.75, 19.75, 0.5, 0.5, 0.15));
}

TEST_P(BothMedia, TextFillsItsMeasuresLevelAndTurned) {
    surface().font.size = 20;
    surface().text({10, 10}, "HHHHHHHHHH");
    // Turned by 90 degrees the text runs upwards from y = 70, with the tops of its letters to the
    // left.
    surface().text({100, 70}, "HHHHHHHHHH", 90);

    // "H" is 722 wide with 80 free at either side, and 688 tall below an ascent of 905.
    const double side = arialWidth(80, 20);
    // Only the outermost free edges lie outside the ink: 7222 - 160 = 7062 units.
    const double length = arialWidth(7222 - 160, 20);
    // The position is the top of the line, so the ink begins 905 - 688 = 217 units below it.
    const double above = arialWidth(905 - 688, 20);
    const double height = arialWidth(688, 20);
    const Print out = print();
    EXPECT_THAT(out.inkIn({0, 0, 90, 30}), Covers(10 + side, 10 + above, length, height, 0.2));
    EXPECT_THAT(out.inkIn({90, 0, 30, 80}), Covers(100 + above, 70 - side - length, height, length, 0.2));
    // The widest line sets the width, while the height adds up the lines.
    EXPECT_NEAR(surface().textWidth("HHHHHHHHHH\r\nH"), arialWidth(7222, 20), 0.01);
    EXPECT_NEAR(surface().textHeight("H\r\nH"), 2 * arialHeight(20), 0.01);
}

TEST(Surface, RefusesCoordinatesThatNoDeviceCanShow) {
    Recorder surface;
    // The last value is finite and still refused. The bad number stands in an end point, behind
    // two good points, in an angle and in a position.
    for (const double bad : {qQNaN(), qInf(), -1e30}) {
        EXPECT_EQ(errorOf([&] { surface.line({0, 0}, {1, bad}); }), Error::Overflow);
        EXPECT_EQ(errorOf([&] { surface.polyline({{0, 0}, {1, 1}, {bad, 0}}); }), Error::Overflow);
        EXPECT_EQ(errorOf([&] { surface.arc({0, 0}, 1, 0, bad); }), Error::Overflow);
        EXPECT_EQ(errorOf([&] { surface.text({bad, 0}, "x"); }), Error::Overflow);
    }
    EXPECT_EQ(errorOf([&] { surface.circle({0, 0}, -1); }), Error::InvalidArgument);
    // A refused call leaves no mark behind, not even the good beginning of the polyline.
    EXPECT_TRUE(surface.marks().empty());
}

TEST(Surface, JoinedLinesKeepTheirOwnPens) {
    Recorder surface;
    surface.line({0, 0}, {1, 0});
    surface.pen.colour = colour::red;
    surface.line({1, 0}, {2, 0});
    // The second line starts where the first ends, yet they stay apart, and the new colour doesn't
    // reach back to the first.
    ASSERT_THAT(surface.lines(), ElementsAre(RunsBetween(0, 0, 1, 0), RunsBetween(1, 0, 2, 0)));
    EXPECT_EQ(surface.lines()[1].pen.colour, colour::red);
}

TEST(Simplify, KeepsEveryPeakOfALongCurve) {
    std::vector<QPointF> points;
    for (int i = 0; i < 20'000; ++i)
        points.emplace_back(i * 0.01, 0);
    // Twice the tolerance of 0.1 used below, so this point may not be dropped.
    points[777].setY(0.2);
    // A peak along the line itself.
    points[12'345].setX(500);

    const std::vector<QPointF> kept = simplified(points, 0.1);
    EXPECT_THAT(kept, testing::IsSupersetOf({points.front(), points[777], points[12'345], points.back()}));
    EXPECT_LT(kept.size(), 60);
}

TEST(Picture, DoubleRulesStayTwoSharpLinesWhereverTheyLie) {
    // A step of 0.02 mm is about 0.08 pixels, so the strokes meet the pixel grid at many different
    // fractions.
    for (const int scale : {1, 2})
        for (double x = 2; x < 3; x += 0.02) {
            Picture picture({6, 4});
            picture.line({x, 0}, {x, 4});
            // 0.5 mm is 1.89 pixels at scale 1, which leaves room for just one white column
            // between the strokes.
            picture.line({x + 0.5, 0}, {x + 0.5, 4});
            const QImage image = picture.image(scale);
            QString row;
            for (int column = 0; column < image.width(); ++column) {
                const int grey = qGray(image.pixel(column, 5));
                // Neither nearly black nor nearly white means a blurred edge, and the question
                // mark then fails the comparison.
                row += grey < 10 ? '#' : grey > 245 ? ' ' : '?';
            }
            const QString rule(scale, '#');
            // `simplified` trims the ends and shrinks the gap to one blank, so its width may vary
            // but it may not vanish.
            EXPECT_EQ(row.simplified(), rule + ' ' + rule) << "at " << x;
        }
}

TEST(Picture, StrokesPaintedTogetherStillCoverEachOtherInTheirOrder) {
    Picture picture({20, 20});
    const auto stroke = [&](Colour colour, QPointF from, QPointF to) {
        picture.pen.colour = colour;
        picture.line(from, to);
    };
    // Level, upright and slanted strokes in turn, each pen in two runs.
    for (const Colour colour : {colour::red, colour::blue}) {
        stroke(colour, {2, 10}, {18, 10});
        stroke(colour, {10, 2}, {10, 18});
        stroke(colour, {2, 2}, {18, 18});
    }
    stroke(colour::red, {2, 5}, {18, 5});
    // Only 0.1 mm below the red stroke, less than a pixel at this scale, so the two overlap and
    // the later one has to show.
    stroke(colour::green, {2, 5.1}, {18, 5.1});

    const QImage image = picture.image(2);
    // Scale 2 gives 2 * 3.78 = 7.56 pixels to the millimetre.
    const auto at = [&](double x, double y) { return toColour(image.pixelColor(x * 7.56, y * 7.56)); };
    EXPECT_EQ(at(5, 10), colour::blue);
    EXPECT_EQ(at(10, 15), colour::blue);
    EXPECT_EQ(at(10, 10), colour::blue);
    EXPECT_EQ(at(15.02, 15.02), colour::blue);
    EXPECT_EQ(at(8, 5.05), colour::green);
}

TEST(PictureWidget, KeepsItsDrawingAndShowsEveryChange) {
    PictureWidget page;
    page.resizePixels({378, 189});
    EXPECT_THAT(QRectF({}, page.picture().size()), Covers(0, 0, 100, 50));

    // A child of `page` declared after it, so it is destroyed first and the page doesn't delete it
    // a second time.
    PictureWidget widget(&page);
    // 10.1 mm is no whole number of pixels, but the area is to come back as given, not rounded.
    widget.place({10.1, 10, 20.1, 20});
    EXPECT_EQ(widget.area(), QRectF(10.1, 10, 20.1, 20));
    EXPECT_EQ(widget.picture().size(), QSizeF(20.1, 20));
    // The square covers 10.1 to 20.1 mm on the page and the widget reaches to 30.2. So 15 shows
    // the square, 25 the widget's background and 35 the bare page.
    widget.picture().rectangle({0, 0, 10, 10}, Fill::Solid);
    page.show();

    const auto shownAt = [&](int mm) { return toColour(page.grab().toImage().pixelColor(mm * 3.78, mm * 3.78)); };
    EXPECT_EQ(shownAt(15), colour::black);
    widget.picture().setBackground(colour::lightYellow);
    EXPECT_EQ(shownAt(15), colour::black);
    EXPECT_EQ(shownAt(25), colour::lightYellow);
    EXPECT_EQ(shownAt(35), colour::white);
    // Removes the drawing but keeps the background.
    widget.picture().clear();
    EXPECT_EQ(shownAt(15), colour::lightYellow);
}

TEST(Printer, SendsKeptPagesAsOneFileOfRealText) {
    PdfJob job;
    job.printer.text({30, 40}, "Größe");
    job.printer.endPage();
    job.printer.text({30, 40}, "verworfen");
    // Drops only the page in hand; the one ended before stays.
    job.printer.clear();
    job.printer.font.name = symbolFontName;
    job.printer.text({30, 40}, "jhdgk2");
    EXPECT_FALSE(QFile::exists(job.path));
    // Nothing is written before this call, which also takes along the last page without an
    // `endPage`.
    job.printer.finish();

    const PdfReader pdf(job.path);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.text(1).trimmed(), "Größe");
    EXPECT_NEAR(pdf.words(1).at(0).box.left(), 30, 0.05);
    // The Latin letters pick Greek glyphs in the symbol font, and the PDF has to give them back as
    // Greek text.
    EXPECT_EQ(pdf.text(2).trimmed(), "φηδγκ2");
    EXPECT_EQ(pdf.bitmapCount(), 0);
}

TEST(Printer, CancelledJobLeavesNoFile) {
    PdfJob job;
    job.printer.dot({1, 1});
    job.printer.endPage();
    job.printer.dot({1, 1});
    job.printer.cancel();
    // Finishing after a cancel has nothing left to write, neither the ended page nor the open one.
    job.printer.finish();
    EXPECT_FALSE(QFile::exists(job.path));
}

TEST(Printer, ReportsAFileThatCannotBeWritten) {
    // The first target can't be opened, since its folder doesn't exist. The second opens, but
    // Linux lets writes to it fail as on a full disk.
    for (const char* target : {"/no/such/folder/job.pdf", "/dev/full"}) {
        PdfJob job(target);
        job.printer.dot({1, 1});
        EXPECT_EQ(errorOf([&] { job.printer.finish(); }), Error::Printer) << target;
    }
}

} // namespace
} // namespace velmora
