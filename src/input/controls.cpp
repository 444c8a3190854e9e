#include "input/controls.h"

#include "grid/text_lines.h"

#include <QPainter>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QWheelEvent>

namespace velmora::input {
namespace {

constexpr int labelGap = pixels(90);
/// Wide enough for the round mark of an option button and the gap behind it.
constexpr int optionMarkWidth = 330;

QWidget& newPage(QTabWidget& tabs, const QString& caption) {
    auto* page = new QWidget;
    tabs.addTab(page, caption);
    return *page;
}

QString spoken(const QString& caption) {
    return QTextDocumentFragment::fromHtml(caption).toPlainText();
}

} // namespace

Frame::Frame(QWidget& parent, const QString& name, Place place, const QString& caption) : QGroupBox(caption) {
    put(*this, parent, name, place);
}

// The styles draw the caption above the border, where it would take the room of the first row of controls.
void Frame::paintEvent(QPaintEvent*) {
    constexpr int indent = 8;
    constexpr int padding = 4;
    constexpr double radius = 3;

    if (isFlat())
        return;
    QPainter painter(this);
    QRect caption;
    if (!title().isEmpty()) {
        caption = {indent, 0, fontMetrics().horizontalAdvance(title()) + 2 * padding, fontMetrics().height()};
        painter.drawText(caption, Qt::AlignCenter, title());
        painter.setClipRegion(QRegion(rect()) - caption);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    const int captionMiddle = caption.height() / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, captionMiddle + 0.5, -0.5, -0.5), radius, radius);
}

TabControl::TabControl(QWidget& parent, const QString& name, Place place) {
    put(*this, parent, name, place);
    tabBar()->setFont(arial(9));
}

TabFrame::TabFrame(QTabWidget& tabs, const QString& tabCaption, const QString& frameCaption)
    : Frame(newPage(tabs, tabCaption), {}, {90, 90, 11295, 7065}, frameCaption) {
    setObjectName(indexed("frae", tabs.count() - 1));
    setFlat(frameCaption.isEmpty());
}

Label::Label(QWidget& parent, const QString& name, Place place, const QString& caption) : QLabel(caption) {
    put(*this, parent, name, place);
}

Label::Label(QWidget& control, const QString& name, const QString& caption) : control_(&control) {
    put(*this, *control.parentWidget(), name, {});
    setTextInteractionFlags(Qt::NoTextInteraction);
    setToolTip(control.toolTip());
    setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (!control_)
        return;
    control_->setAccessibleName(spoken(caption));
    resize(sizeHint().width(), control_->height());
    move(control_->x() - labelGap - width(), control_->y());
}

Button::Button(QWidget& parent, const QString& name, Place place, const QString& caption) : QPushButton(caption) {
    put(*this, parent, name, place);
}

DropDown::DropDown(QWidget& parent, const QString& name, Place place, const QStringList& items) {
    put(*this, parent, name, place);
    addItems(items);
    setCurrentIndex(-1);
    setFocusPolicy(Qt::StrongFocus);
}

void DropDown::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

TextBox::TextBox(QWidget& parent, const QString& name, Place place, int longest) {
    put(*this, parent, name, place);
    setMaxLength(longest);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (const QString line = splitLines(typed).join(' ').replace('\t', ' '); line != typed)
            setText(line);
    });
}

NumberBox::NumberBox(QWidget& parent, Place place, const Quantity& what)
    : quantity(what), limits(limitsOf(what.column)) {
    put(*this, parent, QString("txt") + what.column, place);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setToolTip(what.tooltip);
    label = new Label(*this, QString("lbl") + what.column, what.label);
}

void NumberBox::setNeeded(bool needed) {
    setVisible(needed);
    label->setVisible(needed);
    if (!needed)
        clear();
}

void OptionGroup::choose(int code) {
    if (QAbstractButton* option = button(code))
        option->setChecked(true);
}

Option::Option(OptionGroup& group, QWidget& parent, QPoint leftTop, const QString& caption) {
    constexpr int height = 400;
    const int code = static_cast<int>(group.buttons().size());
    group.addButton(this, code);
    put(*this, parent, indexed(group.name, code), {leftTop.x(), leftTop.y(), 0, height});
    setAccessibleName(spoken(caption));

    // A button's own text cannot have subscripts.
    auto* label = new Label(*this, {}, {optionMarkWidth, 0, 0, height}, caption);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->resize(label->sizeHint().width(), label->height());
    resize(label->geometry().right() + 1, label->height());
}

} // namespace velmora::input
