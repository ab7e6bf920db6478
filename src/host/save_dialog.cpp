#include "host/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace host {

bool writeWhole(const QString& path, const runtime::Bytes& bytes, QString& why) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
        return false;
    }
    // On a full disk `commit` has been seen to succeed over a cut file: every byte must be out before it is called.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
        why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

QString existingFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QtSaveDialog::QtSaveDialog(QWidget* parent, Report report) : parent_(parent), report_(std::move(report)) {}

void QtSaveDialog::save(const runtime::Bytes& bytes, const std::string& defaultName) {
    auto* dialog = new QFileDialog(parent_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QFileDialog::tr("JPEG pictures (*.jpg *.jpeg)"));
    dialog->setDefaultSuffix("jpg");
    dialog->setDirectory(existingFolder(QStandardPaths::PicturesLocation));
    dialog->selectFile(QString::fromStdString(defaultName));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [bytes, report = report_](const QString& path) {
        QString why;
        if (!writeWhole(path, bytes, why) && report)
            report("could not save " + path.toStdString() + ": " + why.toStdString());
    });
    // The window manager hands the keyboard to no window when the question whether to replace a file closes
    // together with the dialog: the game takes it back, or the back key would go nowhere.
    if (parent_ != nullptr)
        QObject::connect(dialog, &QDialog::finished, parent_, [parent = parent_] { parent->activateWindow(); });
    dialog->open();
}

} // namespace host
