#pragma once

namespace Drive {

// In a game that speaks another language than English, records a miss for each label that shows an
// English phrase, two words of Latin letters in a row. Names and brands are single words, what the
// player types stays in its field, and a letter in the inbox is as its sender wrote it; none of
// them counts.
void RecordUntranslatedTexts();

}  // namespace Drive
