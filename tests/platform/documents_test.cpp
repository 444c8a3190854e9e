/*
 * Checks which program is started for a document and with which arguments, by putting scripts in
 * place of the real programs and a desktop entry in a temporary data folder.
 */
#include "platform/documents.h"

#include "support/program_folder.h"
#include "support/testing.h"

namespace velmora {
namespace {

struct Documents : testing::Test {
    Documents() { replaceFile(document, "text"); }

    /// Makes an entry the desktop's choice for text documents.
    void prefer(const QByteArray& entry) const {
        makeFolder(data.filePath("applications"));
        replaceFile(data.filePath("applications/choice.desktop"), "[Desktop Entry]\n" + entry);
        programs.addScript("xdg-mime", "echo choice.desktop");
    }

    QTemporaryDir data;
    ScopedVariable dataHome{"XDG_DATA_HOME", data.path()};
    ProgramFolder programs;
    // Unquoted, this name would be read as an option, as shell commands or as a field code of the
    // entry.
    const QString document = data.filePath("-a b; $(c) %U.doc");
};

TEST_F(Documents, TheDesktopsOwnWordProcessorComesFirst) {
    programs.addRecorder("libreoffice");
    programs.addRecorder("my writer");
    // The quoted name with its blank stays one word, %U becomes the document, %i adds no argument,
    // and the Exec of the action group does not count.
    prefer("Exec=\"my writer\" --text %U %i\nCategories=Office;WordProcessor;\n[Desktop Action New]\nExec=other\n");
    openInWordProcessor(document);
    EXPECT_EQ(programs.nextCall(), "my writer|--text|" + document);
}

TEST_F(Documents, AnArchiveManagerIsNoWordProcessor) {
    programs.addRecorder("unpacker");
    programs.addRecorder("abiword");
    // Without WordProcessor among the categories the preferred entry is passed over, although it
    // could take the file.
    prefer("Exec=unpacker %f\nCategories=Utility;Archiving;\n");
    openInWordProcessor(document);
    EXPECT_EQ(programs.nextCall(), "abiword|" + document);
}

TEST_F(Documents, WithoutAWordProcessorTheFailureSaysWhereTheDocumentIs) {
    EXPECT_THAT([&] { openInWordProcessor(document); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr(document.toStdString())));
    EXPECT_EQ(errorOf([&] { openInWordProcessor(document); }), Error::CannotStart);
    EXPECT_EQ(errorOf([&] { openInWordProcessor(document + "x"); }), Error::FileNotFound);
}

} // namespace
} // namespace velmora
