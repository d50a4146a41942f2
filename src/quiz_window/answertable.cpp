/*
 * Builds the answer table by writing the seventeen accepted answers into row 1, columns 0 to 16;
 * every other entry stays an empty QString.
 */
#include "quiz_window/answertable.h"

namespace AnswerTables {

AnswerTable accepted()
{
    static const char *const answers[] = {
        "1862",      "1873",        "Marrowbone", "Plums",    "gallimore",     "meadows",
        "blue caps", "lark",        "pebble",     "copper bell", "waxed",      "sleeting",
        "breezy",    "walrus is wet", "walnut",   "TORVASKEN", "CRisp",
    };
    AnswerTable table;
    // The length of the list bounds the loop, so adding an answer extends row 1, up to its 21
    // entries.
    for (int k = 0; k < int(std::size(answers)); ++k)
        table[1][k] = QString::fromLatin1(answers[k]);
    return table;
}

} // namespace AnswerTables
