// One property of a control into a column.

#include "store/clsDATEN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>

namespace velmora {
namespace {

/// 0 unticked, 1 ticked, 2 grey. Qt counts the last two the other way round.
int checkValue(const QCheckBox& box) {
    // Grey must be tested first, because Qt's isChecked is also true for a grey box, which would
    // then be stored as 1. The codes match the array in the check box reader, so a state survives
    // being written and read back.
    return box.checkState() == Qt::PartiallyChecked ? 2 : static_cast<int>(box.isChecked());
}

// Goes by the current item, which Qt keeps apart from the highlighted selection. Without one the
// result is a null string.
QString selectedEntry(const QListWidget& list) {
    return list.currentItem() ? list.currentItem()->text() : QString();
}

/// The controls of an array carry their index in their name, as in "lblINDEX(2)".
int controlIndex(const QObject& control) {
    // Only digits in brackets at the very end count: "lblINDEX(2)" gives 2, while "lblINDEX(2)a"
    // or "lblINDEX2" does not match.
    const auto match = QRegularExpression(R"(\((\d+)\)$)").match(control.objectName());
    // A name without an index is refused, so that no made-up number reaches the column.
    if (!match.hasMatch())
        throw Failure(Error::InvalidProperty, control.objectName());
    return match.captured(1).toInt();
}

} // namespace

bool clsDATEN::DFTC(const QString& SPV, const QCheckBox& chkX, const Indexes& SPI) {
    return writeScalar(SPV, checkValue(chkX), SPI);
}

bool clsDATEN::DFTCC(const QString& SPV, const QCheckBox& chkX, const Indexes& SPI) {
    return writeScalar(SPV, chkX.text(), SPI);
}

bool clsDATEN::DFTCV(const QString& SPV, const QCheckBox& chkX, const Indexes& SPI) {
    return DFTC(SPV, chkX, SPI);
}

bool clsDATEN::DFTI(const QString& SPV, const QListWidget& lstX, const Indexes& SPI) {
    return writeScalar(SPV, selectedEntry(lstX), SPI);
}

// Without a current row this writes -1, which DTFIL reads back as no selection. The number counts
// from 0 and depends on the order of the entries at the time of writing.
bool clsDATEN::DFTIL(const QString& SPV, const QListWidget& lstX, const Indexes& SPI) {
    return writeScalar(SPV, lstX.currentRow(), SPI);
}

bool clsDATEN::DFTIS(const QString& SPV, const QListWidget& lstX, const Indexes& SPI) {
    return DFTI(SPV, lstX, SPI);
}

bool clsDATEN::DFTL(const QString& SPV, const QLabel& lblX, const Indexes& SPI) {
    return writeScalar(SPV, lblX.text(), SPI);
}

bool clsDATEN::DFTLC(const QString& SPV, const QLabel& lblX, const Indexes& SPI) {
    return DFTL(SPV, lblX, SPI);
}

// Stores the number from the label's object name, not its caption, so renaming the control changes
// what is written.
bool clsDATEN::DFTLI(const QString& SPV, const QLabel& lblX, const Indexes& SPI) {
    return writeScalar(SPV, controlIndex(lblX), SPI);
}

// In an editable box this is what stands in the edit field, even if it is not among the entries.
bool clsDATEN::DFTM(const QString& SPV, const QComboBox& cboX, const Indexes& SPI) {
    return writeScalar(SPV, cboX.currentText(), SPI);
}

// Writes -1 when nothing is selected, which DTFML accepts when it reads the column back.
bool clsDATEN::DFTML(const QString& SPV, const QComboBox& cboX, const Indexes& SPI) {
    return writeScalar(SPV, cboX.currentIndex(), SPI);
}

// Takes the text of the selected entry itself, so text typed over it in an editable box is not
// what gets stored. Index -1 gives an empty text.
bool clsDATEN::DFTMS(const QString& SPV, const QComboBox& cboX, const Indexes& SPI) {
    return writeScalar(SPV, cboX.itemText(cboX.currentIndex()), SPI);
}

bool clsDATEN::DFTMT(const QString& SPV, const QComboBox& cboX, const Indexes& SPI) {
    return DFTM(SPV, cboX, SPI);
}

// Stores only whether this one button is on. The other buttons of its group need writes of their
// own, if they are to be kept.
bool clsDATEN::DFTO(const QString& SPV, const QRadioButton& optX, const Indexes& SPI) {
    return writeScalar(SPV, optX.isChecked(), SPI);
}

bool clsDATEN::DFTOC(const QString& SPV, const QRadioButton& optX, const Indexes& SPI) {
    return writeScalar(SPV, optX.text(), SPI);
}

bool clsDATEN::DFTOV(const QString& SPV, const QRadioButton& optX, const Indexes& SPI) {
    return DFTO(SPV, optX, SPI);
}

bool clsDATEN::DFTT(const QString& SPV, const QLineEdit& txtX, const Indexes& SPI) {
    // Blanks alone are an empty field, as they are an empty grid cell.
    const QString text = txtX.text();
    // Trimming serves only the test: " a " is stored with its blanks, whereas three blanks alone
    // are stored as a null string. Grid cells differ, as trimmedCells stores them trimmed.
    return writeScalar(SPV, text.trimmed().isEmpty() ? QString() : text, SPI);
}

bool clsDATEN::DFTTT(const QString& SPV, const QLineEdit& txtX, const Indexes& SPI) {
    return DFTT(SPV, txtX, SPI);
}

} // namespace velmora
