#pragma once

#include "grid/value_check.h"
#include "input/focus_keeper.h"
#include "input/sheet.h"
#include "input/take_over.h"
#include "store/main_window_services.h"

#include <QScrollArea>

namespace velmora {

/// The input form: the window in which one data record is entered. It starts with an empty record of a wall.
class mdiEINGABE : public QScrollArea {
public:
    static constexpr const char* name = "mdiEINGABE";

    mdiEINGABE(RunContext& run, MainCommands& commands);

    /// The field of the record's name.
    QLineEdit& txtKEN() { return sheet_.txtKEN; }

    /// Commits a cell that is still being edited, and checks the focused field and the record's name. When it gives
    /// false the user has seen why and stands in the field concerned.
    bool finishInput();
    /// Finishes the input and writes it as the marked record with the key `AKTID`: all of it, or nothing and false.
    bool OK(RecordId AKTID);
    /// Open: reads the record with the key `AKTID` into a fresh form, and locks its calculation method.
    void OEFFNEN(RecordId AKTID);
    /// Whether the reading of this record ended early, so that the form lacks some of its values.
    bool holdsOnlyPartOf(RecordId id) const { return partlyRead_ == id; }
    /// Whether the form holds input that the save would store otherwise than what it was read or saved with, or, for a
    /// new record, than what it started with. A cell that is still being edited counts.
    bool holdsChanges() { return entered() != stored_; }

    /// What the save would store of one control: a field's value, or a grid column's cells.
    using Entry = std::vector<Value>;

protected:
    void showEvent(QShowEvent* event) override;
    /// Sees every key before the focused control does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The record as the save would store it, one entry for each column that it writes.
    std::vector<Entry> entered();
    /// Refresh of one tab.
    void AKTUALISIEREN(input::Tab tab);
    /// True when the key was the form's own.
    bool handleKey(QObject& control, const QKeyEvent& key);
    void turnTabs(int by);

    void watchFields();
    /// Value check: false after it has told the user what is wrong with `text`.
    bool PRUEFEN(const QString& text, const ValueRule& rule, const QString& title);
    bool acceptNumber(input::NumberBox& field);
    bool acceptName();

    void connectDependencies();
    void methodChanged();
    /// The fields that follow a typed value take it once it has passed its check.
    void typedValueAccepted(const input::NumberBox& field);
    void pressureRuleChanged();
    void criterionChanged();
    void presetEccentricity();
    bool isWall() const;
    bool isSpatial() const;

    RunContext& run_;
    MainCommands& commands_;
    input::Sheet sheet_;
    input::FocusKeeper focus_{sheet_};
    std::array<clsDATEN, 7> tables_{clsDATEN(run_, "E1"), clsDATEN(run_, "E2"), clsDATEN(run_, "E3"),
                                    clsDATEN(run_, "E4"), clsDATEN(run_, "E5"), clsDATEN(run_, "E6"),
                                    clsDATEN(run_, "E7")};
    input::TakeOver takeOver_{run_, sheet_};
    /// The calculation method may still be chosen; that of a stored record may not.
    bool BOBVERF = true;
    /// A record is being saved or read.
    bool busy_ = false;
    std::optional<RecordId> partlyRead_;
    /// What `entered` gave when the form was last read or saved, or when it started.
    std::vector<Entry> stored_;
    /// Receives the controls' signals. It goes before the controls do, which still signal as they go.
    QObject receiver_;
};

} // namespace velmora
