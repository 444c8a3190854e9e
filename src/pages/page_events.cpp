// A page's keys, clicks and window events.

#include "pages/axis_dialog.h"
#include "pages/document.h"

#include <QKeyEvent>

#include <algorithm>

namespace velmora {
namespace {

/// The status-bar command that a key stands for.
std::optional<Panel> panelOf(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape)
        return Panel::Close;
    if (!key.modifiers().testFlag(Qt::ControlModifier))
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_S:
        return Panel::Show;
    case Qt::Key_P:
        return Panel::Print;
    case Qt::Key_C:
        return Panel::Copy;
    case Qt::Key_W:
        return Panel::Word;
    case Qt::Key_A:
        return Panel::AutoCad;
    default:
        return std::nullopt;
    }
}

bool quits(const QKeyEvent& key) {
    return key.key() == Qt::Key_Q && key.modifiers().testFlag(Qt::AltModifier);
}

bool turnsPage(const QKeyEvent& key) {
    return key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown;
}

} // namespace

bool Page::event(QEvent* event) {
    // The page's own keys go before the main window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (panelOf(key) || quits(key)) {
            event->accept();
            return true;
        }
    }
    return QScrollArea::event(event);
}

void Page::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp)
        turn(+1);
    else if (event->key() == Qt::Key_PageDown)
        turn(-1);
    else if (quits(*event))
        document_.commands.mnuBEENDEN_Click();
    else if (const auto panel = panelOf(*event))
        document_.commands.stbMAIN_PanelClick(*panel);
    else
        QScrollArea::keyPressEvent(event);
}

void Page::turn(int pages) {
    const int number = static_cast<int>(plan_.id) + pages;
    if (number < 1 || number > pageCount)
        return;
    const auto target = static_cast<PageId>(number);
    // Input and results are opened by separate commands, so the other half of the document may not be there. Within
    // a half, a missing page is loaded on the way.
    const bool intoOtherHalf = std::min(number, static_cast<int>(plan_.id)) == static_cast<int>(PageId::InputTables);
    Page* neighbour = document_.find(target);
    if (!neighbour && intoOtherHalf)
        return;
    if (!neighbour)
        neighbour = &document_.load(target);
    document_.workspace.showWindow(*neighbour);
    document_.workspace.hideWindow(*this);
}

void Page::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    document_.commands.hidePanel(Panel::AutoCad);
}

bool Page::eventFilter(QObject* watched, QEvent* event) {
    // The page sees the keys first, also where a table's scroll bar has the focus.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (turnsPage(key) || quits(key) || panelOf(key)) {
            if (event->type() == QEvent::KeyPress)
                keyPressEvent(&key);
            event->accept();
            return true;
        }
    }
    const bool onPage = watched == sheet_ || watched->parent() == sheet_;
    switch (onPage ? event->type() : QEvent::None) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        click(watched, static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::Resize:
        // The header spans the window, and the footer stays at its lower edge.
        if (watched == sheet_ && isVisible()) {
            sheet_->resizePixels(sheet_->size());
            KOPFFUSS(onScreen);
        }
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void Page::click(const QObject* on, const QMouseEvent& event) {
    if (on == sheet_ && event.type() == QEvent::MouseButtonRelease && sheet_->rect().contains(event.pos()))
        document_.openLayoutDialog(layout_);
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::RightButton)
        for (const auto& [number, box] : pictures_)
            if (const AxisDialogPlan* dialog = axisDialogOf(number); dialog && on == box.widget)
                (new AxisDialog(run_, *this, *dialog))->show();
}

} // namespace velmora
