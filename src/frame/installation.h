#pragma once

#include "store/suite.h"

#include <QStringList>

namespace velmora {

/// One user's installation of the suite: the folder of the frame program, with the suite's databases and the
/// projects in it. Every operation throws when it fails.
class Installation {
public:
    static constexpr const char* exampleProject = "BEISPIEL";

    /// Makes whatever is missing of the settings entry, the databases and the user's row. A new user's row names
    /// the example project, which is made for it. Nothing that exists is changed.
    Installation(const QString& root, const QString& user);

    /// The user's last project and editor.
    const AdminRow& choice() const { return choice_; }
    /// Stores the choice for the program to start with. Refused while a run of the program is using the user's
    /// folder.
    void choose(const QString& project, const QString& editor);

    /// The names of the folders that hold a project database, in alphabetical order. Refuses a projects folder that
    /// cannot be read.
    QStringList projects() const;
    /// Makes a project without records. Refuses a name that is taken or that no plain folder can have.
    void createProject(const QString& name) const;

private:
    QString databaseOf(const QString& project) const;
    void createExampleProject() const;

    QString root_;
    AdminRow choice_;
};

} // namespace velmora
