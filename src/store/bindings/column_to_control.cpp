// A column into one property of a control.

#include "store/clsDATEN.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <array>

namespace velmora {
namespace {

using Assignment = std::function<void(const Value&)>;

/// The value as a whole number from `first` to `last`.
int codeWithin(const Value& value, int first, int last) {
    // The conversion comes before the range check, so the check sees the code as a 16-bit number.
    // For a check box with the range 0 to 2, a stored 3 throws and the 3 appears in the failure.
    const int code = value.toInt16();
    if (code < first || code > last)
        throw Failure(Error::InvalidProperty, QString::number(code));
    return code;
}

// The returned function holds a reference to the control, not a copy, so the control must live for
// as long as the function may be called. The same goes for the other makers of assignments here.
template <typename Control>
Assignment intoText(Control& control) {
    return [&control](const Value& value) { control.setText(value.toText()); };
}

// Appends and never clears: two reads into the same list leave two entries, and a missing row or
// null still adds an empty one.
template <typename List>
Assignment intoNewEntry(List& list) {
    return [&list](const Value& value) { list.addItem(value.toText()); };
}

// The two overloads let intoListIndex serve both widgets, since Qt speaks of a row in the one and
// of an index in the other.
void select(QListWidget& list, int index) {
    list.setCurrentRow(index);
}

void select(QComboBox& list, int index) {
    list.setCurrentIndex(index);
}

/// Index -1 selects nothing.
template <typename List>
Assignment intoListIndex(List& list) {
    return [&list](const Value& value) {
        // A list without entries ignores the value altogether, whatever code is stored. With three
        // entries -1 to 2 are accepted, and 3 throws.
        if (list.count() > 0)
            select(list, codeWithin(value, -1, list.count() - 1));
    };
}

/// A drop-down list can only show one of its entries, or nothing.
Assignment intoComboText(QComboBox& combo) {
    return [&combo](const Value& value) {
        const QString text = value.toText();
        // Qt's default search wants the whole text in the same case, and gives -1 when no entry
        // matches.
        const int entry = combo.findText(text);
        // An editable box takes any text, whether or not it is an entry. Otherwise the index from
        // the search is used: empty text without an empty entry passes -1 on and so clears the
        // selection, while other unknown text throws instead of leaving a wrong entry on show.
        if (combo.isEditable())
            combo.setEditText(text);
        else if (entry >= 0 || text.isEmpty())
            combo.setCurrentIndex(entry);
        else
            throw Failure(Error::InvalidProperty, text);
    };
}

/// A drop-down list without such an entry keeps its selection.
Assignment intoMatchingEntry(QComboBox& combo) {
    // Unlike intoComboText, this reports no failure for an unknown text. In an editable box the
    // text goes into the edit field instead.
    return [&combo](const Value& value) { combo.setCurrentText(value.toText()); };
}

Assignment intoValue(QCheckBox& box) {
    return [&box](const Value& value) {
        // The position in this array is the stored code: 2 gives the grey state. A cast would not
        // do, because Qt numbers grey 1 and ticked 2. The range check in codeWithin also keeps the
        // array access within bounds.
        constexpr std::array states{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        box.setCheckState(states[codeWithin(value, 0, 2)]);
    };
}

/// Qt lets the chosen button of an exclusive group go off only in favour of another.
void switchOff(QRadioButton& option) {
    QButtonGroup* group = option.group();
    // Both settings are read before either is changed, so that they can be put back as they were.
    // A button may be exclusive through its group or, without one, among the buttons of its
    // parent.
    const bool autoExclusive = option.autoExclusive();
    const bool groupExclusive = group && group->exclusive();
    option.setAutoExclusive(false);
    if (group)
        group->setExclusive(false);
    // This has an effect on a chosen button only while the exclusivity is lifted; otherwise Qt
    // ignores the call and the button stays on.
    option.setChecked(false);
    option.setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(groupExclusive);
}

Assignment intoValue(QRadioButton& option) {
    // Switching on needs no such detour, since Qt itself turns off the other button of an
    // exclusive set.
    return [&option](const Value& value) {
        if (value.toBool())
            option.setChecked(true);
        else
            switchOff(option);
    };
}

} // namespace

bool clsDATEN::DTFC(const QString& SPV, QCheckBox& chkX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoValue(chkX));
}

bool clsDATEN::DTFCC(const QString& SPV, QCheckBox& chkX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoText(chkX));
}

// The value of a check box is its state, so this is the same read as DTFC.
bool clsDATEN::DTFCV(const QString& SPV, QCheckBox& chkX, const Indexes& SPI) {
    return DTFC(SPV, chkX, SPI);
}

bool clsDATEN::DTFI(const QString& SPV, QListWidget& lstX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoNewEntry(lstX));
}

bool clsDATEN::DTFIL(const QString& SPV, QListWidget& lstX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoListIndex(lstX));
}

// Adds the text as a new entry, like DTFI; it does not look for an existing one to select.
bool clsDATEN::DTFIS(const QString& SPV, QListWidget& lstX, const Indexes& SPI) {
    return DTFI(SPV, lstX, SPI);
}

bool clsDATEN::DTFL(const QString& SPV, QLabel& lblX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoText(lblX));
}

bool clsDATEN::DTFLC(const QString& SPV, QLabel& lblX, const Indexes& SPI) {
    return DTFL(SPV, lblX, SPI);
}

bool clsDATEN::DTFM(const QString& SPV, QComboBox& cboX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoComboText(cboX));
}

bool clsDATEN::DTFML(const QString& SPV, QComboBox& cboX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoListIndex(cboX));
}

bool clsDATEN::DTFMS(const QString& SPV, QComboBox& cboX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoNewEntry(cboX));
}

// The lenient counterpart of DTFM: where that throws on a text missing from a fixed list, this
// leaves the selection alone.
bool clsDATEN::DTFMT(const QString& SPV, QComboBox& cboX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoMatchingEntry(cboX));
}

bool clsDATEN::DTFO(const QString& SPV, QRadioButton& optX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoValue(optX));
}

bool clsDATEN::DTFOC(const QString& SPV, QRadioButton& optX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoText(optX));
}

bool clsDATEN::DTFOV(const QString& SPV, QRadioButton& optX, const Indexes& SPI) {
    return DTFO(SPV, optX, SPI);
}

bool clsDATEN::DTFT(const QString& SPV, QLineEdit& txtX, const Indexes& SPI) {
    return readScalar(SPV, SPI, intoText(txtX));
}

bool clsDATEN::DTFTT(const QString& SPV, QLineEdit& txtX, const Indexes& SPI) {
    return DTFT(SPV, txtX, SPI);
}

// Adds an entry for each row that is not null, behind those already in the box. The row number is
// ignored, so nulls close up: the rows "A", null, "B" give two neighbouring entries, and an
// entry's position need not match its row.
bool clsDATEN::DTFMM(const QString& SPV, QComboBox& cboX, const Indexes& SPI) {
    Guard guard(run_->user, dataErrorTitle,
                [&](const Failure&) { return "Werte der " + columnPhrase(SPV) + " eingelesen werden!"; });
    return readRows(guard, SPV, SPI, [&](std::size_t, const Value& value) { cboX.addItem(value.toText()); });
}

} // namespace velmora
