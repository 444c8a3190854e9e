// Every kept fuzz input, the seeds and each input that once broke the program, through its entry again.

#include "entries.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>

namespace velmora::fuzz {
namespace {} // namespace

// googletest finds this by argument-dependent lookup, which does not look into unnamed namespaces,
// so it must stay outside them.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class KeptInputs : public testing::TestWithParam<Target> {};

TEST_P(KeptInputs, PassWithoutFinding) {
    const QDir folder(QStringLiteral(VELMORA_FUZZ_CORPUS "/") + GetParam().name);
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // Without this check a missing or empty corpus folder would pass, with nothing replayed.
    ASSERT_FALSE(names.isEmpty()) << folder.path().toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A finding is only added as a failure, so the loop goes on and one run names every file
        // that still has one. The ASSERT lines end the test at once.
        try {
            GetParam().entry(
                {reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())});
        } catch (const Finding& finding) {
            ADD_FAILURE() << finding.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputs, testing::ValuesIn(targets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora::fuzz
