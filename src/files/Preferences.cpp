/*
 * Holds the checks that the readers of both preference formats share. Each Take function tests
 * first and stores last, so a refused value leaves the Preferences it was given unchanged.
 */
#include "files/Preferences.h"

#include <QCoreApplication>
#include <QDir>

namespace sorvan {

namespace {

// Larger than any screen there is, small enough that no arithmetic on it overflows; the screens the
// console opens on decide what is used.
constexpr int MaxWindowSide = 1 << 20;
constexpr qsizetype MaxClassNameLength = 200;

} // namespace

// All three texts go in with one arg call, so a %3 inside the value is not mistaken for a place
// marker. The value is cut to 80 characters.
QString InvalidPreferenceText(const QString& path, const QString& key, const QString& value) {
    return QCoreApplication::translate("Preferences",
                                       "%1: \"%2\" is not a valid value for %3; it is left out.")
        .arg(QDir::toNativeSeparators(path), value.left(80), key);
}

bool TakeWindowSize(int width, int height, Preferences& values) {
    if (width < 1 || height < 1 || width > MaxWindowSide || height > MaxWindowSide)
        return false;
    values.windowSize = QSize(width, height);
    return true;
}

// Two or three letters from a to z: de passes, DE and de-AT do not.
bool TakeLanguage(const QString& code, Preferences& values) {
    if (code.size() < 2 || code.size() > 3)
        return false;
    for (QChar c : code)
        if (c < u'a' || c > u'z')
            return false;
    values.language = code;
    return true;
}

bool TakeClass(const QString& name, Preferences& values) {
    if (name.size() > MaxClassNameLength || name != name.trimmed())
        return false;
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return false;
    values.currentClass = name;
    return true;
}

} // namespace sorvan
