#pragma once

#include <QString>

// What the link buttons and the password checks show and open, in one place.
namespace ResultTexts {

// Command15, "Go" of the tab "Looking for soldiers".
inline const QString unknown = QStringLiteral("?");
inline const QString trafficPage = QStringLiteral("traffic");

// laststep, the final "go".
inline const QString cwgc = QStringLiteral("CWGC");
inline const QString finalPage = QStringLiteral("final");

// Command18, "Go" of the drag-and-drop game (two blanks after "flag.").
inline const QString dragAndDrop = QStringLiteral("Drag and drop");
inline const QString dropTheWeapons = QStringLiteral(
    "Drop the weapons on the right flag.  You can right click and zoom in to see the weapon's details.");
inline const QString weaponsPage = QStringLiteral("weapons");

// Command17, the password of the tab "weapons" (lower-case "p").
inline const QString weaponsPassword = QStringLiteral("walrus is wet");
inline const QString weaponsAccepted = QStringLiteral("password Accepted");
inline const QString done = QStringLiteral("Done");
inline const QString weaponsArticle = QStringLiteral("http://www.firstworldwar.com/weaponry/machineguns.htm");

// Command17 after exactly five clicks on Command18.
inline const QString soldier3 = QStringLiteral("Soldier 3");
inline const QString soldier3Page = QStringLiteral("soldier3");

// The chapter passwords Command16, Command19 and Command20.
inline const QString passwordAccepted = QStringLiteral("Password Accepted");
inline const QString soldier1Password = QStringLiteral("walnut");
inline const QString soldier2Password = QStringLiteral("TORVASKEN");
inline const QString soldier3Password = QStringLiteral("crisp");
// No blank after the colon.
inline const QString soldier1Found = QStringLiteral("Soldier 1:Thwaite");
inline const QString soldier2Found = QStringLiteral("Soldier 2:Brockley");
inline const QString soldier3Found = QStringLiteral("Soldier 3:Hollings");

// Command7 and Command8, external pages opened directly.
inline const QString overTheTopPage = QStringLiteral("http://www.civilization.ca/cwm/overtop/index_e.html");
inline const QString moviesPage = QStringLiteral("http://www.bbc.co.uk/history/war/wwone/launch_ani_wwone_movies.shtml#");

// Command8 once the soldier2 click order is complete.
inline const QString soldier2 = QStringLiteral("soldier 2");
inline const QString findThePassword = QStringLiteral("find the password");
inline const QString soldier2Page = QStringLiteral("soldier2");

// A failed password check.
inline const QString wrong = QStringLiteral("Wrong");

} // namespace ResultTexts
