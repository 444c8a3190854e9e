/*
 * Runs the dialog in which a user picks or creates a project and names the editor. The constructor
 * builds and wires the controls, then fills the list with the last project selected. Creating a
 * project refills the list with the new one selected. Starting hands the selected project and the
 * editor's name to the installation, and the dialog is accepted only once that has succeeded.
 */
#include "frame/project_window.h"

#include "platform/guard.h"
#include "platform/gui/artwork.h"
#include "store/run_context.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace velmora {
namespace {

QString text(const Bilingual& text) {
    return text.in(userLanguage());
}

// The buddy is what makes the letter after "&" in the caption move the focus to the control. The
// label has no parent here; the dialog adopts it when it is put into the grid.
QLabel* labelFor(QWidget* control, const Bilingual& caption) {
    auto* label = new QLabel(text(caption));
    label->setBuddy(control);
    return label;
}

QLayout* heading() {
    auto* emblem = new QLabel;
    emblem->setPixmap(artwork::emblem());
    emblem->setScaledContents(true);
    emblem->setFixedSize(44, 44);
    auto* name = new QLabel(suiteName);
    name->setFont(QFont("Arial", 20, QFont::Bold));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 10);
    row->setSpacing(12);
    row->addWidget(emblem);
    row->addWidget(name);
    return row;
}

} // namespace

ProjectWindow::ProjectWindow(Installation& installation, User& user)
    : installation_(installation), user_(user), projects_(new QListWidget),
      editor_(new QLineEdit(installation.choice().BEARBEITER)),
      start_(new QPushButton(text({"%1 &starten", "&Start %1"}).arg(programName))) {
    setWindowTitle(QString(suiteName) + text({" – Projekte", " – Projects"}));
    auto* create = new QPushButton(text({"&Neues Projekt …", "&New Project …"}));
    auto* quit = new QPushButton(text({"B&eenden", "&Quit"}));
    create->setObjectName("create");
    start_->setObjectName("start");
    // In a dialog a push button with the focus takes over Enter by default. With this off, Enter
    // starts the program even while the focus is on this button.
    create->setAutoDefault(false);
    start_->setDefault(true);
    projects_->setToolTip(installation.choice().PROJEKTSPFAD);
    projects_->setSpacing(2);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 18, 18, 18);
    grid->addLayout(heading(), 0, 0, 1, 3);
    grid->addWidget(labelFor(projects_, {"&Projekt", "&Project"}), 1, 0);
    grid->addWidget(projects_, 2, 0, 1, 3);
    grid->addWidget(labelFor(editor_, {"&Bearbeiter", "&Editor"}), 3, 0);
    grid->addWidget(editor_, 4, 0, 1, 3);
    grid->setRowMinimumHeight(5, 10);
    grid->addWidget(create, 6, 0);
    grid->addWidget(start_, 6, 1);
    grid->addWidget(quit, 6, 2);
    resize(480, 400);

    connect(projects_, &QListWidget::itemDoubleClicked, this, &ProjectWindow::start);
    connect(create, &QPushButton::clicked, this, &ProjectWindow::createProject);
    connect(start_, &QPushButton::clicked, this, &ProjectWindow::start);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it selects a row and enables or disables the start button.
    listProjects(installation.choice().PROJEKT);
}

void ProjectWindow::listProjects(const QString& selected) {
    // Stays empty when the folder cannot be read, so the list is then cleared as well.
    QStringList names;
    Guard(user_, suiteName, [](const Failure& failure) {
        return text({"Der Ordner der Projekte kann nicht gelesen werden.",
                     "The folder of the projects cannot be read."}) +
               '\n' + failure.description();
    }).step([&] { names = installation_.projects(); });
    projects_->clear();
    projects_->addItems(names);
    // An unknown name gives -1 and so selects row 0: of A, B and C, "B" selects row 1 and "X" row
    // 0.
    projects_->setCurrentRow(std::max<int>(names.indexOf(selected), 0));
    projects_->setFocus();
    // `start` uses the current item without a check, so the button must be off while the list is
    // empty.
    start_->setEnabled(!names.isEmpty());
}

void ProjectWindow::createProject() {
    const QString name =
        user_.input(text({"Neues Projekt", "New Project"}), text({"Name des Projekts:", "Name of the project:"}), "")
            .trimmed();
    if (name.isEmpty())
        return;
    // A refused name leaves the list and its selection as they were.
    if (Guard(user_, suiteName, prefix::error).step([&] { installation_.createProject(name); }))
        listProjects(name);
}

void ProjectWindow::start() {
    const QString project = projects_->currentItem()->text();
    // The choice must be stored before the dialog is accepted, since `main` goes over to the
    // program as soon as it is.
    if (Guard(user_, suiteName, prefix::error).step([&] { installation_.choose(project, editor_->text().trimmed()); }))
        accept();
}

} // namespace velmora
