#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {

/// Reads a PDF file back with Poppler's tools. Pages count from 1; lengths are mm from the paper's top-left corner.
class PdfReader {
public:
    struct Word {
        QString text;
        QRectF box;
    };

    explicit PdfReader(QString path) : path_(std::move(path)) {}

    int pageCount() const { return static_cast<int>(output("pdftotext", {path_, "-"}).count('\f')); }

    /// The page's text, line by line as it is laid out.
    QString text(int page, const QRectF& within = {0, 0, 297, 210}) const {
        // At 254 dots to the inch, a dot is a tenth of a millimetre.
        const QRect dots = QRectF(within.topLeft() * 10, within.size() * 10).toRect();
        const QString options = QString("-layout -r 254 -x %1 -y %2 -W %3 -H %4 -")
                                    .arg(dots.x())
                                    .arg(dots.y())
                                    .arg(dots.width())
                                    .arg(dots.height());
        return QString::fromUtf8(output("pdftotext", only(page) << options.split(' ')));
    }

    std::vector<Word> words(int page) const {
        const QRegularExpression tag(R"(xMin="(.*?)\" yMin="(.*?)\" xMax="(.*?)\" yMax="(.*?)\">(.*?)</word>)");
        std::vector<Word> found;
        for (const auto& match : tag.globalMatch(QString::fromUtf8(output("pdftotext", only(page) << "-bbox"
                                                                                                  << "-")))) {
            const auto mm = [&](int group) { return match.captured(group).toDouble() * 25.4 / 72; };
            found.push_back({match.captured(5), {QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4))}});
        }
        return found;
    }

    /// The page at ten pixels to the millimetre.
    QImage image(int page) const {
        return QImage::fromData(output("pdftoppm", only(page) << "-r"
                                                              << "254"));
    }

    /// How many bitmaps the file holds.
    int bitmapCount() const {
        constexpr int headingLines = 2;
        return static_cast<int>(output("pdfimages", {"-list", path_}).count('\n')) - headingLines;
    }

private:
    QStringList only(int page) const { return {"-f", QString::number(page), "-l", QString::number(page), path_}; }

    static QByteArray output(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0)
            << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    QString path_;
};

} // namespace velmora
