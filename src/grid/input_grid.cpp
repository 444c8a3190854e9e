#include "grid/input_grid.h"

#include "platform/gui/picture_widget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace velmora {
namespace {

bool isEnter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

InputGrid::InputGrid(RunContext& run, int index, QWidget* parent)
    : QWidget(parent), msgFLX(*new GridControl(index, this)), table(run), refresh([this] { table.AKTUALISIEREN(); }),
      user_(run.user) {
    const auto nameOf = [index](const char* array) { return QString("%1(%2)").arg(array).arg(index); };
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(&msgFLX);
    msgFLX.installEventFilter(this);
    table.EFLX(&msgFLX);
    table.ETXT(new QLineEdit(this));
    table.ECBO(new QComboBox(this));
    table.EPIC(new PictureWidget(this, nameOf("picFLX")));
    table.ETXT()->setObjectName(nameOf("txtFLX"));
    table.ECBO()->setObjectName(nameOf("cboFLX"));

    table.ETXT()->installEventFilter(this);
    table.ECBO()->installEventFilter(this);
    // Clicks on the grey grid reach the filter through it; those on its corner button or its header do not.
    for (QWidget* clicked : std::initializer_list<QWidget*>{table.EPIC(), msgFLX.findChild<QAbstractButton*>()})
        if (clicked)
            clicked->installEventFilter(this);
    for (QScrollBar* bar : {msgFLX.horizontalScrollBar(), msgFLX.verticalScrollBar()})
        bar->installEventFilter(this);
    forwardGridEvents();
}

InputGrid::~InputGrid() {
    // The controls outlive the table by a moment, and must not call it then.
    msgFLX.on = {};
    msgFLX.verticalScrollBar()->disconnect(this);
}

void InputGrid::forwardGridEvents() {
    msgFLX.on.characterTyped = [this](char16_t character) { perform([&] { table.BEARBEITEN(character); }); };
    msgFLX.on.doubleClicked = [this] { table.BEARBEITEN(gridCode::click); };
    msgFLX.on.mousePressed = [this](float x) { table.BEARBEITEN(gridCode::fill, x); };
    msgFLX.on.mouseReleased = [this] {
        table.EINFUEGEN(gridCode::fill);
        perform();
    };
    msgFLX.on.currentChanged = [this] { refresh(); };
    msgFLX.on.scrolled = [this] {
        commit();
        redrawHeader();
    };
    msgFLX.on.copyKey = [this] { copy(); };
    msgFLX.on.pasteKey = [this] { paste(); };
    connect(msgFLX.verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { redrawHeader(); });
}

bool InputGrid::commit() {
    return table.commitEdit();
}

void InputGrid::perform(const std::function<void()>& command) {
    if (!commit())
        return;
    if (command)
        command();
    refresh();
}

void InputGrid::insertRow() {
    perform([this] { table.ZEILEEINFUEGEN(); });
}

void InputGrid::removeRow() {
    perform([this] { table.ZEILEENTFERNEN(); });
}

void InputGrid::copy() {
    perform([this] { table.BEARBEITEN(gridCode::clipboard); });
}

void InputGrid::paste() {
    // What is pasted into the grey row would be seen but never saved.
    if (!msgFLX.isEmptyTable())
        perform([this] { table.EINFUEGEN(gridCode::clipboard); });
}

void InputGrid::startWith(QWidget& control) {
    starter_ = &control;
    aimFocus();
}

void InputGrid::aimFocus() {
    setFocusProxy(msgFLX.isEnabled() || !starter_ ? static_cast<QWidget*>(&msgFLX) : starter_);
}

void InputGrid::showStarter() {
    // A style frames a focused button only once the keyboard has moved the focus, and the grey grid has led it to its
    // starter by a click: without this, the user would not see where the keys go.
    if (starter_ && starter_->hasFocus()) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        starter_->update();
    }
}

void InputGrid::redrawHeader() {
    Guard(user_, "MSFlexGrid / Text", prefix::error).step([this] { table.BESCHRIFTEN(); });
}

bool InputGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && !msgFLX.isEnabled())
        showStarter();
    if (watched == &msgFLX) {
        if (event->type() == QEvent::EnabledChange)
            aimFocus();
        return false;
    }
    // The commit comes before the scrolling: a box that opens while a bar is held would keep the release from it.
    if (qobject_cast<QScrollBar*>(watched))
        return (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel) && !commit();
    if (!isEnter(*event))
        return false;
    perform();
    return true;
}

void InputGrid::resizeEvent(QResizeEvent* /*event*/) {
    msgFLX.setGeometry(rect());
    redrawHeader();
}

} // namespace velmora
