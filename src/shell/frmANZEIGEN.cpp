#include "shell/frmANZEIGEN.h"

#include "platform/numbers.h"
#include "shell/page_list.h"

#include <QEvent>
#include <QLineEdit>
#include <QScreen>

namespace velmora {

frmANZEIGEN::frmANZEIGEN(const RunContext& run, Workspace& workspace)
    : FixedDialog(workspace.window(), name, run.text({"Anzeigen", "Show"}), {3300, 1875}, 11.25), workspace_(workspace),
      pages_(pageList(workspace)), txtSEITE_(add<QLineEdit>(this, "txtSEITE", {2670, 600, 405, 375})) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption(addLabel(this, "lblSEITEN(0)", font(), {240, 300}),
               run.text({"Vorhandene Seiten:", "Available Pages:"}));
    setCaption(addLabel(this, "lblSEITE", font(), {240, 660}), run.text({"Anzeigen: ", "Show Page Nr.: "}));

    QLabel* count = addLabel(this, "lblSEITEN(1)", arial(11.25, QFont::Bold), {2820, 300, 270, 255});
    count->setAlignment(Qt::AlignRight);
    count->setText(QString::number(pages_.size()));

    txtSEITE_->setAlignment(Qt::AlignRight);
    txtSEITE_->setMaxLength(1);
    txtSEITE_->installEventFilter(this);
    if (const int page = currentPage(workspace, pages_))
        txtSEITE_->setText(QString::number(page));

    addDivider(this, "Line1", 240, 1200, 2820);
    addOk(this, {210, 1320, 1400, 400})->setDefault(true);
    addCancel(this, {1710, 1320, 1400, 400}, run.text({"Abbrechen", "Cancel"}));
    place();
}

void frmANZEIGEN::place() {
    const QRect area = parentWidget()->screen()->geometry();
    move(area.x() + area.width() - width() * 3 / 2, area.y() + area.height() - height() * 2);
}

bool frmANZEIGEN::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        place();
        txtSEITE_->setFocus();
        txtSEITE_->selectAll();
    }
    return QDialog::event(event);
}

bool frmANZEIGEN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSEITE_ && event->type() == QEvent::FocusOut)
        normalisePageNumber();
    return QDialog::eventFilter(watched, event);
}

int frmANZEIGEN::normalisePageNumber() {
    const int typed = toInt16(parseNumber(txtSEITE_->text()).value_or(1));
    const int page = std::max(1, std::min(typed, static_cast<int>(pages_.size())));
    txtSEITE_->setText(QString::number(page));
    return page;
}

void frmANZEIGEN::accept() {
    const int page = normalisePageNumber();
    // Pages only take turns with each other: what covers them now, the input form above all, stays in front.
    const bool pageInView = currentPage(workspace_, pageList(workspace_)) > 0;
    if (QWidget* chosen = pageInView && page <= pages_.size() ? workspace_.find(pages_[page - 1]) : nullptr) {
        workspace_.showWindow(*chosen);
        for (const QString& other : pages_)
            if (QWidget* window = workspace_.find(other); window && window != chosen)
                workspace_.hideWindow(*window);
    }
    QDialog::accept();
}

} // namespace velmora
