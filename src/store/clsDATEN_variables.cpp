// Columns to and from variables.

#include "store/clsDATEN.h"

namespace velmora {
namespace {

// The returned function holds a reference to the variable, which must outlive it. readScalar calls
// it before returning, so a caller's variable is still there. An exception from the conversion
// passes through readScalar to the caller.
template <typename T>
auto into(T& variable) {
    return [&variable](const Value& value) { variable = value.to<T>(); };
}

/// The value for a message; one that has no text, such as null or NaN, is left out.
QString shown(const Value& value) {
    QString text;
    // toText throws for such values; succeeds absorbs that and the text stays empty, so a warning
    // can still be put together.
    succeeds([&] { text = value.toText(); });
    return text;
}

} // namespace

// For column MX of table G0 this gives "Spalte MX der Tabelle G0". The article is left to the
// caller, because it depends on the sentence.
QString clsDATEN::columnPhrase(const QString& SPV) const {
    return "Spalte " + SPV + " der Tabelle " + ETABELLE;
}

// Passes the value as a span of one, without a copy, so that scalars and arrays share writeColumn.
// A failure becomes a warning with its reason and the result false; it does not reach the caller
// as an exception.
bool clsDATEN::writeScalar(const QString& SPV, const Value& value, const Indexes& SPI) {
    const auto failure = failureOf([&] { writeColumn(SPV, {&value, 1}, SPI); });
    if (failure)
        run_->user.warn(dataErrorTitle, withReason("Wert " + shown(value) + " kann nicht in die " + columnPhrase(SPV) +
                                                       " gespeichert werden!",
                                                   *failure));
    return !failure;
}

// Converts the elements to Values first, since writeColumn takes no other type. An empty span
// arrives there as an empty list, which is the form of call that LOESCHEN deletes with, so callers
// should mind the length.
template <typename T>
bool clsDATEN::writeArray(const QString& SPV, std::span<const T> values, const Indexes& SPI) {
    const std::vector<Value> column(values.begin(), values.end());
    const auto failure = failureOf([&] { writeColumn(SPV, column, SPI); });
    if (failure)
        run_->user.warn(dataErrorTitle,
                        withReason("Werte können nicht in " + columnPhrase(SPV) + " gespeichert werden!", *failure));
    return !failure;
}

// The variable is assigned only after a successful read; otherwise it keeps its value and the user
// is warned.
bool clsDATEN::readScalar(const QString& SPV, const Indexes& SPI, const std::function<void(const Value&)>& assign) {
    Value value;
    if (!SPALTEEINLESEN(SPV, {&value, 1}, SPI)) {
        run_->user.warn(dataErrorTitle, "Wert  kann nicht aus der " + columnPhrase(SPV) + " eingelesen werden!");
        return false;
    }
    assign(value);
    return true;
}

// Fetches the column in one step, then hands over each non-null value in a step of its own. Row
// numbers count the nulls too: for 4, null, 7 the calls are take(0, 4) and take(2, 7), so whatever
// stands at place 1 is left as it was.
bool clsDATEN::readRows(Guard& guard, const QString& SPV, const Indexes& SPI,
                        const std::function<void(std::size_t, const Value&)>& take,
                        const std::function<void(std::size_t)>& prepare) {
    std::optional<RecordSet> rows;
    guard.step([&] {
        rows.emplace(DT(SPV, SPI));
        requireVectorLength(rows->size());
        // Runs after the length check and before the first take, so it can size the storage that
        // take fills.
        if (prepare)
            prepare(rows->size());
    });
    // Both tests are needed: rows is already set when the length check or prepare fails.
    if (!rows || !guard.succeeded())
        return false;
    for (std::size_t row = 0; row < rows->size(); ++row)
        if (const Value& value = rows->value(row); !value.isNull())
            guard.step([&] { take(row, value); });
    return guard.succeeded();
}

// The span is not resized. With three elements and five non-null rows, the first three are stored
// and rows 3 and 4 throw OutOfRange inside their steps, which makes the result false. With fewer
// rows than elements, the remaining elements keep their values.
template <typename T>
bool clsDATEN::readArray(const QString& SPV, std::span<T> values, const Indexes& SPI) {
    Guard guard(run_->user, dataErrorTitle,
                "Werte der " + columnPhrase(SPV) + " können nicht aus der Spalte " + SPV + " eingelesen werden!\n" +
                    prefix::error);
    return readRows(guard, SPV, SPI, [&](std::size_t row, const Value& value) {
        if (row >= values.size())
            throw Failure(Error::OutOfRange);
        values[row] = value.to<T>();
    });
}

// The scalar writers differ only in their parameter type: the argument converts to a temporary
// Value that lives until writeScalar returns.
bool clsDATEN::DVTA(const QString& SPV, const QDateTime& DTM, const Indexes& SPI) {
    return writeScalar(SPV, DTM, SPI);
}

bool clsDATEN::DVTB(const QString& SPV, bool BO, const Indexes& SPI) {
    return writeScalar(SPV, BO, SPI);
}

bool clsDATEN::DVTBF(const QString& SPV, std::span<const bool> BO, const Indexes& SPI) {
    return writeArray(SPV, BO, SPI);
}

bool clsDATEN::DVTT(const QString& SPV, const QString& TXT, const Indexes& SPI) {
    return writeScalar(SPV, TXT, SPI);
}

bool clsDATEN::DVTTF(const QString& SPV, std::span<const QString> TXT, const Indexes& SPI) {
    return writeArray(SPV, TXT, SPI);
}

bool clsDATEN::DVTI(const QString& SPV, std::int16_t I, const Indexes& SPI) {
    return writeScalar(SPV, I, SPI);
}

bool clsDATEN::DVTIF(const QString& SPV, std::span<const std::int16_t> ZAHLEN, const Indexes& SPI) {
    return writeArray(SPV, ZAHLEN, SPI);
}

bool clsDATEN::DVTL(const QString& SPV, std::int32_t L, const Indexes& SPI) {
    return writeScalar(SPV, L, SPI);
}

bool clsDATEN::DVTS(const QString& SPV, float ZAHL, const Indexes& SPI) {
    return writeScalar(SPV, ZAHL, SPI);
}

bool clsDATEN::DVTSF(const QString& SPV, std::span<const float> ZAHLEN, const Indexes& SPI) {
    return writeArray(SPV, ZAHLEN, SPI);
}

bool clsDATEN::DVTD(const QString& SPV, double ZAHL, const Indexes& SPI) {
    return writeScalar(SPV, ZAHL, SPI);
}

bool clsDATEN::DVTV(const QString& SPV, const Value& WERT, const Indexes& SPI) {
    return writeScalar(SPV, WERT, SPI);
}

// The scalar readers differ only in the variable's type, from which into picks the conversion.
bool clsDATEN::DTVA(const QString& SPV, QDateTime& DATUM, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(DATUM));
}

