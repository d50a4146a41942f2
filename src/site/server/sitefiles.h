#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The riddle site's own files, compiled into the site plugin as Qt resources
// under ":/devuvoz-site/". Only the files listed here when the server starts
// are ever served: a name is looked up as a whole, never resolved as a path.
class SiteFiles
{
public:
    SiteFiles();

    // The content type (with charset where the file is text) of the file
    // name, a path relative to the site's folder; empty when the site has
    // no such file.
    QByteArray contentType(const QString &name) const { return m_types.value(name); }
    QByteArray contents(const QString &name) const;
    QStringList names() const { return m_types.keys(); }

    // The content type that a file of this name is served with; empty for
    // a kind of file the site does not serve.
    static QByteArray typeOf(const QString &name);

private:
    QHash<QString, QByteArray> m_types;
};
