// Files written whole on a real file system: the partial file beside the target, its rename,
// its removal on failure and on a terminating signal, and the causes in the program's words.
#include "platform/files/DescriptorDevice.h"
#include "platform/files/PartialFiles.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using vorna::files::DescriptorDevice;
using vorna::files::FileError;
using vorna::files::WholeFile;

namespace {

// Checks that a target path shows either its earlier content or the complete new one. A WholeFile
// opens a partial file beside the target, the test writes through its descriptor, and commit
// renames it into place; without a commit the partial file goes away with the object. Each test
// works in its own temporary folder and compares the names left there, so a forgotten partial file
// shows as an extra name. The last test covers DescriptorDevice, which puts a Qt device over such
// a descriptor.
class WholeFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Hidden is needed because the partial file's name begins with a dot; without it the counts of
    // two would never be reached.
    QStringList names() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // The marker tells a file that cannot be opened from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    static void write(const WholeFile &whole, const QByteArray &bytes)
    {
        // Writes straight to the descriptor with no buffer between, so the bytes are in the
        // partial file when the test looks.
        ASSERT_EQ(::write(whole.descriptor(), bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }

    QTemporaryDir dir;
};

TEST(SystemReason, CommonCausesInPortugueseOthersByTheirName)
{
    // Errors without a phrase of their own fall back to number and name, as ESTALE does with
    // Linux's 116; 0 means no error and gives empty text.
    const std::pair<int, const char *> cases[] = {
        {ENOSPC, "Disco cheio"},
        {EDQUOT, "Cota de disco esgotada"},
        {EACCES, "Permissão negada"},
        {EROFS, "Sistema de arquivos somente para leitura"},
        {ENOENT, "Arquivo ou pasta inexistente"},
        {EMFILE, "Arquivos abertos demais neste programa"},
        {ESTALE, "Erro do sistema 116 (ESTALE)"},
        {0, ""},
    };
    for (const auto &[error, text] : cases)
        EXPECT_EQ(vorna::files::systemReason(error), QString::fromUtf8(text)) << error;
}

TEST_F(WholeFileTest, TheFinishedFileTakesTheTargetsPlaceAndItsPermissions)
{
    const QString target = file("out.pdf");
    put(target, "older");
    // Sets the mode explicitly, so that the check at the end doesn't depend on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    {
        WholeFile whole(target, QStringLiteral("part"));
        EXPECT_TRUE(QFileInfo(whole.path()).fileName().startsWith(".out.pdf."));
        EXPECT_TRUE(whole.path().endsWith(".part"));
        write(whole, "newer");
        EXPECT_EQ(contents(target), "older") << "the target waits for the whole file";
        whole.commit();
    }
    // Read after the object is gone, so this also shows that destroying a committed WholeFile
    // leaves the target alone.
    EXPECT_EQ(contents(target), "newer");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(names(), QStringList{"out.pdf"});
}

TEST_F(WholeFileTest, AFileNeverCommittedIsRemovedAndTheEarlierOneStays)
{
    const QString target = file("out.xlsx");
    put(target, "older");
    {
        WholeFile whole(target, QStringLiteral("tmp"));
        write(whole, "half of it");
        EXPECT_EQ(names().size(), 2);
    }
    EXPECT_EQ(names(), QStringList{"out.xlsx"});
    EXPECT_EQ(contents(target), "older");
}

TEST_F(WholeFileTest, ARenameThatFailsIsToldAndLeavesNothing)
{
    const QString target = file("out.pdf");
    WholeFile whole(target, QStringLiteral("part"));
    write(whole, "data");
    ASSERT_TRUE(QDir(dir.path()).mkpath("out.pdf/inside")); // a folder took the name meanwhile
    try {
        whole.commit();
        ADD_FAILURE() << "committed";
    } catch (const FileError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("É uma pasta"));
    }
    // The WholeFile is still in scope here, so the failed commit itself removed the partial file;
    // the only name left is the folder.
    EXPECT_EQ(names(), QStringList{"out.pdf"});
}

