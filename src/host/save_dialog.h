#pragma once

#include "runtime/services/save_dialog.h"

#include <QStandardPaths>
#include <QString>

#include <functional>

class QWidget;

namespace host {

/// Replaces the file at `path` with `bytes` whole, or leaves it as it was: a full disk or a missing folder never
/// leaves a cut file behind. Says why when it fails.
bool writeWhole(const QString& path, const runtime::Bytes& bytes, QString& why);

/// The user's folder of that kind, or their home when it is not there.
QString existingFolder(QStandardPaths::StandardLocation kind);

/// Qt's file dialog, shown beside the game, which goes on meanwhile; the file is written when the user accepts.
class QtSaveDialog : public runtime::SaveDialog {
public:
    using Report = std::function<void(const std::string&)>;

    /// `report` hears of a file that could not be written.
    QtSaveDialog(QWidget* parent, Report report);

    void save(const runtime::Bytes& bytes, const std::string& defaultName) override;

private:
    QWidget* parent_;
    Report report_;
};

} // namespace host
