#pragma once

#include "platform/database/record_set.h"
#include "platform/guard.h"
#include "store/project_database.h"
#include "store/run_context.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace velmora {

class GridCells;

/// An index column. Its name orders the rows; a value also restricts them, and goes into every row written.
struct IndexColumn {
    IndexColumn(QString columnName) : name(std::move(columnName)) {}
    IndexColumn(const char* columnName) : name(columnName) {}
    IndexColumn(QString columnName, Value given) : name(std::move(columnName)), value(std::move(given)) {}

    QString name;
    std::optional<Value> value;
};
/// The index columns of a call (`SPI1`, `SPI1W` to `SPI4`, `SPI4W`), for instance `{{"K", 10}, {"I1"}}`.
using Indexes = std::vector<IndexColumn>;

/// Data access: one table under a key context, whose columns are read and written as vectors, one element a row.
///
/// Member names say direction and type: D(aten), then from and to, with T the table, V a variable and F a form's
/// control. `DTVS` reads a column into a single, `DVTS` writes one. `SPV` is the column, `SPI` the index columns.
class clsDATEN {
public:
    /// Starts on the working copy, with the marked record as its key.
    explicit clsDATEN(RunContext& run, QString table = "E1");

    QString ETABELLE;               ///< the table
    QString ESPID = "ID";           ///< the record-key column; empty for none
    RecordId ESPIDW = 0;            ///< the record key
    QString ESPK1, ESPK2, ESPK3;    ///< text key columns; empty for none
    QString ESPK1W, ESPK2W, ESPK3W; ///< their values

    /// Switches to the defaults database (true) or to the working copy.
    void EBOV(bool defaults);
    /// Switches to the database of another suite program in the project folder. `BOMDB` tells whether it is open.
    void EMDB(const QString& name, bool& BOMDB);
    /// The name last given to `EMDB`.
    const QString& EMDB() const { return siblingName_; }

    /// The value as a write stores it into the column `SPV`. Throws where the write would fail.
    Value asStored(const QString& SPV, const Value& value) { return connection().converted(ETABELLE, SPV, value); }

    /// The rows under the key context and the index values, with `SPV` as first column. Throws on failure.
    RecordSet DT(const QString& SPV, const Indexes& SPI = {});

    // The control bindings are defined in the library `store_bindings`. The fourth letter is the control: C check box,
    // F grid, I list box, L label, M combo box, O option button, T text box. A fifth picks the property: C caption,
    // I index of a numbered control, L list index, M many rows, S list entry, T text, V value.

    // Control to column. A failure shows a box, changes nothing and gives false. A grid gives one row for each data
    // row of its column `SPNR`, and none in the empty-table state.
    bool DFTC(const QString& SPV, const QCheckBox& chkX, const Indexes& SPI = {});
    bool DFTCC(const QString& SPV, const QCheckBox& chkX, const Indexes& SPI = {});
    bool DFTCV(const QString& SPV, const QCheckBox& chkX, const Indexes& SPI = {});
    bool DFTF(const QString& SPV, const GridCells& msgFLX, int SPNR, const Indexes& SPI = {});
    bool DFTFM(const QString& SPV, const GridCells& msgFLX, int SPNR, const Indexes& SPI = {});
    bool DFTI(const QString& SPV, const QListWidget& lstX, const Indexes& SPI = {});
    bool DFTIL(const QString& SPV, const QListWidget& lstX, const Indexes& SPI = {});
    bool DFTIS(const QString& SPV, const QListWidget& lstX, const Indexes& SPI = {});
    bool DFTL(const QString& SPV, const QLabel& lblX, const Indexes& SPI = {});
    bool DFTLC(const QString& SPV, const QLabel& lblX, const Indexes& SPI = {});
    bool DFTLI(const QString& SPV, const QLabel& lblX, const Indexes& SPI = {});
    bool DFTM(const QString& SPV, const QComboBox& cboX, const Indexes& SPI = {});
    bool DFTML(const QString& SPV, const QComboBox& cboX, const Indexes& SPI = {});
    bool DFTMS(const QString& SPV, const QComboBox& cboX, const Indexes& SPI = {});
    bool DFTMT(const QString& SPV, const QComboBox& cboX, const Indexes& SPI = {});
    bool DFTO(const QString& SPV, const QRadioButton& optX, const Indexes& SPI = {});
    bool DFTOC(const QString& SPV, const QRadioButton& optX, const Indexes& SPI = {});
    bool DFTOV(const QString& SPV, const QRadioButton& optX, const Indexes& SPI = {});
    bool DFTT(const QString& SPV, const QLineEdit& txtX, const Indexes& SPI = {});
    bool DFTTT(const QString& SPV, const QLineEdit& txtX, const Indexes& SPI = {});

