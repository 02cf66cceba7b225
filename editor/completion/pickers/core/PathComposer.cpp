#include "PathComposer.h"

#include "CommonPaths.h"

QString PathComposer::join(const QString &folder, const QString &name)
{
    return CommonPaths().AppPath(folder) + u'/' + name;
}

QString PathComposer::compose(const Input &input, const QString &current)
{
    if (input.form == NoForm)
        return current;
    if (input.name.isEmpty())
        return QString();
    QString text;
    switch (input.form) {
    case Absolute:
        text = join(input.folder, input.name);
        break;
    case Relative:
        if (input.fullPath.isEmpty() || input.basePath.isEmpty())
            return QString();
        text = CommonPaths().RelaPath(input.basePath, input.fullPath, QStringLiteral("/"));
        break;
    case NameOnly:
        text = input.name;
        break;
    case Http:
        text = QStringLiteral("http://") + join(input.folder, input.name);
        break;
    case FileUrl:
        // "file://" and the absolute path: three slashes in all.
        text = QStringLiteral("file://") + join(input.folder, input.name);
        break;
    case NoForm:
        break;
    }
    // Only "/" ever separates folders here; a "\" inside a file name is part
    // of the name and stays as it is when "/" is chosen.
    if (input.separator == Backslash && !locksSeparator(input.form))
        text.replace(u'/', u'\\');
    return text;
}

QString PathComposer::newDocumentText(const QString &documentPath)
{
    return QStringLiteral("新規ﾌｧｲﾙです  場所が特定できません \"") + CommonPaths().CFile(documentPath, 0) +
           u'"';
}
