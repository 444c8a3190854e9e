#include "platform/database/fingerprint.h"

#include "platform/failure.h"

#include <xxhash.h>

#include <algorithm>

#include <sys/stat.h>

namespace velmora {
namespace {

/// Digested last: at least the whole first page, whatever the page size. SQLite's backup writes the first page once
/// but out of order, after some of the others (a megabyte or more into a copy of a few), and a copy's header is set
/// after SQLite is done with it; so the head is read back rather than digested on the way.
constexpr qint64 headSize = 1 << 16;
/// Read at once behind the head.
constexpr qint64 block = 1 << 20;

void fail(QFileDevice& file) {
    throw Failure(Error::FileAccess, file.fileName() + " (" + file.errorString() + ')');
}

/// The digest of the bytes behind the head, in order, and then of the head.
class StreamDigest {
public:
    StreamDigest() : state(XXH3_createState(), XXH3_freeState) {
        if (!state || XXH3_128bits_reset(state.get()) != XXH_OK)
            throw Failure(Error::OutOfMemory);
    }

    void add(const char* bytes, qint64 size) {
        if (XXH3_128bits_update(state.get(), bytes, static_cast<size_t>(size)) != XXH_OK)
            throw Failure(Error::OutOfMemory);
    }

    /// Adds the head of `file` and gives the result.
    QByteArray finish(QFileDevice& file) {
        QByteArray head(headSize, '\0');
        const qint64 size = file.seek(0) ? file.read(head.data(), headSize) : -1;
        if (size < 0)
            fail(file);
        head.truncate(size);
        constexpr std::pair<qsizetype, qsizetype> counters[]{{24, 28}, {92, 100}};
        for (const auto& [from, to] : counters)
            std::fill(head.begin() + std::min(from, head.size()), head.begin() + std::min(to, head.size()), '\0');
        add(head.constData(), head.size());
        XXH128_canonical_t result;
        XXH128_canonicalFromHash(&result, XXH3_128bits_digest(state.get()));
        return {reinterpret_cast<const char*>(result.digest), sizeof result.digest};
    }

private:
    std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state;
};

} // namespace

struct FingerprintInWriting::Digest : StreamDigest {};

QByteArray fingerprintOf(QFileDevice& content) {
    StreamDigest digest;
    if (content.size() > headSize) {
        QByteArray part(block, '\0');
        if (!content.seek(headSize))
            fail(content);
        for (qint64 size = content.read(part.data(), block); size != 0; size = content.read(part.data(), block)) {
            if (size < 0)
                fail(content);
            digest.add(part.constData(), size);
        }
    }
    return digest.finish(content);
}

FingerprintInWriting::FingerprintInWriting() : digest_(std::make_unique<Digest>()), end_(headSize) {}

FingerprintInWriting::~FingerprintInWriting() = default;

void FingerprintInWriting::written(qint64 offset, const char* bytes, qint64 size) {
    if (offset + size <= headSize)
        return;
    if (offset < headSize) {
        bytes += headSize - offset;
        size -= headSize - offset;
        offset = headSize;
    }
    // A byte written again, or one that would come after a gap, cannot go into a digest of bytes in order.
    inOrder_ = inOrder_ && offset == end_;
    if (!inOrder_)
        return;
    digest_->add(bytes, size);
    end_ += size;
}

void FingerprintInWriting::truncated(qint64 size) {
    inOrder_ = inOrder_ && size >= end_;
}

QByteArray FingerprintInWriting::of(QFileDevice& file) {
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        fail(file);
    // Also where the file was extended behind the last write.
    if (!inOrder_ || std::max<qint64>(status.st_size, headSize) != end_)
        return fingerprintOf(file);
    return digest_->finish(file);
}

} // namespace velmora
