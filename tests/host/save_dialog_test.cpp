/*
 * Checks how a picture is saved: host::writeWhole, which replaces a file entirely or leaves it
 * alone, host::QtSaveDialog, which offers a name and writes once the user accepts, and
 * host::existingFolder, which picks a starting folder. A full disk is imitated by lowering the
 * process's file size limit for a moment. The dialog tests find the open QFileDialog among the
 * application's windows and drive it directly, without running an event loop, so the write and any
 * report have to happen within those calls.
 */
#include "host/save_dialog.h"

#include "qt_app.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

runtime::Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The placeholder text keeps a file that cannot be opened apart from one that is empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

/// Writes past this many bytes fail within its lifetime, as they would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Must come before the limit is lowered: by default this signal ends the process, whereas
        // when it is ignored the write merely fails with an error.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers just the soft limit. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the signal's handler is put back, so no write can meet the
        // signal's default action.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would put the limit and the handler back a second time, at the wrong moment.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(WriteWhole, WritesANewFileAndReplacesAnOldOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.jpg");
    QString why;
    ASSERT_TRUE(host::writeWhole(path, bytesOf("first"), why)) << why.toStdString();
    EXPECT_EQ(contentOf(path), "first");
    ASSERT_TRUE(host::writeWhole(path, bytesOf("second, longer"), why)) << why.toStdString();
    EXPECT_EQ(contentOf(path), "second, longer");
}

TEST(WriteWhole, FailsWithAReasonIntoAFolderThatIsNotThere) {
    QTemporaryDir folder;
    QString why;
    EXPECT_FALSE(host::writeWhole(folder.filePath("gone/picture.jpg"), bytesOf("x"), why));
    EXPECT_FALSE(why.isEmpty());
}

TEST(WriteWhole, OnAFullDiskLeavesTheOldFileAsItWas) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.jpg");
    QString why;
    ASSERT_TRUE(host::writeWhole(path, bytesOf("the old picture"), why));
    // Starts as true so that the false expected below has to come from writeWhole.
    bool written = true;
    {
        // The new content is 65536 bytes against a limit of 4096, so writing fails part of the
        // way. The block ends the limit before the checks, whose own output might otherwise run
        // into it.
        const FileSizeLimit full(4096);
        written = host::writeWhole(path, runtime::Bytes(64 * 1024, 0xAB), why);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contentOf(path), "the old picture");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.jpg"}) << "no cut file left behind";
}

// Looks through the visible top-level windows, since the tests get no handle on the dialog from
// the saver. Gives null when none is open.
QFileDialog* openFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

/// A save offered with the default name, and its dialog.
class QtSaveDialogTest : public testing::Test {
protected:
    QtSaveDialogTest() {
        host_test::qtApp();
        saver.save(bytesOf("jpeg bytes"), "Cobbleway.jpg");
        dialog = openFileDialog();
    }

    QTemporaryDir folder;
    std::vector<std::string> reports;
    // Declared after reports, which its callback fills, so that it is destroyed first.
    host::QtSaveDialog saver{nullptr, [this](const std::string& line) { reports.push_back(line); }};
    QFileDialog* dialog = nullptr;
};

TEST_F(QtSaveDialogTest, ReturnsAtOnceOfferingTheNameAndWritesWhenAccepted) {
    ASSERT_NE(dialog, nullptr) << "the dialog is open while the game goes on";
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_TRUE(dialog->selectedFiles().front().endsWith("/Cobbleway.jpg"));

    const QString path = folder.filePath("Cobbleway.jpg");
    dialog->selectFile(path);
    // QFileDialog makes accept() protected while QDialog has it public. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_EQ(contentOf(path), "jpeg bytes");
    EXPECT_TRUE(reports.empty());
}

TEST_F(QtSaveDialogTest, ReportsAFileItCouldNotWrite) {
    ASSERT_NE(dialog, nullptr);
    // The name is given straight to the dialog's handler: its own checks would refuse a folder that is not there.
    Q_EMIT dialog->fileSelected(folder.filePath("gone/Cobbleway.jpg"));
    // Closes the dialog without accepting it, so the one report expected comes from the failed
    // write above.
    dialog->reject();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports.front().find("gone/Cobbleway.jpg"), std::string::npos);
}

} // namespace

namespace {

TEST(ExistingFolder, IsTheUsersFolderOfThatKindOrElseTheirHome) {
    host_test::qtApp();
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    // The folder is looked up from HOME, so pointing it at an empty temporary folder hides the
    // real user's folders. It is put back before the checks so that later tests see the true one.
    qputenv("HOME", home.path().toUtf8());
    const QString withoutPictures = host::existingFolder(QStandardPaths::PicturesLocation);
    // Made between the two calls: the first must fall back to the home folder and the second must
    // find this one.
    QDir(home.path()).mkdir("Pictures");
    const QString withPictures = host::existingFolder(QStandardPaths::PicturesLocation);
    qputenv("HOME", savedHome);
    EXPECT_EQ(withoutPictures, home.path());
    EXPECT_EQ(withPictures, home.filePath("Pictures"));
}

} // namespace
