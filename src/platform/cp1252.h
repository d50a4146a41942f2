#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The answer files' code page, Windows-1252: one byte per character. All
// 256 bytes decode; the five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) decode to U+0081 ... U+009D, as Windows does.
namespace Cp1252 {

QString decode(QByteArrayView bytes);
// Index of the first character the code page cannot hold, or -1.
qsizetype firstUnencodable(QStringView text);
// That character itself, as the player would see it (a character outside the
// basic plane is two UTF-16 units), or an empty text when there is none.
QString firstUnencodableCharacter(QStringView text);
// Encodes text that holds only encodable characters (see firstUnencodable);
// callers check first, as any other character would come out as "?".
QByteArray encode(QStringView text);
// Upper case as the answers are judged: character by character, one to one.
// A letter whose capital the code page also holds becomes that capital
// (é to É, š to Š, ÿ to Ÿ); every other character stays as it is, "ß" and
// letters the code page cannot store included.
QString toUpper(QStringView text);

} // namespace Cp1252
