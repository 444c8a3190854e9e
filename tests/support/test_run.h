#pragma once

#include "store/main_window_services.h"
#include "store/run_context.h"
#include "support/scripted_user.h"

#include <QLocale>
#include <QTemporaryDir>

namespace velmora {

/// Makes a locale the user's for as long as it lives. Tests start under "de_DE".
class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~ScopedLocale() { QLocale::setDefault(before_); }

private:
    QLocale before_;
};

/// Always 14 March 2025, 09:26:53.
struct FixedClock : Clock {
    QDateTime now() const override { return {QDate(2025, 3, 14), QTime(9, 26, 53)}; }
};

struct RecordedProgress : Progress {
    std::vector<float> values;
    void setValue(float percent) override { values.push_back(percent); }
};

/// The rows of a query as text: columns joined by "|", rows by ";", numbers with a point.
QString dumpOf(Connection& db, const QString& sql);

/// A run on the empty database of project "P1" in a temporary folder, edited by "Prüfer".
struct TestRun {
    explicit TestRun(const QString& localeName = "de_DE");

    QString dump(const QString& sql) { return dumpOf(db, sql); }

    ScopedLocale locale;
    QTemporaryDir folder;
    ScriptedUser user;
    FixedClock clock;
    RecordedProgress progress;
    RunContext run{user, clock};
    Connection& db = run.cnnX;
};

} // namespace velmora
