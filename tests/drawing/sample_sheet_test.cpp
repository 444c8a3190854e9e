// To look at the sheet, set VELMORA_SHEET_FOLDER to a folder; the picture and the PDF file are left there.

#include "sample_sheet.h"

#include "platform/gui/picture.h"
#include "platform/gui/printer.h"
#include "platform/gui/units.h"
#include "support/gui/pdf_reader.h"
#include "support/testing.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// The whole millimetres at which one image is dark and the other is blank for 0.3 mm around. Both are grey images of
/// ten pixels to the millimetre.
QStringList inkMissing(const QImage& from, const QImage& in) {
    // Three pixels are the 0.3 mm of tolerance. The loops below stay this far from the edges, so
    // the search never reads outside either image.
    constexpr int reach = 3;
    // Anything darker than 230 counts as ink here, while a pixel has to be darker than 128 to be
    // looked up. A line smoothed to pale grey in one image thus still matches a black one in the
    // other.
    const auto inkNear = [&](int x, int y) {
        for (int row = y - reach; row <= y + reach; ++row)
            if (*std::min_element(in.scanLine(row) + x - reach, in.scanLine(row) + x + reach + 1) < 230)
                return true;
        return false;
    };
    QStringList places;
    for (int y = reach; y < std::min(from.height(), in.height()) - reach; ++y) {
        const uchar* row = from.scanLine(y);
        for (int x = reach, end = std::min(from.width(), in.width()) - reach; x < end; ++x)
            if (row[x] < 128 && !inkNear(x, y))
                places << QString("%1,%2").arg(x / 10).arg(y / 10);
    }
    // A millimetre holds up to a hundred pixels, which would otherwise repeat the same place.
    places.removeDuplicates();
    return places;
}

TEST(SampleSheet, LooksTheSameOnScreenAndOnPaper) {
    const std::pair<QString, QStringList> languages[]{
        {"de_DE", {"Datensätze P1, P2", "14.03.2025", "-1234,50", "1,5*10", "ΑΒΧΔΕ", "FUSSNOTE"}},
        {"en_US", {"Files P1, P2", "3/14/2025", "-1234.50", "1.5*10", "ΑΒΧΔΕ", "FUSSNOTE"}},
    };
    for (const auto& [locale, words] : languages) {
        TestRun test(locale);
        const QString path = qEnvironmentVariable("VELMORA_SHEET_FOLDER", test.folder.path()) + "/sheet-" + locale;
        // Takes the size of the printer's paper, so that both drawings have the same layout.
        Picture picture(Printer::paperSize);
        drawSampleSheet(test.run, picture);
        ASSERT_TRUE(picture.image().save(path + ".png"));

        QPrinter device;
        device.setOutputFileName(path + ".pdf");
        Printer printer(device);
        drawSampleSheet(test.run, printer);
        // Completes the file before the reader opens it.
        printer.finish();
        EXPECT_THAT(test.user.boxes, IsEmpty());

        const PdfReader pdf(path + ".pdf");
        const std::string text = pdf.text(1).toStdString();
        for (const QString& word : words)
            EXPECT_THAT(text, HasSubstr(word.toStdString()));

        // Scaled to the ten pixels per millimetre that inkMissing expects.
        const QImage screen = picture.image(10 / pixelsPerMillimetre).convertToFormat(QImage::Format_Grayscale8);
        const QImage paper = pdf.image(1).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(paper.isNull());
        // Compared both ways, because one direction finds lost shapes and the other finds
        // additional ones.
        EXPECT_THAT(inkMissing(screen, paper), IsEmpty());
        EXPECT_THAT(inkMissing(paper, screen), IsEmpty());
    }
}

} // namespace
} // namespace velmora
