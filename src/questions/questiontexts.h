#pragma once

#include <QString>

// What the thirteen question checks accept and what they show: accepted
// answers, result captions and texts, and the pages they open. Riddle-site
// pages are page names; every other page is a complete address.
namespace QuestionTexts {

// Box 0, PW_check: the year of the Entente Cordiale.
extern const QString ententeAnswer;
extern const QString ententeCaption;
extern const QString ententeText;
extern const QString ententePage;

// Box 1, Command2: Russia and the Triple Entente.
extern const QString tripleEntenteAnswer;
extern const QString tripleEntenteCaption;
extern const QString tripleEntenteText;
extern const QString tripleEntentePage;

// Box 2, Command1: the German war plan. Its text is two paragraphs joined
// by an empty line.
extern const QString planAnswer;
extern const QString planCaption;
extern const QString planFirstParagraph;
extern const QString planSecondParagraph;
extern const QString planText;
extern const QString planPage;

// Box 3, Command3: the Triple Alliance.
extern const QString tripleAllianceAnswer;
extern const QString tripleAllianceCaption;
extern const QString tripleAllianceText;
extern const QString tripleAlliancePage;

// Box 4, Command4: who was killed in 1914, and a map of Europe before the war.
extern const QString killedAnswer;
extern const QString killedCaption;
extern const QString killedText;
extern const QString killedPage;

// Box 5, Command5: where Russia and Austria-Hungary competed.
extern const QString rivalsAnswer;
extern const QString rivalsCaption;
extern const QString rivalsText;
extern const QString rivalsPage;

// Box 6, Command6: what Lieutenant Carter lost. Two forms; the box keeps
// the first.
extern const QString lostAnswer;
extern const QString lostOtherAnswer;
extern const QString lostCaption;
extern const QString lostText;

// Boxes 7 to 12, Command9 to Command14: the six chapters.
extern const QString chapter1Answer;
extern const QString chapter1Caption;
extern const QString chapter1Text;
extern const QString chapter1Page;

extern const QString chapter2Answer;
extern const QString chapter2Caption;
extern const QString chapter2Text;

extern const QString chapter3Answer;
extern const QString chapter3Caption;
extern const QString chapter3Text;
extern const QString chapter3Page;

extern const QString chapter4Answer;
extern const QString chapter4Caption;
extern const QString chapter4Text;
extern const QString chapter4Page;

// Two forms; the box keeps the second.
extern const QString chapter5ShortAnswer;
extern const QString chapter5Answer;
extern const QString chapter5Caption;
extern const QString chapter5Text;
extern const QString chapter5Page;

extern const QString chapter6Answer;
extern const QString chapter6Caption;
extern const QString chapter6Text;
extern const QString chapter6Page;

// The hidden page that the complete soldier1 click order shows.
extern const QString soldier1Caption;
extern const QString soldier1Text;
extern const QString soldier1Page;

} // namespace QuestionTexts
