#pragma once

// The kinds of control that the input form is made of. Each puts itself into its parent at its place, so that a tab
// is written as the list of its controls. Places are in twips, relative to the parent.

#include "platform/gui/controls.h"
#include "store/value_limits.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace velmora::input {

/// A borderless container.
struct Area : QWidget {
    Area(QWidget& parent, const QString& name, Place place) { put(*this, parent, name, place); }
};

/// A group of controls, with its caption set into the border. A flat one has neither.
class Frame : public QGroupBox {
public:
    Frame(QWidget& parent, const QString& name, Place place, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct TabControl : QTabWidget {
    TabControl(QWidget& parent, const QString& name, Place place);
};

/// Appends a tab to the tab control and is the frame that fills it.
struct TabFrame : Frame {
    TabFrame(QTabWidget& tabs, const QString& tabCaption, const QString& frameCaption = {});
};

/// A text that may hold `<sub>` tags.
struct Label : QLabel {
    Label(QWidget& parent, const QString& name, Place place, const QString& caption);
    /// Stands left of `control` and ends just before it.
    Label(QWidget& control, const QString& name, const QString& caption);

    void setCaption(const QString& caption);

private:
    QWidget* control_ = nullptr;
};

struct Button : QPushButton {
    Button(QWidget& parent, const QString& name, Place place, const QString& caption);
};

struct DropDown : QComboBox {
    DropDown(QWidget& parent, const QString& name, Place place, const QStringList& items = {});

protected:
    /// The wheel scrolls the form. Turning a pile into a wall on the way would overwrite the pile's dimensions.
    void wheelEvent(QWheelEvent* event) override;
};

/// One line of text, also when what is pasted has line ends, as a cell from a spreadsheet does.
struct TextBox : QLineEdit {
    TextBox(QWidget& parent, const QString& name, Place place, int longest);
};

/// What a number field stands for.
struct Quantity {
    const char* column; ///< where it is stored; its text box is "txt" and its label "lbl" with this name
    const char* label;
    const char* tooltip;
};

/// A number field with its label.
struct NumberBox : QLineEdit {
    NumberBox(QWidget& parent, Place place, const Quantity& what);

    /// Shows field and label, or hides them and empties the field.
    void setNeeded(bool needed);

    Quantity quantity;
    /// What it accepts: those of its column.
    const ValueLimits& limits;
    Label* label;
};

/// Option buttons of which one is on. A button's ID is its code.
struct OptionGroup : QButtonGroup {
    explicit OptionGroup(const char* arrayName) : name(arrayName) {}

    /// Switches on the button with that code. Any other code changes nothing.
    void choose(int code);

    /// The name that its buttons share.
    const char* const name;
};

/// The next button of its group.
class Option : public QRadioButton {
public:
    /// The caption may hold `<sub>` tags.
    Option(OptionGroup& group, QWidget& parent, QPoint leftTop, const QString& caption);

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

} // namespace velmora::input