    // Column to control. A failed read shows a box and gives false. A missing row or null reads as empty, and a value
    // that the control cannot take throws. A grid is filled from its first data row, or below row `ZNR`, and grows as
    // needed; null leaves a cell as it is, and no rows mean the empty-table state.
    bool DTFC(const QString& SPV, QCheckBox& chkX, const Indexes& SPI = {});
    bool DTFCC(const QString& SPV, QCheckBox& chkX, const Indexes& SPI = {});
    bool DTFCV(const QString& SPV, QCheckBox& chkX, const Indexes& SPI = {});
    bool DTFF(const QString& SPV, GridCells& msgFLX, int SPNR, const Indexes& SPI = {}, int ZNR = 0);
    bool DTFFM(const QString& SPV, GridCells& msgFLX, int SPNR, const Indexes& SPI = {});
    bool DTFI(const QString& SPV, QListWidget& lstX, const Indexes& SPI = {});
    bool DTFIL(const QString& SPV, QListWidget& lstX, const Indexes& SPI = {});
    bool DTFIS(const QString& SPV, QListWidget& lstX, const Indexes& SPI = {});
    bool DTFL(const QString& SPV, QLabel& lblX, const Indexes& SPI = {});
    bool DTFLC(const QString& SPV, QLabel& lblX, const Indexes& SPI = {});
    bool DTFM(const QString& SPV, QComboBox& cboX, const Indexes& SPI = {});
    bool DTFML(const QString& SPV, QComboBox& cboX, const Indexes& SPI = {});
    bool DTFMM(const QString& SPV, QComboBox& cboX, const Indexes& SPI = {});
    bool DTFMS(const QString& SPV, QComboBox& cboX, const Indexes& SPI = {});
    bool DTFMT(const QString& SPV, QComboBox& cboX, const Indexes& SPI = {});
    bool DTFO(const QString& SPV, QRadioButton& optX, const Indexes& SPI = {});
    bool DTFOC(const QString& SPV, QRadioButton& optX, const Indexes& SPI = {});
    bool DTFOV(const QString& SPV, QRadioButton& optX, const Indexes& SPI = {});
    bool DTFT(const QString& SPV, QLineEdit& txtX, const Indexes& SPI = {});
    bool DTFTT(const QString& SPV, QLineEdit& txtX, const Indexes& SPI = {});

    // Variable to column. Afterwards the selection has one row for each value. A failure shows a box and gives false.
    bool DVTA(const QString& SPV, const QDateTime& DTM, const Indexes& SPI = {});
    bool DVTB(const QString& SPV, bool BO, const Indexes& SPI = {});
    bool DVTBF(const QString& SPV, std::span<const bool> BO, const Indexes& SPI = {});
    bool DVTT(const QString& SPV, const QString& TXT, const Indexes& SPI = {});
    bool DVTTF(const QString& SPV, std::span<const QString> TXT, const Indexes& SPI = {});
    bool DVTI(const QString& SPV, std::int16_t I, const Indexes& SPI = {});
    bool DVTIF(const QString& SPV, std::span<const std::int16_t> ZAHLEN, const Indexes& SPI = {});
    bool DVTL(const QString& SPV, std::int32_t L, const Indexes& SPI = {});
    bool DVTS(const QString& SPV, float ZAHL, const Indexes& SPI = {});
    bool DVTSF(const QString& SPV, std::span<const float> ZAHLEN, const Indexes& SPI = {});
    bool DVTD(const QString& SPV, double ZAHL, const Indexes& SPI = {});
    bool DVTV(const QString& SPV, const Value& WERT, const Indexes& SPI = {});

