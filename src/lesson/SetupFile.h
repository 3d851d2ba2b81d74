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

// The set-ups of this user, one file each in XDG_DATA_HOME/sorvan/setups.
class SetupStore {
public:
    SetupStore();
    explicit SetupStore(QString folder);
    const QString& Folder() const { return folder_; }
    QStringList Names() const;
    std::optional<Setup> Load(const QString& name, QStringList* problems = nullptr) const;
    std::optional<QString> Save(const Setup& setup) const; // the reason on failure
    std::optional<QString> Remove(const QString& name) const;

private:
    QString folder_;
};

} // namespace sorvan