// The handler's half: whatever is registered goes, and a later commit finds it gone.
TEST_F(WholeFileTest, RemovingThePartialFilesTakesEveryRegisteredOne)
{
    // Neither target exists yet, so the two names counted below are the partial files themselves.
    WholeFile a(file("a.pdf"), QStringLiteral("part"));
    WholeFile b(file("b.xlsx"), QStringLiteral("tmp"));
    EXPECT_EQ(names().size(), 2);
    vorna::files::removePartialFiles();
    EXPECT_TRUE(names().isEmpty());
    EXPECT_THROW(a.commit(), FileError);
    EXPECT_TRUE(names().isEmpty());
}

// In a child process: a signal ignored when the handlers are installed stays ignored; SIGTERM
// removes the partial file and ends the child with 128 + 15.
TEST_F(WholeFileTest, TerminationRemovesThePartialFileAndEndsWithTheShellsStatus)
{
    const QString target = file("report.pdf");
    put(target, "older");
    // The pipe tells the parent when the partial file exists. Without it SIGTERM could arrive
    // before the handlers are installed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGHUP, SIG_IGN);
        // Must come after SIGHUP is set to ignored, since the installation is what has to respect
        // that setting.
        vorna::files::removePartialFilesOnTermination();
        WholeFile whole(target, QStringLiteral("part"));
        write(whole, "half of it");
        ::raise(SIGHUP); // ignored: the child goes on
        const char one = '1';
        (void)::write(ready[1], &one, 1);
        // The child never returns into the test runner, which would otherwise run the remaining
        // tests a second time.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char got = 0;
    // Blocks until the child is ready. The parent has closed its own write end, so if the child
    // dies early this reads 0 bytes and fails instead of hanging.
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(names().size(), 2);
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have exited by itself, not been killed by the signal: only then is there an
    // exit status, here 143.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(names(), QStringList{"report.pdf"});
    EXPECT_EQ(contents(target), "older");
}

TEST_F(WholeFileTest, ADescriptorDeviceReadsWhatItWroteAndKeepsTheFirstFailure)
{
    WholeFile whole(file("dev.bin"), QStringLiteral("part"));
    {
        DescriptorDevice device(whole.descriptor());
        ASSERT_TRUE(device.open(QIODevice::ReadWrite));
        EXPECT_EQ(device.write("hello, world"), 12);
        EXPECT_EQ(device.size(), 12);
        // Offset 7 is just past "hello, ", so the next five bytes are "world".
        ASSERT_TRUE(device.seek(7));
        EXPECT_EQ(device.read(5), "world");
        ASSERT_TRUE(device.seek(0));
        // Overwrites in place: five bytes change and the length stays 12.
        EXPECT_EQ(device.write("HELLO"), 5);
        ASSERT_TRUE(device.seek(0));
        EXPECT_EQ(device.readAll(), "HELLO, world");
        device.close();
        EXPECT_EQ(device.errorNumber(), 0);
    }
    // A second descriptor on the same file, open for reading only, makes the system refuse the
    // writes.
    const int readOnly = ::open(QFile::encodeName(whole.path()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(readOnly, 0);
    DescriptorDevice device(readOnly);
    ASSERT_TRUE(device.open(QIODevice::ReadWrite));
    device.write("lost");
    // The device opened for writing without complaint, so the refusal must have surfaced by the
    // flush at the latest.
    EXPECT_FALSE(device.flush());
    EXPECT_EQ(device.errorNumber(), EBADF);
    // The first failure sticks: later writes are refused at once, and the text still names EBADF.
    EXPECT_EQ(device.write("more"), -1);
    EXPECT_EQ(device.errorString(), QStringLiteral("Erro do sistema 9 (EBADF)"));
    ::close(readOnly);
}

} // namespace
