#include "desktop_entry.h"

#include <QStringList>

QString DesktopEntry::execArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';

    // The value is a string of the key file, whose own escapes are undone before
    // the quoting is read.
    QString value;
    for (const QChar c : std::as_const(quoted)) {
        switch (c.unicode()) {
        case u'\\':
            value += QStringLiteral("\\\\");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString DesktopEntry::execLine(const QString &executable)
{
    if (!executable.contains(u'%'))
        return execArgument(executable);
    // sh runs its script with the path as $0, which it never reads as code.
    return QStringList{execArgument(QStringLiteral("/bin/sh")), execArgument(QStringLiteral("-c")),
                       execArgument(QStringLiteral("exec \"$0\"")), execArgument(executable)}
        .join(u' ');
}

QByteArray DesktopEntry::autostartEntry(const QString &name, const QString &executable, const QString &icon)
{
    // The name is a plain string value; the program's own name has nothing to escape.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Icon=%3\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(name, execLine(executable), icon);
    return text.toUtf8();
}
