// A set-up as a small text file a person can read and edit:
//     Name=Dialogue in pairs
//     On=S1,S2,Pair,Mic
//     Off=S3,G1,Beep
//     Player=CD
//     Recorder=PC
// Functions not named are left as they are.
#pragma once

#include "lesson/Setup.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace sorvan {

QByteArray WriteSetupText(const Setup& setup);
// Reads a set-up; a line or name it does not know is reported in `problems` ("line 3: ..."), the rest kept.
Setup ReadSetupText(const QByteArray& bytes, QStringList* problems = nullptr);

// What reading one set-up found: the set-up, with the lines of its file that were left out; or, when the
// file could not be read or is not text, no set-up and a sentence that names the file.
struct SetupFileLoad {
    std::optional<Setup> setup;
    QStringList problems;
    QString failure;
};

// The set-ups of this user, one file each in XDG_DATA_HOME/sorvan/setups.
class SetupStore {
public:
    SetupStore();
    explicit SetupStore(QString folder);
    const QString& Folder() const { return folder_; }
    QString PathOf(const QString& name) const;
    // The set-ups' names; a file that cannot be read is named too, so that choosing it says why.
    QStringList Names() const;
    // Reads one set-up through the guarded reader.
    SetupFileLoad Load(const QString& name) const;
    std::optional<QString> Save(const Setup& setup) const; // saved whole; the reason on failure
    std::optional<QString> Remove(const QString& name) const;

private:
    QString folder_;
};

} // namespace sorvan
