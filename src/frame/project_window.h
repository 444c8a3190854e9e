#pragma once

#include "frame/installation.h"
#include "platform/user.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace velmora {

/// The frame program's one window: choose or create a project and name the editor. It is accepted when the user
/// wants to start the program and the choice has been stored.
class ProjectWindow : public QDialog {
public:
    ProjectWindow(Installation& installation, User& user);

private:
    void listProjects(const QString& selected);
    void createProject();
    void start();

    Installation& installation_;
    User& user_;
    QListWidget* projects_;
    QLineEdit* editor_;
    QPushButton* start_;
};

} // namespace velmora