bool clsDATEN::DTVB(const QString& SPV, bool& BO, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(BO));
}

bool clsDATEN::DTVBF(const QString& SPV, std::span<bool> BO, const Indexes& SPI) {
    return readArray(SPV, BO, SPI);
}

bool clsDATEN::DTVT(const QString& SPV, QString& TXT, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(TXT));
}

bool clsDATEN::DTVTF(const QString& SPV, std::span<QString> ZAHLEN, const Indexes& SPI) {
    return readArray(SPV, ZAHLEN, SPI);
}

bool clsDATEN::DTVI(const QString& SPV, std::int16_t& I, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(I));
}

bool clsDATEN::DTVIF(const QString& SPV, std::span<std::int16_t> ZAHLEN, const Indexes& SPI) {
    return readArray(SPV, ZAHLEN, SPI);
}

bool clsDATEN::DTVL(const QString& SPV, std::int32_t& L, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(L));
}

bool clsDATEN::DTVS(const QString& SPV, float& ZAHL, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(ZAHL));
}

bool clsDATEN::DTVSF(const QString& SPV, std::span<float> ZAHLEN, const Indexes& SPI) {
    return readArray(SPV, ZAHLEN, SPI);
}

bool clsDATEN::DTVD(const QString& SPV, double& ZAHL, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(ZAHL));
}

bool clsDATEN::DTVV(const QString& SPV, Value& WERT, const Indexes& SPI) {
    return readScalar(SPV, SPI, into(WERT));
}

// Nulls are skipped here as well, so an element keeps its old content although a Value could hold
// the null.
bool clsDATEN::DTVVF(const QString& SPV, std::span<Value> ZAHLEN, const Indexes& SPI) {
    return readArray(SPV, ZAHLEN, SPI);
}

// Unlike the span readers, this closes the gaps: 4, null, 7 gives X = {4, 7}, so positions no
// longer match row numbers. X is cleared only after the query has succeeded and found rows; if all
// of those are null, it ends up empty. The method itself shows no warning on failure.
bool clsDATEN::DTVCOL(const QString& SPV, std::vector<Value>& X, const Indexes& SPI) {
    return succeeds([&] {
        const RecordSet rows = DT(SPV, SPI);
        if (!rows.empty())
            X.clear();
        for (const Row& row : rows)
            if (!row[0].isNull())
                X.push_back(row[0]);
    });
}

} // namespace velmora