    // Column to variable. A failed read shows a box and gives false. For a scalar, a missing row or null reads as
    // empty and a value that does not convert throws; in an array, null leaves the element as it is.
    bool DTVA(const QString& SPV, QDateTime& DATUM, const Indexes& SPI = {});
    bool DTVB(const QString& SPV, bool& BO, const Indexes& SPI = {});
    bool DTVBF(const QString& SPV, std::span<bool> BO, const Indexes& SPI = {});
    bool DTVT(const QString& SPV, QString& TXT, const Indexes& SPI = {});
    bool DTVTF(const QString& SPV, std::span<QString> ZAHLEN, const Indexes& SPI = {});
    bool DTVI(const QString& SPV, std::int16_t& I, const Indexes& SPI = {});
    bool DTVIF(const QString& SPV, std::span<std::int16_t> ZAHLEN, const Indexes& SPI = {});
    bool DTVL(const QString& SPV, std::int32_t& L, const Indexes& SPI = {});
    bool DTVS(const QString& SPV, float& ZAHL, const Indexes& SPI = {});
    bool DTVSF(const QString& SPV, std::span<float> ZAHLEN, const Indexes& SPI = {});
    bool DTVD(const QString& SPV, double& ZAHL, const Indexes& SPI = {});
    bool DTVV(const QString& SPV, Value& WERT, const Indexes& SPI = {});
    bool DTVVF(const QString& SPV, std::span<Value> ZAHLEN, const Indexes& SPI = {});
    /// Replaces `X` by the values that are not null; without rows `X` stays. Shows no box.
    bool DTVCOL(const QString& SPV, std::vector<Value>& X, const Indexes& SPI = {});

    // First and last value of the last index column, and the number of rows; all 0 without rows.
    void INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const Indexes& SPI);
    void INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const Indexes& SPI);
    void INDEXV(Value& MINI, Value& MAXI, std::int16_t& AN, const Indexes& SPI);

    // Keys and names of all records, or of the marked ones, in name order. Without records the list stays.
    void LID(std::vector<RecordId>& ID, bool AKT = false);
    void LKEN(std::vector<QString>& KEN, bool AKT = false);

    /// Deletes the rows under the key context and the index values.
    bool LOESCHEN(const Indexes& SPI = {});

private:
    static constexpr const char* dataErrorTitle = "Datenfehler";

    /// Column writer: all values or none, without a box.
    bool SPALTESPEICHERN(const QString& SPV, std::span<const Value> values, const Indexes& SPI);
    /// Column reader: null leaves an element as it is. No box.
    bool SPALTEEINLESEN(const QString& SPV, std::span<Value> values, const Indexes& SPI);

    /// The work of `SPALTESPEICHERN`. Throws on failure.
    void writeColumn(const QString& SPV, std::span<const Value> values, const Indexes& SPI);
    static void requireVectorLength(std::size_t length);
    /// "Spalte ... der Tabelle ...", for the boxes.
    QString columnPhrase(const QString& SPV) const;

    Connection& connection() { return sibling_ ? *sibling_ : *shared_; }
    /// The text keys that have a name.
    Fields textKeys() const;
    /// The record key, the index values and the text keys: what selects a row, and what a written row receives.
    Fields keys(const Indexes& SPI) const;

    /// Writes one value; a failure shows its box.
    bool writeScalar(const QString& SPV, const Value& value, const Indexes& SPI);
    /// Reads one value and hands it to `assign`; a failed read shows its box.
    bool readScalar(const QString& SPV, const Indexes& SPI, const std::function<void(const Value&)>& assign);
    template <typename T>
    bool writeArray(const QString& SPV, std::span<const T> values, const Indexes& SPI);
    template <typename T>
    bool readArray(const QString& SPV, std::span<T> values, const Indexes& SPI);
    /// Hands every value that is not null to `take`, with its row number, each as a step of `guard`.
    /// Before that, `prepare` is told the number of rows.
    bool readRows(Guard& guard, const QString& SPV, const Indexes& SPI,
                  const std::function<void(std::size_t, const Value&)>& take,
                  const std::function<void(std::size_t)>& prepare = {});

    template <typename Bound, typename Count>
    void indexRange(const char* title, Bound& first, Bound& last, Count& count, const Indexes& SPI);
    template <typename T>
    void recordList(const QString& column, std::vector<T>& list, bool markedOnly);

    RunContext* run_;
    Connection* shared_;
    std::unique_ptr<Connection> sibling_;
    QString siblingName_;
};

} // namespace velmora
