/*
 * Checks the fingerprint of a database file against a second, plain computation over its whole
 * content. That expected value is held against the fingerprint read from a finished file, the one
 * a copy yields, and the one gathered while a file is being written. A watcher is told of a write
 * or cut after the file has it, and gives its result from the open file, which it may have to read
 * again. Further tests change single bytes to show which ones count.
 */
#include "platform/database/fingerprint.h"

#include "support/testing.h"
#include "support/write_ahead_log.h"

#include "platform/database/database_file.h"
#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>

#include <xxhash.h>

namespace velmora {
namespace {

constexpr qsizetype head = 1 << 16;
// Half-open ranges: 28 and 100 are the first bytes that count again.
constexpr std::pair<qsizetype, qsizetype> counters[]{{24, 28}, {92, 100}};

/// By its definition: XXH3's 128 bits, highest byte first, of the bytes behind the first 64 KiB and then of those,
/// with the counts of changes and the SQLite version at 24–27 and 92–99 set to zero.
QByteArray fingerprintByHand(QByteArray content) {
    // A range is cleared only if the content reaches its end, and by as many bytes as it had, so
    // later offsets hold.
    for (const auto& [from, to] : counters)
        if (content.size() >= to)
            content.replace(from, to - from, QByteArray(to - from, '\0'));
    // Content of 70000 bytes gives its last 4464 bytes and then the first 65536. Content no longer
    // than the head keeps its order, because `mid` is then empty.
    const QByteArray ordered = content.mid(head) + content.left(head);
    XXH128_canonical_t canonical;
    // The canonical form has the highest byte first on any machine, so the result doesn't depend
    // on the byte order of the host.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(ordered.constData(), static_cast<size_t>(ordered.size())));
    // The length is passed because a digest may contain zero bytes. The bytes are copied out of
    // the local variable.
    return {reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest};
}

// EXPECT rather than ASSERT, because ASSERT returns without a value and so can't stand in a
// function that returns one.
QByteArray fingerprintRead(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return fingerprintOf(file);
}

/// A database of that page size with about that many bytes of rows.
void makeDatabase(const QString& path, int pageSize, int kilobytes) {
    Connection::create(path, QString("PRAGMA page_size=%1; CREATE TABLE T (B BLOB)").arg(pageSize));
    // The recursion yields the numbers 1 to `kilobytes`, one row of 1000 random bytes for each.
    // The temporary connection closes at the end of the statement.
    Connection(path).execute(QString("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                                     "INSERT INTO T SELECT randomblob(1000) FROM N")
                                 .arg(kilobytes));
}

// Changes bytes in place: ReadWrite keeps the rest of the content, which WriteOnly alone would cut
// off. The file is closed on return, so the bytes are there for the next reader.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Fingerprints : testing::Test {
    QString path(const char* name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(Fingerprints, ThatOfACopyTakenWhileWritingIsThatOfTheFileAsReadWithoutReadingItBack) {
    // The first database fits into the head entirely. 512 and 65536 are the ends of SQLite's range
    // of page sizes; at 512 a row of 1000 bytes spills over several pages.
    const std::tuple<const char*, int, int> databases[]{
        {"smaller than the head", 4096, 10},
        {"a few megabytes", 4096, 3000},
        {"the smallest pages", 512, 1000},
        {"the largest pages", 65536, 3000},
    };
    for (const auto& [name, pageSize, kilobytes] : databases) {
        SCOPED_TRACE(name);
        QFile::remove(path("source"));
        QFile::remove(path("copy"));
        makeDatabase(path("source"), pageSize, kilobytes);
        {
            // The block closes this connection before the source is opened again below.
            Connection source(path("source"));
            const QByteArray copied = copyDatabase(source, path("copy")).fingerprint;
            EXPECT_EQ(copied, fingerprintByHand(readFile(path("copy"))));
            EXPECT_EQ(fingerprintRead(path("copy")), fingerprintByHand(readFile(path("copy"))));
        }

        // Behind the head, only what was written is digested: a byte changed since goes unseen.
        QFile::remove(path("copy"));
        FingerprintInWriting watch;
        Connection(path("source")).copyInto(path("copy"), &watch);
        // Taken before the change, so it stands for what the watcher has seen.
        const QByteArray written = fingerprintByHand(readFile(path("copy")));
        const qint64 last = QFileInfo(path("copy")).size() - 1;
        overwrite(path("copy"), last, QByteArray(1, static_cast<char>(readFile(path("copy")).at(last) ^ 1)));
        QFile copy(path("copy"));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        // The head is read from the file only now, so a changed last byte shows if it lies there,
        // as in the smallest database. Otherwise the digest of the written bytes stands.
        EXPECT_EQ(watch.of(copy), last < head ? fingerprintByHand(readFile(path("copy"))) : written);
    }
}

TEST_F(Fingerprints, EveryByteCountsButTheCountersThatATurnOfTheJournalSets) {
    makeDatabase(path("a"), 4096, 200);
    const QByteArray before = readFile(path("a"));
    const QByteArray fingerprint = fingerprintRead(path("a"));
    EXPECT_EQ(fingerprint, fingerprintByHand(before));

    const qint64 end = before.size();
    // 23, 28, 91 and 100 are the neighbours of the two counters, `head - 1` and `head` the seam
    // where the order is swapped, and `end - 1` the last byte.
    for (const qint64 offset : {0LL, 18LL, 23LL, 28LL, 91LL, 100LL, head - 1, head, end - 1}) {
        SCOPED_TRACE(offset);
        // The change is made in a copy of the content, and flipping a bit makes sure that the byte
        // differs from what it was.
        replaceFile(path("b"),
                    QByteArray(before).replace(offset, 1, QByteArray(1, static_cast<char>(before[offset] ^ 1))));
        EXPECT_NE(fingerprintRead(path("b")), fingerprint);
    }
    for (const auto& [from, to] : counters)
        for (qint64 offset = from; offset < to; ++offset) {
            SCOPED_TRACE(offset);
            replaceFile(path("b"),
                        QByteArray(before).replace(offset, 1, QByteArray(1, static_cast<char>(before[offset] ^ 0x5a))));
            EXPECT_EQ(fingerprintRead(path("b")), fingerprint);
        }

    // The way to WAL sets the format versions at bytes 18 and 19, which count. The way back
    // restores them, so only the counters are left changed.
    Connection(path("a")).execute("PRAGMA journal_mode=WAL");
    Connection(path("a")).execute("PRAGMA journal_mode=DELETE");
    // Without a real change in the header, the equality below would prove nothing.
    ASSERT_NE(readFile(path("a")).left(100), before.left(100));
    EXPECT_EQ(fingerprintRead(path("a")), fingerprint);
}

TEST_F(Fingerprints, WritesOutOfOrderAreReadBackAsTheyLandInTheFile) {
    struct Write {
        qint64 offset;
        QByteArray bytes; ///< empty: the file is cut or extended to `offset`
    };
    // Two different fills, so that a digest of overwritten bytes can't pass for that of the new
    // ones.
    const QByteArray page(4096, 'p');
    const QByteArray other(4096, 'o');
    // Most offsets are relative to the head's end, where digesting along with the writes begins.
    // The write at `head - 100` leaves 3996 of its 4096 bytes behind it. A gap that is left counts
    // as the zeros that the file system reads there.
    const std::pair<const char*, std::vector<Write>> cases[]{
        {"in order", {{head, page}, {head + 4096, page}, {0, page}}},
        {"only the head", {{0, page}, {4096, other}}},
        {"across the head's end", {{head - 100, page}, {head - 100 + 4096, other}}},
        {"a page written twice", {{head, page}, {head + 4096, page}, {head, other}}},
        {"a gap filled later", {{head, page}, {head + 8192, page}, {head + 4096, other}}},
        {"a gap left", {{head, page}, {head + 8192, page}}},
        {"cut and written anew", {{head, page}, {head + 4096, page}, {head + 2048, {}}, {head + 2048, other}}},
        {"cut, then written on at the old end",
         {{head, page}, {head + 4096, page}, {head + 4096, {}}, {head + 8192, other}}},
        {"cut behind the last write", {{head, page}, {head + 4096, {}}, {head + 4096, other}}},
        {"extended behind the last write", {{head, page}, {head + 3 * 4096, {}}}},
        {"cut to nothing", {{head, page}, {0, {}}}},
    };
    for (const auto& [name, writes] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(path("f"));
        QFile file(path("f"));
        // Unbuffered, so that a write is in the file before the watcher hears of it, and before
        // the file is read by its path while still open here.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        FingerprintInWriting watch;
        for (const Write& write : writes) {
            if (write.bytes.isEmpty()) {
                ASSERT_TRUE(file.resize(write.offset));
                watch.truncated(write.offset);
            } else {
                ASSERT_TRUE(file.seek(write.offset));
                ASSERT_EQ(file.write(write.bytes), write.bytes.size());
                watch.written(write.offset, write.bytes.constData(), write.bytes.size());
            }
        }
        EXPECT_EQ(watch.of(file), fingerprintByHand(readFile(path("f"))));
    }
}

} // namespace
} // namespace velmora
