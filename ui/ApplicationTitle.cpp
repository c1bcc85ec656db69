#include <ui/ApplicationTitle.h>

namespace ui {

QString ApplicationTitle(const QString& executablePath) {
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
    const qsizetype first = name.isEmpty() ? 0 : (name.front().isHighSurrogate() ? 2 : 1);
    return name.left(first) + name.mid(first).toLower();
}

}  // namespace ui
