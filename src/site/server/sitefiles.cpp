/*
 * Lists the site's resource files once, at construction, and keeps each name with its content
 * type. contents then reads only listed names, so a file of a kind typeOf does not know is never
 * served.
 */
#include "site/server/sitefiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString root = QStringLiteral(":/devuvoz-site/");

} // namespace

SiteFiles::SiteFiles()
{
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // The name is kept relative to the root, so ":/devuvoz-site/img/a.png" becomes
        // "img/a.png", the form that fileOf looks up.
        const QString name = files.next().mid(root.size());
        const QByteArray type = typeOf(name);
        if (type.isEmpty())
            qWarning("devuvoz: the riddle site does not serve files like %s", qPrintable(name));
        else
            m_types.insert(name, type);
    }
}

QByteArray SiteFiles::contents(const QString &name) const
{
    if (!m_types.contains(name))
        return {};
    QFile file(root + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray SiteFiles::typeOf(const QString &name)
{
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("htm"), QByteArrayLiteral("text/html; charset=utf-8")},
        {QStringLiteral("css"), QByteArrayLiteral("text/css; charset=utf-8")},
        {QStringLiteral("js"), QByteArrayLiteral("text/javascript; charset=utf-8")},
        {QStringLiteral("svg"), QByteArrayLiteral("image/svg+xml; charset=utf-8")},
        {QStringLiteral("png"), QByteArrayLiteral("image/png")},
    };
    // The suffix after the last dot decides, and the lookup is case-sensitive: "a.PNG" and a name
    // with no suffix both get an empty type.
    return types.value(QFileInfo(name).suffix());
}
