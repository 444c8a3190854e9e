#include "shell/frmINFO.h"

#include "platform/guard.h"
#include "platform/gui/artwork.h"
#include "platform/maker.h"
#include "shell/clsADRESSE.h"
#include "store/suite.h"

#include <QKeyEvent>
#include <QScreen>

namespace velmora {
namespace {

/// Where a line of text stands, in twips, and how large it is. Lines above the window's own size are bold.
struct Line {
    int top;
    double points = 8.25;
};
constexpr std::array<Line, 8> contactLines{
    {{90, 9.75}, {330, 9.75}, {560, 9.75}, {810, 9.75}, {1140}, {1320}, {1500}, {1680}}};
constexpr std::array<Line, 8> programLines{{{2610}, {2850, 12}, {3180, 12}, {3570}, {3840}, {4110}, {4380}, {4710}}};

/// In twips.
constexpr QSize boxSize{8955, 6975};
constexpr QSize logoSize{1950, 1890};

std::array<QLabel*, 8> addLines(QWidget* parent, const char* name, const std::array<Line, 8>& lines) {
    std::array<QLabel*, 8> labels{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QFont font = arial(lines[i].points, lines[i].points > Line().points ? QFont::Bold : QFont::Normal);
        labels[i] = addLabel(parent, indexed(name, static_cast<int>(i)), font, {1800, lines[i].top});
    }
    return labels;
}

void setCaptions(const std::array<QLabel*, 8>& labels, std::initializer_list<std::pair<int, QString>> captions) {
    for (const auto& [index, text] : captions)
        setCaption(labels.at(index), text);
}

} // namespace

QString shortenedCredit(const QString& credit) {
    constexpr int longest = 50;
    const qsizetype comma = credit.size() > longest ? credit.indexOf(',', longest - 1) : -1;
    return comma < 0 ? credit : credit.left(comma + 1) + " ...";
}

frmINFO::frmINFO(const RunContext& run, const mdiAUTOSTART& startScreen, QWidget* parent)
    : FixedDialog(parent, "frmINFO", run.text({"Info zu ", "Info of "}) + programName, boxSize, Line().points),
      lblKAV_(addLines(this, "lblKAV", contactLines)), lblINFO_(addLines(this, "lblINFO", programLines)) {
    move(screen()->availableGeometry().center() - rect().center());

    addPicture(this, "imgKAV", artwork::emblem(), {510, 540, 480, 480});
    // Flush with the box's top and right edges: the logo's own margin is then the same at both.
    addPicture(this, "imgWEND", artwork::logo(),
               {boxSize.width() - logoSize.width(), 0, logoSize.width(), logoSize.height()});
    addDivider(this, "Line1", 90, 1920, 8775);
    addClose({6330, 6420, 1600, 400}, run.text({"Schließen", "Done"}))->setFont(arial(11.25));

    try {
        fill(run, startScreen);
    } catch (const Failure& failure) {
        run.user.warn(programName, failureText(prefix::error, failure));
    }
}

void frmINFO::fill(const RunContext& run, const mdiAUTOSTART& startScreen) {
    const clsADRESSE maker(run.SPRACHE);
    const ContactLines contact(maker, run.SPRACHE);
    const VersionInformation version(run.SPRACHE);

    setCaptions(lblKAV_, {{0, maker.FIRMA1},
                          {1, maker.FIRMA2},
                          {2, contact.address},
                          {3, contact.head},
                          {4, contact.phone},
                          {5, contact.fax},
                          {6, contact.email},
                          {7, contact.web}});
    const QString credit = run.text({"Programmentwicklung: ", "Program developed by: "});
    setCaptions(lblINFO_,
                {{0, suiteName}, {5, version.legalNotice}, {6, credit + shortenedCredit(version.developers)}});
    setCaptions(lblINFO_, {{1, startScreen.lblTITEL->text()},
                           {2, startScreen.lblUNTERTITEL->text()},
                           {3, QString("(%1)").arg(PROGRAM_FILE_NAME)},
                           {4, startScreen.lblVERSION->text()}});
}

void frmINFO::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

} // namespace velmora
