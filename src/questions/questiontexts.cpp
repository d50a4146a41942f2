/*
 * Defines the literal texts that the thirteen question checks compare against and show. Complete
 * encyclopaedia addresses are built by putting a fixed site origin in front of a path, while
 * riddle-site pages stay bare names that the checks mark as not absolute. All are namespace-scope
 * constants of this one translation unit, so they are initialised in the order written; that is
 * what lets planText be built from the two paragraphs above it. Code in other translation units
 * should read them only after static initialisation, as ofBox does.
 */
#include "questions/questiontexts.h"

namespace {

QString encyclopaedia(const char *path)
{
    // Plain concatenation with nothing added, so the path must begin with a slash and already be
    // percent-encoded, as the Triple Alliance path is.
    return QStringLiteral("https://en.wikipedia.org") + QLatin1String(path);
}

} // namespace

namespace QuestionTexts {

// Box 0 compares exactly, so only these four digits, with no blanks around them, are right.
const QString ententeAnswer = QStringLiteral("1862");
const QString ententeCaption = QStringLiteral("The Entente Cordiale");
const QString ententeText = QStringLiteral("The eternal rivals become friends");
const QString ententePage = encyclopaedia("/wiki/Entente_cordiale");

const QString tripleEntenteAnswer = QStringLiteral("1873");
const QString tripleEntenteCaption = QStringLiteral("Triple Entente");
const QString tripleEntenteText = QStringLiteral("Squeezing the central powers");
const QString tripleEntentePage = encyclopaedia("/wiki/Triple_entente");

// Box 2 ignores case, so "MARROWBONE" or "marrowbone" is right too.
const QString planAnswer = QStringLiteral("Marrowbone");
const QString planCaption = QStringLiteral("Good");
// 953 characters, the last two of them blanks.
const QString planFirstParagraph = QStringLiteral(
    "After France and Britain settled their old quarrels in 1904, the German General Staff had to face the "
    "prospect of a war on two fronts. Alfred von Schlieffen, its chief until 1906, answered with the plan "
    "that bears his name. Russia, vast and slow to mobilise, would need some six weeks to bring its armies to "
    "the border. In that time Germany would throw almost all its strength against France and leave only a "
    "thin screen in East Prussia. The French fortresses along the common frontier were too strong to attack "
    "head on, so the right wing of the German army would swing through neutral Belgium and Luxembourg, sweep "
    "west of Paris and drive the French armies against their own fortresses from behind. Schlieffen wanted "
    "that right wing to be overwhelmingly strong. Once France had fallen, the troops would go east by "
    "rail to meet the Russians. Everything depended on speed, on railway timetables and on the hope that "
    "Britain would stay out of the fight.  ");
// 516 characters.
const QString planSecondParagraph = QStringLiteral(
    "In August 1914 the plan was put to the test under Helmuth von Moltke the Younger, who had weakened the "
    "right wing to guard Alsace-Lorraine and East Prussia. The invasion of Belgium drew Britain into the war, "
    "the Belgian forts held out longer than expected, and the Russians attacked sooner than anyone in Berlin "
    "had thought possible. Exhausted German armies turned east of Paris instead of west, and the French and "
    "British stopped them on the Marne in early September. The quick victory never came; the trenches did.");
// CR LF twice puts one empty line between the paragraphs; the two blanks that end the first
// paragraph stay in front of that line.
const QString planText = planFirstParagraph + QStringLiteral("\r\n\r\n") + planSecondParagraph;
// A page name, not an address: box 2 passes it with absolute false.
const QString planPage = QStringLiteral("schlieffen");

// Box 3 compares exactly, so its check passes only this form, letter case included.
const QString tripleAllianceAnswer = QStringLiteral("plums");
const QString tripleAllianceCaption = QStringLiteral("Triple Alliance");
const QString tripleAllianceText = QStringLiteral("Tunisia bitterness");
const QString tripleAlliancePage = encyclopaedia("/wiki/Triple_Alliance_%281882%29");

// Box 4 ignores case, so any capitalisation of this name is right.
const QString killedAnswer = QStringLiteral("gallimore");
// The victim's name and one blank.
const QString killedCaption = QStringLiteral("Franz Ferdinand ");
// 293 characters.
const QString killedText = QStringLiteral(
    "This map shows Europe in 1914, just before the war. Germany and Austria-Hungary sit in the middle, with "
    "France and Britain to the west and the huge Russian Empire to the east. The Ottoman Empire still holds "
    "Constantinople, and the small Balkan kingdoms lie between the great powers' ambitions.");
const QString killedPage = QStringLiteral("europe_14");

const QString rivalsAnswer = QStringLiteral("Meadows");
const QString rivalsCaption = QStringLiteral("Source of tension in the east");
const QString rivalsText = QStringLiteral("The Balkans...");
// A complete address written out in full rather than built with encyclopaedia.
const QString rivalsPage = QStringLiteral("http://countrystudies.us/austria/28.htm");

const QString lostAnswer = QStringLiteral("blue caps");
const QString lostOtherAnswer = QStringLiteral("red caps");
const QString lostCaption = QStringLiteral("Good");
// Box 6 has no page constant: its check passes an empty page, so its result opens nothing.
const QString lostText = QStringLiteral("Yes, absolutely");

const QString chapter1Answer = QStringLiteral("lark");
const QString chapter1Caption = QStringLiteral("Right");
const QString chapter1Text = QStringLiteral("Wilfred Owen");
const QString chapter1Page = QStringLiteral("https://www.poetryfoundation.org/poets/wilfred-owen");

const QString chapter2Answer = QStringLiteral("pebble");
const QString chapter2Caption = QStringLiteral("Right");
// No page either: the result of box 8 opens nothing.
const QString chapter2Text = QStringLiteral("Shell shock did that to men.");

const QString chapter3Answer = QStringLiteral("copper bell");
const QString chapter3Caption = QStringLiteral("Trench foot");
const QString chapter3Text = QStringLiteral("I guess it hurts.");
const QString chapter3Page = QStringLiteral("https://spartacus-educational.com/FWWtrenchfoot.htm");

const QString chapter4Answer = QStringLiteral("waxed");
const QString chapter4Caption = QStringLiteral("Francis Ledwidge");
const QString chapter4Text = QStringLiteral("Right");
const QString chapter4Page = QStringLiteral("http://www.oocities.org/CapitolHill/8103/");

// Accepted by box 11, which then rewrites the box to chapter5Answer, so the progress count, which
// compares against that longer form, counts it too.
const QString chapter5ShortAnswer = QStringLiteral("sleet");
const QString chapter5Answer = QStringLiteral("sleeting");
const QString chapter5Caption = QStringLiteral("Gas");
const QString chapter5Text = QStringLiteral("No glory here.");
const QString chapter5Page = QStringLiteral(
    "https://www.kumc.edu/school-of-medicine/academics/departments/history-and-philosophy-of-medicine/"
    "archives/wwi/essays/medicine/gas-warfare.html");

const QString chapter6Answer = QStringLiteral("breezy");
const QString chapter6Caption = QStringLiteral("Right");
const QString chapter6Text = QStringLiteral("Like winning the lottery");
const QString chapter6Page = QStringLiteral("http://www.firstworldwar.com/atoz/blightywounds.htm");

const QString soldier1Caption = QStringLiteral("You met him before");
const QString soldier1Text = QStringLiteral("..in chapter 1 and 5");
// A page name; Command2 shows it with absolute false once the soldier1 order is complete.
const QString soldier1Page = QStringLiteral("soldier1");

} // namespace QuestionTexts
