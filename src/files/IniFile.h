// The settings file: a small INI reader and writer that keeps to the classic profile-file rules, so a
// file written by other tools reads the same and our writes disturb nothing but the one value.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace sorvan {

// Longest value a read yields; longer values are cut.
inline constexpr int IniMaxValueLength = 2047;

// Reads key of section from the file text, as the bytes that stand in the file (at most
// IniMaxValueLength of them). Names match without regard to case; blanks around the value and one pair
// of quotation marks around the whole value are dropped. A missing section or key yields nothing; an
// empty value yields an empty text.
std::optional<QByteArray> ReadIniBytes(const QByteArray& text, const QString& section, const QString& key);

// The file text after setting key of section to value: the key's line is rewritten as key=value in
// place, or the key is added at the end of its section, or the section at the end of the text. Every
// other byte stays as it was; the value's bytes are written as they are. Returns nothing when a name or
// the value would break the file's lines.
std::optional<QByteArray> WriteIniBytes(const QByteArray& text, const QString& section, const QString& key,
                                        const QByteArray& value);

// What a read of one value found: its bytes (none when the file, section or key is missing), or why the
// file could not be read.
struct IniValueRead {
    bool ok = true;
    std::optional<QByteArray> value;
    QString failure;
};

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    // A missing file, section or key yields fallback. An existing file that cannot be read yields
    // nothing, so the caller can report it. Only a regular file of at most SettingsFileMaxBytes is
    // read; anything else at the path cannot be read.
    std::optional<QString> ReadString(const QString& section, const QString& key,
                                      const QString& fallback) const;
    IniValueRead ReadBytes(const QString& section, const QString& key) const;

    // Saves the file whole (SaveWholeFile); a file that already holds the value is not written at all.
    // False when the file cannot be read or written.
    bool WriteString(const QString& section, const QString& key, const QString& value) const;
    // The same with the value's bytes; says why it failed, or nothing when the value was written.
    std::optional<QString> WriteBytes(const QString& section, const QString& key,
                                      const QByteArray& value) const;

private:
    QString path_;
};

} // namespace sorvan
